/*
 * Checks the seismic action on a wall against figures worked by hand, from the design spectrum and
 * the behaviour factor to storey forces and design envelopes. All tests but the one on theta alter
 * fields of the example input, run the whole calculation and read the result record. The functions
 * called directly, such as DesignSpectrum, take both the input and a filled record, so the
 * calculation has to run first. Storey arrays count from 1 at the base.
 */
#include "calc/seismic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/calculate.h"
#include "calculated.h"
#include "core/numbers.h"
#include "test_support.h"

namespace marvok {
namespace {

// Figures of the worked example, checked by hand: q0 = 3,0 of an uncoupled wall (EN 1998-1,
// Table 5.1), masses (G lw + wall + phi psi2 Q lw)/9,81 + MDod, Ct period, plateau of the
// spectrum 2,1582 x 1,15 x 2,5/3,0 = 2,0683 m/s2, lambda 0,85, Fb = 2,0683 x 235,897 x 0,85 =
// 414,71 kN, forces proportional to z m.
TEST(Seismic, WorkedExample) {
    const TRez r = test::Calculated(test::WorkedExample());
    EXPECT_NEAR(r.Ag, 2.1582, 1e-4);
    EXPECT_EQ(r.S, 1.15);
    EXPECT_EQ(r.TB, 0.2);
    EXPECT_EQ(r.TC, 0.6);
    EXPECT_EQ(r.TD, 2.0);
    EXPECT_EQ(r.Kw, 1.0);
    EXPECT_EQ(r.Q0, 3.0);
    EXPECT_EQ(r.Qf, 3.0);
    EXPECT_EQ(r.EpsV, 1.5);
    EXPECT_NEAR(r.T1, 0.3811, 1e-4);
    EXPECT_EQ(r.Lambda, 0.85);
    EXPECT_TRUE(r.Vitki);
    EXPECT_EQ(r.Hcr, 3.0);
    // The top level is lighter because it carries half a storey of wall, 37,5 kN instead of 25 x
    // 0,25 x 4 x 3 = 75 kN.
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(r.Masa[i], 224.6 / 9.81 + 25, 1e-9);
    EXPECT_NEAR(r.Masa[5], 189.5 / 9.81 + 25, 1e-9);
    EXPECT_NEAR(r.MasaSum, 235.90, 0.005);
    EXPECT_NEAR(r.SdT1, 2.1582 * 1.15 * 2.5 / 3.0, 1e-4);
    EXPECT_NEAR(r.Fb, 414.71, 0.005);
    const double fe[] = {0, 34.02, 68.05, 102.07, 136.10, 157.41};
    double sum = 0;
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NEAR(r.FE[i], fe[i], 0.005) << i;
        sum += r.FE[i];
    }
    // The torsion factor Delta = 1,2 enters the storey forces but not Fb. For storey 1: 1,2 x
    // 414,71 x 3 x 47,895 / 2101,6 = 34,02 kN, where 2101,6 is the sum of z m.
    EXPECT_NEAR(sum, 1.2 * r.Fb, 1e-9);
    EXPECT_EQ(r.F2Red, 1.0);
    EXPECT_EQ(r.NE[1], 0);
}

TEST(Seismic, SpectrumBranches) {
    TUlaz u = test::WorkedExample();
    TRez r = test::Calculated(u);
    const double a = r.Ag * r.S;
    // The periods walk along the branches: the start at T = 0, halfway up the rise to TB = 0,2 s,
    // the end of the plateau at TC = 0,6 s, then the fall with TC/T = 0,6.
    EXPECT_NEAR(DesignSpectrum(u, r, 0), a * 2 / 3, 1e-12);
    EXPECT_NEAR(DesignSpectrum(u, r, 0.1), a * (2.0 / 3 + 0.5 * (2.5 / 3.0 - 2.0 / 3)), 1e-12);
    EXPECT_NEAR(DesignSpectrum(u, r, 0.6), a * 2.5 / 3.0, 1e-12);
    EXPECT_NEAR(DesignSpectrum(u, r, 1.0), a * 2.5 / 3.0 * 0.6, 1e-12);
    // Lower bound beta ag beyond TD.
    EXPECT_NEAR(DesignSpectrum(u, r, 30), 0.2 * r.Ag, 1e-12);
    u.TipSp = TTipSpektra::Tip2;
    u.Tlo = TTlo::D;
    // The spectrum parameters live in the record, so a new spectrum type or soil takes effect only
    // after another calculation.
    r = test::Calculated(u);
    EXPECT_EQ(r.S, 1.8);
    EXPECT_EQ(r.TB, 0.1);
    EXPECT_EQ(r.TC, 0.3);
    EXPECT_EQ(r.TD, 1.2);
}

TEST(Seismic, BehaviourFactor) {
    TUlaz u = test::WorkedExample();
    // Irregularity in elevation brings the factor 0,8, so q = 0,8 x 3,0 x 0,75 = 1,8, still above
    // the floor of 1,5.
    u.RegVis = false;
    u.AuA1 = 1.0;
    u.Lw = 12; // Hw/lw = 1,25 gives kw = 0,75
    TRez r = test::Calculated(u);
    EXPECT_NEAR(r.Kw, 0.75, 1e-12);
    EXPECT_NEAR(r.Qf, 0.8 * 3.0 * 0.75, 1e-12);
    // Unbounded, kw would be (1 + 0,25)/3 = 0,417; the lower limit 0,5 applies.
    u.N = 1; // Hw/lw = 0,25: kw = 0,5 and q = max(1,2; 1,5)
    r = test::Calculated(u);
    EXPECT_EQ(r.Kw, 0.5);
    EXPECT_EQ(r.Qf, 1.5);
    u = test::WorkedExample();
    u.Dukt = false;
    r = test::Calculated(u);
    EXPECT_EQ(r.Q0, 1.5);
    EXPECT_EQ(r.Qf, 1.5);
    EXPECT_EQ(r.EpsV, 1.0);
}

TEST(Seismic, SecondOrderFactorThresholds) {
    // The upper bounds are inclusive: 0,1 still needs no increase, 0,2 still gets 1/(1 - theta) =
    // 1,25 and 0,3 is still iterated. Beyond 0,3 the factor is again 1,0 without iteration, so
    // these two results alone do not tell a theta that is too large from a negligible one.
    const struct {
        double theta, factor;
        bool iterated;
    } cases[] = {{0.05, 1.0, false},    {0.1, 1.0, false}, {0.15, 1 / 0.85, false},
                 {0.2, 1 / 0.8, false}, {0.25, 1.0, true}, {0.3, 1.0, true},
                 {0.31, 1.0, false}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(SecondOrderFactor(c.theta), c.factor) << c.theta;
        EXPECT_EQ(NeedsPDeltaIteration(c.theta), c.iterated) << c.theta;
    }
}

TEST(Seismic, LambdaNeedsMoreThanTwoStoreys) {
    TUlaz u = test::WorkedExample();
    u.N = 2;
    EXPECT_EQ(test::Calculated(u).Lambda, 1.0);
    u.N = 3;
    EXPECT_EQ(test::Calculated(u).Lambda, 0.85);
}

// A single storey: the Rayleigh period is the exact period of one mass on the cantilever,
// 2 pi sqrt(m (h^3/(3 EI) + h/GA)).
TEST(Seismic, RayleighPeriodOfOneMass) {
    TUlaz u = test::WorkedExample();
    u.N = 1;
    u.TMetoda = TMetodaPerioda::Rayleigh;
    const TRez r = test::Calculated(u);
    // Half the elastic stiffness stands for the cracked wall, and 1000 turns MPa into kN/m2. In
    // GA, 2,4 is 2 (1 + 0,2) from Poisson's ratio and 1,2 the shear factor of a rectangle.
    const double EI = 0.5 * r.Mat.Ecm * 1000 * 0.25 * 64 / 12;
    const double GA = 0.5 * r.Mat.Ecm * 1000 / 2.4 * 4 * 0.25 / 1.2;
    const double flex = 27 / (3 * EI) + 3 / GA;
    EXPECT_NEAR(r.T1, 2 * Pi * std::sqrt(r.Masa[1] * flex), 1e-12);
}

TEST(Seismic, CantileverTopDisplacementUnderTopForce) {
    TUlaz u = test::WorkedExample();
    TRez r = test::Calculated(u);
    // The braces zero the levels that carry no load.
    TEtazniNiz F{}, V{}, M{}, d{};
    F[5] = 100;
    // Moments refer to the foot of each storey: 100 x 15 m at the base and 100 x 3 m for storey 5.
    // The displacement is integrated from these M and V, so this call comes first.
    StoreyShearMoment(u, r, F, V, M);
    EXPECT_EQ(V[1], 100);
    EXPECT_EQ(M[1], 1500);
    EXPECT_EQ(M[5], 300);
    CantileverDisplacement(u, r, M, V, d);
    const double EI = 0.5 * r.Mat.Ecm * 1000 * 0.25 * 64 / 12;
    const double GA = 0.5 * r.Mat.Ecm * 1000 / 2.4 * 4 * 0.25 / 1.2;
    EXPECT_NEAR(d[5], 100 * 15 * 15 * 15 / (3 * EI) + 100 * 15 / GA, 1e-12);
    // 6.3: wind on the worked example, 12 kN at every level.
    EXPECT_NEAR(r.UVjetar, 1.575e-3, 0.001e-3);
}

TEST(Seismic, ManualForces) {
    TUlaz u = test::WorkedExample();
    u.MetodaPotres = TMetodaPotresa::Rucno;
    // The last value of each row is the seismic axial force. Combinations 4 and 5 take it with
    // opposite signs, so in storey 1 their N differ by 2 x 90 = 180 kN.
    for (int i = 1; i <= 5; ++i)
        u.Etaze[i] = {3, 35, 10, 0.05, 25, 12, 300.0 - 40 * i, 3000.0 - 500 * i, 100.0 - 10 * i};
    const TRez r = test::Calculated(u);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(r.FE[i], 0);
        EXPECT_EQ(r.NE[i], 100.0 - 10 * i);
        EXPECT_NEAR(r.Komb[i][4].N - r.Komb[i][5].N, 2 * (100.0 - 10 * i), 1e-9);
    }
}

TEST(Seismic, EnvelopeOfSlenderDcmWall) {
    const TRez r = test::Calculated(test::WorkedExample());
    // 5.4.2.4(5): linear from the base moment, shifted up by hcr = 3 m.
    EXPECT_EQ(r.MEd[1], r.ME[1]);
    // The foot of storey 2 lies at 3 m, just within the shift, and keeps the full base moment.
    // Storey 5 starts at 12 m: 1 - (12 - 3)/15 = 0,4.
    EXPECT_EQ(r.MEd[2], r.ME[1]);
    EXPECT_NEAR(r.MEd[3], r.ME[1] * (1 - 3.0 / 15), 1e-9);
    EXPECT_NEAR(r.MEd[5], r.ME[1] * (1 - 9.0 / 15), 1e-9);
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(r.VEd[i], 1.5 * r.VE[i], 1e-9);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(r.BrKomb[i], 5);
        EXPECT_TRUE(r.Komb[i][4].Potres);
        EXPECT_FALSE(r.Komb[i][3].Potres);
        // Combination 3 has the permanent load alone, with factor 1,0; in combination 1 wind is
        // the accompanying action, hence 1,5 x 0,6.
        EXPECT_EQ(r.Komb[i][3].N, r.NG[i]);
        EXPECT_NEAR(r.Komb[i][1].M, 1.5 * 0.6 * r.MW[i], 1e-9);
    }
}

TEST(Seismic, LongPeriodNote) {
    TUlaz u = test::WorkedExample();
    u.TMetoda = TMetodaPerioda::Rucno;
    // The limit here is min(4 x 0,6; 2) = 2 s, which 2,5 s exceeds. Notes are stored from index 1.
    u.T1Rucno = 2.5;
    const TRez r = test::Calculated(u);
    EXPECT_EQ(
        r.Nap[1],
        "T1 > min(4 Tc; 2 s): metoda bočnih sila nije primjenjiva (HRN EN 1998-1, 4.3.3.2.1).");
}

} // namespace
} // namespace marvok
