// Seismic analysis by the lateral force method (EN 1998-1, 4.3.3.2), by the modal response
// spectrum analysis (4.3.3.3) or with forces entered by hand, and the design combinations.
#include "calc/seismic.h"

#include <cmath>

#include "calc/limits.h"
#include "calc/modal.h"
#include "core/materials.h"
#include "core/numbers.h"

namespace marvok {

namespace {

struct TSpektar {
    double S, TB, TC;
};
// EN 1998-1, Table 3.2 (type 1) and Table 3.3 (type 2), ground types A..E.
constexpr TSpektar Type1[5] = {
    {1.0, 0.15, 0.4}, {1.2, 0.15, 0.5}, {1.15, 0.2, 0.6}, {1.35, 0.2, 0.8}, {1.4, 0.15, 0.5}};
constexpr TSpektar Type2[5] = {
    {1.0, 0.05, 0.25}, {1.35, 0.05, 0.25}, {1.5, 0.1, 0.25}, {1.8, 0.1, 0.3}, {1.6, 0.05, 0.25}};

// EN 1998-1, 5.2.2.2: behaviour factor of a wall system.
void BehaviourFactor(const TUlaz& u, TRez& rez) {
    rez.Kw = Min(Max((1 + rez.Hw / u.Lw) / 3, 0.5), 1.0);
    if (u.Dukt) {
        // EN 1998-1, Table 5.1: 3,0 for an uncoupled wall system, 3,0 au/a1 for coupled walls
        // and dual systems.
        rez.Q0 = u.Sustav == TSustav::PovezaniZidovi ? 3.0 * u.AuA1 : 3.0;
        rez.Qf = rez.Q0 * rez.Kw;
        if (!u.RegVis) rez.Qf = 0.8 * rez.Qf;
        rez.Qf = Max(rez.Qf, 1.5);
        rez.EpsV = 1.5; // EN 1998-1, 5.4.2.4(7)
    } else {
        rez.Q0 = 1.5;
        rez.Qf = 1.5;
        rez.EpsV = 1.0;
    }
}

// Masses at the storey tops (EN 1998-1, 3.2.4 and 4.2.4): slabs, half of the wall above and
// below, the quasi-permanent part of the imposed load and the additional mass.
void SeismicMasses(const TUlaz& u, TRez& rez) {
    rez.MasaSum = 0;
    for (int i = 1; i <= u.N; ++i) {
        const TEtaza& e = u.Etaze[i];
        double phi = i == u.N ? 1.0 : u.FiE;
        double hAbove = i < u.N ? u.Etaze[i + 1].H : 0;
        double wall = UnitWeightConcrete * u.Lw * u.Bw * (e.H / 2 + hAbove / 2);
        rez.Masa[i] = (e.G * u.Lw + wall + phi * u.Psi2Q * e.Q * u.Lw) / Gravity + e.MDod;
        rez.MasaSum += rez.Masa[i];
    }
}

double RayleighPeriod(const TUlaz& u, const TRez& rez) {
    TEtazniNiz F{}, V{}, M{}, d{};
    for (int i = 1; i <= u.N; ++i) F[i] = Gravity * rez.Masa[i];
    StoreyShearMoment(u, rez, F, V, M);
    CantileverDisplacement(u, rez, M, V, d);
    double mu2 = 0, fu = 0;
    for (int i = 1; i <= u.N; ++i) {
        mu2 += rez.Masa[i] * d[i] * d[i];
        fu += F[i] * d[i];
    }
    return 2 * Pi * std::sqrt(mu2 / fu);
}

double FundamentalPeriod(const TUlaz& u, const TRez& rez) {
    switch (u.TMetoda) {
    case TMetodaPerioda::Rayleigh:
        return RayleighPeriod(u, rez);
    case TMetodaPerioda::Rucno:
        return u.T1Rucno;
    default:
        return 0.05 * std::pow(rez.Hw, 0.75); // EN 1998-1, (4.6) with Ct = 0,05
    }
}

// EN 1998-1, 4.3.3.2.3, (4.11): forces proportional to height and mass, times the accidental
// torsion factor.
void LateralForces(const TUlaz& u, TRez& rez) {
    if (rez.T1 > LateralForcePeriodLimit(rez.TC))
        AddNote(rez, "T1 > min(4 Tc; 2 s): metoda bočnih sila nije primjenjiva "
                     "(HRN EN 1998-1, 4.3.3.2.1).");
    double sumZm = 0;
    for (int j = 1; j <= u.N; ++j) sumZm += rez.Z[j] * rez.Masa[j];
    for (int i = 1; i <= u.N; ++i) rez.FE[i] = rez.Fb * rez.Z[i] * rez.Masa[i] / sumZm * u.Delta;
    StoreyShearMoment(u, rez, rez.FE, rez.VE, rez.ME);
    for (int i = 1; i <= u.N; ++i) rez.NE[i] = 0;
}

// Forces from the engineer's own model, by magnitude: its sign convention does not matter, the
// wall and its reinforcement being symmetric and the combinations taking N +- NE.
void ManualForces(const TUlaz& u, TRez& rez) {
    for (int i = 1; i <= u.N; ++i) {
        rez.FE[i] = 0;
        rez.VE[i] = std::fabs(u.Etaze[i].VEr);
        rez.ME[i] = std::fabs(u.Etaze[i].MEr);
        rez.NE[i] = std::fabs(u.Etaze[i].NEr);
    }
}

void Displacements(const TUlaz& u, TRez& rez) {
    CantileverDisplacement(u, rez, rez.ME, rez.VE, rez.De);
    for (int i = 1; i <= u.N; ++i) {
        rez.Ds[i] = rez.Qf * rez.De[i];
        rez.Dr[i] = i == 1 ? rez.Ds[1] : rez.Ds[i] - rez.Ds[i - 1];
    }
}

// Period and base shear of the lateral force method (EN 1998-1, 4.3.3.2.2), its forces or those
// entered by hand, and the displacements from the resulting shears and moments.
void StaticAnalysis(const TUlaz& u, TRez& rez) {
    rez.T1 = FundamentalPeriod(u, rez);
    rez.SdT1 = DesignSpectrum(u, rez, rez.T1);
    rez.Lambda = rez.T1 <= 2 * rez.TC && u.N > 2 ? 0.85 : 1.0; // EN 1998-1, 4.3.3.2.2(1)
    rez.Fb = rez.SdT1 * rez.MasaSum * rez.Lambda;
    if (u.MetodaPotres == TMetodaPotresa::BocneSile)
        LateralForces(u, rez);
    else
        ManualForces(u, rez);
    Displacements(u, rez);
}

// EN 1998-1, 4.4.2.2: interstorey drift sensitivity and the second-order factor.
void SecondOrder(const TUlaz& u, TRez& rez) {
    rez.VE1 = rez.VE;
    rez.ThetaMax = 0;
    for (int i = 1; i <= u.N; ++i) {
        rez.Theta[i] = std::fabs(rez.VE[i]) > 1e-6
                           ? GravityLoad(u, rez, i) * rez.Dr[i] / (rez.VE[i] * u.Etaze[i].H)
                           : 0;
        rez.ThetaMax = Max(rez.ThetaMax, rez.Theta[i]);
    }
    rez.F2Red = SecondOrderFactor(rez.ThetaMax);
}

// EN 1998-1, 5.4.3.4.2(1): height of the critical region; storey 1 stands for hs.
double CriticalHeight(const TUlaz& u, const TRez& rez) {
    double hcr = Min(Max(u.Lw, rez.Hw / 6), 2 * u.Lw);
    const double h1 = u.Etaze[1].H;
    return u.N <= 6 ? Min(hcr, h1) : Min(hcr, 2 * h1);
}

// EN 1998-1, 4.4.2.2(3): for 0,2 < theta <= 0,3 the second-order effects by a P-Delta iteration
// on the first-order shears V0 and moments M0: the gravity load P_i on the storey drift of the
// current forces adds P_i dr_i/h_i to the shear of storey i and its moments below, until the
// shears change no more. De, Ds, Dr and theta stay those of the first-order analysis.
void PDeltaIteration(const TUlaz& u, TRez& rez) {
    constexpr int MostRounds = 200;
    constexpr double ShearTolerance = 1e-12; // relative to the largest first-order shear
    const TEtazniNiz V0 = rez.VE, M0 = rez.ME;
    double v0Max = 0;
    for (int i = 1; i <= u.N; ++i) v0Max = Max(v0Max, std::fabs(V0[i]));
    TEtazniNiz P{}, d{}, dV{};
    for (int i = 1; i <= u.N; ++i) P[i] = GravityLoad(u, rez, i);
    for (int round = 0; round < MostRounds; ++round) {
        CantileverDisplacement(u, rez, rez.ME, rez.VE, d);
        for (int i = 1; i <= u.N; ++i) dV[i] = P[i] * rez.Qf * (d[i] - d[i - 1]) / u.Etaze[i].H;
        double change = 0, dM = 0;
        for (int i = u.N; i >= 1; --i) {
            dM += dV[i] * u.Etaze[i].H;
            change = Max(change, std::fabs(V0[i] + dV[i] - rez.VE[i]));
            rez.VE[i] = V0[i] + dV[i];
            rez.ME[i] = M0[i] + dM;
        }
        if (change <= ShearTolerance * v0Max) break;
    }
}

// Second-order amplification, the moment envelope of slender DCM walls (5.4.2.4(5)) and the
// shear magnification (5.4.2.4(7)), storey by storey from the base.
void DesignEffects(const TUlaz& u, TRez& rez) {
    for (int i = 1; i <= u.N; ++i) {
        rez.ME[i] = rez.ME[i] * rez.F2Red;
        rez.VE[i] = rez.VE[i] * rez.F2Red;
        rez.MEd[i] = rez.ME[i];
        if (u.Dukt && rez.Vitki)
            rez.MEd[i] = Max(rez.ME[1] * (1 - Max(rez.Z[i - 1] - rez.Hcr, 0) / rez.Hw), rez.ME[i]);
        rez.VEd[i] = rez.VE[i] * rez.EpsV;
    }
}

} // namespace

void SpectrumParameters(const TUlaz& u, TRez& rez) {
    const bool type2 = u.TipSp == TTipSpektra::Tip2;
    const int tlo = Code(u.Tlo);
    const TSpektar& p = (type2 ? Type2 : Type1)[tlo < 0 || tlo > 4 ? 0 : tlo];
    rez.S = p.S;
    rez.TB = p.TB;
    rez.TC = p.TC;
    rez.TD = type2 ? 1.2 : 2.0;
}

double DesignSpectrum(const TUlaz& u, const TRez& rez, double T) {
    const double a = rez.Ag * rez.S;
    const double q = rez.Qf;
    if (T <= rez.TB) return a * (2.0 / 3 + T / rez.TB * (2.5 / q - 2.0 / 3));
    if (T <= rez.TC) return a * 2.5 / q;
    if (T <= rez.TD) return Max(a * 2.5 / q * rez.TC / T, u.BetaSp * rez.Ag);
    return Max(a * 2.5 / q * rez.TC * rez.TD / (T * T), u.BetaSp * rez.Ag);
}

void StoreyShearMoment(const TUlaz& u, const TRez& rez, const TEtazniNiz& F, TEtazniNiz& V,
                       TEtazniNiz& M) {
    for (int i = 1; i <= u.N; ++i) {
        V[i] = 0;
        M[i] = 0;
        for (int j = i; j <= u.N; ++j) {
            V[i] += F[j];
            M[i] += F[j] * (rez.Z[j] - rez.Z[i - 1]);
        }
    }
}

double BendingStiffness(const TUlaz& u, const TRez& rez) {
    return 0.5 * rez.Mat.Ecm * 1000 * u.Bw * (u.Lw * u.Lw * u.Lw) / 12;
}

double ShearStiffness(const TUlaz& u, const TRez& rez) {
    return 0.5 * (rez.Mat.Ecm * 1000 / 2.4) * u.Lw * u.Bw / 1.2;
}

void CantileverDisplacement(const TUlaz& u, const TRez& rez, const TEtazniNiz& M,
                            const TEtazniNiz& V, TEtazniNiz& d) {
    const double EI = BendingStiffness(u, rez);
    const double GA = ShearStiffness(u, rez);
    double r = 0, w = 0;
    for (int i = 1; i <= u.N; ++i) {
        const double h = u.Etaze[i].H;
        const double mb = M[i];
        const double mt = i < u.N ? M[i + 1] : 0;
        w = w + r * h + h * h * (2 * mb + mt) / (6 * EI) + V[i] * h / GA;
        d[i] = w;
        r = r + (mb + mt) / 2 * h / EI;
    }
}

double GravityLoad(const TUlaz& u, const TRez& rez, int i) {
    double added = 0;
    for (int j = i; j <= u.N; ++j) added += u.Etaze[j].MDod;
    return rez.NG[i] + u.Psi2Q * rez.NQ[i] + Gravity * added;
}

double ShearBeforeSecondOrder(const TRez& rez, int i) {
    return rez.VE1[i];
}

double SecondOrderFactor(double thetaMax) {
    return thetaMax > SensitivityWithoutSecondOrder && thetaMax <= SensitivityOfApproximateFactor
               ? 1 / (1 - thetaMax)
               : 1.0;
}

bool NeedsPDeltaIteration(double thetaMax) {
    return thetaMax > SensitivityOfApproximateFactor && thetaMax <= LargestSensitivity;
}

void SeismicAnalysis(const TUlaz& u, TRez& rez) {
    rez.Ag = u.AgR * Gravity * u.GamaI;
    SpectrumParameters(u, rez);
    BehaviourFactor(u, rez);
    SeismicMasses(u, rez);
    if (u.MetodaPotres == TMetodaPotresa::Modalna)
        ModalAnalysis(u, rez);
    else
        StaticAnalysis(u, rez);
    SecondOrder(u, rez);
    rez.Vitki = rez.Hw / u.Lw > 2;
    rez.Hcr = CriticalHeight(u, rez);
    if (NeedsPDeltaIteration(rez.ThetaMax)) PDeltaIteration(u, rez);
    DesignEffects(u, rez);
}

void DesignCombinations(const TUlaz& u, TRez& rez) {
    for (int i = 1; i <= u.N; ++i) {
        const double ng = rez.NG[i], nq = rez.NQ[i], mw = rez.MW[i], vw = rez.VW[i];
        const double nqp = ng + u.Psi2Q * nq;
        auto& k = rez.Komb[i];
        k[1] = {GammaG * ng + GammaQ * nq, std::fabs(GammaQ * u.Psi0W * mw), GammaQ * u.Psi0W * vw,
                false};
        k[2] = {GammaG * ng + GammaQ * u.Psi0Q * nq, std::fabs(GammaQ * mw), GammaQ * vw, false};
        k[3] = {1.0 * ng, std::fabs(GammaQ * mw), GammaQ * vw, false};
        k[SeismicCombination] = {nqp + rez.NE[i], std::fabs(rez.MEd[i]), rez.VEd[i], true};
        k[SeismicCombination + 1] = {nqp - rez.NE[i], std::fabs(rez.MEd[i]), rez.VEd[i], true};
        rez.BrKomb[i] = BrKombinacija;
    }
}

} // namespace marvok
