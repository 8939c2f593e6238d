// Writes the reports that the reader checks open: as RTF for LibreOffice Writer
// (check_report_reader.py) and as PDF for poppler (check_pdf_reader.py), of the worked example,
// a DCL wall with seismic forces entered by hand, a forty-storey wall whose drift checks fail,
// and the worked example with user texts full of the markup's own characters; the drawing
// sheet of the worked example alone as a PDF; and, in nacrt.txt, the leftmost and the rightmost
// left-aligned text of that sheet with their insertion points [mm], by which the checks measure
// the scale of the sheet on paper.
#include <cstdio>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "drawing/sheet.h"
#include "report/report.h"
#include "report/report_pdf.h"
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

// "x y text" of the leftmost and the rightmost upright, left-aligned text without a diameter
// sign, one line each.
std::string OuterTexts(const TCrtez& sheet) {
    std::vector<const TPrim*> texts;
    for (const TPrim& p : sheet.Prims)
        if (p.Kind == KindText && p.Angle == 0 && p.Align == AlignLeft && !p.Text.empty() &&
            p.Text.find('@') == std::string::npos && p.Text.front() != ' ')
            texts.push_back(&p);
    if (texts.empty()) return "";
    const TPrim* left = texts.front();
    const TPrim* right = texts.front();
    for (const TPrim* p : texts) {
        if (p->X < left->X) left = p;
        if (p->X > right->X) right = p;
    }
    std::string lines;
    for (const TPrim* p : {left, right})
        lines += std::to_string(p->X) + " " + std::to_string(p->Y) + " " + p->Text + "\n";
    return lines;
}

void WriteSamples(const std::string& folder) {
    WriteSample(folder, "primjer", {});
    WriteSample(folder, "dcl_rucno", test::DclManual);
    WriteSample(folder, "visoki", test::FortyStoreys);
    WriteSample(folder, "korisnik", test::UserTexts);
    const test::TWall w = test::CalculatedWall({});
    const TCrtez sheet = NacrtArmature(w.ulaz, w.rez, w.arm);
    WriteFileAtomically(folder + "/nacrt.pdf", SheetPdf({sheet}, "Nacrt armature zida Z1", Datum));
    WriteFileAtomically(folder + "/nacrt.txt", OuterTexts(sheet));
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
