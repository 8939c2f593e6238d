// The field tables of the input record with their ranges, and the worked example.
#include "core/ulaz.h"

#include <uuid/uuid.h>

#include <array>
#include <type_traits>
#include <utility>

#include "core/assert.h"

namespace marvok {

namespace {

constexpr TPoljeUlaza T(const char* n, std::string TUlaz::*f) {
    return {n, TVrstaPolja::Text, f, nullptr, nullptr, nullptr, nullptr, 0, 0, false};
}
constexpr TPoljeUlaza R(const char* n, double TUlaz::*f, double min, double max) {
    return {n, TVrstaPolja::Number, nullptr, f, nullptr, nullptr, nullptr, min, max, false};
}
// A whole number or a choice, read and written as its code.
template <auto Field> constexpr TPoljeUlaza I(const char* n, double min, double max) {
    using TVrijednost = std::remove_reference_t<decltype(std::declval<TUlaz&>().*Field)>;
    return {n,
            TVrstaPolja::Whole,
            nullptr,
            nullptr,
            [](const TUlaz& u) { return static_cast<std::int32_t>(u.*Field); },
            [](TUlaz& u, std::int32_t k) { u.*Field = static_cast<TVrijednost>(k); },
            nullptr,
            min,
            max,
            false};
}
constexpr TPoljeUlaza F(const char* n, bool TUlaz::*f) {
    return {n, TVrstaPolja::Flag, nullptr, nullptr, nullptr, nullptr, f, 0, 1, false};
}
// A field that older project files do not have.
constexpr TPoljeUlaza Optional(TPoljeUlaza f) {
    f.Optional = true;
    return f;
}

} // namespace

// The ranges take in every wall of ordinary practice and keep out values that have no physical
// meaning or that the design rules were never meant for (a cover of zero, an anchorage shorter
// than the cover, a displacement limit H/0).
const std::array<TPoljeUlaza, 41> UlazPolja = {
    T("Projekt", &TUlaz::Projekt),
    T("Gradjevina", &TUlaz::Gradjevina),
    T("Oznaka", &TUlaz::Oznaka),
    T("Projektant", &TUlaz::Projektant),
    R("Lw", &TUlaz::Lw, 1.0, 20.0),
    R("Bw", &TUlaz::Bw, 0.15, 0.60),
    R("Cnom", &TUlaz::Cnom, 0.015, 0.060),
    R("Hf", &TUlaz::Hf, 0.30, 5.00),
    R("Fck", &TUlaz::Fck, 16, 50),
    R("Fyk", &TUlaz::Fyk, 400, 600),
    I<&TUlaz::KlasaC>("KlasaC", 0, 1),
    R("Dg", &TUlaz::Dg, 8, 32),
    R("Psi0Q", &TUlaz::Psi0Q, 0, 1),
    R("Psi2Q", &TUlaz::Psi2Q, 0, 1),
    R("Psi0W", &TUlaz::Psi0W, 0, 1),
    R("FiE", &TUlaz::FiE, 0.5, 1.0),   // EN 1998-1, Table 4.2
    R("Wmax", &TUlaz::Wmax, 0.1, 0.4), // EN 1992-1-1, Table 7.1N
    R("Puzanje", &TUlaz::Puzanje, 0, 4),
    R("ProgibN", &TUlaz::ProgibN, 100, 1000),
    R("KotTheta", &TUlaz::KotTheta, 1.0, 2.5), // EN 1992-1-1, (6.7N)
    R("BetaL", &TUlaz::BetaL, 0.5, 2.0),       // EN 1992-1-1, 12.6.5.1: 2 for a free top
    I<&TUlaz::MetodaPotres>("MetodaPotres", 0, 2),
    F("Dukt", &TUlaz::Dukt),
    I<&TUlaz::Sustav>("Sustav", 0, 1),
    R("AgR", &TUlaz::AgR, 0.02, 0.50),
    R("GamaI", &TUlaz::GamaI, 0.8, 1.4), // EN 1998-1, 4.2.5
    R("BetaSp", &TUlaz::BetaSp, 0.1, 0.2),
    I<&TUlaz::Tlo>("Tlo", 0, 4),
    I<&TUlaz::TipSp>("TipSp", 1, 2),
    R("AuA1", &TUlaz::AuA1, 1.0, 1.5), // EN 1998-1, 5.2.2.2(5)
    R("Delta", &TUlaz::Delta, 1.0, 1.6),
    F("RegVis", &TUlaz::RegVis),
    I<&TUlaz::TMetoda>("TMetoda", 0, 2),
    R("T1Rucno", &TUlaz::T1Rucno, 0.02, 6.0),
    R("Ni", &TUlaz::Ni, 0.4, 0.5),                 // EN 1998-1, 4.4.3.2(2)
    R("DriftLim", &TUlaz::DriftLim, 0.005, 0.010), // EN 1998-1, 4.4.3.2(1)
    I<&TUlaz::N>("N", 1, MaxEtaza),
    Optional(T("Id", &TUlaz::Id)),
    // The wall's place in the building's plan changes no calculation, only where the IFC model
    // puts it.
    Optional(R("PolozajX", &TUlaz::PolozajX, -10000, 10000)),
    Optional(R("PolozajY", &TUlaz::PolozajY, -10000, 10000)),
    Optional(R("Kut", &TUlaz::Kut, 0, 360)),
};

const std::array<TPoljeEtaze, 9> EtazaPolja = {{
    {"H", &TEtaza::H, 2.0, 8.0},
    {"G", &TEtaza::G, 0, 300},
    {"Q", &TEtaza::Q, 0, 100},
    {"Ekc", &TEtaza::Ekc, -0.30, 0.30},
    {"MDod", &TEtaza::MDod, 0, 500},
    {"W", &TEtaza::W, 0, 500},
    // Manual seismic forces: a model's sign convention is accepted, only magnitudes are used.
    {"VEr", &TEtaza::VEr, -1e5, 1e5},
    {"MEr", &TEtaza::MEr, -1e7, 1e7},
    {"NEr", &TEtaza::NEr, -1e5, 1e5},
}};

const TPoljeUlaza* FindField(std::string_view name) {
    for (const TPoljeUlaza& f : UlazPolja)
        if (name == f.Name) return &f;
    return nullptr;
}

int StoreyCount(const TUlaz& u) {
    MARVOK_ASSERT(u.N >= 1 && u.N <= MaxEtaza);
    return u.N;
}

void FillExample(TUlaz& u) {
    u.Projekt = "Stambena zgrada";
    u.Gradjevina = "Primjer";
    u.Oznaka = "Z1";
    u.Projektant = "";
    u.Lw = 4.0;
    u.Bw = 0.25;
    u.Cnom = 0.03;
    u.Hf = 0.6;
    u.Fck = 30.0;
    u.Fyk = 500.0;
    u.KlasaC = TRazredCelika::B500B;
    u.Dg = 16.0;
    u.Psi0Q = 0.7;
    u.Psi2Q = 0.3;
    u.Psi0W = 0.6;
    u.FiE = 0.8;
    u.Wmax = 0.3;
    u.Puzanje = 2.0;
    u.ProgibN = 500.0;
    u.KotTheta = 1.0;
    u.BetaL = 1.0;
    u.MetodaPotres = TMetodaPotresa::BocneSile;
    u.Dukt = true;
    u.Sustav = TSustav::NepovezaniZidovi;
    u.AgR = 0.22;
    u.GamaI = 1.0;
    u.BetaSp = 0.2;
    u.Tlo = TTlo::C;
    u.TipSp = TTipSpektra::Tip1;
    u.AuA1 = 1.1;
    u.Delta = 1.2;
    u.RegVis = true;
    u.TMetoda = TMetodaPerioda::Ct;
    u.T1Rucno = 0.5;
    u.Ni = 0.5;
    u.DriftLim = 0.005;
    u.N = 5;
    u.Id.clear();
    u.PolozajX = 0;
    u.PolozajY = 0;
    u.Kut = 0;
    for (TEtaza& e : u.Etaze) e = TEtaza{3.0, 35.0, 10.0, 0.05, 25.0, 12.0, 0, 0, 0};
}

void DodijeliId(TUlaz& u) {
    if (!u.Id.empty()) return;
    uuid_t uuid;
    uuid_generate_random(uuid);
    std::array<char, 37> text{};
    uuid_unparse_lower(uuid, text.data());
    u.Id = text.data();
}

} // namespace marvok
