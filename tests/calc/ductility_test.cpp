#include "calc/ductility.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calc/calculate.h"
#include "core/numbers.h"

namespace marvok {
namespace {

struct Fixture {
    TUlaz u;
    TRez rez;
    TZona zona;
    Fixture() {
        FillExample(u);
        Calculate(u, rez);
        zona = rez.Zona[1];
    }
};

TEST(Ductility, WorkedExampleHoops) {
    Fixture f;
    EXPECT_EQ(f.zona.Dw, 8);
    EXPECT_EQ(f.zona.Sw, 90);
    EXPECT_NEAR(f.zona.OmegaV, f.zona.RhoV * f.rez.Mat.Fyd / f.rez.Mat.Fcd, 1e-15);
    EXPECT_NEAR(f.zona.EpsCu2c, 0.0035 + 0.1 * f.zona.Alfa * f.zona.OmegaWd, 1e-15);
    EXPECT_GE(f.zona.Alfa * f.zona.OmegaWd, f.zona.AlfaOmegaPotr);
    EXPECT_GE(f.zona.OmegaWd, 0.08);
}

struct DuctilityCase {
    double T1, m;
    int klasaC;
    double mu;
};

TEST(Ductility, CurvatureDuctilityFactor) {
    // q0 = 3,3, TC = 0,6 s.
    const DuctilityCase cases[] = {
        {0.6, 0.9, 1, 2 * 3.3 * 0.9 - 1},         // T1 = TC: long-period formula
        {0.8, 0.9, 0, 1.5 * (2 * 3.3 * 0.9 - 1)}, // class B steel: 1,5 times
        {0.3, 0.9, 1, 1 + 2 * (3.3 * 0.9 - 1) * 0.6 / 0.3},
        {0.3, 0.1, 1, 1.0}, // below 1 becomes 1
        {0.3, 0.1, 0, 1.5},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.rez.T1 = c.T1;
        f.u.KlasaC = c.klasaC;
        ConfinementDesign(f.u, f.rez, f.zona, c.m);
        EXPECT_NEAR(f.zona.MiFi, c.mu, 1e-12) << c.T1 << " " << c.m;
    }
}

// Ø8 hoops pass the diameter rule for 28 mm bars (max(7; 6) <= 8) but carry too little area for
// spacings above 89 mm (A_w >= s dbL / 50).
TEST(Ductility, LargeBarsLimitHoopSpacing) {
    Fixture f;
    f.zona.Db = 28;
    f.zona.Nb = 8;
    f.zona.NbRed = 4;
    ASSERT_TRUE(ConfinementDesign(f.u, f.rez, f.zona, 0.2));
    EXPECT_GE(BarArea(f.zona.Dw) * 1e6, f.zona.Sw * 28 / 50);
    if (f.zona.Dw == 8) {
        EXPECT_LE(f.zona.Sw, 80);
    }
}

// bw = 0,16 m: b0/2 is below the smallest catalogue spacing for every hoop diameter.
TEST(Ductility, ThinWallHasNoHoops) {
    Fixture f;
    f.u.Bw = 0.16;
    TZona before = f.zona;
    EXPECT_FALSE(ConfinementDesign(f.u, f.rez, f.zona, 0.9));
    EXPECT_EQ(f.zona.Dw, before.Dw);
    EXPECT_EQ(f.zona.Sw, before.Sw);
    EXPECT_EQ(f.zona.LcPotr, before.LcPotr);
}

// Four bars per boundary element: one closed hoop, no cross-ties.
TEST(Ductility, TwoRowsHaveNoCrossTies) {
    Fixture f;
    f.zona.Nb = 4;
    f.zona.NbRed = 2;
    f.zona.Db = 12;
    ASSERT_TRUE(ConfinementDesign(f.u, f.rez, f.zona, 0.3));
    const double b0 = f.u.Bw - 2 * f.u.Cnom - f.zona.Dw / 1000;
    const double h0 = f.zona.Lc - 2 * f.u.Cnom - f.zona.Dw / 1000;
    const double rhoW = 2 * (b0 + h0) * BarArea(f.zona.Dw) / (b0 * h0 * f.zona.Sw / 1000);
    EXPECT_NEAR(f.zona.OmegaWd, rhoW * f.rez.Mat.Fyd / f.rez.Mat.Fcd, 1e-12);
    const double bi = f.zona.Lc - 2 * (f.zona.Dw / 1000 + 0.03 + 0.006);
    EXPECT_NEAR(f.zona.AlfaN, std::max(0.0, 1 - (2 * bi * bi + 2 * b0 * b0) / (6 * b0 * h0)),
                1e-12);
}

} // namespace
} // namespace marvok
