// The second half of the report: ultimate checks, local ductility, serviceability, the overview
// of all checks with the notes, the drawing sheet at full size and the material schedule.
#pragma once

#include <string>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "report/document.h"

namespace marvok {

// Chapters 5 to 8, the drawing page (its title block dated `datum`) and chapter 9, appended to
// `doc`.
void ChecksAndQuantities(TDocument& doc, const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                         const std::string& datum);

} // namespace marvok
