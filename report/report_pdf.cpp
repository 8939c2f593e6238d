// The PDF documents of the report and of the drawing sheets, and the library's entry table.
#include "report/report_pdf.h"

#include <exception>

#include "core/file_io.h"
#include "report/pdf.h"
#include "report/report.h"

namespace marvok {

std::string ReportPdf(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                      const std::string& datum) {
    // The document comes from ReportDocument, so its preconditions on the records apply here as
    // well.
    return PdfBytes(ReportDocument(ulaz, rez, arm, datum));
}

void WriteReportPdf(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                    const std::string& path) {
    WriteReportPdf(ulaz, rez, arm, path, ReportDate());
}

void WriteReportPdf(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                    const std::string& path, const std::string& datum) {
    // The bytes are complete before the write starts, so an exception while building the PDF
    // leaves the file at the path untouched.
    WriteFileAtomically(path, ReportPdf(ulaz, rez, arm, datum));
}

std::string SheetPdf(const std::vector<TCrtez>& sheets, const std::string& naslov,
                     const std::string& datum) {
    return SheetsPdfBytes(sheets, naslov, datum);
}

void WriteSheetPdf(const std::vector<TCrtez>& sheets, const std::string& naslov,
                   const std::string& path) {
    // The date is taken from the local clock at the time of the call.
    WriteFileAtomically(path, SheetPdf(sheets, naslov, ReportDate()));
}

namespace {

// Runs `make` into `pdf`; an exception becomes its text in `greska`.
template <typename F> bool Catching(F make, std::string& pdf, std::string& greska) {
    try {
        // The assignment happens only after make has returned, so on failure pdf keeps its earlier
        // content; on success greska is left as it was.
        pdf = make();
        return true;
    } catch (const std::exception& e) {
        greska = e.what();
        return false;
    }
}

bool Izvjestaj(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm, const std::string& datum,
               std::string& pdf, std::string& greska) {
    return Catching([&] { return ReportPdf(ulaz, rez, arm, datum); }, pdf, greska);
}

bool Listovi(const std::vector<TCrtez>& sheets, const std::string& naslov, const std::string& datum,
             std::string& pdf, std::string& greska) {
    return Catching([&] { return SheetPdf(sheets, naslov, datum); }, pdf, greska);
}

bool Dokument(const TDocument& doc, std::string& pdf, std::string& greska) {
    return Catching([&] { return PdfBytes(doc); }, pdf, greska);
}

// The entries are matched to the members of TPdfPisac by position. Their signatures differ, so a
// swapped pair does not compile.
constexpr TPdfPisac Pisac = {Izvjestaj, Listovi, Dokument};

} // namespace

} // namespace marvok

extern "C" const marvok::TPdfPisac* MarvokPdfPisac() {
    // The table has static storage: the caller must not free it, and the pointer is valid only
    // while the library stays loaded.
    return &marvok::Pisac;
}
