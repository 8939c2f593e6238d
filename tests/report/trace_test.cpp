// The terms the report prints behind its values: worked by hand for the worked example, and for
// a range of walls put back together into the values the calculation stored (what a checking
// engineer does with the printed inputs).
#include "report/trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/ductility.h"
#include "calc/modal.h"
#include "calc/seismic.h"
#include "calc/ultimate.h"
#include "core/numbers.h"
#include "report_walls.h"

namespace marvok {
namespace {

using test::TWall;

// Tolerance of values recomputed from the terms, relative to their size.
void ExpectClose(double expected, double actual, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-9 * Max(1, std::fabs(expected))) << what;
}

// By hand, worked example: bw = 0,25 m gives e0 = max(8,3 mm; 20 mm); h = 3,00 m and beta = 1
// give l0 = 3,00 m and ei = 7,5 mm; boundary element lc = 0,60 m, cover 30 mm, hoops of 8 mm,
// bars of 14 mm in rows of 5: b0 = 0,25 - 0,06 - 0,008 = 0,182 m, h0 = 0,60 - 0,06 - 0,008 =
// 0,532 m, bi = (0,60 - 2 x (0,008 + 0,030 + 0,007))/4 = 0,1275 m; with s = 90 mm
// alpha_s = (1 - 0,09/0,364)(1 - 0,09/1,064) = 0,689 (not 0,567 as b0 alone would give).
// Storey 1: P_tot = NG + 0,3 NQ = 1075 + 0,3 x 200 = 1135 kN.
TEST(Trace, WorkedExampleByHand) {
    const TWall w = test::CalculatedWall({});
    const TIzvan& o = w.rez.Izvan[1];
    EXPECT_NEAR(o.E0, 0.020, 1e-12);
    EXPECT_NEAR(o.L0, 3.0, 1e-12);
    EXPECT_NEAR(o.Ei, 0.0075, 1e-12);
    EXPECT_NEAR(o.C, 0.7, 1e-12);

    const TZona& z1 = w.rez.Zona[1];
    ASSERT_EQ(z1.Sw, 90);
    ASSERT_EQ(z1.NbRed, 5);
    const TOvijanjeTrag c = ConfinementTrace(w.ulaz, z1);
    EXPECT_NEAR(c.B0, 0.182, 1e-12);
    EXPECT_NEAR(c.H0, 0.532, 1e-12);
    EXPECT_NEAR(c.Bi, 0.1275, 1e-12);
    EXPECT_EQ(c.BrSipki, 10);
    EXPECT_EQ(FormatComma(z1.AlfaS, 3), "0,689");

    EXPECT_NEAR(GravityLoad(w.ulaz, w.rez, 1), 1135 + 9.81 * 125, 1e-9); // added masses weigh too
    // No second-order factor in the worked example.
    EXPECT_NEAR(ShearBeforeSecondOrder(w.rez, 1), w.rez.VE[1], 1e-9);
}

// Walls of every branch: classes, methods, one and two zones, forty storeys, steel C, second-
// order factor above 1, a squat wall.
std::vector<TWall> Walls() {
    std::vector<std::function<void(TUlaz&)>> edits = {
        {},
        test::DclManual,
        test::FortyStoreys,
        [](TUlaz& u) { u.N = 1; },
        [](TUlaz& u) { u.KlasaC = TRazredCelika::B500C; },
        [](TUlaz& u) {
            u.N = 2;
            u.Lw = 8;
        },
        [](TUlaz& u) { u.MetodaPotres = TMetodaPotresa::Modalna; },
        [](TUlaz& u) {
            u.RegVis = false;
            u.TMetoda = TMetodaPerioda::Rayleigh;
        },
        [](TUlaz& u) {
            u.MetodaPotres = TMetodaPotresa::Rucno;
            for (int i = 1; i <= u.N; ++i) {
                u.Etaze[i].VEr = 30.0 * (6 - i) / 5;
                u.Etaze[i].MEr = 2000.0 * (6 - i) / 5;
            }
        },
    };
    std::vector<TWall> walls;
    for (const auto& edit : edits) walls.push_back(test::CalculatedWall(edit));
    return walls;
}

// The out-of-plane terms the report prints give back lambda, lambda_lim, M2 and MEd by the
// formulas it prints, the largest of the three expressions being the one named.
TEST(Trace, OutOfPlaneTermsGiveBackTheStoredValues) {
    int slender = 0;
    for (const TWall& w : Walls()) {
        for (int i = 1; i <= w.ulaz.N; ++i) {
            const TIzvan& o = w.rez.Izvan[i];
            const TIzvan& t = o;
            const std::string what =
                "N = " + std::to_string(w.ulaz.N) + ", storey " + std::to_string(i);
            EXPECT_NEAR(o.LambdaI, std::sqrt(12.0) * t.L0 / w.ulaz.Bw, 1e-4 * o.LambdaI) << what;
            ExpectClose(o.LambdaLim, 20 * t.A * t.B * t.C / std::sqrt(t.NRel), what);
            ExpectClose(o.M2, o.NEd * t.E2, what);
            slender += o.VitakI ? 1 : 0;
            const double expressions[] = {o.M02 + o.NEd * t.Ei, 0.6 * o.M02 + o.NEd * t.Ei + o.M2,
                                          o.NEd * t.E0};
            ASSERT_GE(t.Izraz, 1);
            ASSERT_LE(t.Izraz, 3);
            ExpectClose(o.MEdI, expressions[t.Izraz - 1], what);
            for (double m : expressions) EXPECT_LE(m, o.MEdI + 1e-12) << what;
        }
    }
    EXPECT_GT(slender, 0); // the slender branch is covered
}

// The confined core and the hoop volume give back alpha_n, alpha_s, alpha and omega_wd of
// EN 1998-1, (5.16a), (5.17a) and 5.4.3.4.2(4).
TEST(Trace, ConfinementTermsGiveBackTheStoredValues) {
    int walls = 0;
    for (const TWall& w : Walls()) {
        if (!w.ulaz.Dukt) continue;
        ++walls;
        const TZona& z = w.rez.Zona[1];
        const TOvijanjeTrag t = ConfinementTrace(w.ulaz, z);
        const double s = z.Sw / 1000;
        ExpectClose(z.AlfaN, Max(1 - t.SumBi2 / (6 * t.B0 * t.H0), 0), "alpha_n");
        ExpectClose(z.AlfaS, (1 - s / (2 * t.B0)) * (1 - s / (2 * t.H0)), "alpha_s");
        ExpectClose(z.Alfa, z.AlfaN * z.AlfaS, "alpha");
        ExpectClose(z.OmegaWd, t.RhoW * w.rez.Mat.Fyd / w.rez.Mat.Fcd, "omega_wd");
        ExpectClose(t.RhoW, t.VSpona / (t.B0 * t.H0 * s), "rho_w");
    }
    EXPECT_GT(walls, 3);
}

// P_tot and V_tot give back theta of every storey, also when the forces carry the second-order
// factor or come from the P-Delta iteration.
TEST(Trace, ThetaFromTheLoadsBehindIt) {
    bool raised = false;
    for (const TWall& w : Walls()) {
        raised = raised || w.rez.F2Red > 1;
        for (int i = 1; i <= w.ulaz.N; ++i) {
            const double pTot = GravityLoad(w.ulaz, w.rez, i);
            const double vTot = ShearBeforeSecondOrder(w.rez, i);
            if (std::fabs(vTot) <= 1e-6) continue;
            ExpectClose(w.rez.Theta[i], pTot * w.rez.Dr[i] / (vTot * w.ulaz.Etaze[i].H),
                        "storey " + std::to_string(i));
        }
    }
    EXPECT_TRUE(raised);
}

// Each serviceability maximum is found at a storey of the wall, and is the value the
// calculation stored.
TEST(Trace, ServiceabilityMaximaAndWhereTheyGovern) {
    for (const TWall& w : Walls()) {
        const TUporabaTrag t = ServiceabilityTrace(w.ulaz, w.rez);
        const std::pair<const TMjerodavno*, double> values[] = {{&t.SigC, w.rez.SigC},
                                                                {&t.SigCqp, w.rez.SigCqp},
                                                                {&t.SigS, w.rez.SigS},
                                                                {&t.WkU, w.rez.WkU},
                                                                {&t.WkI, w.rez.WkI}};
        for (const auto& [m, stored] : values) {
            EXPECT_EQ(m->Value, stored);
            EXPECT_GE(m->Etaza, 1);
            EXPECT_LE(m->Etaza, w.ulaz.N);
            EXPECT_FALSE(m->Kombinacija.empty());
            // A crack width without a crack is zero.
            if (m->Neraspucan && (m == &t.WkU || m == &t.WkI || m == &t.SigS)) {
                EXPECT_EQ(m->Value, 0);
            }
        }
    }
}

// The derivations of chapter 3 put back together from the terms the report prints: h_cr, q0,
// k_w, q with the 0,8 of a wall not regular in elevation, T1 of the Ct formula and the two
// stiffnesses with nu = 0,2 and Av = 5/6 A.
TEST(Trace, SeismicDerivationsGiveBackTheStoredValues) {
    for (const TWall& w : Walls()) {
        const TUlaz& u = w.ulaz;
        const TRez& r = w.rez;
        const std::string what = "N = " + std::to_string(u.N) + ", lw = " + std::to_string(u.Lw);
        const double hs = u.N <= 6 ? u.Etaze[1].H : 2 * u.Etaze[1].H;
        ExpectClose(r.Hcr, std::min({std::max(u.Lw, r.Hw / 6), 2 * u.Lw, hs}), what + ", h_cr");
        if (u.Dukt) {
            ExpectClose(r.Q0, 3.0 * u.AuA1, what + ", q0");
            ExpectClose(r.Kw, std::clamp((1 + r.Hw / u.Lw) / 3, 0.5, 1.0), what + ", kw");
            ExpectClose(r.Qf, std::max((u.RegVis ? 1.0 : 0.8) * r.Q0 * r.Kw, 1.5), what + ", q");
        } else {
            ExpectClose(r.Qf, 1.5, what + ", q of DCL");
        }
        if (u.MetodaPotres == TMetodaPotresa::BocneSile && u.TMetoda == TMetodaPerioda::Ct)
            ExpectClose(r.T1, 0.05 * std::pow(r.Hw, 0.75), what + ", T1");
        const double ecm = 1000 * r.Mat.Ecm; // [kPa]
        const double area = u.Lw * u.Bw;
        ExpectClose(BendingStiffness(u, r), 0.5 * ecm * u.Bw * std::pow(u.Lw, 3) / 12, what);
        ExpectClose(ShearStiffness(u, r), 0.5 * ecm / (2 * (1 + 0.2)) * 5.0 / 6 * area, what);
    }
}

// mu_phi from the printed M_Ed/M_Rd, q0, T1 and TC (EN 1998-1, 5.2.3.4(3), (4)), and the
// confinement the check list compares from that mu_phi: one value in the report and the list.
TEST(Trace, CurvatureDuctilityFromTheRatioItPrints) {
    int walls = 0;
    for (const TWall& w : Walls()) {
        if (!w.ulaz.Dukt) continue;
        ++walls;
        const TRez& r = w.rez;
        const TZona& z = r.Zona[1];
        const double q = r.Q0 * z.OmjerMiFi;
        double mu = r.T1 >= r.TC ? 2 * q - 1 : 1 + 2 * (q - 1) * r.TC / r.T1;
        mu = Max(mu, 1) * (w.ulaz.KlasaC == TRazredCelika::B500B ? 1.5 : 1);
        ExpectClose(z.MiFi, mu, "mu_phi");
        const double epsSyd = r.Mat.Fyd / r.Mat.Es;
        const TOvijanjeTrag t = ConfinementTrace(w.ulaz, z);
        ExpectClose(z.AlfaOmegaPotr,
                    30 * mu * (z.NiD + z.OmegaV) * epsSyd * w.ulaz.Bw / t.B0 - 0.035, "(5.20)");
        bool listed = false;
        for (int k = 1; k <= r.BrProv; ++k)
            if (r.Prov[k].Opis.rfind("Ovijanje `a`w_{wd}", 0) == 0) {
                EXPECT_EQ(r.Prov[k].Ed, z.AlfaOmegaPotr);
                listed = true;
            }
        EXPECT_TRUE(listed);
        // The ratio is that of the seismic combinations at the zone's base with its final
        // section, never above the largest ratio of the zone.
        EXPECT_LE(z.OmjerMiFi, z.OmjerMax + 1e-12);
    }
    EXPECT_GT(walls, 3);
}

// The lap of a zone from f_bd, l_b,rqd and l_0,min as printed (EN 1992-1-1, 8.4 and 8.7.3).
// By hand, worked example: fctd = 1,35 MPa, fbd = 3,04 MPa; 14 mm: lb,rqd = 3,5 x 434,8/3,04 =
// 500 mm, 1,5 lb,rqd = 751 mm, l0 = 0,80 m.
TEST(Trace, LapLengthsFromTheirTerms) {
    const TWall example = test::CalculatedWall({});
    EXPECT_NEAR(LapOf(example.rez, 14).L0, 0.80, 1e-12);
    EXPECT_EQ(FormatComma(LapOf(example.rez, 14).Fbd, 2), "3,04");
    for (const TWall& w : Walls())
        for (int z = 1; z <= w.rez.BrZona; ++z) {
            const TZona& zn = w.rez.Zona[z];
            const TPreklop p = LapOf(w.rez, Max(zn.Dv, zn.Db));
            ExpectClose(p.Fbd, 2.25 * w.rez.Mat.Fctd, "fbd");
            ExpectClose(p.LbRqd, p.Fi / 4 * w.rez.Mat.Fyd / p.Fbd / 1000, "lb,rqd");
            EXPECT_EQ(zn.L0, p.L0);
            EXPECT_GE(p.L0 + 1e-12, Max(1.5 * p.LbRqd, Max(0.015 * p.Fi, 0.2)));
            EXPECT_LT(p.L0, Max(1.5 * p.LbRqd, Max(0.015 * p.Fi, 0.2)) + 0.05);
        }
}

// The shears of each mode that the report prints, combined by CQC with the coefficients it
// prints, give back the storey shears of the analysis (before the second-order factor).
TEST(Trace, ModeShearsCombineToTheStoreyShears) {
    for (const TWall& w : Walls()) {
        if (w.ulaz.MetodaPotres != TMetodaPotresa::Modalna) continue;
        const std::vector<TOblikTrag> modes = ModeTraces(w.ulaz, w.rez);
        ASSERT_EQ(static_cast<int>(modes.size()), w.rez.BrModova);
        for (int i = 1; i <= w.ulaz.N; ++i) {
            double sum = 0;
            for (const TOblikTrag& k : modes)
                for (const TOblikTrag& l : modes)
                    sum += CqcCorrelation(k.Omega, l.Omega, XiModal) * k.V[i] * l.V[i];
            ExpectClose(w.rez.VE[i] / w.rez.F2Red, std::sqrt(sum), "storey " + std::to_string(i));
        }
        // Mass-normalised shapes: sum m_i phi_i^2 = 1.
        for (const TOblikTrag& k : modes) {
            double norm = 0;
            for (int i = 1; i <= w.ulaz.N; ++i) norm += w.rez.Masa[i] * k.Phi[i] * k.Phi[i];
            ExpectClose(norm, 1, "norm");
        }
        return;
    }
    FAIL() << "no modal wall";
}

} // namespace
} // namespace marvok
