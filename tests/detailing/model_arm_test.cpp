// The bar model: placement rules, mark matching and order, totals of the worked example.
#include "detailing/model_arm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bar_geometry.h"
#include "calc/layout.h"
#include "calc/ultimate.h"
#include "core/numbers.h"
#include "rucni_rez.h"

namespace marvok {
namespace {

using test::RezPrimjera;
using test::RezRazina;
using test::ZonaPrimjera;

constexpr double Tol = 1e-9;

// The worked example with n storeys of 3,0 m.
TUlaz Primjer(int n) {
    TUlaz u;
    FillExample(u);
    u.N = n;
    return u;
}

// A result whose single zone covers all n storeys.
TRez JednaZona(const TUlaz& u, const TZona& z) {
    TRez rez = RezRazina(u);
    rez.BrZona = 1;
    rez.Zona[1] = z;
    rez.Zona[1].EtOd = 1;
    rez.Zona[1].EtDo = u.N;
    return rez;
}

TModelArm Model(const TUlaz& u, const TRez& rez) {
    TModelArm m;
    GradiModelArm(u, rez, m);
    return m;
}

std::vector<TSipka> Sipke(const TModelArm& m, int etaza, int oblik) {
    std::vector<TSipka> out;
    for (const TSipka& s : m.Sipke)
        if (s.Etaza == etaza && s.Oblik == oblik) out.push_back(s);
    return out;
}

const TPozicija& PozOf(const TModelArm& m, const TSipka& s) {
    return m.Pozicije[static_cast<size_t>(s.IdxPoz)];
}

// Invariants of every finished model: dense marks, placements pointing at a mark of their own
// shape, diameter and length, piece counts equal to the placements.
void ExpectConsistent(const TModelArm& m) {
    ASSERT_EQ(m.BrSipki, static_cast<int>(m.Sipke.size()));
    ASSERT_EQ(m.BrPoz, static_cast<int>(m.Pozicije.size()));
    std::vector<int> kom(m.Pozicije.size());
    for (const TSipka& s : m.Sipke) {
        ASSERT_GE(s.IdxPoz, 0);
        ASSERT_LT(s.IdxPoz, m.BrPoz);
        const TPozicija& p = PozOf(m, s);
        EXPECT_EQ(s.Oblik, p.Oblik);
        EXPECT_EQ(s.Fi, p.Fi);
        EXPECT_EQ(s.L, p.L);
        ++kom[static_cast<size_t>(s.IdxPoz)];
    }
    for (size_t p = 0; p < m.Pozicije.size(); ++p) {
        EXPECT_EQ(m.Pozicije[p].Poz, static_cast<int>(p) + 1);
        EXPECT_EQ(m.Pozicije[p].Kom, kom[p]) << "Poz " << p + 1;
    }
}

TEST(ModelArm, WorkedExampleMarksAndTotals) {
    const TUlaz u = Primjer(5);
    const TModelArm m = Model(u, RezPrimjera(u));
    ExpectConsistent(m);
    // ceil(h/s) rows: 15 horizontal rows and 34 and 12 hoop rows per 3 m storey; horizontal
    // bars 4 - 2 (0,030 + 0,004) = 3,932 m between their hook legs. Storey 1's hoop rows, 3/34 m
    // apart, leave clear heights only about every second gap: its horizontal rows, kept within
    // 0,20 m of each other, need two rows more (17): 154 C bars, not 150.
    EXPECT_EQ(m.BrSipki, 1098);
    struct Mark {
        int oblik;
        double fi;
        int kom;
        double a, b, l;
    } const expected[] = {
        {OblikRavna, 14, 80, 0, 3.80, 3.80},  {OblikRavna, 14, 20, 0, 2.97, 2.97},
        {OblikRavna, 8, 112, 0, 3.80, 3.80},  {OblikRavna, 8, 28, 0, 2.97, 2.97},
        {OblikL, 14, 20, 0.30, 1.37, 1.67},   {OblikL, 8, 28, 0.30, 1.37, 1.67},
        {OblikC, 8, 154, 0.08, 3.932, 4.092}, {OblikSpona, 8, 164, 0.532, 0.182, 1.588},
        {OblikVeza, 8, 492, 0, 0.182, 0.342},
    };
    ASSERT_EQ(m.BrPoz, 9);
    for (int p = 0; p < 9; ++p) {
        const TPozicija& poz = m.Pozicije[static_cast<size_t>(p)];
        const Mark& e = expected[p];
        EXPECT_EQ(poz.Oblik, e.oblik) << "Poz " << p + 1;
        EXPECT_EQ(poz.Fi, e.fi) << "Poz " << p + 1;
        EXPECT_EQ(poz.Kom, e.kom) << "Poz " << p + 1;
        EXPECT_NEAR(poz.A, e.a, Tol) << "Poz " << p + 1;
        EXPECT_NEAR(poz.B, e.b, Tol) << "Poz " << p + 1;
        EXPECT_NEAR(poz.L, e.l, Tol) << "Poz " << p + 1;
    }
    ASSERT_EQ(m.BrProf, 2);
    EXPECT_EQ(m.Prof[0], 14);
    EXPECT_NEAR(m.ProfL[0], 396.8, 1e-6);
    EXPECT_NEAR(m.ProfM[0], 479.50, 0.005);
    EXPECT_EQ(m.Prof[1], 8);
    // 1532,076 m before, with 14 more C bars (and 4,092 instead of 4,10 m), 10 more hoops and
    // 30 more cross-ties: 140 * 4,10 = 574 -> 154 * 4,092 = 630,168; + 15,88; + 10,26.
    EXPECT_NEAR(m.ProfL[1], 1614.384, 1e-6);
    EXPECT_NEAR(m.ProfM[1], 637.01, 0.005);
    EXPECT_NEAR(m.MasaUk, 1116.51, 0.005);
    EXPECT_NEAR(m.MasaUk, m.ProfM[0] + m.ProfM[1], 1e-9);
    EXPECT_NEAR(m.VBeton, 15.0, Tol);
    EXPECT_NEAR(m.Oplata, 127.5, Tol);
}

TEST(ModelArm, RebuildReplacesTheWholeModel) {
    const TUlaz u = Primjer(5);
    TModelArm m = Model(u, RezPrimjera(u));
    GradiModelArm(u, RezPrimjera(u), m);
    EXPECT_EQ(m.BrSipki, 1098);
    EXPECT_EQ(m.BrPoz, 9);
    EXPECT_EQ(m.BrProf, 2);
    EXPECT_NEAR(m.MasaUk, 1116.51, 0.005);
}

// The model holds exactly the bars it places, whatever the storeys, rows and spacings.
TEST(ModelArm, HoldsExactlyTheBarsItPlaces) {
    TZona dvaReda = ZonaPrimjera(1, 2, 150);
    dvaReda.Nb = 4;
    dvaReda.NbRed = 2;
    TZona bezRazina = ZonaPrimjera(1, 1, 0);
    bezRazina.Sh = 0;
    const TUlaz jedna = Primjer(1), dvije = Primjer(2), pet = Primjer(5);
    const TModelArm modeli[] = {
        Model(pet, RezPrimjera(pet)),
        Model(jedna, JednaZona(jedna, ZonaPrimjera(1, 1, 90))),
        Model(dvije, JednaZona(dvije, dvaReda)),
        Model(jedna, JednaZona(jedna, bezRazina)),
    };
    for (const TModelArm& m : modeli) {
        ExpectConsistent(m);
        EXPECT_EQ(m.Sipke.capacity(), m.Sipke.size());
    }
}

TEST(ModelArm, SingleStoreyEndsBelowTheCoverAndHasStarters) {
    const TUlaz u = Primjer(1);
    const TModelArm m = Model(u, JednaZona(u, ZonaPrimjera(1, 1, 90)));
    ExpectConsistent(m);
    const auto ravne = Sipke(m, 1, OblikRavna);
    ASSERT_EQ(ravne.size(), 20u + 28u);
    for (const TSipka& s : ravne) {
        EXPECT_NEAR(s.L, 2.97, Tol);
        EXPECT_NEAR(s.Toc[0].Z, 0, Tol);
        EXPECT_NEAR(s.Toc[1].Z, 2.97, Tol);
    }
    const auto starteri = Sipke(m, 0, OblikL);
    ASSERT_EQ(starteri.size(), 20u + 28u);
    for (const TSipka& s : starteri) EXPECT_NEAR(s.L, 0.3 + 0.57 + 0.8, Tol);
}

TEST(ModelArm, EqualStoreysOfOneZoneShareTheirMark) {
    const TUlaz u = Primjer(3);
    const TModelArm m = Model(u, JednaZona(u, ZonaPrimjera(1, 3, 90)));
    ExpectConsistent(m);
    const int poz1 = BrojPozicije(m, 1, OblikRavna, 14);
    EXPECT_EQ(poz1, BrojPozicije(m, 2, OblikRavna, 14));
    EXPECT_NE(poz1, BrojPozicije(m, 3, OblikRavna, 14));
    EXPECT_EQ(m.Pozicije[static_cast<size_t>(poz1 - 1)].Kom, 40);
}

TEST(ModelArm, ZoneChangeLapsByTheLargerLapLength) {
    struct Case {
        double l01, l02;
        double len1, len2; // straight bars of storeys 1 and 2
    } const cases[] = {{0.8, 1.0, 4.0, 4.0}, {1.0, 0.8, 4.0, 3.8}, {0.9, 0.9, 3.9, 3.9}};
    const TUlaz u = Primjer(3);
    for (const Case& c : cases) {
        TRez rez = RezPrimjera(u);
        rez.Zona[1].L0 = c.l01;
        rez.Zona[2].L0 = c.l02;
        const TModelArm m = Model(u, rez);
        for (const TSipka& s : Sipke(m, 1, OblikRavna)) EXPECT_NEAR(s.L, c.len1, Tol) << c.l01;
        for (const TSipka& s : Sipke(m, 2, OblikRavna)) EXPECT_NEAR(s.L, c.len2, Tol) << c.l01;
        for (const TSipka& s : Sipke(m, 0, OblikL)) {
            EXPECT_NEAR(s.Toc[2].Z, c.l01, Tol);
            EXPECT_NEAR(PozOf(m, s).B, 0.57 + c.l01, Tol);
        }
    }
}

TEST(ModelArm, TwoBarRowsGiveHoopsWithoutCrossTies) {
    TZona z = ZonaPrimjera(1, 2, 150);
    z.Nb = 4;
    z.NbRed = 2;
    const TUlaz u = Primjer(2);
    const TModelArm m = Model(u, JednaZona(u, z));
    ExpectConsistent(m);
    EXPECT_EQ(Sipke(m, 1, OblikSpona).size(), 2u * 20u);
    EXPECT_EQ(Sipke(m, 1, OblikVeza).size(), 0u);
    EXPECT_EQ(Sipke(m, 1, OblikRavna).size(), 8u + 28u);
}

TEST(ModelArm, HorizontalAndHoopLevelsOfAThreeMetreStorey) {
    TZona z = ZonaPrimjera(1, 2, 100);
    const TUlaz u = Primjer(2);
    const TModelArm m = Model(u, JednaZona(u, z));
    const double zb = 3.0;
    // ceil(3,0/0,2) = 15 rows at the pitch 0,20 m, the first 0,10 m above the floor, clear of
    // the hoop rows at 0,05 + 0,10 k.
    const auto horizontalne = Sipke(m, 2, OblikC);
    ASSERT_EQ(horizontalne.size(), 2u * 15u);
    for (size_t k = 0; k < 15; ++k) {
        const double zk = zb + 0.10 + 0.20 * static_cast<double>(k);
        const TSipka& minus = horizontalne[2 * k];
        const TSipka& plus = horizontalne[2 * k + 1];
        EXPECT_LT(minus.Toc[1].Y, 0);
        EXPECT_GT(plus.Toc[1].Y, 0);
        for (int t = 0; t < 4; ++t) {
            EXPECT_NEAR(minus.Toc[static_cast<size_t>(t)].Z, zk, Tol) << k;
            EXPECT_NEAR(plus.Toc[static_cast<size_t>(t)].Z, zk + 0.008, Tol) << k;
        }
        // The hook legs lie c + dh/2 from the wall ends.
        EXPECT_NEAR(minus.Toc[0].X, 0.034, Tol);
        EXPECT_NEAR(minus.Toc[3].X, 4.0 - 0.034, Tol);
    }
    // Left end: hoop of each row followed by its three cross-ties; then the right end.
    const auto spone = Sipke(m, 2, OblikSpona);
    ASSERT_EQ(spone.size(), 2u * 30u);
    for (size_t k = 0; k < 30; ++k) {
        const double zk = zb + 0.05 + 0.10 * static_cast<double>(k);
        EXPECT_NEAR(spone[k].Toc[2].Z, zk, Tol) << k;
        EXPECT_NEAR(spone[30 + k].Toc[2].Z, zk, Tol) << k;
    }
    EXPECT_EQ(Sipke(m, 2, OblikVeza).size(), 2u * 30u * 3u);
}

TEST(ModelArm, RowsFollowTheCeilingOfTheStoreyOverTheSpacing) {
    // h/s is a whole number in decimals but a little above or below it in binary: no row is
    // gained or lost; otherwise one row more than whole spacings fit. Hoop rows at 90 mm or less
    // leave clear heights for the horizontal rows too seldom to keep the pitch: those storeys
    // get the horizontal rows that keep every gap within the spacing.
    struct Case {
        double h, sh, sw;
        int horizontal; // ceil(h/sh)
        size_t placed;  // horizontal rows placed
        size_t hoops;   // rows
    } const cases[] = {{2.4, 200, 100, 12, 12, 24},
                       {2.7, 150, 90, 18, 20, 30},
                       {2.1, 175, 75, 12, 14, 28},
                       {3.0, 200, 90, 15, 17, 34},
                       {3.32, 200, 100, 17, 17, 34}};
    for (const Case& c : cases) {
        TUlaz u = Primjer(1);
        u.Etaze[1].H = c.h;
        TZona z = ZonaPrimjera(1, 1, c.sw);
        z.Sh = c.sh;
        const TRez rez = JednaZona(u, z);
        const TModelArm m = Model(u, rez);
        EXPECT_EQ(BrojRedova(c.h, c.sh / 1000), c.horizontal) << c.h;
        EXPECT_EQ(Sipke(m, 1, OblikC).size(), 2 * c.placed) << c.h;
        EXPECT_EQ(Sipke(m, 1, OblikSpona).size(), 2 * c.hoops) << c.h;
        EXPECT_EQ(BrojRedova(c.h, c.sw / 1000), static_cast<int>(c.hoops)) << c.h;
        EXPECT_NEAR(VisinaReda(c.h, static_cast<int>(c.hoops), 0),
                    c.h / static_cast<double>(c.hoops) / 2, Tol);
        test::ExpectBuildable(u, rez, m, std::to_string(c.h));
    }
}

TEST(ModelArm, MandrelOfTheBends) {
    // EN 1992-1-1, 8.3: 4 fi up to 16 mm, 7 fi above; the axis radius adds half a bar.
    struct Case {
        double fi, mandrel, radius;
    } const cases[] = {{8, 32, 0.020}, {16, 64, 0.040}, {20, 140, 0.080}, {28, 196, 0.112}};
    for (const Case& c : cases) {
        EXPECT_NEAR(PromjerTrna(c.fi), c.mandrel, Tol) << c.fi;
        EXPECT_NEAR(PolumjerSavijanja(c.fi), c.radius, Tol) << c.fi;
    }
}

TEST(ModelArm, HoopAndCrossTieAxes) {
    const TUlaz u = Primjer(5);
    const TRez rez = RezPrimjera(u);
    const TModelArm m = Model(u, rez);
    // Hoop axis 0,030 + 0,004 inside the faces; the bends' axis radius 2,5 fi = 0,020 m puts
    // the hooks' corner points sqrt(2) r beyond the corner along each leg.
    const double y4 = 0.091, zk = 3.0 / 34 / 2, zg = zk + 0.008, r = 0.020;
    const double s = std::sqrt(2.0) * r;
    const double xa = 0.034, xb = 0.566;
    const auto spone = Sipke(m, 1, OblikSpona);
    ASSERT_EQ(spone.size(), 68u);
    struct Hoop {
        const TSipka& s;
        double x1, x2;
    } const hoops[] = {{spone[0], xa, xb}, {spone[34], 4.0 - xb, 4.0 - xa}};
    for (const Hoop& h : hoops) {
        ASSERT_EQ(h.s.BrToc, 7);
        const TPt3 expected[5] = {{h.x1 - s, -y4, zk},
                                  {h.x2, -y4, zk},
                                  {h.x2, y4, zk},
                                  {h.x1, y4, zk},
                                  {h.x1, -y4 - s, zg}};
        for (size_t t = 0; t < 5; ++t) {
            EXPECT_NEAR(h.s.Toc[t + 1].X, expected[t].X, Tol) << t;
            EXPECT_NEAR(h.s.Toc[t + 1].Y, expected[t].Y, Tol) << t;
            EXPECT_NEAR(h.s.Toc[t + 1].Z, expected[t].Z, Tol) << t;
        }
        // Both tails run along the bisector of the corner, into the hoop.
        for (size_t t : {size_t{0}, size_t{6}}) {
            const TPt3& kraj = h.s.Toc[t];
            const TPt3& kut = h.s.Toc[t == 0 ? 1 : 5];
            EXPECT_NEAR(kraj.X - kut.X, kraj.Y - kut.Y, Tol);
            EXPECT_GT(kraj.X, kut.X);
        }
        EXPECT_NEAR(h.s.L, 2 * (0.532 + 0.182) + 2 * 0.08, Tol);
    }
    // A cross-tie's leg lies one bend radius beside the outer bar of its row, under the hoop.
    const auto veze = Sipke(m, 1, OblikVeza);
    ASSERT_EQ(veze.size(), 2u * 34u * 3u);
    for (size_t t = 0; t < 3; ++t) {
        const TSipka& lijeva = veze[t];
        ASSERT_EQ(lijeva.BrToc, 4);
        EXPECT_NEAR(lijeva.Toc[1].X, lijeva.Toc[2].X, Tol);
        EXPECT_NEAR(lijeva.Toc[1].Y, -y4 - s, Tol);
        EXPECT_NEAR(lijeva.Toc[2].Y, y4 + s, Tol);
        EXPECT_NEAR(lijeva.Toc[1].Z, zk - 0.008 * (t % 2 == 0 ? 1 : 2), Tol);
        double najblize = 1;
        for (const TSipka& b : Sipke(m, 1, OblikRavna))
            najblize = Min(najblize, std::fabs(b.Toc[0].X - lijeva.Toc[1].X));
        EXPECT_NEAR(najblize, r, Tol);
        EXPECT_NEAR(PozOf(m, lijeva).L, 0.182 + 2 * 0.08, Tol);
    }
}

TEST(ModelArm, StarterBarsLieBesideTheFirstStoreysBars) {
    const TUlaz u = Primjer(5);
    const TRez rez = RezPrimjera(u);
    const TModelArm m = Model(u, rez);
    // Corner bars in the hoop's bend: 0,030 + 0,004 + 0,020 - (0,020 - 0,011)/sqrt(2) from the
    // end and the face. Storey 1 is the top storey of the lower zone, so its bars are moved one
    // diameter (14 mm) along the bisector, and their starters sit in the bend.
    const double kut = 0.034 + 0.020 - 0.009 / std::sqrt(2.0);
    const double d = 0.014 / std::sqrt(2.0);
    const double y = 0.125 - kut;
    // Storey 1 starts with row 0 of the boundary elements, each bar followed by its starter.
    struct Expected {
        double x, y, xs, ys;
    } const first[] = {{kut + d, -(y - d), kut, -y},
                       {kut + d, y - d, kut, y},
                       {4 - kut - d, -(y - d), 4 - kut, -y},
                       {4 - kut - d, y - d, 4 - kut, y}};
    for (size_t b = 0; b < 4; ++b) {
        const TSipka& ravna = m.Sipke[2 * b];
        const TSipka& starter = m.Sipke[2 * b + 1];
        EXPECT_EQ(ravna.Oblik, OblikRavna);
        ASSERT_EQ(starter.Oblik, OblikL);
        ASSERT_EQ(starter.BrToc, 3);
        EXPECT_NEAR(ravna.Toc[0].X, first[b].x, Tol);
        EXPECT_NEAR(ravna.Toc[0].Y, first[b].y, Tol);
        // The foot points away from the mid-plane, so no foot crosses another starter.
        EXPECT_NEAR(starter.Toc[0].X, first[b].xs, Tol);
        EXPECT_NEAR(starter.Toc[0].Y, first[b].ys + (first[b].ys < 0 ? -0.3 : 0.3), Tol);
        EXPECT_NEAR(starter.Toc[0].Z, -0.57, Tol);
        EXPECT_NEAR(starter.Toc[1].X, first[b].xs, Tol);
        EXPECT_NEAR(starter.Toc[1].Y, first[b].ys, Tol);
        EXPECT_NEAR(starter.Toc[1].Z, -0.57, Tol);
        EXPECT_NEAR(starter.Toc[2].X, first[b].xs, Tol);
        EXPECT_NEAR(starter.Toc[2].Z, 0.8, Tol);
    }
    int web = 0;
    for (const TSipka& s : Sipke(m, 0, OblikL)) {
        if (s.Fi != 8) continue;
        ++web;
        EXPECT_NEAR(std::fabs(s.Toc[0].Y - s.Toc[1].Y), 0.3, Tol);
    }
    EXPECT_EQ(web, 28);
}

TEST(ModelArm, LongRowsAreLappedStaggeredPiecesOfStockLength) {
    TUlaz u = Primjer(2);
    u.Lw = 15;
    const TRez rez = JednaZona(u, ZonaPrimjera(1, 2, 100));
    const TModelArm m = Model(u, rez);
    test::ExpectBuildable(u, rez, m, "15 m");
    EXPECT_TRUE(Sipke(m, 1, OblikC).empty());
    const auto komadi = Sipke(m, 1, OblikKuka);
    const double l0 = LapOf(rez, 8).L0;
    ASSERT_EQ(komadi.size(), 2u * 2u * 15u); // two pieces per face and row
    double prosliSrediste = 0;
    for (size_t k = 0; k < komadi.size(); k += 4) {
        const TSipka &lijevi = komadi[k], &desni = komadi[k + 1];
        EXPECT_LE(lijevi.L, DuljinaSipkeNaSkladistu);
        EXPECT_LE(desni.L, DuljinaSipkeNaSkladistu);
        // The left piece ends l0 beyond the start of the right one, one diameter below it.
        EXPECT_NEAR(lijevi.Toc[2].X - desni.Toc[2].X, l0, Tol);
        EXPECT_NEAR(desni.Toc[1].Z - lijevi.Toc[1].Z, 0.008, Tol);
        const double srediste = (lijevi.Toc[2].X + desni.Toc[2].X) / 2;
        if (k > 0) {
            EXPECT_NEAR(std::fabs(srediste - prosliSrediste), 1.3 * l0, Tol);
        }
        prosliSrediste = srediste;
        EXPECT_NEAR(lijevi.L + desni.L, 15 - 2 * 0.034 + 2 * 0.08 + l0, Tol);
    }
}

TEST(ModelArm, LengthsWithinOneAndAHalfMillimetreShareAMark) {
    struct Case {
        double h2;
        bool shared;
    } const cases[] = {{3.001, true}, {3.0014, true}, {3.0016, false}, {3.002, false}};
    for (const Case& c : cases) {
        TUlaz u = Primjer(3);
        u.Etaze[2].H = c.h2;
        const TModelArm m = Model(u, JednaZona(u, ZonaPrimjera(1, 3, 90)));
        ExpectConsistent(m);
        const int poz1 = BrojPozicije(m, 1, OblikRavna, 14);
        const int poz2 = BrojPozicije(m, 2, OblikRavna, 14);
        EXPECT_EQ(poz1 == poz2, c.shared) << c.h2;
        // The mark keeps the values of the bar that created it (storey 1).
        EXPECT_NEAR(m.Pozicije[static_cast<size_t>(poz1 - 1)].L, 3.8, Tol) << c.h2;
        EXPECT_NEAR(m.Pozicije[static_cast<size_t>(poz1 - 1)].B, 3.8, Tol) << c.h2;
    }
}

TEST(ModelArm, MarksSortByShapeThenLargerDiameterThenCreation) {
    TZona z = ZonaPrimjera(1, 2, 150);
    z.Db = 12; // boundary bars are created first but are thinner than the web bars
    z.Dv = 14;
    z.Dh = 10;
    const TUlaz u = Primjer(2);
    const TModelArm m = Model(u, JednaZona(u, z));
    ExpectConsistent(m);
    struct Mark {
        int oblik;
        double fi, l;
    } const expected[] = {
        {OblikRavna, 14, 3.8},  {OblikRavna, 14, 2.97}, {OblikRavna, 12, 3.8},
        {OblikRavna, 12, 2.97}, {OblikL, 14, 1.67},     {OblikL, 12, 1.67},
        {OblikC, 10, 4.13},     {OblikSpona, 8, 1.588}, {OblikVeza, 8, 0.342},
    };
    ASSERT_EQ(m.BrPoz, 9);
    for (size_t p = 0; p < 9; ++p) {
        EXPECT_EQ(m.Pozicije[p].Oblik, expected[p].oblik) << p;
        EXPECT_EQ(m.Pozicije[p].Fi, expected[p].fi) << p;
        EXPECT_NEAR(m.Pozicije[p].L, expected[p].l, Tol) << p;
    }
    EXPECT_EQ(BrojPozicije(m, 1, OblikRavna, 12), 3);
    EXPECT_EQ(BrojPozicije(m, 2, OblikRavna, 14.005), 2);
    EXPECT_EQ(BrojPozicije(m, 0, OblikL, 12), 6);
    EXPECT_EQ(BrojPozicije(m, 1, OblikL, 12), 0);
    EXPECT_EQ(BrojPozicije(m, 1, OblikRavna, 16), 0);
}

TEST(ModelArm, ZoneOfStorey) {
    TRez rez;
    rez.BrZona = 1;
    rez.Zona[2].EtOd = 3;
    EXPECT_EQ(ZonaEtaze(rez, 5), 1);
    rez.BrZona = 2;
    EXPECT_EQ(ZonaEtaze(rez, 2), 1);
    EXPECT_EQ(ZonaEtaze(rez, 3), 2);
    EXPECT_EQ(ZonaEtaze(rez, 5), 2);
}

TEST(ModelArm, SpacingsOfZeroGiveNoLevels) {
    TZona z = ZonaPrimjera(1, 1, 0);
    z.Sh = 0;
    const TUlaz u = Primjer(1);
    const TModelArm m = Model(u, JednaZona(u, z));
    ExpectConsistent(m);
    EXPECT_EQ(m.BrSipki, 2 * (20 + 28));
}

TEST(ModelArm, DimensionTextPerShape) {
    struct Case {
        TPozicija poz;
        const char* mjere;
        const char* naziv;
    } const cases[] = {
        {{1, OblikRavna, 80, 14, 0, 3.80, 3.80}, "380", "ravna"},
        {{5, OblikL, 20, 14, 0.30, 1.37, 1.67}, "30/137", "L"},
        {{7, OblikC, 140, 8, 0.08, 3.94, 4.10}, "8/394", "C"},
        {{8, OblikSpona, 154, 8, 0.532, 0.182, 1.588}, "53/18", "spona"},
        {{9, OblikVeza, 462, 8, 0, 0.182, 0.342}, "18", "poprečna veza"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MjerePoz(c.poz), c.mjere);
        EXPECT_EQ(NazivOblika(c.poz.Oblik), c.naziv);
    }
}

} // namespace
} // namespace marvok

namespace marvok {
namespace {

TEST(ModelArm, WorkedExampleCanBeBuilt) {
    const TUlaz u = Primjer(5);
    const TRez rez = RezPrimjera(u);
    test::ExpectBuildable(u, rez, Model(u, rez), "worked example");
}

} // namespace
} // namespace marvok
