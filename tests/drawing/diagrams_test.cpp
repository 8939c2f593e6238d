// The report's diagrams: load scheme, force diagrams, design spectrum, interaction diagram and
// section sketch.
#include "drawing/diagrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/seismic.h"
#include "core/assert.h"
#include "core/numbers.h"
#include "crtez_upit.h"
#include "rucni_rez.h"

namespace marvok {
namespace {

using test::Elementi;
using test::Primjer;
using test::Tekst;
using test::TekstoviOd;
using test::Tocke;

constexpr double Tol = 1e-9;

void ExpectPoint(const TPt& p, double x, double y) {
    EXPECT_NEAR(p.X, x, Tol);
    EXPECT_NEAR(p.Y, y, Tol);
}

// The worked example with n storeys of height h and length lw; levels only, no analysis.
TUlaz Zid(double lw, int n, double h) {
    TUlaz u;
    FillExample(u);
    u.Lw = lw;
    u.N = n;
    for (TEtaza& e : u.Etaze) e.H = h;
    return u;
}

TEST(ShemaOpterecenja, WallKeepsItsProportionsUpTo36mm) {
    struct TSlucaj {
        double lw;
        int n;
        double h;
        double w; // drawn width [mm]
    };
    const TSlucaj slucajevi[] = {
        {5, 5, 2, 36},             // 5 x 10 m would need 46 mm
        {5, 10, 3, 5 * 92 / 30.0}, // 5 x 30 m: 15,33 mm
    };
    for (const TSlucaj& s : slucajevi) {
        const TUlaz u = Zid(s.lw, s.n, s.h);
        const TCrtez c = ShemaOpterecenja(u, test::RezRazina(u));
        EXPECT_EQ(c.Width, 170);
        EXPECT_EQ(c.Height, 110);
        const std::vector<TPrim> beton = Elementi(c, KindPolyline, LayerBeton);
        ASSERT_EQ(beton.size(), 2u);
        const std::vector<TPt> zid = Tocke(c, beton[0]);
        ExpectPoint(zid[0], 66, 8);
        ExpectPoint(zid[2], 66 + s.w, 100);
        const std::vector<TPt> tlo = Tocke(c, beton[1]);
        ExpectPoint(tlo[0], 52, 8);
        ExpectPoint(tlo[1], 80 + s.w, 8);
        const TPrim lw = Tekst(c, "lw = 5,00 m");
        EXPECT_NEAR(lw.X, 66 + s.w / 2, Tol);
        EXPECT_NEAR(lw.Y, 4.8, Tol);
    }
}

TEST(ShemaOpterecenja, StoreyLoadsLevelsAndForces) {
    const TProracun& p = Primjer();
    const TCrtez c = ShemaOpterecenja(p.Ulaz, p.Rez);
    // 4 x 15 m: 24,53 mm wide; storey 1 at y = 8 + 92/15 x 3.
    const double w = 4 * 92 / 15.0;
    const double y1 = 8 + 92 / 15.0 * 3;
    const double etaza = 92 / 15.0 * 3;
    const TPrim z = Tekst(c, "z=3,00 m");
    EXPECT_NEAR(z.X, 17, Tol);
    EXPECT_NEAR(z.Y, y1 - 1, Tol);
    EXPECT_EQ(z.Align, AlignRight);
    const std::vector<TPrim> opt = test::Tekstovi(c, "G=35,0, Q=10,0 kN/m, e=5 cm");
    ASSERT_EQ(opt.size(), 5u);
    EXPECT_NEAR(opt[0].X, 74 + w, Tol);
    EXPECT_EQ(opt[0].TextH, 2.5);
    EXPECT_EQ(opt[0].Layer, LayerTekst);
    // The lateral forces of the worked example from storey 1 up, with its wind of 12 kN.
    const char* sile[] = {"F=31 kN, W=12 kN", "F=62 kN, W=12 kN", "F=93 kN, W=12 kN",
                          "F=124 kN, W=12 kN", "F=143 kN, W=12 kN"};
    for (const char* f : sile) {
        const TPrim t = Tekst(c, f);
        EXPECT_EQ(t.Layer, LayerKote);
        EXPECT_EQ(t.Align, AlignRight);
        EXPECT_EQ(t.X, 42);
    }
    // The slab reactions: a vertical arrow down the wall's axis onto each level, 6 mm long
    // (0,8 of the storey above), its open head at the level.
    const std::vector<TPrim> crvene = Elementi(c, KindPolyline, LayerArmatura);
    ASSERT_EQ(crvene.size(), 10u);
    ExpectPoint(Tocke(c, crvene[0])[0], 66 + w / 2, y1 + std::min(6.0, 0.8 * etaza));
    ExpectPoint(Tocke(c, crvene[0])[1], 66 + w / 2, y1);
    const std::vector<TPt> glava = Tocke(c, crvene[1]);
    ASSERT_EQ(glava.size(), 3u);
    ExpectPoint(glava[0], 66 + w / 2 + 1, y1 + 2);
    ExpectPoint(glava[1], 66 + w / 2, y1);
    ExpectPoint(glava[2], 66 + w / 2 - 1, y1 + 2);
    EXPECT_FALSE(crvene[1].Closed);
    // The lateral forces: a horizontal arrow onto the wall's face at each level.
    std::vector<TPrim> plave;
    for (const TPrim& e : Elementi(c, KindPolyline, LayerKote))
        if (Tocke(c, e)[0].Y > 6) plave.push_back(e); // not the length's dimension
    ASSERT_EQ(plave.size(), 10u);
    ExpectPoint(Tocke(c, plave[0])[0], 44, y1);
    ExpectPoint(Tocke(c, plave[0])[1], 66, y1);
    ExpectPoint(Tocke(c, plave[1])[0], 64, y1 + 1);
}

TEST(ShemaOpterecenja, ManualSeismicInputShowsNoForces) {
    TUlaz u = Zid(4, 5, 3);
    u.MetodaPotres = TMetodaPotresa::Rucno;
    for (TEtaza& e : u.Etaze) e.W = 0;
    TCrtez c = ShemaOpterecenja(u, test::RezRazina(u));
    EXPECT_TRUE(TekstoviOd(c, "F=").empty());
    EXPECT_TRUE(Elementi(c, KindPolyline, LayerKote).size() == 3u); // the dimension alone
    EXPECT_EQ(TekstoviOd(c, "z=").size(), 5u);
    // Wind alone still has its arrows.
    u.Etaze[2].W = 8;
    c = ShemaOpterecenja(u, test::RezRazina(u));
    Tekst(c, "W=8 kN");
    EXPECT_EQ(Elementi(c, KindPolyline, LayerKote).size(), 3u + 2u);
}

// Forty storeys 2,3 mm apart: every level keeps its arrows, but only texts that keep clear of
// the last ones written are written, the top level's always.
TEST(ShemaOpterecenja, CrowdedLevelsKeepTheirTextsApart) {
    const TProracun& p = Primjer();
    TUlaz u = p.Ulaz;
    u.N = 40;
    const TRez rez = test::RezRazina(u);
    const TCrtez c = ShemaOpterecenja(u, rez);
    EXPECT_EQ(Elementi(c, KindPolyline, LayerArmatura).size(), 80u);
    EXPECT_TRUE(test::PreklopljeniTekstovi(c, test::TMjera::Popis).empty());
    const std::vector<TPrim> z = TekstoviOd(c, "z=");
    EXPECT_GT(z.size(), 15u);
    EXPECT_LT(z.size(), 40u);
    Tekst(c, "z=120,00 m");
}

TEST(DijagramSila, TitlesAxesAndScales) {
    const TProracun& p = Primjer();
    const TCrtez c = DijagramSila(p.Ulaz, p.Rez);
    EXPECT_EQ(c.Height, 100);
    const char* naslovi[] = {"N [kN] (G+psi2 Q)", "V_Ed [kN]", "M_Ed [kNm]"};
    for (int d = 0; d < 3; ++d) {
        const TPrim t = Tekst(c, naslovi[d]);
        EXPECT_EQ(t.X, 24 + 48 * d);
        EXPECT_EQ(t.Y, 94);
        EXPECT_EQ(t.TextH, 3.0);
    }
    Tekst(c, "plavo: M iz analize; crveno: ovojnica");
    // The height axis first, then the axes of the three diagrams.
    const std::vector<TPrim> osi = Elementi(c, KindPolyline, LayerBeton);
    ASSERT_EQ(osi.size(), 4u);
    ExpectPoint(Tocke(c, osi[0])[1], 14, 90);
    ExpectPoint(Tocke(c, osi[3])[1], 120, 90);

    // Each diagram's largest value is drawn 36 mm from its axis: the base of storey 1.
    const std::vector<TPrim> krivulje = Elementi(c, KindPolyline, LayerArmatura);
    ASSERT_EQ(krivulje.size(), 15u);
    for (int d = 0; d < 3; ++d) {
        const std::vector<TPt> t = Tocke(c, krivulje[static_cast<size_t>(5 * d)]);
        ExpectPoint(t[1], 24 + 48 * d + 36, 10);
    }
    // The top storey's design moment falls to 0 at the top of the wall.
    const std::vector<TPt> vrh = Tocke(c, krivulje[14]);
    ExpectPoint(vrh[2], 120, 90);
    // The analysis moment beside it, storey by storey.
    const std::vector<TPrim> plave = Elementi(c, KindPolyline, LayerKote);
    ASSERT_EQ(plave.size(), 5u);
    const double f = 36 / p.Rez.MEd[1];
    ExpectPoint(Tocke(c, plave[0])[0], 120 + f * p.Rez.ME[1], 10);
    ExpectPoint(Tocke(c, plave[4])[1], 120, 90);
}

// The height axis: a tick at every level and its level in metres beside it.
TEST(DijagramSila, HeightAxisWithLevels) {
    const TProracun& p = Primjer();
    const TCrtez c = DijagramSila(p.Ulaz, p.Rez);
    Tekst(c, "z [m]");
    const char* razine[] = {"0,00", "3,00", "6,00", "9,00", "12,00", "15,00"};
    for (int i = 0; i <= 5; ++i) {
        const TPrim t = Tekst(c, razine[i]);
        EXPECT_NEAR(t.X, 12.5, Tol);
        EXPECT_NEAR(t.Y, 10 + 16 * i - 0.7, Tol);
        EXPECT_EQ(t.Align, AlignRight);
    }
    EXPECT_EQ(Elementi(c, KindPolyline, LayerPomocno).size(), 6u);
    // Forty storeys: no text overlaps another.
    TUlaz u = p.Ulaz;
    u.N = 40;
    TRez rez = test::RezRazina(u);
    for (int i = 1; i <= 40; ++i)
        rez.VEd[static_cast<size_t>(i)] = rez.NG[static_cast<size_t>(i)] = 10.0 * (41 - i);
    EXPECT_TRUE(test::PreklopljeniTekstovi(DijagramSila(u, rez), test::TMjera::Popis).empty());
}

TEST(DijagramSila, ValuesBelowOneUseOneAsMaximum) {
    const TUlaz u = Zid(4, 2, 3);
    TRez rez = test::RezRazina(u);
    rez.NG[1] = rez.NG[2] = 0.6;
    const TCrtez c = DijagramSila(u, rez);
    const std::vector<TPrim> krivulje = Elementi(c, KindPolyline, LayerArmatura);
    ASSERT_EQ(krivulje.size(), 6u);
    const std::vector<TPt> n = Tocke(c, krivulje[0]);
    ExpectPoint(n[1], 24 + 36 * 0.6, 10);
    ExpectPoint(n[2], 24 + 36 * 0.6, 50);
    ExpectPoint(n[3], 24, 50);
    // Shear and moment are zero: their diagrams collapse onto the axis.
    for (const TPt& t : Tocke(c, krivulje[2])) EXPECT_EQ(t.X, 72);
    const std::vector<TPrim> vrijednosti = test::Tekstovi(c, "1");
    ASSERT_EQ(vrijednosti.size(), 2u);
    ExpectPoint(Pt(vrijednosti[0].X, vrijednosti[0].Y), 24 + 21.6 + 1, 11);
}

TEST(DijagramSpektra, WorkedExample) {
    const TProracun& p = Primjer();
    const TCrtez c = DijagramSpektra(p.Ulaz, p.Rez);
    EXPECT_EQ(c.Height, 75);
    const double sx = 140 / 3.0;
    const double sdMax = p.Rez.Ag * p.Rez.S * 2.5 / p.Rez.Qf; // the plateau
    const double sy = 52 / (1.05 * sdMax);
    const std::vector<TPrim> krivulja = Elementi(c, KindPolyline, LayerArmatura);
    ASSERT_EQ(krivulja.size(), 1u);
    const std::vector<TPt> t = Tocke(c, krivulja[0]);
    ASSERT_EQ(t.size(), 121u);
    ExpectPoint(t[0], 18, 12 + sy * DesignSpectrum(p.Ulaz, p.Rez, 0));
    ExpectPoint(t[20], 18 + sx * 0.5, 12 + sy * sdMax);
    ExpectPoint(t[120], 18 + sx * 3, 12 + sy * DesignSpectrum(p.Ulaz, p.Rez, 3));
    // Ordinate ticks at quarters of the largest value, period ticks every 0,5 s.
    const TPrim vrh = Tekst(c, "1,88");
    EXPECT_NEAR(vrh.Y, 12 + 52 / 1.05 - 0.8, Tol);
    EXPECT_EQ(vrh.Align, AlignRight);
    const TPrim t3 = Tekst(c, "3,0");
    EXPECT_NEAR(t3.X, 158, Tol);
    EXPECT_EQ(t3.Align, AlignCenter);
    EXPECT_EQ(Elementi(c, KindPolyline, LayerPomocno).size(), 7u + 5u);
    // The fundamental period.
    const TPrim t1 = Tekst(c, "T1 = 0,381 s; Sd = 1,880 m/s2");
    EXPECT_EQ(t1.Layer, LayerKote);
    EXPECT_NEAR(t1.X, 20 + sx * p.Rez.T1, Tol);
    const std::vector<TPrim> tocka = Elementi(c, KindCircle, LayerKote);
    ASSERT_EQ(tocka.size(), 1u);
    EXPECT_TRUE(tocka[0].Filled);
    EXPECT_NEAR(tocka[0].Y, 12 + sy * p.Rez.SdT1, Tol);
    Tekst(c, "T [s]");
    Tekst(c, "Sd [m/s2]");
}

// A modal analysis marks its second and third modes on the curve and names their periods above
// the plot; the lateral force method has no such marks.
TEST(DijagramSpektra, HigherModesOfTheModalAnalysis) {
    TUlaz u;
    FillExample(u);
    u.MetodaPotres = TMetodaPotresa::Modalna;
    TRez r;
    Calculate(u, r);
    ASSERT_EQ(r.BrModova, 5);
    const TCrtez c = DijagramSpektra(u, r);
    EXPECT_EQ(Elementi(c, KindCircle, LayerKote).size(), 3u); // T1, T2, T3
    const TPrim modovi = Tekst(c, "Viši oblici: T2 = " + FormatComma(r.Modovi[2].T, 3) +
                                      " s; T3 = " + FormatComma(r.Modovi[3].T, 3) + " s");
    EXPECT_EQ(modovi.Layer, LayerKote);
    EXPECT_EQ(
        Elementi(DijagramSpektra(Primjer().Ulaz, Primjer().Rez), KindCircle, LayerKote).size(), 1u);
}

// A period beyond the 3 s of the abscissa, however long, is marked at its end; its text, turned
// to the left of the mark, stays inside the picture.
TEST(DijagramSpektra, LongPeriodIsMarkedAtTheEnd) {
    for (double t1 : {4.0, 1e7}) {
        TProracun p = Primjer();
        p.Rez.T1 = t1;
        p.Rez.SdT1 = 0.1;
        const TCrtez c = DijagramSpektra(p.Ulaz, p.Rez);
        const std::vector<TPrim> tocka = Elementi(c, KindCircle, LayerKote);
        ASSERT_EQ(tocka.size(), 1u);
        EXPECT_NEAR(tocka[0].X, 163, Tol);
        const std::vector<TPrim> t = TekstoviOd(c, "T1 = ");
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].Align, AlignRight);
        EXPECT_NEAR(t[0].X, 161, Tol);
        EXPECT_GE(OkvirTeksta(t[0]).X1, 0);
    }
}

TEST(DijagramSpektra, ZeroSpectrumIsDrawnAgainstOne) {
    const TUlaz u = Zid(4, 5, 3);
    TRez rez = test::RezRazina(u);
    rez.S = 1.15;
    rez.TB = 0.2;
    rez.TC = 0.6;
    rez.TD = 2.0;
    rez.Qf = 3.3;
    rez.T1 = 0.5;
    const TCrtez c = DijagramSpektra(u, rez);
    for (const TPt& t : Tocke(c, Elementi(c, KindPolyline, LayerArmatura)[0])) EXPECT_EQ(t.Y, 12);
    const char* oznake[] = {"0,00", "0,25", "0,50", "0,75", "1,00"};
    for (int k = 0; k <= 4; ++k)
        EXPECT_NEAR(Tekst(c, oznake[k]).Y, 12 + 52 / 1.05 * k / 4 - 0.8, Tol);
}

// The main plot of an interaction diagram: its area, and the M axis at N = 0. When the design
// points take a small band of the domain, the plot shows that band (22..122 mm) and an inset at
// the right shows the whole domain; otherwise the plot is the whole width (22..157 mm).
constexpr double PlotLeft = 22, PlotBottom = 12, PlotTop = 84;

// The circles of the main plot (radius 0,8 mm) and of the inset (0,4 mm).
std::vector<TPrim> Krugovi(const TCrtez& c, double r) {
    std::vector<TPrim> krugovi;
    for (const TPrim& k : Elementi(c, KindCircle))
        if (k.R == r) krugovi.push_back(k);
    return krugovi;
}

// The values of the texts at height 2 mm (tick labels) that stand left of x (N axis) or below
// y (M axis).
std::vector<std::string> Podjela(const TCrtez& c, bool osN) {
    std::vector<std::string> oznake;
    for (const TPrim& t : Elementi(c, KindText))
        if (t.TextH == 2.0 && (osN ? t.Align == AlignRight : t.Align == AlignCenter))
            oznake.push_back(t.Text);
    return oznake;
}

// Worked example: the design points of zone 1 (storey 1) lie between 0 and 1 135 kN in a domain
// of -1 934 to 21 703 kN, 5 % of its height; the plot shows them over most of its height.
TEST(InterakcijskiDijagram, PlotShowsTheDesignPoints) {
    const TProracun& p = Primjer();
    for (int z : {1, 2}) {
        const TCrtez c = InterakcijskiDijagram(p.Ulaz, p.Rez, z);
        EXPECT_EQ(c.Height, 95);
        const std::vector<TPrim> tocke = Krugovi(c, 0.8);
        ASSERT_FALSE(tocke.empty());
        double yMin = 1e9, yMax = -1e9;
        for (const TPrim& t : tocke) {
            EXPECT_GE(t.X, PlotLeft - Tol) << z;
            EXPECT_LE(t.X, 122 + Tol) << z;
            yMin = std::min(yMin, t.Y);
            yMax = std::max(yMax, t.Y);
        }
        EXPECT_GE(yMin, PlotBottom - Tol);
        EXPECT_LE(yMax, PlotTop + Tol);
        // The highest design point stands in the upper half of the plot, not at its foot.
        EXPECT_GT(yMax, (PlotBottom + PlotTop) / 2) << z;
        // The inset repeats every point over the whole domain.
        EXPECT_EQ(Krugovi(c, 0.4).size(), tocke.size());
        Tekst(c, "cijela domena: N -1934 do 21703 kN");
        Tekst(c, "N [kN] (tlak +)");
        Tekst(c, "M [kNm]");
        Tekst(c, "Interakcijski dijagram zona " + std::to_string(z));
        Tekst(c, "Puni krug: potres; prazni: trajna kombinacija");
    }
}

// Ticks at round values on both axes, at least three on each.
TEST(InterakcijskiDijagram, TicksOnBothAxes) {
    const TProracun& p = Primjer();
    const TCrtez c = InterakcijskiDijagram(p.Ulaz, p.Rez, 1);
    const std::vector<std::string> m = Podjela(c, false), n = Podjela(c, true);
    EXPECT_GE(m.size(), 3u);
    EXPECT_GE(n.size(), 3u);
    // Worked example, zone 1: M steps of 2 000 kNm, N steps of 1 000 kN about 0.
    for (const char* v : {"2000", "4000", "6000"})
        EXPECT_NE(std::find(m.begin(), m.end(), v), m.end()) << v;
    for (const char* v : {"0", "1000", "2000"})
        EXPECT_NE(std::find(n.begin(), n.end(), v), n.end()) << v;
}

TEST(InterakcijskiDijagram, DesignPointsOfTheZone) {
    const TProracun& p = Primjer();
    // Zone 1 is storey 1, zone 2 storeys 2..5; two seismic and three persistent combinations
    // per storey, in the plot and in the inset.
    const std::pair<int, int> zone[] = {{1, 1}, {2, 4}};
    for (const auto& [z, etaze] : zone) {
        const TCrtez c = InterakcijskiDijagram(p.Ulaz, p.Rez, z);
        const std::vector<TPrim> potres = Elementi(c, KindCircle, LayerArmatura);
        const std::vector<TPrim> trajne = Elementi(c, KindCircle, LayerTekst);
        EXPECT_EQ(potres.size(), static_cast<size_t>(2 * 2 * etaze));
        EXPECT_EQ(trajne.size(), static_cast<size_t>(2 * 3 * etaze));
        for (const TPrim& k : potres) EXPECT_TRUE(k.Filled);
        for (const TPrim& k : trajne) EXPECT_FALSE(k.Filled);
        EXPECT_EQ(Elementi(c, KindCircle).size(), potres.size() + trajne.size());
    }
}

// The M axis at N = 0 along the plot's foot of positive N; a design point at M = 0, N = 0 lies on
// the crossing of the axes.
TEST(InterakcijskiDijagram, FrameHoldsTheOrigin) {
    TProracun p = Primjer();
    p.Rez.Komb[1][1] = TKomb{0, 0, 0, false};
    const TCrtez c = InterakcijskiDijagram(p.Ulaz, p.Rez, 1);
    const std::vector<TPrim> osi = Elementi(c, KindPolyline, LayerBeton);
    ASSERT_GE(osi.size(), 2u);
    ExpectPoint(Tocke(c, osi[0])[0], PlotLeft, PlotBottom);
    ExpectPoint(Tocke(c, osi[0])[1], PlotLeft, PlotTop);
    const double yOsM = Tocke(c, osi[1])[0].Y;
    EXPECT_GT(yOsM, PlotBottom); // the window holds tension below the M axis
    const TPrim nula = Krugovi(c, 0.8)[0];
    ExpectPoint(Pt(nula.X, nula.Y), PlotLeft, yOsM);
}

TEST(SkicaPresjeka, ScaleFromTheWallLength) {
    const std::pair<double, int> slucajevi[] = {
        {1.6, 10}, {3.0, 20}, {4.0, 25}, {8.0, 50}, {16.0, 100}, {17.0, 150}, {20.0, 150},
    };
    for (const auto& [lw, m] : slucajevi) {
        const TProracun& p = Primjer();
        TUlaz u = p.Ulaz;
        u.Lw = lw;
        const TCrtez c = SkicaPresjeka(u, p.Rez, 2);
        EXPECT_EQ(c.Height, 30);
        const std::string kota = "lw = " + FormatComma(lw, 2) + " m;  M 1:" + std::to_string(m);
        const TPrim t = Tekst(c, kota);
        EXPECT_NEAR(t.X, 5 + lw * 500 / m, Tol) << kota;
        EXPECT_NEAR(t.Y, 8.8, Tol);
        // The section's concrete from (5, 12).
        const std::vector<TPrim> beton = Elementi(c, KindPolyline, LayerBeton);
        ASSERT_EQ(beton.size(), 1u);
        ExpectPoint(Tocke(c, beton[0])[0], 5, 12);
        ExpectPoint(Tocke(c, beton[0])[2], 5 + lw * 1000 / m, 12 + 250.0 / m);
        // Hoops and cross-ties are drawn.
        int spone = 0;
        for (const TPrim& e : Elementi(c, KindPolyline, LayerArmatura)) spone += e.Closed;
        EXPECT_EQ(spone, 2);
    }
}

// Empty records (no storeys, no zones, zero sizes) give empty pictures of the right size
// instead of a crash.
// The diagrams of a record without storeys or zones, or of a zone it does not hold, are a
// programming error: an assertion stops them.
TEST(Diagrams, RecordsWithoutStoreysOrZonesAreRefused) {
    TUlaz u;
    u.N = 0;
    const TRez rez;
    EXPECT_THROW(ShemaOpterecenja(u, rez), AssertionError);
    EXPECT_THROW(DijagramSila(u, rez), AssertionError);
    const TProracun& p = Primjer();
    for (int z : {0, 3}) {
        EXPECT_THROW(InterakcijskiDijagram(p.Ulaz, p.Rez, z), AssertionError);
        EXPECT_THROW(SkicaPresjeka(p.Ulaz, p.Rez, z), AssertionError);
    }
    EXPECT_EQ(SkicaPresjeka(p.Ulaz, p.Rez, 2).Height, 30);
}

} // namespace
} // namespace marvok
