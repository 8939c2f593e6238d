// The calculation report of one wall: title block, nine chapters with their tables and figures
// and the A3 landscape page with the reinforcement drawing, built once as a document and
// written as RTF or as PDF; and the drawing sheet alone as a PDF at full size.
#pragma once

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

// The report on the calculation `rez` of `ulaz` with the bar model `arm`, dated `datum`
// ("dd.mm.yyyy."). The records must hold a calculation with a check list (BrProv > 0), as the
// report command makes sure.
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

// The report as the bytes of a PDF file: A4 portrait pages, the drawing sheet on an A3
// landscape page at full size, embedded fonts, an outline of the chapters.
std::string ReportPdf(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                      const std::string& datum);

// Writes the PDF report dated today (or dated `datum`) to `path`, replaced in one piece as
// WriteReport does.
void WriteReportPdf(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                    const std::string& path);
void WriteReportPdf(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                    const std::string& path, const std::string& datum);

// The drawing sheets (ListoviNacrta) as a PDF, one page per sheet at the sheet's own size and
// scale 1:1; `naslov` is the document title (e.g. "Nacrt armature zida Z1").
std::string SheetPdf(const std::vector<TCrtez>& sheets, const std::string& naslov,
                     const std::string& datum);
// Writes SheetPdf dated today to `path`, replaced in one piece as WriteReport does.
void WriteSheetPdf(const std::vector<TCrtez>& sheets, const std::string& naslov,
                   const std::string& path);

} // namespace marvok
