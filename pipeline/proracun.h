// One whole calculation as the window and the batch tool make it: the results of an input record
// and, when they hold a check list, its bar model and drawing sheet, held together. Free of Qt
// and of the window, so that it can run away from the user-interface thread.
#pragma once

#include <optional>
#include <string>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"

namespace marvok {

struct TProracun {
    TUlaz Ulaz; // the input that was calculated
    TRez Rez;
    TModelArm Arm;               // empty without a check list
    std::optional<TCrtez> Crtez; // the sheet; none without a check list
    bool Izracunato = false;     // the calculation produced a check list
};

// Calculates `ulaz` (already checked) and, with a check list, builds its bar model and sheet;
// `datum` goes into the sheet's title block (empty: a field to be filled in by hand).
TProracun IzracunajZid(const TUlaz& ulaz, const std::string& datum = "");

} // namespace marvok
