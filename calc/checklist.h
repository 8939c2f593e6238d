// The check list of a complete calculation and the overall verdict.
#pragma once

#include "calc/rez.h"
#include "core/ulaz.h"

namespace marvok {

// Appends every check (zones, out of plane, serviceability, drift, geometry) to the result
// record, sets UDop and adds the note on large second-order effects.
void BuildCheckList(const TUlaz& ulaz, TRez& rez);

} // namespace marvok
