// The fast way of calculating against the reference way (strip sums term by term, bisections
// and scans as defined): every number of the result within 1e-11 relative and every decision
// the same, on the worked example, the benchmark walls, a thousand random walls and walls whose
// governing ratio lies within 1e-9 of 1. The fast search (shortcuts, caches and two threads,
// the helper started with every search) changes no bit: its results are identical to those of
// the search as defined.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <thread>
#include <type_traits>
#include <variant>

#include "bench_walls.h"
#include "calc/calculate.h"
#include "calc/rez_polja.h"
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

// One value: a computed number within the tolerance; a chosen number, a count, a flag or a
// text exactly.
void Vrijednost(TUsporedba& c, const std::string& ime, double a, double b, bool izbor) {
    if (izbor)
        c.Odluka(ime, a, b);
    else
        c.Broj(ime, a, b);
}
template <class T>
requires std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>
void Vrijednost(TUsporedba& c, const std::string& ime, const T& a, const T& b, bool) {
    c.Odluka(ime, a, b);
}
// A part of the record, field by field from its table.
template <class R>
requires requires(const R& r) {
    Polja(r);
}
void Vrijednost(TUsporedba& c, const std::string& ime, const R& a, const R& b, bool) {
    for (const auto& f : Polja(a))
        std::visit([&](auto clan) { Vrijednost(c, ime + "." + f.Ime, a.*clan, b.*clan, f.Izbor); },
                   f.Clan);
}
// Every entry of an array, those that hold no value included.
template <class T, size_t n>
void Vrijednost(TUsporedba& c, const std::string& ime, const std::array<T, n>& a,
                const std::array<T, n>& b, bool izbor) {
    for (size_t i = 0; i < n; ++i) Vrijednost(c, At(ime, i), a[i], b[i], izbor);
}

// Every field of the result record.
TUsporedba Usporedi(const TRez& a, const TRez& b, double tolerancija) {
    TUsporedba c{tolerancija, {}};
    for (const TPoljeRez& f : RezPolja)
        std::visit([&](auto clan) { Vrijednost(c, f.Ime, a.*clan, b.*clan, false); }, f.Clan);
    return c;
}

void ExpectSame(const TRez& a, const TRez& b, double tolerancija, const std::string& label) {
    const TUsporedba c = Usporedi(a, b, tolerancija);
    std::string first;
    for (size_t k = 0; k < std::min<size_t>(c.Razlike.size(), 5); ++k)
        first += "\n  " + c.Razlike[k];
    EXPECT_TRUE(c.Razlike.empty()) << label << ": " << c.Razlike.size() << " razlika" << first;
}

// The reference way: the fast search on one thread, or the search as defined.
TRez Reference(const TUlaz& u, bool precaci) {
    TRez rez;
    Calculate(u, rez, {.Integracija = TIntegracija::Referentno, .Niti = 1, .Precaci = precaci});
    return rez;
}

// The fast way within 1e-11 of the reference way; and, when asked, the fast search on two
// threads exactly the search as defined.
void ExpectSameResults(const TUlaz& u, const TRez& ref, const std::string& label,
                       bool bezPrecaca = true) {
    TRez brzo;
    // The helper thread joins every search from its first candidate.
    Calculate(u, brzo, {.Integracija = TIntegracija::Brzo, .Niti = 2, .SamaPretraga = 0});
    ExpectSame(brzo, ref, 1e-11, label);
    if (!bezPrecaca) return;
    TRez jednostavno;
    Calculate(u, jednostavno, {.Integracija = TIntegracija::Brzo, .Precaci = false});
    ExpectSame(brzo, jednostavno, 0, label + ", brza pretraga i definicija");
}

void ExpectSameResults(const TUlaz& u, const std::string& label, bool bezPrecaca = true) {
    ExpectSameResults(u, Reference(u, true), label, bezPrecaca);
}

// Here the reference is the search as defined, integrated term by term.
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
    // Every fourth wall also against the search as defined.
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
        u.MetodaPotres = TMetodaPotresa::Rucno;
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
