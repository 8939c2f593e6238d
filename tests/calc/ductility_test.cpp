#include "calc/ductility.h"

#include <gtest/gtest.h>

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
        u.Sustav = TSustav::PovezaniZidovi; // coupled walls: q0 = 3,0 x 1,1 = 3,3, the forces of
                                            // the figures below
        Calculate(u, rez);
        zona = rez.Zona[1];
    }
};

// The worked example's critical zone, by hand (C30/37: fcd = 20 MPa; B500B: fyd = 434,78 MPa):
//   web Ø8/200 in 0,25 m: rho_v = 2 x 50,27 / (200 x 250) = 0,0020106, omega_v = 0,043709
//   10 Ø14 in five rows of 0,60 m, hoops Ø8/90: b0 = 0,182 m, h0 = 0,532 m, bi = 0,1275 m,
//   alpha_n = 1 - 0,196298 / (6 x 0,182 x 0,532) = 0,66211,
//   alpha_s = (1 - 0,09/0,364)(1 - 0,09/1,064) = 0,68908,
//   rho_w = 1,974 x 50,27e-6 / (0,182 x 0,532 x 0,09) = 0,011387, omega_wd = 0,24753,
//   eps_cu2,c = 0,0035 + 0,1 x 0,66211 x 0,68908 x 0,24753 = 0,014793.
TEST(Ductility, WorkedExampleHoops) {
    Fixture f;
    EXPECT_EQ(f.zona.Dw, 8);
    EXPECT_EQ(f.zona.Sw, 90);
    EXPECT_NEAR(f.zona.OmegaV, 0.043709, 5e-7);
    EXPECT_NEAR(f.zona.AlfaN, 0.66211, 5e-6);
    EXPECT_NEAR(f.zona.AlfaS, 0.68908, 5e-6);
    EXPECT_NEAR(f.zona.OmegaWd, 0.24753, 5e-6);
    EXPECT_NEAR(f.zona.EpsCu2c, 0.014793, 5e-7);
    EXPECT_GE(f.zona.Alfa * f.zona.OmegaWd, f.zona.AlfaOmegaPotr);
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
        f.u.KlasaC = TRazredCelika{c.klasaC};
        ConfinementDesign(f.u, f.rez, f.zona, c.m);
        EXPECT_NEAR(f.zona.MiFi, c.mu, 1e-12) << c.T1 << " " << c.m;
    }
}

// Ø8 hoops pass the diameter rule for 28 mm bars (max(7; 6) <= 8) but carry too little area for
// spacings above 89,8 mm (A_w = 50,27 mm2 >= s dbL / 50): the least steel is Ø8/80, the next
// spacing of the catalogue below 90.
TEST(Ductility, LargeBarsLimitHoopSpacing) {
    Fixture f;
    f.zona.Db = 28;
    f.zona.Nb = 8;
    f.zona.NbRed = 4;
    ASSERT_TRUE(ConfinementDesign(f.u, f.rez, f.zona, 0.2));
    EXPECT_EQ(f.zona.Dw, 8);
    EXPECT_EQ(f.zona.Sw, 80);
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

// Four Ø12 bars per boundary element: one closed hoop, no cross-ties. By hand, with Ø8 hoops:
// b0 = 0,182 m, h0 = 0,532 m, bi = 0,60 - 2 x (0,008 + 0,03 + 0,006) = 0,512 m, so
// sum bi2 = 2 x 0,512^2 + 2 x 0,182^2 = 0,5905 m2 exceeds 6 b0 h0 = 0,5809 m2 and alpha_n = 0;
// s <= min(b0/2; 175; 8 x 12) = 91 mm gives 90 mm, rho_w = 2 x 0,714 x 50,27e-6 /
// (0,182 x 0,532 x 0,09) = 0,0082370 and omega_wd = 0,0082370 x 434,78 / 20 = 0,17907.
TEST(Ductility, TwoRowsHaveNoCrossTies) {
    Fixture f;
    f.zona.Nb = 4;
    f.zona.NbRed = 2;
    f.zona.Db = 12;
    ASSERT_TRUE(ConfinementDesign(f.u, f.rez, f.zona, 0.3));
    EXPECT_EQ(f.zona.Dw, 8);
    EXPECT_EQ(f.zona.Sw, 90);
    EXPECT_EQ(f.zona.AlfaN, 0);
    EXPECT_NEAR(f.zona.OmegaWd, 0.17907, 5e-6);
}

} // namespace
} // namespace marvok
