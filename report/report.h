// The calculation report of one wall: title block, nine chapters with their tables and figures
// and the A3 landscape page with the reinforcement drawing, as one RTF document.
#pragma once

#include <string>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"

namespace marvok {

// Today's date of the local clock as the title block prints it: "dd.mm.yyyy.".
std::string ReportDate();

// The complete RTF document of the report on the calculation `rez` of `ulaz` with the bar model
// `arm`, dated `datum` ("dd.mm.yyyy."); nothing is written to disk. The records must hold a
// calculation with a check list (BrProv > 0), as the report command makes sure.
std::string ReportText(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                       const std::string& datum);

// Writes the report dated today to `path`. The file is replaced in one piece: on failure a
// file already at `path` stays as it was and FileError names the path and the reason.
void WriteReport(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm, const std::string& path);
// The same, dated `datum`.
void WriteReport(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm, const std::string& path,
                 const std::string& datum);

} // namespace marvok
