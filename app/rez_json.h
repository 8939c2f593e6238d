// The batch tool's JSON view of a calculation: the input as calculated, the whole result
// record and the bar model, under the records' own field names.
#pragma once

#include <nlohmann/json.hpp>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"

namespace marvok {

nlohmann::ordered_json UlazJson(const TUlaz& ulaz);
nlohmann::ordered_json RezJson(const TUlaz& ulaz, const TRez& rez);
nlohmann::ordered_json ArmJson(const TModelArm& arm);

} // namespace marvok
