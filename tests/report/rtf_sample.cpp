// Writes a small report through the RTF writer for the word-processor check in
// check_rtf_reader.py: title, headings, Croatian letters and symbols, a table running over a
// page break, pictures with captions and the A3 landscape section.
#include <cstdio>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "report/rtf.h"

namespace marvok {
namespace {

// A wall elevation with a bar, a dimension and a label with the diameter sign.
TCrtez WallSketch() {
    TCrtez drawing(120, 60);
    drawing.AddRect(LayerBeton, 10, 10, 110, 50);
    drawing.AddLine(LayerArmatura, 15, 15, 105, 15);
    drawing.AddCircle(LayerArmatura, true, 20, 30, 2);
    drawing.AddDimH("1,00", 10, 110, 54);
    drawing.AddText(LayerTekst, "4@16 Građevina", 60, 30, 4, AlignCenter, 0);
    return drawing;
}

// An A3 sheet with its frame and a title.
TCrtez Sheet() {
    TCrtez drawing(420, 297);
    drawing.AddRect(LayerOkvir, 20, 10, 410, 287);
    drawing.AddText(LayerTekst, "NACRT ARMATURE ZIDA", 210, 150, 10, AlignCenter, 0);
    return drawing;
}

void WriteSample(const std::string& path) {
    TRtf rtf;
    RtfBegin(rtf, path, "Z1 - proračun zida - stranica ");
    RtfTitle(rtf, "PRORAČUN ARMIRANOBETONSKOG ZIDA");
    RtfSubtitle(rtf, "Zid Z1");
    RtfParagraph(rtf, "");
    RtfHeading1(rtf, "1. Ulazni podaci");
    RtfParagraph(rtf, "Građevina: čćžšđ ČĆŽŠĐ. Koeficijenti `g_{c} = 1,50 i `g_{s} = 1,15; "
                      "`s_{s} `< 0,8 f_{yk}; `m_{`f} `> 1; A_{s} = 8,04 cm^{2}; "
                      "`D `S `x `* `R `v `~ `a `b `d `e `q `l `n `r `w `y; @16/15.");
    RtfHeading2(rtf, "1.1 Geometrija i materijali");
    RtfTableRow(rtf, {3200, 3200, 3238}, {"Veličina", "Vrijednost", "Jed."}, true);
    RtfTableRow(rtf, {3200, 3200, 3238}, {"Duljina zida l_{w}", "4,00", "m"}, false);
    RtfTableRow(rtf, {3200, 3200, 3238}, {"Debljina zida b_{w}", "0,25", "m"}, false);
    RtfTableRow(rtf, {3200, 3200, 3238}, {"Napomena", "", ""}, false);
    RtfPicture(rtf, WallSketch(), "Slika 1. Shema zida i opterećenja", 160);
    RtfSheet(rtf, Sheet());
    RtfPortraitSection(rtf);
    RtfHeading1(rtf, "9. Iskaz materijala");
    RtfParagraph(rtf, "Znakovi izvan kodne stranice: Ω ≠ ∞ ✓ 😀 kraj.");
    RtfTableRow(rtf, {800, 800, 8038}, {"Poz.", "@ [mm]", "Opis"}, true);
    for (int poz = 1; poz <= 100; ++poz) {
        RtfTableRow(rtf, {800, 800, 8038},
                    {std::to_string(poz), "12", "Šipka pozicije " + std::to_string(poz)}, false);
    }
    RtfParagraph(rtf, "Kraj izvještaja.");
    RtfEnd(rtf);
}

} // namespace
} // namespace marvok

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.rtf\n", argv[0]);
        return 2;
    }
    try {
        marvok::WriteSample(argv[1]);
    } catch (const marvok::FileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
