// The bar schedule table of the drawing sheet: one row per bar mark with a pictogram of its
// shape, a line per bar diameter and the material totals.
#pragma once

#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"

namespace marvok {

// The table with its title at (x0, yTop) [sheet mm], rows down to yBot.
void IskazArmature(TCrtez& crtez, const TUlaz& ulaz, const TModelArm& arm, double x0, double yTop,
                   double yBot);

// The pictogram of a mark's shape fitted into the box (x, y, w, h) [sheet mm].
void IkonaOblika(TCrtez& crtez, const TPozicija& poz, double x, double y, double w, double h);

} // namespace marvok
