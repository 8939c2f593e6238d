// Writes the reports that the reader checks open: as RTF for LibreOffice Writer
// (check_report_reader.py) and as PDF for poppler (check_pdf_reader.py), of the worked example,
// a DCL wall with seismic forces entered by hand, a forty-storey wall whose drift checks fail,
// and the worked example with user texts full of the markup's own characters; and the drawing
// sheet of the worked example alone as a PDF.
#include <cstdio>
#include <string>

#include "core/file_io.h"
#include "drawing/sheet.h"
#include "report/report.h"
#include "report_walls.h"

namespace marvok {
namespace {

const std::string Datum = "01.02.2025.";

void WriteSample(const std::string& folder, const std::string& name,
                 const std::function<void(TUlaz&)>& edit) {
    const test::TWall w = test::CalculatedWall(edit);
    WriteReport(w.ulaz, w.rez, w.arm, folder + "/" + name + ".rtf", Datum);
    WriteReportPdf(w.ulaz, w.rez, w.arm, folder + "/" + name + ".pdf", Datum);
}

void WriteSamples(const std::string& folder) {
    WriteSample(folder, "primjer", {});
    WriteSample(folder, "dcl_rucno", test::DclManual);
    WriteSample(folder, "visoki", test::FortyStoreys);
    WriteSample(folder, "korisnik", test::UserTexts);
    const test::TWall w = test::CalculatedWall({});
    WriteFileAtomically(folder + "/nacrt.pdf",
                        SheetPdf({NacrtArmature(w.ulaz, w.rez, w.arm)}, "Nacrt armature zida Z1",
                                 Datum));
}

} // namespace
} // namespace marvok

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        marvok::WriteSamples(argv[1]);
    } catch (const marvok::FileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
