// Clash and cover measures of the bar model (see bar_geometry.h).
#include "bar_geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "detailing/vektor.h"

namespace marvok::test {
namespace {

// Distance between the segments p1-q1 and p2-q2 (closest points of two segments).
double RazmakDuzina(const TPt3& p1, const TPt3& q1, const TPt3& p2, const TPt3& q2) {
    const TVek d1 = Od(p1, q1), d2 = Od(p2, q2), r = Od(p2, p1);
    const double a = Skalar(d1, d1), e = Skalar(d2, d2), f = Skalar(d2, r);
    double s = 0, t = 0;
    if (a < 1e-18 && e < 1e-18) return Duljina(r);
    if (a < 1e-18) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = Skalar(d1, r);
        if (e < 1e-18) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = Skalar(d1, d2), den = a * e - b * b;
            s = den > 1e-18 ? std::clamp((b * f - c * e) / den, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    return Duljina(Od(Plus(p2, d2, t), Plus(p1, d1, s)));
}

// Arcs as chords of at most 5°: a chord lies at most r (1 - cos 2,5°) = 0,001 r inside the arc.
constexpr double KorakLuka = 5.0 * 3.14159265358979323846 / 180;

} // namespace

std::vector<TSudar> Sudari(const TModelArm& model, double dopusteno) {
    struct TDuz {
        TPt3 P, Q;
        int Sipka;
    };
    std::vector<TDuz> duzi;
    for (int i = 0; i < model.BrSipki; ++i) {
        const std::vector<TPt3> os = SavijenaOs(model.Sipke[static_cast<size_t>(i)], KorakLuka);
        for (size_t k = 0; k + 1 < os.size(); ++k) duzi.push_back({os[k], os[k + 1], i});
    }
    // Grid cells of 0,1 m: a segment goes into every cell its box (grown by the largest
    // radius) touches; long straight bars span many cells, which is cheap.
    constexpr double Celija = 0.1;
    constexpr double Rub = 0.02;
    std::map<std::tuple<int, int, int>, std::vector<int>> mreza;
    auto celija = [](double v) { return static_cast<int>(std::floor(v / Celija)); };
    for (size_t d = 0; d < duzi.size(); ++d) {
        const TDuz& s = duzi[d];
        for (int x = celija(std::min(s.P.X, s.Q.X) - Rub);
             x <= celija(std::max(s.P.X, s.Q.X) + Rub); ++x)
            for (int y = celija(std::min(s.P.Y, s.Q.Y) - Rub);
                 y <= celija(std::max(s.P.Y, s.Q.Y) + Rub); ++y)
                for (int z = celija(std::min(s.P.Z, s.Q.Z) - Rub);
                     z <= celija(std::max(s.P.Z, s.Q.Z) + Rub); ++z)
                    mreza[{x, y, z}].push_back(static_cast<int>(d));
    }
    std::map<std::pair<int, int>, double> najdublji;
    for (const auto& [kljuc, lista] : mreza) {
        for (size_t i = 0; i < lista.size(); ++i) {
            for (size_t j = i + 1; j < lista.size(); ++j) {
                const TDuz &a = duzi[static_cast<size_t>(lista[i])],
                           &b = duzi[static_cast<size_t>(lista[j])];
                if (a.Sipka == b.Sipka) continue;
                const double ra = model.Sipke[static_cast<size_t>(a.Sipka)].Fi / 2000;
                const double rb = model.Sipke[static_cast<size_t>(b.Sipka)].Fi / 2000;
                const double dubina = ra + rb - RazmakDuzina(a.P, a.Q, b.P, b.Q);
                if (dubina <= dopusteno) continue;
                const auto par = std::minmax(a.Sipka, b.Sipka);
                double& d = najdublji[{par.first, par.second}];
                d = std::max(d, dubina);
            }
        }
    }
    std::vector<TSudar> sudari;
    for (const auto& [par, d] : najdublji) sudari.push_back({par.first, par.second, d});
    return sudari;
}

TPokrov NajmanjiPokrov(const TUlaz& u, double hw, const TModelArm& model) {
    TPokrov p;
    for (int i = 0; i < model.BrSipki; ++i) {
        const TSipka& s = model.Sipke[static_cast<size_t>(i)];
        const double r = s.Fi / 2000;
        const std::vector<TPt3> os = SavijenaOs(s, KorakLuka);
        for (size_t k = 0; k < os.size(); ++k) {
            const TPt3& t = os[k];
            if (t.Z < 0) continue;
            // At a bar's end the disk is square to the axis: it reaches r sqrt(1 - d_e^2) along
            // an axis e, d being the direction of the end segment.
            TVek d{};
            if (k == 0 || k + 1 == os.size()) {
                d = k == 0 ? Od(os[1], os[0]) : Od(os[k - 1], os[k]);
                const double l = Duljina(d);
                d = {d.X / l, d.Y / l, d.Z / l};
            }
            auto doseg = [&](double de) { return r * std::sqrt(std::max(0.0, 1 - de * de)); };
            const double pokrov =
                std::min({t.X - doseg(d.X), u.Lw - t.X - doseg(d.X),
                          u.Bw / 2 - std::fabs(t.Y) - doseg(d.Y), hw - t.Z - doseg(d.Z)});
            if (pokrov < p.Najmanji)
                p = {pokrov, "bar " + std::to_string(i) + " shape " + std::to_string(s.Oblik) +
                                 " storey " + std::to_string(s.Etaza) + " at (" +
                                 std::to_string(t.X) + ", " + std::to_string(t.Y) + ", " +
                                 std::to_string(t.Z) + ")"};
        }
    }
    return p;
}

namespace {

// Heights of the rows of bars of the given shapes on the -Y face at the left end of the wall
// (the hoops' first leg, the horizontal bars' first piece), each with its zone's spacing [m].
struct TRed {
    double Z, S;
};
std::vector<TRed> Redovi(const TModelArm& m, const TRez& rez, std::initializer_list<int> oblici,
                         double TZona::*razmak) {
    std::vector<TRed> redovi;
    for (const TSipka& s : m.Sipke) {
        bool trazen = false;
        for (int o : oblici) trazen = trazen || s.Oblik == o;
        if (!trazen || !(s.Toc[1].Y < 0) || s.Toc[1].X > 2) continue;
        if (s.Oblik == OblikKuka && s.Toc[0].X > 1) continue;
        const TZona& z = rez.Zona[static_cast<size_t>(ZonaEtaze(rez, s.Etaza))];
        redovi.push_back({s.Toc[1].Z, z.*razmak / 1000});
    }
    std::sort(redovi.begin(), redovi.end(), [](const TRed& a, const TRed& b) { return a.Z < b.Z; });
    return redovi;
}

// The largest excess [m] of a gap between successive rows (and of the first row from the foot
// of the wall, of the last from the top, each with half the gap) over the spacing verified.
double NajveciVisak(const std::vector<TRed>& redovi, double hw) {
    if (redovi.empty()) return 0;
    double visak = redovi.front().Z - redovi.front().S;
    for (size_t k = 1; k < redovi.size(); ++k)
        visak = Max(visak, redovi[k].Z - redovi[k - 1].Z - Max(redovi[k].S, redovi[k - 1].S));
    return Max(visak, hw - redovi.back().Z - redovi.back().S);
}

} // namespace

// The bar model can be built: no two bars overlap by more than 1 mm, every bar keeps the cover
// less 1 mm, no row of hoops leaves a gap wider than the spacing verified, no bar is longer than
// the stock length.
void ExpectNoClashes(const TModelArm& m, const std::string& label) {
    const auto sudari = Sudari(m, 0.001);
    if (sudari.empty()) return;
    const TSudar& s = sudari[0];
    const TSipka &a = m.Sipke[static_cast<size_t>(s.A)], &b = m.Sipke[static_cast<size_t>(s.B)];
    ADD_FAILURE() << label << ": " << sudari.size() << " pairs overlap, the first shapes "
                  << a.Oblik << "/" << b.Oblik << " of storeys " << a.Etaza << "/" << b.Etaza
                  << " by " << s.Dubina * 1000 << " mm";
}

void ExpectCover(const TUlaz& u, const TRez& rez, const TModelArm& m, const std::string& label) {
    const TPokrov pokrov = NajmanjiPokrov(u, rez.Hw, m);
    EXPECT_GE(pokrov.Najmanji, u.Cnom - 0.001) << label << ": " << pokrov.Gdje;
}

void ExpectHoopRowsAndStock(const TRez& rez, const TModelArm& m, const std::string& label) {
    EXPECT_LE(NajveciVisak(Redovi(m, rez, {OblikSpona}, &TZona::Sw), rez.Hw), 1e-9) << label;
    for (const TPozicija& p : m.Pozicije) EXPECT_LE(p.L, DuljinaSipkeNaSkladistu + 1e-9) << label;
}

void ExpectHorizontalRows(const TRez& rez, const TModelArm& m, const std::string& label) {
    EXPECT_LE(NajveciVisak(Redovi(m, rez, {OblikC, OblikKuka}, &TZona::Sh), rez.Hw), 1e-9) << label;
}

void ExpectBuildable(const TUlaz& u, const TRez& rez, const TModelArm& m,
                     const std::string& label) {
    ExpectNoClashes(m, label);
    ExpectCover(u, rez, m, label);
    ExpectHoopRowsAndStock(rez, m, label);
    ExpectHorizontalRows(rez, m, label);
}

} // namespace marvok::test
