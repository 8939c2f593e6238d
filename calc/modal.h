// Modal response spectrum analysis of the wall as a cantilever with its masses lumped at the
// storey tops (EN 1998-1, 4.3.3.3): every mode, combined by the complete quadratic combination.
#pragma once

#include <vector>

#include "calc/rez.h"
#include "core/ulaz.h"

namespace marvok {

// Viscous damping ratio of every mode, the one the design spectrum is given for (EN 1998-1,
// 3.2.2.2(3)).
inline constexpr double XiModal = 0.05;

// Correlation coefficient of two modes with the circular frequencies omegaK and omegaL [rad/s]
// and the same damping ratio xi, for the complete quadratic combination (EN 1998-1,
// 4.3.3.3.2(3)): 8 xi^2 (1 + r) r^1,5 / ((1 - r^2)^2 + 4 xi^2 r (1 + r)^2) with r = omegaL/omegaK;
// 1 for equal frequencies and symmetric in the two modes.
double CqcCorrelation(double omegaK, double omegaL, double xi);

// One mode with what a checking engineer needs to recombine it: its circular frequency
// [rad/s], its mass-normalised shape at every storey top and its storey shears [kN] (with the
// accidental torsion factor, before the second-order factor).
struct TOblikTrag {
    double Omega = 0;
    TEtazniNiz Phi{};
    TEtazniNiz V{};
};

// The modes of a modal analysis already done (`rez.Modovi` with Gama and Sd), in period order;
// none when the record holds none.
std::vector<TOblikTrag> ModeTraces(const TUlaz& ulaz, const TRez& rez);

// The modes of K phi = omega^2 M phi (BrModova, Modovi, each with Sd), the storey shears,
// moments and displacements of every mode combined by CQC (VE, ME, De; Ds = q De; Dr = q x the
// combined modal drifts; FE = VE[i] - VE[i+1] for the diagrams; NE = 0), and T1 (mode 1), SdT1,
// Fb = VE[1], Lambda = 1. Reads Ag, S, TB, TC, TD, Qf, Masa, MasaSum and Z. Storey masses that are
// not all positive give no modes, no forces and a note.
void ModalAnalysis(const TUlaz& ulaz, TRez& rez);

} // namespace marvok
