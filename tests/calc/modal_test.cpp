#include "calc/modal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/seismic.h"
#include "calculated.h"
#include "core/numbers.h"
#include "test_support.h"

namespace marvok {
namespace {

TUlaz ModalExample() {
    TUlaz u = test::WorkedExample();
    u.MetodaPotres = TMetodaPotresa::Modalna;
    u.Sustav = TSustav::PovezaniZidovi; // coupled walls: q0 = 3,3, the figures of the independent
                                        // solution below
    return u;
}

double EffectiveMassSum(const TRez& r) {
    double sum = 0;
    for (int k = 1; k <= r.BrModova; ++k) sum += r.Modovi[k].MasaEff;
    return sum;
}

// 8 xi^2 (1 + r) r^1,5 / ((1 - r^2)^2 + 4 xi^2 r (1 + r)^2) with xi = 0,05, worked by hand:
// r = 0,9: 0,02 x 1,9 x 0,85381 / (0,0361 + 0,01 x 0,9 x 3,61) = 0,032445 / 0,06859 = 0,4730;
// r = 10: 0,02 x 11 x 31,623 / (9801 + 0,01 x 10 x 121) = 6,957 / 9813,1 = 7,09e-4.
TEST(Modal, CqcCorrelation) {
    for (double omega : {0.5, 15.0, 300.0})
        EXPECT_DOUBLE_EQ(CqcCorrelation(omega, omega, XiModal), 1.0) << omega;
    EXPECT_NEAR(CqcCorrelation(10, 9, XiModal), 0.4730, 5e-5);
    EXPECT_NEAR(CqcCorrelation(1, 10, XiModal), 7.09e-4, 1e-6);
    EXPECT_DOUBLE_EQ(CqcCorrelation(1, 10, XiModal), CqcCorrelation(10, 1, XiModal));
    // Well separated modes do not correlate.
    double previous = 1;
    for (double r : {1.2, 2.0, 5.0, 20.0, 100.0}) {
        const double rho = CqcCorrelation(1, r, XiModal);
        EXPECT_LT(rho, previous) << r;
        previous = rho;
    }
    EXPECT_LT(previous, 3e-5);
}

// One storey, one mode: T = 2 pi sqrt(m f) with f = h^3/(3 EI) + h/GA; mass-normalised phi =
// 1/sqrt(m), so Gama = sqrt(m), the effective mass is m and the base shear m Sd delta.
TEST(Modal, OneStorey) {
    TUlaz u = ModalExample();
    u.N = 1;
    const TRez r = test::Calculated(u);
    ASSERT_EQ(r.BrModova, 1);
    const double EI = 0.5 * r.Mat.Ecm * 1000 * 0.25 * 64 / 12;
    const double GA = 0.5 * r.Mat.Ecm * 1000 / 2.4 * 4 * 0.25 / 1.2;
    const double m = r.Masa[1];
    const TMod& mod = r.Modovi[1];
    EXPECT_NEAR(mod.T, 2 * Pi * std::sqrt(m * (27 / (3 * EI) + 3 / GA)), 1e-12);
    EXPECT_NEAR(mod.Gama, std::sqrt(m), 1e-9);
    EXPECT_NEAR(mod.MasaEff, m, 1e-9);
    EXPECT_NEAR(mod.Udio, 1, 1e-12);
    EXPECT_EQ(mod.Sd, DesignSpectrum(u, r, mod.T));
    EXPECT_EQ(r.T1, mod.T);
    EXPECT_EQ(r.SdT1, mod.Sd);
    EXPECT_NEAR(r.Fb, m * mod.Sd * u.Delta, 1e-9);
    EXPECT_NEAR(r.VE[1], r.F2Red * r.Fb, 1e-9);
    EXPECT_NEAR(r.ME[1], r.F2Red * r.Fb * 3, 1e-9);
    EXPECT_NEAR(r.FE[1], r.VE[1], 1e-9);
    EXPECT_NEAR(r.De[1], r.Fb * (27 / (3 * EI) + 3 / GA), 1e-15);
    EXPECT_NEAR(r.Dr[1], r.Qf * r.De[1], 1e-15);
    EXPECT_EQ(r.Lambda, 1.0);
}

// A uniform cantilever of 40 equal storeys carrying only its own weight: the masses lump the
// wall by the trapezoidal rule (half a storey at the top) and approach the continuous beam,
// m_bar = 25 lw bw / 9,81 t/m. A 1 m long wall 120 m high makes the shear flexibility
// negligible (EI/(GA H^2) = 0,24 lw^2/H^2 = 1,7e-5), so the first mode tends to the flexural
// one: T1 = 2 pi/1,8751^2 sqrt(m_bar H^4/EI) with 61,3 % of the beam's mass m_bar H. The lower
// half of storey 1 stays at the base, so the ratio to MasaSum = m_bar (H - h/2) is 40/39,5 times
// larger.
TEST(Modal, UniformCantileverApproachesTheContinuousBeam) {
    TUlaz u = ModalExample();
    u.N = 40;
    u.Lw = 1.0;
    for (TEtaza& e : u.Etaze) e = {3.0, 0, 0, 0, 0, 0, 0, 0, 0};
    const TRez r = test::Calculated(u);
    ASSERT_EQ(r.BrModova, 40);
    const double mBar = 25 * 1.0 * 0.25 / 9.81;
    const double EI = 0.5 * r.Mat.Ecm * 1000 * 0.25 / 12;
    const double H = 120;
    const double beta1 = 1.8751040687;
    const double T1 = 2 * Pi / (beta1 * beta1) * std::sqrt(mBar * std::pow(H, 4) / EI);
    EXPECT_NEAR(r.T1 / T1, 1, 1e-3);
    EXPECT_NEAR(r.Modovi[1].MasaEff / (mBar * H), 0.613, 1e-3);
    EXPECT_NEAR(r.Modovi[1].Udio, 0.613 * 40 / 39.5, 1e-3);
    EXPECT_NEAR(EffectiveMassSum(r), r.MasaSum, 1e-9 * r.MasaSum);
    for (int k = 2; k <= 40; ++k) EXPECT_LT(r.Modovi[k].T, r.Modovi[k - 1].T) << k;
}

// The worked example with the modal analysis, checked by hand.
// EI = 0,5 x 32837 x 1000 x 0,25 x 4^3/12 = 21,891e6 kNm2, GA = 0,5 x 32837 x 1000/2,4 x 4 x
// 0,25/1,2 = 5,7008e6 kN; masses 47,895 t (storeys 1-4) and 44,317 t (storey 5).
// - The Rayleigh period from the gravity-loaded shape (period method 1) is a lower bound of T1
//   and within 1 % of it: 0,4147 s against T1 = 0,4172 s.
// - Modes, solved independently from the closed-form flexibility a^2 (3b - a)/(6 EI) + a/GA:
//     T [s]    Gama    MasaEff [t]  Udio    Sd [m/s2]
//   0,41716  12,7704   163,083    0,69133  1,88025  (plateau a 2,5/q, a = 2,1582 x 1,15)
//   0,07835  -7,2488    52,545    0,22275  1,74301  (a (2/3 + T/TB (2,5/q - 2/3)))
//   0,03450   3,8484    14,810    0,06278  1,69354
//   0,02272  -2,1331     4,550    0,01929  1,68025
//   0,01840   0,9532     0,909    0,00385  1,67538
//   their sum 235,897 t = MasaSum.
// - Base shear of mode k is MasaEff Sd delta: 367,96, 109,90, 30,10, 9,18, 1,83 kN; their
//   square-root sum of squares 385,31 kN. The CQC adds the cross terms 2 rho_kl V_k V_l, mostly
//   2 x 0,00207 x 367,96 x 109,90 = 167,6 and 2 x 0,00052 x 367,96 x 30,10 = 11,5 (kN^2), so
//   Fb = VE[1] = 385,7 kN.
TEST(Modal, WorkedExample) {
    const TUlaz u = ModalExample();
    const TRez r = test::Calculated(u);
    ASSERT_EQ(r.BrModova, 5);
    const struct {
        double T, Gama, MasaEff, Udio, Sd;
    } modes[] = {{0.41716, 12.7704, 163.083, 0.69133, 1.88025},
                 {0.07835, -7.2488, 52.545, 0.22275, 1.74301},
                 {0.03450, 3.8484, 14.810, 0.06278, 1.69354},
                 {0.02272, -2.1331, 4.550, 0.01929, 1.68025},
                 {0.01840, 0.9532, 0.909, 0.00385, 1.67538}};
    for (int k = 1; k <= 5; ++k) {
        const TMod& m = r.Modovi[k];
        const auto& e = modes[k - 1];
        EXPECT_NEAR(m.T, e.T, 5e-6) << k;
        EXPECT_NEAR(m.Gama, e.Gama, 5e-5) << k;
        EXPECT_NEAR(m.MasaEff, e.MasaEff, 5e-4) << k;
        EXPECT_NEAR(m.Udio, e.Udio, 5e-6) << k;
        EXPECT_NEAR(m.Sd, e.Sd, 5e-6) << k;
    }
    EXPECT_NEAR(EffectiveMassSum(r), r.MasaSum, 1e-9 * r.MasaSum);
    TUlaz rayleigh = test::WorkedExample();
    rayleigh.TMetoda = TMetodaPerioda::Rayleigh;
    const double tRayleigh = test::Calculated(rayleigh).T1;
    EXPECT_NEAR(tRayleigh, 0.41474, 5e-6);
    EXPECT_LT(tRayleigh, r.T1);
    EXPECT_EQ(r.T1, r.Modovi[1].T);
    EXPECT_EQ(r.SdT1, r.Modovi[1].Sd);
    EXPECT_EQ(r.Lambda, 1.0);
    EXPECT_EQ(r.F2Red, 1.0);
    EXPECT_NEAR(r.Fb, 385.72, 0.005);
    const double VE[] = {0, 385.725, 365.736, 322.345, 253.711, 150.315};
    const double ME[] = {0, 4323.030, 3205.271, 2145.744, 1203.038, 450.946};
    const double De[] = {0, 1.00962, 3.32816, 6.50822, 10.14771, 13.92804};  // mm
    const double Dr[] = {0, 3.33175, 7.65639, 10.50624, 12.02867, 12.49199}; // mm
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NEAR(r.VE[i], VE[i], 5e-4) << i;
        EXPECT_NEAR(r.ME[i], ME[i], 5e-4) << i;
        EXPECT_NEAR(r.De[i] * 1000, De[i], 5e-6) << i;
        EXPECT_NEAR(r.Ds[i], r.Qf * r.De[i], 1e-15) << i;
        EXPECT_NEAR(r.Dr[i] * 1000, Dr[i], 5e-6) << i;
        EXPECT_EQ(r.NE[i], 0);
        EXPECT_NEAR(r.FE[i], r.VE[i] - (i < 5 ? r.VE[i + 1] : 0), 1e-12) << i;
        EXPECT_NEAR(r.VEd[i], 1.5 * r.VE[i], 1e-9) << i;
    }
}

// The combined drift is the norm of the modal drifts, which the triangle inequality keeps at
// least the difference of the combined displacements; storey 1 drifts by its displacement.
TEST(Modal, CombinedDriftsOfATallWall) {
    TUlaz u = ModalExample();
    u.N = 12;
    const TRez r = test::Calculated(u);
    ASSERT_EQ(r.BrModova, 12);
    EXPECT_DOUBLE_EQ(r.Dr[1], r.Ds[1]);
    for (int i = 2; i <= 12; ++i) EXPECT_GE(r.Dr[i], r.Ds[i] - r.Ds[i - 1] - 1e-15) << i;
    EXPECT_NEAR(EffectiveMassSum(r), r.MasaSum, 1e-9 * r.MasaSum);
    for (int k = 1; k <= 12; ++k) EXPECT_GT(r.Modovi[k].MasaEff, 0) << k;
}

// A negative additional mass leaves no positive-definite mass matrix: no modes, no forces, a
// note, and the mass-sum check fails the wall.
TEST(Modal, MassesThatAreNotPositive) {
    TUlaz u = ModalExample();
    u.Etaze[3].MDod = -60;
    const TRez r = test::Calculated(u);
    EXPECT_EQ(r.BrModova, 0);
    EXPECT_EQ(r.VE[1], 0);
    EXPECT_EQ(r.T1, 0);
    ASSERT_GE(r.BrNap, 1);
    EXPECT_EQ(r.Nap[1], "Modalna analiza nije provedena: vlastiti oblici nisu određeni (mase "
                        "etaža moraju biti pozitivne).");
    EXPECT_FALSE(r.Uspjeh);
}

} // namespace
} // namespace marvok
