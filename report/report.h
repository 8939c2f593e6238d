// The calculation report of one wall: title block, nine chapters with their tables and figures
// and the A3 landscape pages with the reinforcement drawing, built once as a document and
// written as RTF (here) or as PDF (report/report_pdf.h).
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"
#include "report/document.h"

namespace marvok {

// Today's date of the local clock as the title block prints it: "dd.mm.yyyy.".
std::string ReportDate();
// The same for the moment `t`.
std::string ReportDate(std::time_t t);

// The report on the calculation `rez` of `ulaz` with the bar model `arm`, dated `datum`
// ("dd.mm.yyyy."). The records must hold a calculation with a check list (BrProv > 0), or one
// that ended in a zone without reinforcement (ZonaBezArmature > 0): that report holds chapters
// 1 to 3 and a chapter on the zone, and `arm` is not read.
TDocument ReportDocument(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                         const std::string& datum);

// The report as an RTF document; nothing is written to disk.
std::string ReportText(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                       const std::string& datum);

// Writes the RTF report dated today to `path`. The file is replaced in one piece: on failure a
// file already at `path` stays as it was and FileError names the path and the reason.
void WriteReport(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm, const std::string& path);
// The same, dated `datum`.
void WriteReport(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm, const std::string& path,
                 const std::string& datum);

} // namespace marvok
