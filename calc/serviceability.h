// Serviceability of a zone: stresses under the characteristic and quasi-permanent
// combinations and crack widths in and out of the wall plane (EN 1992-1-1, 7.2 and 7.3).
#pragma once

#include <array>

#include "calc/rez.h"
#include "calc/section.h"
#include "core/ulaz.h"

namespace marvok {

// The zone's largest values and whether all limits are met.
struct TUporabljivost {
    double SigC = 0;   // characteristic concrete stress [MPa]
    double SigS = 0;   // characteristic steel stress [MPa]
    double SigCqp = 0; // quasi-permanent concrete stress [MPa]
    double WkU = 0;    // crack width in the wall plane [mm]
    double WkI = 0;    // crack width out of the wall plane [mm]
    bool OK = false;
};

// One service analysis of a storey and the maxima it feeds: characteristic (concrete and steel
// stress, or steel stress only) or quasi-permanent (concrete stress, crack width).
struct TAnaliza {
    const char* Kombinacija = ""; // the combination (EN 1990, 6.5.3), inline markup
    double N = 0;                 // [kN], per metre out of the plane
    double M = 0;                 // [kNm], per metre out of the plane
    double Ec = 0;                // [MPa]
    bool SigC = false;
    bool SigS = false;
    bool Kvazistalna = false;
};
inline constexpr const char* QuasiPermanent = "G + `y_{2}Q";

// The four in-plane analyses of storey s: imposed load leading, wind leading in the short and
// in the long term (Ec,eff = Ecm/(1 + phi)), and the quasi-permanent combination.
std::array<TAnaliza, 4> InPlaneAnalyses(const TUlaz& ulaz, const TRez& rez, int s);
// The quasi-permanent analysis of a 1 m strip of storey s out of the plane under the eccentric
// slab reaction.
TAnaliza OutOfPlaneAnalysis(const TUlaz& ulaz, const TRez& rez, int s);
// That strip with the zone's vertical web bars, the horizontal bars assumed outside them.
void WebStrip(const TUlaz& ulaz, const TZona& zona, TPresjek& strip);

// `inPlane` is the zone's in-plane section; `strip` is working space, evaluated in its own way of
// integration.
TUporabljivost ZoneServiceability(const TUlaz& ulaz, const TRez& rez,
                                  const TPripremljeniPresjek& inPlane, const TZona& zona,
                                  TPripremljeniPresjek& strip);

// Crack width [mm] of a 1 m strip out of the plane under the quasi-permanent slab moment; it
// depends on the zone's vertical web bars alone.
double OutOfPlaneCrackWidth(const TUlaz& ulaz, const TRez& rez, const TZona& zona,
                            TPripremljeniPresjek& strip);

// ZoneServiceability with the out-of-plane crack width wkI [mm] already known.
TUporabljivost ZoneServiceability(const TUlaz& ulaz, const TRez& rez,
                                  const TPripremljeniPresjek& inPlane, const TZona& zona,
                                  double wkI);

// The verdict of ZoneServiceability with wkI known, found without the storeys above the first
// that exceeds a limit.
bool ZoneServiceabilityHolds(const TUlaz& ulaz, const TRez& rez,
                             const TPripremljeniPresjek& inPlane, const TZona& zona, double wkI);

// True when the zone's serviceability test fails whatever its bars: a storey whose gross
// section stays uncracked already exceeds a concrete stress limit, and an uncracked section's
// stresses do not depend on its bars.
bool ServiceabilityFailsWithAnyBars(const TUlaz& ulaz, const TRez& rez, const TZona& zona);

// Raises the maxima of the result record to the zone's values.
void RecordServiceability(TRez& rez, const TUporabljivost& zone);

} // namespace marvok
