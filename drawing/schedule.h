// The bar schedule table of the drawing sheet: one row per bar mark with a pictogram of its
// shape, a line per bar diameter and the material totals.
#pragma once

#include <vector>

#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"

namespace marvok {

// The table with its title at (x0, yTop) [sheet mm], rows down to yBot; rows of 3,2 mm at the
// least, so a very long schedule runs below yBot (DijeloviIskaza splits it instead).
void IskazArmature(TCrtez& crtez, const TUlaz& ulaz, const TModelArm& arm, double x0, double yTop,
                   double yBot);

// One sheet's part of the schedule: the marks Pozicije[Od .. Do - 1] in rows R [mm] high; the
// last part also carries the lines per diameter and the totals.
struct TDioIskaza {
    int Od = 0;
    int Do = 0;
    double R = 0;
    bool Zadnji = true;
};

// The parts of the schedule whose rows run from yTop - 3 down to yBot [sheet mm]: one part, as
// IskazArmature draws it, when its rows can be 3,2 mm or more; otherwise parts of rows 3,2 mm
// high, each part on its own sheet.
std::vector<TDioIskaza> DijeloviIskaza(const TModelArm& arm, double yTop, double yBot);

// One part with its title at (x0, yTop); a part after the first is titled as a continuation.
void IskazArmatureDio(TCrtez& crtez, const TUlaz& ulaz, const TModelArm& arm, const TDioIskaza& dio,
                      double x0, double yTop);

// The pictogram of a mark's shape fitted into the box (x, y, w, h) [sheet mm].
void IkonaOblika(TCrtez& crtez, const TPozicija& poz, double x, double y, double w, double h);

} // namespace marvok
