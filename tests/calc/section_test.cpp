#include "calc/section.h"

#include <gtest/gtest.h>

#include <random>

#include "core/numbers.h"

namespace marvok {
namespace {

TMaterijal C30() {
    TUlaz u;
    FillExample(u);
    return MaterialValues(u);
}

TPresjek Section(double B, double H, std::vector<TSipPr> bars) {
    TPresjek s;
    s.B = B;
    s.H = H;
    s.BrSip = static_cast<int>(bars.size());
    s.Sip = std::move(bars);
    return s;
}

// A 1 m strip, 0,25 m deep, with 5 cm2/m at 4 cm from each face.
TPresjek Strip() {
    return Section(1.0, 0.25, {{0.04, 5e-4}, {0.21, 5e-4}});
}

TEST(Section, MaterialLaws) {
    const struct {
        double eps, concrete, steel;
    } cases[] = {
        {-0.001, 0, -200},         {0, 0, 0},
        {0.001, 15, 200},          {0.002, 20, 400},
        {0.0035, 20, 434.7826087}, {0.01, 20, 434.7826087},
        {-0.01, 0, -434.7826087},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ConcreteStress(c.eps, 20), c.concrete, 1e-9) << c.eps;
        EXPECT_NEAR(SteelStress(c.eps, 500 / 1.15, 200000), c.steel, 1e-6) << c.eps;
    }
}

// The parabola-rectangle block of a plain rectangle with x = H: N = 17/21 b x fcd, centroid at
// 99/238 x from the compressed edge (EN 1992-1-1, 3.1.7); 40 strips come within 0,1 %.
TEST(Section, ConcreteBlockAgreesWithClosedForm) {
    const TMaterijal mat = C30();
    const TPresjek plain = Section(0.3, 0.6, {});
    const TSile f = SectionForces(plain, mat, 0.6);
    const double n = 17.0 / 21 * 0.3 * 0.6 * mat.Fcd * 1000;
    EXPECT_NEAR(f.N, n, 1e-3 * n);
    EXPECT_NEAR(f.M, n * (0.3 - 99.0 / 238 * 0.6), 2e-3 * f.M);
}

TEST(Section, ProfilesMeetAtFullDepth) {
    const TMaterijal mat = C30();
    const TPresjek s = Strip();
    const TSile below = SectionForces(s, mat, s.H * (1 - 1e-12));
    const TSile above = SectionForces(s, mat, s.H * (1 + 1e-12));
    EXPECT_NEAR(below.N, above.N, 1e-6 * below.N);
    EXPECT_NEAR(below.M, above.M, 1e-6 * below.M);
}

TEST(Section, MomentResistanceRangeAndSymmetry) {
    const TMaterijal mat = C30();
    const TPresjek s = Strip();
    const TOtpornost pure = MomentResistance(s, mat, 0);
    EXPECT_TRUE(pure.Uspjeh);
    EXPECT_GT(pure.MRd, 0);
    const double nHi = SectionForces(s, mat, 1e4 * s.H).N;
    const double nLo = SectionForces(s, mat, 1e-5 * s.H).N;
    for (double nEd : {nHi, nHi + 1, nLo, nLo - 1}) {
        TOtpornost r = MomentResistance(s, mat, nEd);
        EXPECT_FALSE(r.Uspjeh) << nEd;
        EXPECT_EQ(r.MRd, 0) << nEd;
    }
    EXPECT_TRUE(MomentResistance(s, mat, 0.99 * nHi).Uspjeh);
    EXPECT_TRUE(MomentResistance(s, mat, 0.99 * nLo).Uspjeh);
}

// One yielding tension layer without axial force: MRd = As fyd (d - 99/238 x) with
// x = As fyd / (17/21 b fcd).
TEST(Section, BendingResistanceAgreesWithClosedForm) {
    const TMaterijal mat = C30();
    const TPresjek s = Section(1.0, 0.25, {{0.21, 5e-4}});
    const double T = 5e-4 * mat.Fyd * 1000;
    const double x = T / (17.0 / 21 * 1.0 * mat.Fcd * 1000);
    const TOtpornost r = MomentResistance(s, mat, 0);
    EXPECT_TRUE(r.Uspjeh);
    EXPECT_NEAR(r.MRd, T * (0.21 - 99.0 / 238 * x), 1e-3 * r.MRd);
}

TEST(Section, UncrackedUnderCompressionWithSmallMoment) {
    const TMaterijal mat = C30();
    const TPresjek s = Strip();
    const TNaprezanje st = ServiceStresses(s, mat.Ecm, mat.Es, mat.Fctm, 500, 5);
    const double A = 0.25, W = 0.25 * 0.25 / 6;
    EXPECT_FALSE(st.Raspucan);
    EXPECT_EQ(st.SigS, 0);
    EXPECT_EQ(st.X, s.H);
    EXPECT_DOUBLE_EQ(st.SigC, (500 / A + 5 / W) / 1000);
    EXPECT_DOUBLE_EQ(st.EpsC, st.SigC / mat.Ecm);
    EXPECT_EQ(CrackWidth(s, mat, st, 12, 0.03, 500), 0);
}

TEST(Section, PureTensionFindsNoNeutralAxis) {
    const TMaterijal mat = C30();
    const TNaprezanje st = ServiceStresses(Strip(), mat.Ecm, mat.Es, mat.Fctm, -2000, 0);
    EXPECT_TRUE(st.Raspucan);
    EXPECT_EQ(st.SigC, 0);
    EXPECT_EQ(st.SigS, 0);
}

// Cracked rectangle with one tension layer under pure bending: the textbook neutral axis
// x = alpha rho d (sqrt(1 + 2/(alpha rho)) - 1) and sigma_s = M / (As (d - x/3)).
TEST(Section, CrackedBendingAgreesWithTextbook) {
    const TMaterijal mat = C30();
    const TPresjek s = Section(1.0, 0.25, {{0.21, 10e-4}});
    const double M = 60;
    const TNaprezanje st = ServiceStresses(s, mat.Ecm, mat.Es, mat.Fctm, 0, M);
    const double alpha = mat.Es / mat.Ecm, rho = 10e-4 / 0.21;
    const double x = alpha * rho * 0.21 * (std::sqrt(1 + 2 / (alpha * rho)) - 1);
    EXPECT_TRUE(st.Raspucan);
    EXPECT_NEAR(st.X, x, 2e-3 * x); // 200 strips
    EXPECT_NEAR(st.SigS, M / 1000 / (10e-4 * (0.21 - x / 3)), 0.01 * st.SigS);
    EXPECT_NEAR(st.SigC, 2 * M / 1000 / (x * (0.21 - x / 3)), 0.01 * st.SigC);
    // Crack width: all inputs of EN 1992-1-1, 7.3.4 by hand.
    const double hcEff = std::min({2.5 * 0.04, (0.25 - st.X) / 3, 0.125});
    const double rhoEff = 10e-4 / hcEff;
    const double sr = 3.4 * 0.03 * 1000 + 0.8 * 0.5 * 0.425 * 16 / rhoEff;
    const double eps = std::max((st.SigS - 0.4 * mat.Fctm / rhoEff * (1 + alpha * rhoEff)) / mat.Es,
                                0.6 * st.SigS / mat.Es);
    EXPECT_NEAR(CrackWidth(s, mat, st, 16, 0.03, 0), sr * eps, 1e-12);
}

TEST(Section, CrackWidthZeroWhenNoBarInTensionZone) {
    const TMaterijal mat = C30();
    // The only bar lies near the compressed edge, above H - hc,eff.
    const TPresjek s = Section(1.0, 0.25, {{0.03, 10e-4}});
    TNaprezanje st;
    st.Raspucan = true;
    st.SigS = 100;
    st.X = 0.05;
    EXPECT_EQ(CrackWidth(s, mat, st, 16, 0.03, 0), 0);
}

TEST(Section, TensionRaisesK2) {
    const TMaterijal mat = C30();
    const TPresjek s = Section(1.0, 0.25, {{0.04, 10e-4}, {0.21, 10e-4}});
    TNaprezanje st;
    st.Raspucan = true;
    st.SigS = 200;
    st.X = 0.05;
    EXPECT_GT(CrackWidth(s, mat, st, 16, 0.03, -100), CrackWidth(s, mat, st, 16, 0.03, 100));
    EXPECT_EQ(CrackWidth(s, mat, st, 16, 0.03, 0), CrackWidth(s, mat, st, 16, 0.03, 100));
}

// Equilibrium: at the root, the resultant of the elastic stresses equals N at the moment M.
TEST(Section, ServiceStressesAreInEquilibrium) {
    const TMaterijal mat = C30();
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> nDist(0, 800), mDist(50, 300);
    const TPresjek s = Section(1.0, 0.25, {{0.04, 7e-4}, {0.21, 7e-4}});
    for (int k = 0; k < 20; ++k) {
        double N = nDist(gen), M = mDist(gen);
        TNaprezanje st = ServiceStresses(s, mat.Ecm, mat.Es, mat.Fctm, N, M);
        if (!st.Raspucan) continue;
        TSile t = ElasticTerms(s, mat.Ecm, mat.Es, st.X);
        double curvature = (M / 1000) / t.M;
        EXPECT_NEAR(t.N * curvature * 1000, N, 1e-6 * (N + M)) << N << " " << M;
    }
}

} // namespace
} // namespace marvok
