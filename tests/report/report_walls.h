// The walls that the report tests and the word-processor check write reports of: the worked
// example with a change, calculated and modelled as the calculate command does it.
#pragma once

#include <functional>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"

namespace marvok::test {

struct TWall {
    TUlaz ulaz;
    TRez rez;
    TModelArm arm;
};

// The worked example changed by `edit` (when given), calculated, with its bar model.
TWall CalculatedWall(const std::function<void(TUlaz&)>& edit);

// Class DCL with the seismic forces of every storey entered by hand.
void DclManual(TUlaz& ulaz);
// An interstorey drift limit that no storey meets: the drift checks fail.
void DriftFails(TUlaz& ulaz);
// Forty storeys on a wall 8 m long: two zones, and 26 checks fail (the drifts of the upper
// storeys and the second-order effects).
void FortyStoreys(TUlaz& ulaz);
// Forty storeys on a wall 12 m long and 0,40 m thick, heavily loaded: no reinforcement of the
// catalogue satisfies zone 1 (the calculation ends with exit 4).
void NoReinforcement(TUlaz& ulaz);
// Texts of the user with the markup's own characters and the Croatian letters.
void UserTexts(TUlaz& ulaz);

} // namespace marvok::test
