// The checks made before a calculation: every number within its range, named as the input
// pages name it, and the wall's proportions.
#pragma once

#include <string>

#include "core/input_pages.h"
#include "core/ulaz.h"

namespace marvok {

// The first value that a calculation refuses, and where it sits on the input pages.
struct TOdbijeno {
    std::string Poruka;                   // Croatian message; empty when nothing is refused
    const TRedakUnosa* Redak = nullptr;   // the row of a page field, or
    int Etaza = 0;                        // the storey (1..N) and
    const TStupacEtaza* Stupac = nullptr; // the table column of a storey field
};

// The message for a page field holding `value` (in the record's unit), empty when the value
// is within the field's range; rows without a range (texts, lists) accept anything.
std::string RangeMessage(const TRedakUnosa& row, double value);
// The same for the cell of storey `etaza` in `column`.
std::string RangeMessage(int etaza, const TStupacEtaza& column, double value);

// True when the field of `row` counts for the record: the period choice not with the modal
// analysis, which finds T1 itself; the manual period only with TMetoda = 2 and a method that
// uses it.
bool FieldApplies(const TUlaz& ulaz, const TRedakUnosa& row);
// True when a storey column counts for the record: the manual seismic forces only with the
// method "Ručni unos V, M, N".
bool ColumnApplies(const TUlaz& ulaz, const TStupacEtaza& column);

// The message of the wall's proportions lw/bw >= 4 (EN 1998-1, 5.1.2: a wall has lw/bw > 4),
// with the ranges of both fields; empty when they hold.
std::string ProportionMessage(const TUlaz& ulaz);

// The first refused value in the order of the pages (page "Zid i materijali", page "Potres",
// the storey count, the storey table row by row), then the wall proportions (placed at the
// wall length).
TOdbijeno FirstRefusal(const TUlaz& ulaz);

// Empty when the record may be calculated, otherwise the message of the first refusal.
std::string ValidateForCalculation(const TUlaz& ulaz);

} // namespace marvok
