// The calculation driver: fills the result record of a validated input record.
#pragma once

#include "calc/candidates.h"
#include "calc/rez.h"
#include "core/ulaz.h"

namespace marvok {

// Material values, levels and characteristic effects, seismic analysis, wind displacement,
// combinations, then zone by zone from the top the reinforcement search, shear reinforcement
// and final evaluation, and last the check list. A zone without reinforcement ends the
// calculation with a note and an empty check list (BrProv = 0).
// `nacin` chooses between the fast way (the default) and the reference way of the comparisons.
void Calculate(const TUlaz& ulaz, TRez& rez, const TNacinProracuna& nacin = {});

} // namespace marvok
