// The report and the drawing sheets as PDF files, drawn with cairo and Pango. This unit and
// the PDF writer form a shared library of their own, libmarvok_pdf: cairo and Pango bring some
// forty shared libraries with them, so the batch tool loads it only when a PDF is asked for
// (PdfPisac below), and every other run starts without them.
#pragma once

#include <string>
#include <vector>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"
#include "report/document.h"

namespace marvok {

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

// The entry points for a program that loads the library at run time (dlopen): the two documents
// as bytes, false with the Croatian reason in `greska` instead of an exception, so that nothing
// is thrown across the library's edge.
struct TPdfPisac {
    bool (*Izvjestaj)(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                      const std::string& datum, std::string& pdf, std::string& greska);
    bool (*Listovi)(const std::vector<TCrtez>& sheets, const std::string& naslov,
                    const std::string& datum, std::string& pdf, std::string& greska);
    // Any document built by the report library, such as a building's summary.
    bool (*Dokument)(const TDocument& doc, std::string& pdf, std::string& greska);
};
inline constexpr const char* PdfBiblioteka = "libmarvok_pdf.so";
inline constexpr const char* PdfUlaz = "MarvokPdfPisac";

} // namespace marvok

// The library's one unmangled symbol (PdfUlaz): the table of entry points.
extern "C" const marvok::TPdfPisac* MarvokPdfPisac();
