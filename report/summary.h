// The result summary of a calculation, line by line, as the page "Rezultati" and the batch
// tool show it.
#pragma once

#include <string>
#include <vector>

#include "calc/rez.h"
#include "detailing/model_arm.h"

namespace marvok {

// `izracunato`: the calculation produced a check list and `arm` belongs to it.
std::vector<std::string> ResultSummary(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                                       bool izracunato);

} // namespace marvok
