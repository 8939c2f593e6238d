// The bar model: placement rules, mark matching and order, totals of the worked example.
#include "detailing/model_arm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/layout.h"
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
    EXPECT_EQ(m.BrSipki, 1044);
    struct Mark {
        int oblik;
        double fi;
        int kom;
        double a, b, l;
    } const expected[] = {
        {OblikRavna, 14, 80, 0, 3.80, 3.80},  {OblikRavna, 14, 20, 0, 2.97, 2.97},
        {OblikRavna, 8, 112, 0, 3.80, 3.80},  {OblikRavna, 8, 28, 0, 2.97, 2.97},
        {OblikL, 14, 20, 0.30, 1.37, 1.67},   {OblikL, 8, 28, 0.30, 1.37, 1.67},
        {OblikC, 8, 140, 0.08, 3.94, 4.10},   {OblikSpona, 8, 154, 0.532, 0.182, 1.588},
        {OblikVeza, 8, 462, 0, 0.182, 0.342},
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
    EXPECT_NEAR(m.ProfL[1], 1532.076, 1e-6);
    EXPECT_NEAR(m.ProfM[1], 604.53, 0.005);
    EXPECT_NEAR(m.MasaUk, 1084.03, 0.005);
    EXPECT_NEAR(m.MasaUk, m.ProfM[0] + m.ProfM[1], 1e-9);
    EXPECT_NEAR(m.VBeton, 15.0, Tol);
    EXPECT_NEAR(m.Oplata, 127.5, Tol);
}

TEST(ModelArm, RebuildReplacesTheWholeModel) {
    const TUlaz u = Primjer(5);
    TModelArm m = Model(u, RezPrimjera(u));
    GradiModelArm(u, RezPrimjera(u), m);
    EXPECT_EQ(m.BrSipki, 1044);
    EXPECT_EQ(m.BrPoz, 9);
    EXPECT_EQ(m.BrProf, 2);
    EXPECT_NEAR(m.MasaUk, 1084.03, 0.005);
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
    EXPECT_EQ(Sipke(m, 1, OblikSpona).size(), 2u * 19u);
    EXPECT_EQ(Sipke(m, 1, OblikVeza).size(), 0u);
    EXPECT_EQ(Sipke(m, 1, OblikRavna).size(), 8u + 28u);
}

TEST(ModelArm, HorizontalAndHoopLevelsOfAThreeMetreStorey) {
    TZona z = ZonaPrimjera(1, 2, 100);
    const TUlaz u = Primjer(2);
    const TModelArm m = Model(u, JednaZona(u, z));
    const double zb = 3.0;
    const auto horizontalne = Sipke(m, 2, OblikC);
    ASSERT_EQ(horizontalne.size(), 2u * 14u);
    for (size_t k = 0; k < 14; ++k) {
        const double zk = zb + 0.10 + 0.20 * static_cast<double>(k);
        const TSipka& minus = horizontalne[2 * k];
        const TSipka& plus = horizontalne[2 * k + 1];
        EXPECT_LT(minus.Toc[1].Y, 0);
        EXPECT_GT(plus.Toc[1].Y, 0);
        for (int t = 0; t < 4; ++t) {
            EXPECT_NEAR(minus.Toc[static_cast<size_t>(t)].Z, zk, Tol) << k;
            EXPECT_NEAR(plus.Toc[static_cast<size_t>(t)].Z, zk + 0.008, Tol) << k;
        }
    }
    // Left end: hoop of each level followed by its three cross-ties; then the right end.
    const auto spone = Sipke(m, 2, OblikSpona);
    ASSERT_EQ(spone.size(), 2u * 29u);
    for (size_t k = 0; k < 29; ++k) {
        const double zk = zb + 0.05 + 0.10 * static_cast<double>(k);
        EXPECT_NEAR(spone[k].Toc[1].Z, zk, Tol) << k;
        EXPECT_NEAR(spone[29 + k].Toc[1].Z, zk, Tol) << k;
    }
    EXPECT_EQ(Sipke(m, 2, OblikVeza).size(), 2u * 29u * 3u);
}

TEST(ModelArm, ExactMultiplesKeepTheirLastLevel) {
    // (h - 0,05)/sh and (h - 0,02)/sw are whole numbers here, but come out just below them in
    // binary arithmetic.
    struct Case {
        double h, sh, sw;
        size_t horizontal, hoops; // levels
    } const cases[] = {{3.32, 200, 100, 16, 33}, {2.05, 100, 250, 20, 8}, {3.0, 200, 90, 14, 33}};
    for (const Case& c : cases) {
        TUlaz u = Primjer(1);
        u.Etaze[1].H = c.h;
        TZona z = ZonaPrimjera(1, 1, c.sw);
        z.Sh = c.sh;
        const TModelArm m = Model(u, JednaZona(u, z));
        EXPECT_EQ(Sipke(m, 1, OblikC).size(), 2 * c.horizontal) << c.h;
        EXPECT_EQ(Sipke(m, 1, OblikSpona).size(), 2 * c.hoops) << c.h;
    }
}

TEST(ModelArm, HoopAndCrossTieAxes) {
    const TUlaz u = Primjer(5);
    const TRez rez = RezPrimjera(u);
    const TModelArm m = Model(u, rez);
    const TZona& z = rez.Zona[1];
    const double hook = 0.08, k7 = 0.056, y4 = 0.091, zk = 0.045, zg = 0.053;
    const double xa = 0.034, xb = 0.566;
    const auto spone = Sipke(m, 1, OblikSpona);
    ASSERT_EQ(spone.size(), 66u);
    struct Hoop {
        const TSipka& s;
        double x1, x2;
    } const hoops[] = {{spone[0], xa, xb}, {spone[33], 4.0 - xb, 4.0 - xa}};
    for (const Hoop& h : hoops) {
        ASSERT_EQ(h.s.BrToc, 7);
        const TPt3 expected[7] = {{h.x1 + k7, -y4 + k7, zk},
                                  {h.x1, -y4, zk},
                                  {h.x2, -y4, zk},
                                  {h.x2, y4, zk},
                                  {h.x1, y4, zk},
                                  {h.x1, -y4, zg},
                                  {h.x1 + k7, -y4 + k7, zg}};
        for (size_t t = 0; t < 7; ++t) {
            EXPECT_NEAR(h.s.Toc[t].X, expected[t].X, Tol) << t;
            EXPECT_NEAR(h.s.Toc[t].Y, expected[t].Y, Tol) << t;
            EXPECT_NEAR(h.s.Toc[t].Z, expected[t].Z, Tol) << t;
        }
        EXPECT_NEAR(h.s.L, 2 * (0.532 + 0.182) + 2 * hook, Tol);
    }
    const auto veze = Sipke(m, 1, OblikVeza);
    ASSERT_EQ(veze.size(), 2u * 33u * 3u);
    for (int j = 1; j <= 3; ++j) {
        const double xj = BoundaryRowPosition(u, z, j);
        const TSipka& lijeva = veze[static_cast<size_t>(j - 1)];
        const TSipka& desna = veze[static_cast<size_t>(99 + j - 1)];
        ASSERT_EQ(lijeva.BrToc, 4);
        EXPECT_NEAR(lijeva.Toc[1].X, xj, Tol);
        EXPECT_NEAR(desna.Toc[1].X, 4.0 - xj, Tol);
        for (const TSipka* s : {&lijeva, &desna}) {
            EXPECT_NEAR(s->Toc[0].X - s->Toc[1].X, k7, Tol);
            EXPECT_NEAR(s->Toc[0].Y, -y4 + k7, Tol);
            EXPECT_NEAR(s->Toc[2].Y, y4, Tol);
            EXPECT_NEAR(s->Toc[3].X - s->Toc[2].X, k7, Tol);
            EXPECT_NEAR(s->Toc[3].Y, y4 - k7, Tol);
        }
    }
}

TEST(ModelArm, StarterFeetPointIntoTheWall) {
    const TUlaz u = Primjer(5);
    const TRez rez = RezPrimjera(u);
    const TModelArm m = Model(u, rez);
    const double x0 = BoundaryRowPosition(u, rez.Zona[1], 0);
    const double y1 = 0.125 - 0.03 - 0.008 - 0.007;
    // Storey 1 starts with row 0 of the boundary elements, each bar followed by its starter.
    struct Expected {
        double x, y, foot;
    } const first[] = {{x0, -y1, +0.3}, {x0, y1, +0.3}, {4 - x0, -y1, -0.3}, {4 - x0, y1, -0.3}};
    for (size_t b = 0; b < 4; ++b) {
        const TSipka& ravna = m.Sipke[2 * b];
        const TSipka& starter = m.Sipke[2 * b + 1];
        EXPECT_EQ(ravna.Oblik, OblikRavna);
        ASSERT_EQ(starter.Oblik, OblikL);
        ASSERT_EQ(starter.BrToc, 3);
        EXPECT_NEAR(ravna.Toc[0].X, first[b].x, Tol);
        EXPECT_NEAR(ravna.Toc[0].Y, first[b].y, Tol);
        EXPECT_NEAR(starter.Toc[0].X, first[b].x + first[b].foot, Tol);
        EXPECT_NEAR(starter.Toc[0].Z, -0.57, Tol);
        EXPECT_NEAR(starter.Toc[1].X, first[b].x, Tol);
        EXPECT_NEAR(starter.Toc[1].Y, first[b].y, Tol);
        EXPECT_NEAR(starter.Toc[1].Z, -0.57, Tol);
        EXPECT_NEAR(starter.Toc[2].X, first[b].x, Tol);
        EXPECT_NEAR(starter.Toc[2].Z, 0.8, Tol);
    }
    int web = 0;
    for (const TSipka& s : Sipke(m, 0, OblikL)) {
        if (s.Fi != 8) continue;
        ++web;
        EXPECT_NEAR(s.Toc[0].X - s.Toc[1].X, 0.3, Tol);
    }
    EXPECT_EQ(web, 28);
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
        {OblikC, 10, 4.14},     {OblikSpona, 8, 1.588}, {OblikVeza, 8, 0.342},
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
