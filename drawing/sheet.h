// The reinforcement drawing of the whole wall on an A3 landscape sheet: elevation with bars and
// bar labels, a plan section and a boundary-element detail of every zone, the bar schedule
// and the title block.
#pragma once

#include <functional>
#include <initializer_list>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"

namespace marvok {

// The whole sheet (420 x 297 mm), composed afresh.
TCrtez NacrtArmature(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm);

// Plan section of one zone at scale 1:m with its lower-left corner at (x0, y0) [sheet mm];
// without hoops and cross-ties when `saSponama` is false.
void PresjekZone(TCrtez& crtez, const TUlaz& ulaz, const TZona& zona, double x0, double y0,
                 double m, bool saSponama);

// Detail of the left boundary element of a zone at scale 1:m.
void DetaljRubnog(TCrtez& crtez, const TUlaz& ulaz, const TZona& zona, double x0, double y0,
                  double m);

// The first drawing scale 1:M of `mjerila` for which `stane`(M) holds; `inace` when none does.
int PrvoMjerilo(std::initializer_list<int> mjerila, int inace,
                const std::function<bool(int)>& stane);
// True when a length of `duljina` metres drawn at 1:M measures at most `granica` sheet
// millimetres (to within 1e-6 mm, so that an exact fit is not lost to rounding).
bool Stane(double duljina, int m, double granica);

} // namespace marvok
