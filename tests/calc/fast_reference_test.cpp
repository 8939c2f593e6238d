// The fast way of calculating against the reference way (strip sums term by term, bisections
// and scans as defined): every number of the result within 1e-11 relative and every decision
// the same, on the worked example, the benchmark walls, a thousand random walls and walls whose
// governing ratio lies within 1e-9 of 1. The threads and the shortcuts of the search change no
// bit: with them and without them the results are identical.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "bench_walls.h"
#include "calc/calculate.h"
#include "calc/section.h"
#include "calculated.h"
#include "core/validation.h"
#include "random_wall.h"
#include "test_support.h"

namespace marvok {
namespace {

// The differences between two results of one input, field by field: numbers beyond the
// relative tolerance, decisions that differ at all.
struct TUsporedba {
    double Tolerancija = 0;
    std::vector<std::string> Razlike;

    void Broj(const std::string& ime, double brzo, double ref) {
        const double skala = std::max(std::fabs(brzo), std::fabs(ref));
        if (brzo == ref || std::fabs(brzo - ref) <= Tolerancija * skala) return;
        std::ostringstream o;
        o.precision(17);
        o << ime << ": " << brzo << " / " << ref;
        Razlike.push_back(o.str());
    }
    template <class T> void Odluka(const std::string& ime, const T& brzo, const T& ref) {
        if (brzo == ref) return;
        std::ostringstream o;
        o << ime << ": " << brzo << " / " << ref << " (odluka)";
        Razlike.push_back(o.str());
    }
};

std::string At(const std::string& ime, size_t i) {
    return ime + "[" + std::to_string(i) + "]";
}

void Zone(TUsporedba& c, const std::string& p, const TZona& a, const TZona& b) {
    c.Odluka(p + "EtOd", a.EtOd, b.EtOd);
    c.Odluka(p + "EtDo", a.EtDo, b.EtDo);
    c.Odluka(p + "Kriticna", a.Kriticna, b.Kriticna);
    // The chosen reinforcement: catalogue values and the boundary length are decisions.
    c.Odluka(p + "Dv", a.Dv, b.Dv);
    c.Odluka(p + "Sv", a.Sv, b.Sv);
    c.Odluka(p + "Dh", a.Dh, b.Dh);
    c.Odluka(p + "Sh", a.Sh, b.Sh);
    c.Odluka(p + "Db", a.Db, b.Db);
    c.Odluka(p + "Dw", a.Dw, b.Dw);
    c.Odluka(p + "Sw", a.Sw, b.Sw);
    c.Odluka(p + "Nb", a.Nb, b.Nb);
    c.Odluka(p + "Lc", a.Lc, b.Lc);
    c.Odluka(p + "NbRed", a.NbRed, b.NbRed);
    c.Odluka(p + "Nv", a.Nv, b.Nv);
    const std::pair<const char*, double TZona::*> brojevi[] = {
        {"NiD", &TZona::NiD},
        {"OmegaV", &TZona::OmegaV},
        {"MiFi", &TZona::MiFi},
        {"Alfa", &TZona::Alfa},
        {"AlfaN", &TZona::AlfaN},
        {"AlfaS", &TZona::AlfaS},
        {"OmegaWd", &TZona::OmegaWd},
        {"AlfaOmegaPotr", &TZona::AlfaOmegaPotr},
        {"Xu", &TZona::Xu},
        {"LcPotr", &TZona::LcPotr},
        {"RhoB", &TZona::RhoB},
        {"RhoV", &TZona::RhoV},
        {"RhoH", &TZona::RhoH},
        {"EpsCu2c", &TZona::EpsCu2c},
        {"OmjerMax", &TZona::OmjerMax},
        {"MRdDno", &TZona::MRdDno},
        {"AsUk", &TZona::AsUk},
        {"L0", &TZona::L0},
        {"AsbMin", &TZona::AsbMin},
        {"RhoVMin", &TZona::RhoVMin},
    };
    for (const auto& [ime, polje] : brojevi) c.Broj(p + ime, a.*polje, b.*polje);
}

void Izvan(TUsporedba& c, const std::string& p, const TIzvan& a, const TIzvan& b) {
    const std::pair<const char*, double TIzvan::*> brojevi[] = {
        {"NEd", &TIzvan::NEd},   {"M02", &TIzvan::M02},         {"MEdI", &TIzvan::MEdI},
        {"MRdI", &TIzvan::MRdI}, {"LambdaI", &TIzvan::LambdaI}, {"LambdaLim", &TIzvan::LambdaLim},
        {"M2", &TIzvan::M2},     {"OmjerI", &TIzvan::OmjerI},   {"D", &TIzvan::D},
    };
    for (const auto& [ime, polje] : brojevi) c.Broj(p + ime, a.*polje, b.*polje);
    c.Odluka(p + "VitakI", a.VitakI, b.VitakI);
}

// Every field of the result record.
TUsporedba Usporedi(const TRez& a, const TRez& b, double tolerancija) {
    TUsporedba c{tolerancija, {}};
    const std::pair<const char*, double TMaterijal::*> materijal[] = {
        {"Fck", &TMaterijal::Fck},     {"Fcd", &TMaterijal::Fcd},     {"Fyk", &TMaterijal::Fyk},
        {"Fyd", &TMaterijal::Fyd},     {"Fctm", &TMaterijal::Fctm},   {"Fctk", &TMaterijal::Fctk},
        {"Fctd", &TMaterijal::Fctd},   {"Ecm", &TMaterijal::Ecm},     {"Es", &TMaterijal::Es},
        {"GamaC", &TMaterijal::GamaC}, {"GamaS", &TMaterijal::GamaS},
    };
    for (const auto& [ime, polje] : materijal)
        c.Broj(std::string("Mat.") + ime, a.Mat.*polje, b.Mat.*polje);
    c.Odluka("Uspjeh", a.Uspjeh, b.Uspjeh);
    const std::pair<const char*, TEtazniNiz TRez::*> nizovi[] = {
        {"Z", &TRez::Z},         {"NG", &TRez::NG},   {"NQ", &TRez::NQ},
        {"MW", &TRez::MW},       {"VW", &TRez::VW},   {"Masa", &TRez::Masa},
        {"FE", &TRez::FE},       {"VE", &TRez::VE},   {"ME", &TRez::ME},
        {"NE", &TRez::NE},       {"MEd", &TRez::MEd}, {"VEd", &TRez::VEd},
        {"De", &TRez::De},       {"Ds", &TRez::Ds},   {"Dr", &TRez::Dr},
        {"Theta", &TRez::Theta}, {"MRd", &TRez::MRd}, {"OmjerM", &TRez::OmjerM},
    };
    for (const auto& [ime, polje] : nizovi)
        for (size_t i = 0; i <= MaxEtaza; ++i) c.Broj(At(ime, i), (a.*polje)[i], (b.*polje)[i]);
    for (size_t i = 0; i <= MaxEtaza; ++i) {
        c.Odluka(At("BrKomb", i), a.BrKomb[i], b.BrKomb[i]);
        c.Odluka(At("MjerKomb", i), a.MjerKomb[i], b.MjerKomb[i]);
        for (size_t k = 0; k <= BrKombinacija; ++k) {
            const TKomb &x = a.Komb[i][k], &y = b.Komb[i][k];
            const std::string p = At(At("Komb", i), k) + ".";
            c.Broj(p + "N", x.N, y.N);
            c.Broj(p + "M", x.M, y.M);
            c.Broj(p + "V", x.V, y.V);
            c.Odluka(p + "Potres", x.Potres, y.Potres);
        }
        Izvan(c, At("Izvan", i) + ".", a.Izvan[i], b.Izvan[i]);
    }
    const std::pair<const char*, double TRez::*> skalari[] = {
        {"Hw", &TRez::Hw},         {"Ag", &TRez::Ag},
        {"S", &TRez::S},           {"TB", &TRez::TB},
        {"TC", &TRez::TC},         {"TD", &TRez::TD},
        {"Qf", &TRez::Qf},         {"Q0", &TRez::Q0},
        {"Kw", &TRez::Kw},         {"T1", &TRez::T1},
        {"SdT1", &TRez::SdT1},     {"Fb", &TRez::Fb},
        {"Lambda", &TRez::Lambda}, {"MasaSum", &TRez::MasaSum},
        {"F2Red", &TRez::F2Red},   {"ThetaMax", &TRez::ThetaMax},
        {"EpsV", &TRez::EpsV},     {"Hcr", &TRez::Hcr},
        {"SigC", &TRez::SigC},     {"SigS", &TRez::SigS},
        {"SigCqp", &TRez::SigCqp}, {"WkU", &TRez::WkU},
        {"WkI", &TRez::WkI},       {"UVjetar", &TRez::UVjetar},
        {"UDop", &TRez::UDop},
    };
    for (const auto& [ime, polje] : skalari) c.Broj(ime, a.*polje, b.*polje);
    c.Odluka("Vitki", a.Vitki, b.Vitki);
    c.Odluka("BrZona", a.BrZona, b.BrZona);
    for (size_t z = 0; z < a.Zona.size(); ++z) {
        Zone(c, At("Zona", z) + ".", a.Zona[z], b.Zona[z]);
        c.Broj(At("VRdMax", z), a.VRdMax[z], b.VRdMax[z]);
        c.Broj(At("VRds", z), a.VRds[z], b.VRds[z]);
        c.Broj(At("VEdZ", z), a.VEdZ[z], b.VEdZ[z]);
    }
    // The check list: every entry's texts and verdict are decisions.
    c.Odluka("BrProv", a.BrProv, b.BrProv);
    for (size_t p = 1; p <= static_cast<size_t>(std::min(a.BrProv, b.BrProv)); ++p) {
        const TProvjera &x = a.Prov[p], &y = b.Prov[p];
        const std::string n = At("Prov", p) + ".";
        c.Odluka(n + "Grupa", x.Grupa, y.Grupa);
        c.Odluka(n + "Opis", x.Opis, y.Opis);
        c.Odluka(n + "Jed", x.Jed, y.Jed);
        c.Broj(n + "Ed", x.Ed, y.Ed);
        c.Broj(n + "Rd", x.Rd, y.Rd);
        c.Odluka(n + "OK", x.OK, y.OK);
    }
    c.Odluka("BrNap", a.BrNap, b.BrNap);
    for (size_t p = 1; p <= static_cast<size_t>(std::min(a.BrNap, b.BrNap)); ++p)
        c.Odluka(At("Nap", p), a.Nap[p], b.Nap[p]);
    c.Odluka("BrModova", a.BrModova, b.BrModova);
    for (size_t k = 0; k < a.Modovi.size(); ++k) {
        const TMod &x = a.Modovi[k], &y = b.Modovi[k];
        const std::string n = At("Modovi", k) + ".";
        c.Broj(n + "T", x.T, y.T);
        c.Broj(n + "Gama", x.Gama, y.Gama);
        c.Broj(n + "MasaEff", x.MasaEff, y.MasaEff);
        c.Broj(n + "Udio", x.Udio, y.Udio);
        c.Broj(n + "Sd", x.Sd, y.Sd);
    }
    return c;
}

void ExpectSame(const TRez& a, const TRez& b, double tolerancija, const std::string& label) {
    const TUsporedba c = Usporedi(a, b, tolerancija);
    std::string first;
    for (size_t k = 0; k < std::min<size_t>(c.Razlike.size(), 5); ++k)
        first += "\n  " + c.Razlike[k];
    EXPECT_TRUE(c.Razlike.empty()) << label << ": " << c.Razlike.size() << " razlika" << first;
}

// The reference way searches with one thread; with or without shortcuts as asked.
TRez Reference(const TUlaz& u, bool precaci) {
    TRez rez;
    Calculate(u, rez, {TIntegracija::Referentno, 1, precaci});
    return rez;
}

// The fast way within 1e-11 of the reference way; and, when asked, with two threads and
// shortcuts exactly the fast way with one thread and none.
void ExpectSameResults(const TUlaz& u, const TRez& ref, const std::string& label,
                       bool bezPrecaca = true) {
    TRez brzo;
    Calculate(u, brzo, {TIntegracija::Brzo, 2, true});
    ExpectSame(brzo, ref, 1e-11, label);
    if (!bezPrecaca) return;
    TRez jednostavno;
    Calculate(u, jednostavno, {TIntegracija::Brzo, 1, false});
    ExpectSame(brzo, jednostavno, 0, label + ", niti i prečaci");
}

void ExpectSameResults(const TUlaz& u, const std::string& label, bool bezPrecaca = true) {
    ExpectSameResults(u, Reference(u, true), label, bezPrecaca);
}

// Here the reference is the search exactly as defined, without shortcuts.
TEST(FastReference, WorkedExampleAndBenchmarkWalls) {
    ExpectSameResults(test::WorkedExample(), Reference(test::WorkedExample(), false), "primjer");
    ExpectSameResults(test::FortyStoreysTwoZones(), Reference(test::FortyStoreysTwoZones(), false),
                      "B2");
    ExpectSameResults(test::CriticalZoneNotFound(), Reference(test::CriticalZoneNotFound(), false),
                      "B3");
}

// Runs check(k) for k = 0 .. n-1 on two threads (the walls are independent).
void OnTwoThreads(int n, const std::function<void(int)>& check) {
    std::atomic<int> next{0};
    auto work = [&] {
        for (int k = next++; k < n; k = next++) check(k);
    };
    std::thread other(work);
    work();
    other.join();
}

TEST(FastReference, RandomWalls) {
    std::mt19937 gen(20261217);
    std::vector<TUlaz> walls;
    while (walls.size() < 1000) {
        const TUlaz u = test::RandomWall(gen);
        if (ValidateForCalculation(u).empty()) walls.push_back(u);
    }
    // Every fourth wall also without threads and shortcuts.
    OnTwoThreads(static_cast<int>(walls.size()), [&](int k) {
        ExpectSameResults(walls[static_cast<size_t>(k)], "zid " + std::to_string(k), k % 4 == 0);
    });
}

// Manual seismic actions without wind: every combination moment scales with the seismic
// moments and shears (the second-order factor stays), so a factor puts the largest ratio of the
// accepted reinforcement of the first zone searched at 1 - 1e-10 (the same candidate is
// accepted, when its zone is not confined) or at 1 + 1e-10 (it is rejected).
TEST(FastReference, RatiosWithinOneBillionthOfOne) {
    std::mt19937 gen(20261218);
    std::vector<TUlaz> walls;
    int nearOne = 0;
    while (walls.size() < 80) {
        TUlaz u = test::RandomWall(gen);
        u.MetodaPotres = 1;
        for (TEtaza& e : u.Etaze) {
            e.W = 0;
            e.MEr = std::max(e.MEr, 100.0);
            e.VEr = std::max(e.VEr, 10.0);
        }
        if (!ValidateForCalculation(u).empty()) continue;
        TRez rez;
        Calculate(u, rez);
        const TZona& first = rez.Zona[static_cast<size_t>(rez.BrZona)];
        if (first.Nb == 0 || !(first.OmjerMax > 0.05)) continue;
        for (double pomak : {-1e-10, 1e-10}) {
            TUlaz v = u;
            const double f = (1 + pomak) / first.OmjerMax;
            for (TEtaza& e : v.Etaze) {
                e.MEr *= f;
                e.VEr *= f;
            }
            walls.push_back(v);
            if (pomak > 0 || first.Kriticna) continue;
            const TRez near = test::Calculated(v);
            EXPECT_NEAR(near.Zona[static_cast<size_t>(near.BrZona)].OmjerMax, 1, 1e-9);
            ++nearOne;
        }
    }
    EXPECT_GE(nearOne, 10);
    OnTwoThreads(static_cast<int>(walls.size()), [&](int k) {
        ExpectSameResults(walls[static_cast<size_t>(k)], "zid " + std::to_string(k));
    });
}

// --- The section operations one by one ---------------------------------------------------------

TMaterijal RandomMaterial(std::mt19937& gen) {
    TUlaz u = test::WorkedExample();
    u.Fck = std::array{16, 20, 30, 50}[std::uniform_int_distribution<size_t>(0, 3)(gen)];
    return MaterialValues(u);
}

// Rectangles with bars anywhere, not only the symmetric layouts of a wall.
TPresjek RandomSection(std::mt19937& gen) {
    auto uni = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(gen);
    };
    TPresjek s;
    s.B = uni(0.15, 1.0);
    s.H = uni(0.15, 12.0);
    s.BrSip = std::uniform_int_distribution<int>(0, 120)(gen);
    for (int j = 0; j < s.BrSip; ++j) s.Sip.push_back({uni(0.02, s.H - 0.02), uni(5e-5, 2e-3)});
    return s;
}

TEST(FastReference, SectionOperations) {
    std::mt19937 gen(99);
    for (int n = 0; n < 300; ++n) {
        const TPresjek s = RandomSection(gen);
        const TMaterijal mat = RandomMaterial(gen);
        TPripremljeniPresjek brzo, ref;
        PripremiPresjek(s, mat, TIntegracija::Brzo, brzo);
        PripremiPresjek(s, mat, TIntegracija::Referentno, ref);
        double asUk = 0;
        for (const TSipPr& b : s.Sip) asUk += b.As;
        // Sums of forces of either sign: compared with the largest force that enters them.
        const double nScale = 1000 * (mat.Fcd * s.B * s.H + mat.Fyd * asUk);
        for (int k = 0; k < 20; ++k) {
            const double x = s.H * std::pow(10, std::uniform_real_distribution<double>(-5, 4)(gen));
            const TSile a = SectionForces(brzo, x), b = SectionForces(ref, x);
            EXPECT_NEAR(a.N, b.N, 1e-12 * nScale) << n << " x " << x;
            EXPECT_NEAR(a.M, b.M, 1e-12 * nScale * s.H) << n << " x " << x;
            const double ec = mat.Ecm, kScale = mat.Es * (s.B * s.H + asUk) * std::max(x, s.H);
            const TSile e = ElasticTerms(brzo, ec, mat.Es, x), r = ElasticTerms(ref, ec, mat.Es, x);
            EXPECT_NEAR(e.N, r.N, 1e-12 * kScale) << n << " x " << x;
            EXPECT_NEAR(e.M, r.M, 1e-12 * kScale * s.H) << n << " x " << x;
        }
        for (int k = 0; k < 20; ++k) {
            const double nEd = std::uniform_real_distribution<double>(ref.Vlak.N, ref.Tlak.N)(gen);
            const TOtpornost a = MomentResistance(brzo, nEd), b = MomentResistance(ref, nEd);
            EXPECT_EQ(a.Uspjeh, b.Uspjeh) << n << " N " << nEd;
            EXPECT_NEAR(a.MRd, b.MRd, 1e-11 * std::fabs(b.MRd) + 1e-12 * nScale * s.H)
                << n << " N " << nEd;
            const double M = std::uniform_real_distribution<double>(-0.3, 0.3)(gen) * nScale * s.H;
            const TNaprezanje p = ServiceStresses(brzo, mat.Ecm, mat.Es, mat.Fctm, nEd / 3, M);
            const TNaprezanje q = ServiceStresses(ref, mat.Ecm, mat.Es, mat.Fctm, nEd / 3, M);
            EXPECT_EQ(p.Raspucan, q.Raspucan) << n;
            EXPECT_NEAR(p.X, q.X, 1e-11 * q.X) << n << " N " << nEd / 3 << " M " << M;
            EXPECT_NEAR(p.SigC, q.SigC, 1e-11 * std::fabs(q.SigC)) << n;
            EXPECT_NEAR(p.SigS, q.SigS, 1e-11 * std::fabs(q.SigS)) << n;
        }
    }
}

} // namespace
} // namespace marvok
