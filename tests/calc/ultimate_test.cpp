/*
 * Checks the ultimate limit state of the wall: shear reinforcement, lap length, bending
 * utilisation and the strip bent out of its plane. Each test starts from a complete calculation,
 * then alters the input or the record and reruns a single step on it. That step reads what the
 * earlier ones left in the record, such as combinations, axial forces and materials.
 */
#include "calc/ultimate.h"

#include <gtest/gtest.h>

#include "calc/calculate.h"
#include "core/numbers.h"

namespace marvok {
namespace {

// Each test builds its own copy, so changes to the input or the record do not reach another test.
struct Fixture {
    TUlaz u;
    TRez rez;
    Fixture() {
        FillExample(u);
        u.Sustav = TSustav::PovezaniZidovi; // coupled walls: q0 = 3,3 and the 10 Ø14 boundary bars
                                            // of the figures below
        Calculate(u, rez);
    }
};

// With cot = tan = 1 the divisor is 2: 0,8 x 0,528 x 20000 / 2 = 4224 kN. At cot 2,5 it is 2,9 and
// the capacity falls to 2913 kN.
TEST(Ultimate, StrutCapacityWithCotThetaOne) {
    Fixture f;
    const double nu1 = 0.6 * (1 - 30.0 / 250);
    EXPECT_NEAR(f.rez.VRdMax[1], 0.25 * 0.8 * 4 * nu1 * 20000 / 2, 1e-9);
    f.u.KotTheta = 2.5;
    ShearReinforcement(f.u, f.rez, 1);
    EXPECT_NEAR(f.rez.VRdMax[1], 0.25 * 0.8 * 4 * nu1 * 20000 / (2.5 + 0.4), 1e-9);
    // With cot 2,5 the least steel per metre that meets rho_h >= 0,001 carries the shear.
    EXPECT_GE(f.rez.VRds[1], f.rez.VEdZ[1]);
    EXPECT_GE(f.rez.Zona[1].RhoH, 0.001);
}

TEST(Ultimate, ShearBeyondTheCatalogueGetsTheFallback) {
    Fixture f;
    for (int k = 1; k <= 5; ++k) f.rez.Komb[1][k].V = -1e5; // the magnitude counts
    // Clears what the full calculation left, so that the flag and the first note can only come
    // from the call below.
    f.rez.Uspjeh = true;
    f.rez.BrNap = 0;
    ShearReinforcement(f.u, f.rez, 1);
    EXPECT_EQ(f.rez.VEdZ[1], 1e5);
    EXPECT_FALSE(f.rez.Uspjeh);
    EXPECT_EQ(f.rez.Nap[1], "Nije pronađena horizontalna armatura za poprečnu silu u zoni 1.");
    EXPECT_EQ(f.rez.Zona[1].Dh, 16);
    EXPECT_EQ(f.rez.Zona[1].Sh, 75);
    // Two faces of Ø16 at 75 mm carry about 7460 kN, far below the 100000 kN demanded; the
    // fallback is still recorded, with the failure flagged.
    EXPECT_NEAR(f.rez.VRds[1], 2 * BarArea(16) / 0.075 * 3.2 * f.rez.Mat.Fyd * 1000, 1e-9);
    EXPECT_LT(f.rez.VRds[1], f.rez.VEdZ[1]);
}

TEST(Ultimate, LapLengthAndStoreyResults) {
    Fixture f;
    // 1,5 x 14/4 x 434,8/(2,25 x 1,352) = 0,75 m, rounded up to 0,80 m.
    EXPECT_NEAR(f.rez.Zona[1].L0, 0.80, 1e-12);
    for (int s = 1; s <= 5; ++s) {
        // Index of the governing combination, counted from 1; 0 would mean that none was chosen.
        const int k = f.rez.MjerKomb[s];
        ASSERT_GE(k, 1);
        EXPECT_NEAR(f.rez.OmjerM[s], f.rez.Komb[s][k].M / f.rez.MRd[s], 1e-12);
    }
    EXPECT_EQ(f.rez.Zona[1].MRdDno, f.rez.MRd[1]);
    // Zone 1 is storey 1 alone, zone 2 the storeys above it.
    EXPECT_EQ(f.rez.Zona[2].OmjerMax,
              std::max({f.rez.OmjerM[2], f.rez.OmjerM[3], f.rez.OmjerM[4], f.rez.OmjerM[5]}));
}

TEST(Ultimate, SlabMomentSharedBelowTheTop) {
    Fixture f;
    TPripremljeniPresjek strip;
    TIzvan top, below;
    OutOfPlane(f.u, f.rez, 5, 8, 200, 8, top, strip);
    OutOfPlane(f.u, f.rez, 4, 8, 200, 8, below, strip);
    // (47,25 + 15) x 0,05 = 3,11 kNm/m. Below the top the wall continues upwards and takes half of
    // it.
    const double full = (1.35 * 35 + 1.5 * 10) * 0.05;
    EXPECT_NEAR(top.M02, full, 1e-12);
    EXPECT_NEAR(below.M02, full / 2, 1e-12);
    EXPECT_NEAR(top.NEd, (1.35 * f.rez.NG[5] + 1.5 * f.rez.NQ[5]) / 4, 1e-12);
    EXPECT_NEAR(top.D, 0.25 - (0.008 + 0.03 + 0.004), 1e-15);
    EXPECT_NEAR(top.LambdaI, 3.4641 * 3 / 0.25, 1e-12);
}

TEST(Ultimate, ShortStripIsNotSlender) {
    Fixture f;
    // The buckling length shrinks to 0,3 m, so only first-order moments remain, with at least 20
    // mm eccentricity since 250/30 = 8,3 mm is less.
    f.u.BetaL = 0.1;
    TPripremljeniPresjek strip;
    TIzvan o;
    OutOfPlane(f.u, f.rez, 1, 8, 200, 8, o, strip);
    EXPECT_FALSE(o.VitakI);
    EXPECT_EQ(o.M2, 0);
    EXPECT_GE(o.MEdI, o.NEd * std::max(0.25 / 30, 0.02));
}

TEST(Ultimate, SlenderStripGetsSecondOrderMoment) {
    Fixture f;
    // The buckling length becomes 9 m and the imperfection 9/400 = 22,5 mm. The largest of three
    // moments governs: at the end, near mid-height with M2, and at the minimum eccentricity.
    f.u.BetaL = 3.0;
    TPripremljeniPresjek strip;
    TIzvan o;
    OutOfPlane(f.u, f.rez, 1, 8, 200, 8, o, strip);
    EXPECT_TRUE(o.VitakI);
    EXPECT_GT(o.M2, 0);
    EXPECT_NEAR(
        o.MEdI,
        std::max({o.M02 + o.NEd * 9 / 400, 0.6 * o.M02 + o.NEd * 9 / 400 + o.M2, o.NEd * 0.02}),
        1e-12);
}

} // namespace
} // namespace marvok
