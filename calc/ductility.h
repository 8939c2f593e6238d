// Local ductility of the boundary elements of the critical region of a DCM wall: hoops and
// the confined length (EN 1998-1, 5.4.3.4.2 with 5.2.3.4).
#pragma once

#include "calc/rez.h"
#include "core/ulaz.h"

namespace marvok {

// Hoops of diameter dw [mm] at spacing s [mm] around the zone's boundary element: the
// confinement they give (EN 1998-1, 5.4.3.4.2(8), (5.16a), (5.17a)); not `Moguce` when the core
// is empty or s exceeds the largest spacing.
struct TSpone {
    bool Moguce = false;
    double B0 = 0; // core width [m]
    double AlfaN = 0;
    double AlfaS = 0;
    double Alfa = 0;
    double RhoW = 0;
    double OmegaWd = 0;
};
TSpone HoopArrangement(const TUlaz& ulaz, const TRez& rez, const TZona& zona, double dw, double s);

// Chooses the hoops of the least volumetric ratio that meet every rule, for the largest
// seismic MEd/MRd `m` of the zone's lowest storey. Writes OmegaV and MiFi always, the hoop
// and confinement fields on success.
bool ConfinementDesign(const TUlaz& ulaz, const TRez& rez, TZona& zona, double m);

// The curvature ductility of the finished zone and the confinement it requires, for the seismic
// MEd/MRd `m` at the zone's base with its final section (EN 1998-1, 5.2.3.4(3), (5.20)): writes
// OmjerMiFi, MiFi and AlfaOmegaPotr, so that the check list and the report read the one value.
void ConfinementRequirement(const TUlaz& ulaz, const TRez& rez, TZona& zona, double m);

} // namespace marvok
