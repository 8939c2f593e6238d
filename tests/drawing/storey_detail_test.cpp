// The storey detail at 1:50: when a sheet carries it, the floor at the zone boundary with its
// laps, hoops, dimensions and labels, inside its column.
#include "drawing/storey_detail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench_walls.h"
#include "core/numbers.h"
#include "crtez_upit.h"
#include "drawing/elevation.h"
#include "drawing/labels.h"

namespace marvok {
namespace {

using test::Elementi;
using test::Tekst;
using test::Tocke;

constexpr double K = 1000.0 / 50; // sheet mm per metre at 1:50

// A 40-storey wall 12 m long of 3 m storeys, two zones, its elevation at 1:500.
TProracun Toranj() {
    return test::Izracunaj(test::FortyStoreysTwoZones());
}

TEST(DetaljEtaze, OnlyForElevationsAt200AndSmaller) {
    TUlaz u;
    FillExample(u);
    const struct {
        int n;
        int m;
        bool ima;
    } slucajevi[] = {{5, 150, false}, {5, 200, true}, {40, 500, true}, {1, 500, false}};
    for (const auto& s : slucajevi) {
        u.N = s.n;
        EXPECT_EQ(ImaDetaljEtaze(u, s.m), s.ima) << s.n << " storeys at 1:" << s.m;
    }
}

TEST(DetaljEtaze, FloorAtTheZoneBoundary) {
    const TProracun p = Toranj();
    ASSERT_EQ(p.Rez.BrZona, 2);
    const TZona& z1 = p.Rez.Zona[1];
    const TZona& z2 = p.Rez.Zona[2];
    const int e = z1.EtDo;
    TCrtez c(420, 297);
    c.AddRect(LayerOkvir, 20, 10, 410, 287);
    DetaljEtaze(c, p.Ulaz, p.Rez, p.Arm, 272, 12);
    Tekst(c, "DETALJ ETAŽE NA GRANICI ZONA  (etaže " + std::to_string(e) + "-" +
                 std::to_string(e + 1) + ")  M 1:50");
    // The lap of the lower storey's bars, each zone's boundary element and the levels.
    Tekst(c, "l0 = " + FormatComma(z1.L0 * 100, 0));
    // The boundary element's length once, or each zone's where it changes.
    const std::string lc1 = "lc = " + FormatComma(z1.Lc * 100, 0);
    const std::string lc2 = "lc = " + FormatComma(z2.Lc * 100, 0);
    EXPECT_EQ(test::Tekstovi(c, lc1).size(), 1u);
    EXPECT_EQ(test::Tekstovi(c, lc2).size(), 1u);
    const double yPod = Tekst(c, TekstKote(p.Rez.Z[static_cast<size_t>(e)])).Y - 0.8;
    Tekst(c, "zona 1, etaža " + std::to_string(e));
    Tekst(c, "zona 2, etaža " + std::to_string(e + 1));
    // The upper storey, shown whole: its hoops at the equal pitch h/n, n = ceil(h/sw).
    const double h = p.Ulaz.Etaze[static_cast<size_t>(e + 1)].H;
    const int n = BrojRedova(h, z2.Sw / 1000);
    std::vector<double> y;
    for (const TPrim& l : Elementi(c, KindPolyline, LayerArmatura)) {
        const std::vector<TPt> t = Tocke(c, l);
        if (t.size() == 2 && std::abs(t[0].Y - t[1].Y) < 1e-9 &&
            std::abs(t[1].X - t[0].X - K * (z2.Lc - 2 * p.Ulaz.Cnom)) < 1e-9 && t[0].Y > yPod)
            y.push_back(t[0].Y);
    }
    ASSERT_EQ(y.size(), static_cast<size_t>(n));
    for (size_t i = 1; i < y.size(); ++i) EXPECT_NEAR(y[i] - y[i - 1], K * h / n, 1e-9);
    // Everything inside the frame, the texts inside the column by the CAD measure.
    EXPECT_TRUE(test::IzvanOkvira(c, test::TMjera::Cad).empty());
    EXPECT_TRUE(test::PreklopljeniTekstovi(c, test::TMjera::Cad).empty());
    for (const TPrim& t : Elementi(c, KindText)) {
        const TOkvir o = OkvirTeksta(t, SirinaUCadu(t.Text, t.TextH));
        EXPECT_GE(o.X1, 175 - 1e-9) << t.Text;
        EXPECT_LE(o.X2, 290 + 1e-9) << t.Text;
        EXPECT_GE(o.Y1, 12 - 1e-9) << t.Text;
    }
}

// A storey detail too tall for the room it is given cuts its upper storey short.
TEST(DetaljEtaze, CutToItsRoom) {
    const TProracun p = Toranj();
    TCrtez c(420, 297);
    DetaljEtaze(c, p.Ulaz, p.Rez, p.Arm, 100, 40);
    EXPECT_GT(VisinaDetaljaEtaze(p.Ulaz, p.Rez), 60);
    for (const TPrim& e : c.Prims) {
        if (e.Kind == KindText) {
            EXPECT_GE(e.Y, 40 - 1e-9) << e.Text;
        }
        for (const TPt& t : Tocke(c, e)) EXPECT_GE(t.Y, 40 - 0.8 - 1e-9);
    }
}

} // namespace
} // namespace marvok
