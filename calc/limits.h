// The limits of the codes that the reinforcement search respects and the check list verifies:
// one function (or constant) per limit, so that both always use the same one.
#pragma once

#include "calc/rez.h"
#include "core/ulaz.h"

namespace marvok {

// EN 1992-1-1, 9.6.2(1): vertical web reinforcement ratio between 0,002 and 0,04.
inline constexpr double LeastVerticalRatio = 0.002;
inline constexpr double LargestVerticalRatio = 0.04;
// EN 1992-1-1, 9.6.2(3): largest distance of the vertical web bars, min(3 bw; 400 mm) [mm].
double LargestVerticalSpacing(const TUlaz& ulaz);
// EN 1992-1-1, 9.6.3 with EN 1998-1, 5.4.3.4.2: least horizontal web ratio
// max(0,25 rho_v; 0,001).
double LeastHorizontalRatio(double rhoV);
// EN 1992-1-1, 9.6.3(2): largest distance of the horizontal web bars [mm].
inline constexpr double LargestHorizontalSpacing = 400;

// EN 1998-1, 5.4.3.4.2(6): least length of a confined boundary element max(0,15 lw; 1,5 bw).
double LeastBoundaryLength(const TUlaz& ulaz);
// EN 1998-1, 5.4.3.4.2(8) and (12): boundary-element ratio at least 0,005 where confined
// (0,002 elsewhere), at most 0,04 (EN 1992-1-1, 9.6.2(1)).
inline constexpr double LeastConfinedBoundaryRatio = 0.005;
inline constexpr double LeastBoundaryRatio = 0.002;
inline constexpr double LargestBoundaryRatio = 0.04;
// EN 1998-1, 5.4.3.4.2(9) with 5.4.3.2.2(11) c): at most 200 mm between restrained bars, with
// 0,1 mm allowed for the rounding of the row positions [m].
inline constexpr double LargestRestrainedBarDistance = 0.2001;
// EN 1998-1, 5.4.3.4.2(12): concrete strain of the seismic situation beyond which the
// boundary elements need the confined ratio.
inline constexpr double ConfiningConcreteStrain = 0.002;
// EN 1998-1, 5.4.3.4.2(2): normalised axial force of the critical region at most 0,4.
inline constexpr double LargestNormalisedAxialForce = 0.4;
// EN 1998-1, 5.4.3.4.2(9) with 5.4.3.2.2(9): least mechanical ratio of the confining hoops.
inline constexpr double LeastConfinement = 0.08;
// EN 1998-1, 5.4.3.4.2(9) with 5.4.3.2.2(11) b): hoop spacing at most min(b0/2; 175 mm; 8 dbL)
// [mm], with the core width b0 [m] and the boundary bar diameter dbL [mm].
double LargestHoopSpacing(double b0, double dbL);

// EN 1998-1, 4.4.2.2(2), (3) and (4): second-order effects may be neglected up to theta = 0,1,
// approximated by 1/(1 - theta) up to 0,2, need a second-order analysis up to 0,3; above 0,3
// the structure is not admitted.
inline constexpr double SensitivityWithoutSecondOrder = 0.1;
inline constexpr double SensitivityOfApproximateFactor = 0.2;
inline constexpr double LargestSensitivity = 0.3;
// EN 1998-1, 4.3.3.2.2(3): T1 = Ct H^3/4 holds for buildings up to 40 m high [m].
inline constexpr double LargestHeightOfPeriodFormula = 40;
// EN 1998-1, 4.4.3.2(1): the interstorey drift of storey i within the limit, dr nu <= limit h.
bool DriftHolds(const TUlaz& ulaz, const TRez& rez, int i);

// EN 1992-1-1, 7.2(2), (3) and (5): stress limits under the characteristic and the
// quasi-permanent combinations [MPa].
double CharacteristicConcreteStressLimit(const TUlaz& ulaz); // 0,6 fck
double QuasiPermanentConcreteStressLimit(const TUlaz& ulaz); // 0,45 fck
double SteelStressLimit(const TUlaz& ulaz);                  // 0,8 fyk

} // namespace marvok
