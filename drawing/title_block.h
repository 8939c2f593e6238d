// The right-hand foot of every reinforcement sheet: the title block, the verdict of a design
// that fails a check, and the general notes a site reads before the bars.
#pragma once

#include <string>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"

namespace marvok {

// What the title block of one sheet says besides the input's texts.
struct TPodaciLista {
    std::string Mjerila; // the scales of the sheet's views, e.g. "pogled 1:75, presjeci 1:50"
    std::string Datum;   // the run's date; empty leaves the field to be filled in by hand
    int List = 1;        // this sheet, from 1
    int BrListova = 1;   // sheets of the drawing
};

// The top of the notes block, the highest of the foot [sheet mm]: the bar schedule ends above.
inline constexpr double VrhPodnozja = 99;

// The title block (292, 10)-(410, 56): drawing title and sheet, project, building, designer,
// wall label and drawing number, scales, date and revision. Fields the input does not hold (the
// drawing number, the revision, a designer or date left empty) stay labelled and empty, to be
// filled in by hand.
void Zaglavlje(TCrtez& crtez, const TUlaz& ulaz, const TPodaciLista& podaci);

// "NEKE PROVJERE NE ZADOVOLJAVAJU" framed in red above the title block when the check list
// holds a failed check; nothing for a design that passes.
void PresudaNacrta(TCrtez& crtez, const TRez& rez);

// The general notes (292, 68)-(410, 99): concrete and steel, nominal cover, the lap length of
// each diameter of lapped bars (EN 1992-1-1, 8.7.3), the anchorage depth of the starter bars in
// the foundation and the 135° hooks of hoops and cross-ties (EN 1998-1, 5.4.3.2.2 (9)).
void OpceNapomene(TCrtez& crtez, const TUlaz& ulaz, const TRez& rez, const TModelArm& arm);

} // namespace marvok
