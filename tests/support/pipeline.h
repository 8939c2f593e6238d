// Walls through the whole pipeline, as the window and the batch tool run it: calculation, bar
// model and drawing sheet, for the tests of the stages after the calculation.
#pragma once

#include <functional>

#include "pipeline/proracun.h"

namespace marvok::test {

// The worked example of coupled walls changed by `change` (when given), calculated with its bar
// model and sheet.
TProracun Izracunano(const std::function<void(TUlaz&)>& change = {});

// The worked example, calculated once for the whole test run.
const TProracun& IzracunanPrimjer();

} // namespace marvok::test
