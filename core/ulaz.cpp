// The worked example and the checks made before a calculation.
#include "core/ulaz.h"

namespace marvok {

namespace {
constexpr TPoljeUlaza T(const char* n, std::string TUlaz::*f) {
    return {n, TVrstaPolja::Text, f, nullptr, nullptr, nullptr};
}
constexpr TPoljeUlaza R(const char* n, double TUlaz::*f) {
    return {n, TVrstaPolja::Number, nullptr, f, nullptr, nullptr};
}
constexpr TPoljeUlaza I(const char* n, std::int32_t TUlaz::*f) {
    return {n, TVrstaPolja::Whole, nullptr, nullptr, f, nullptr};
}
constexpr TPoljeUlaza F(const char* n, bool TUlaz::*f) {
    return {n, TVrstaPolja::Flag, nullptr, nullptr, nullptr, f};
}
} // namespace

const std::array<TPoljeUlaza, 36> UlazPolja = {
    T("Projekt", &TUlaz::Projekt),
    T("Gradjevina", &TUlaz::Gradjevina),
    T("Oznaka", &TUlaz::Oznaka),
    T("Projektant", &TUlaz::Projektant),
    R("Lw", &TUlaz::Lw),
    R("Bw", &TUlaz::Bw),
    R("Cnom", &TUlaz::Cnom),
    R("Hf", &TUlaz::Hf),
    R("Fck", &TUlaz::Fck),
    R("Fyk", &TUlaz::Fyk),
    I("KlasaC", &TUlaz::KlasaC),
    R("Dg", &TUlaz::Dg),
    R("Psi0Q", &TUlaz::Psi0Q),
    R("Psi2Q", &TUlaz::Psi2Q),
    R("Psi0W", &TUlaz::Psi0W),
    R("FiE", &TUlaz::FiE),
    R("Wmax", &TUlaz::Wmax),
    R("Puzanje", &TUlaz::Puzanje),
    R("ProgibN", &TUlaz::ProgibN),
    R("KotTheta", &TUlaz::KotTheta),
    R("BetaL", &TUlaz::BetaL),
    I("MetodaPotres", &TUlaz::MetodaPotres),
    F("Dukt", &TUlaz::Dukt),
    R("AgR", &TUlaz::AgR),
    R("GamaI", &TUlaz::GamaI),
    R("BetaSp", &TUlaz::BetaSp),
    I("Tlo", &TUlaz::Tlo),
    I("TipSp", &TUlaz::TipSp),
    R("AuA1", &TUlaz::AuA1),
    R("Delta", &TUlaz::Delta),
    F("RegVis", &TUlaz::RegVis),
    I("TMetoda", &TUlaz::TMetoda),
    R("T1Rucno", &TUlaz::T1Rucno),
    R("Ni", &TUlaz::Ni),
    R("DriftLim", &TUlaz::DriftLim),
    I("N", &TUlaz::N),
};

const std::array<TPoljeEtaze, 9> EtazaPolja = {{
    {"H", &TEtaza::H},
    {"G", &TEtaza::G},
    {"Q", &TEtaza::Q},
    {"Ekc", &TEtaza::Ekc},
    {"MDod", &TEtaza::MDod},
    {"W", &TEtaza::W},
    {"VEr", &TEtaza::VEr},
    {"MEr", &TEtaza::MEr},
    {"NEr", &TEtaza::NEr},
}};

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
    u.KlasaC = 0;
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
    u.MetodaPotres = 0;
    u.Dukt = true;
    u.AgR = 0.22;
    u.GamaI = 1.0;
    u.BetaSp = 0.2;
    u.Tlo = 2;
    u.TipSp = 1;
    u.AuA1 = 1.1;
    u.Delta = 1.2;
    u.RegVis = true;
    u.TMetoda = 0;
    u.T1Rucno = 0.5;
    u.Ni = 0.5;
    u.DriftLim = 0.005;
    u.N = 5;
    for (TEtaza& e : u.Etaze) e = TEtaza{3.0, 35.0, 10.0, 0.05, 25.0, 12.0, 0, 0, 0};
}

std::string ValidateForCalculation(const TUlaz& u) {
    std::string msg;
    if (!(u.Lw >= 1.0 && u.Bw >= 0.1 && u.Lw / 4 >= u.Bw))
        msg = "Zid mora imati lw >= 1 m, bw >= 0,10 m i lw/bw >= 4.";
    for (int i = 1; i <= u.N && i <= MaxEtaza; ++i)
        if (!(u.Etaze[i].H > 0.5)) msg = "Visina etaže mora biti veća od 0,5 m.";
    if (u.KotTheta < 1.0 || u.KotTheta > 2.5) msg = "cot theta mora biti između 1,0 i 2,5.";
    return msg;
}

} // namespace marvok
