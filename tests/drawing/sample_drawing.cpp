// Writes a display list with every element kind, every layer, aligned and turned texts, the
// diameter sign and Croatian letters as sample.dxf and sample.wmf into the folder given (made
// when missing), for
// the checks with real readers (check_dxf.py, check_wmf.py).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "core/file_io.h"
#include "drawing/crtez.h"
#include "drawing/dxf.h"
#include "drawing/wmf.h"

namespace marvok {
namespace {

TCrtez SampleDrawing() {
    TCrtez crtez(200, 140);
    crtez.AddRect(LayerOkvir, 5, 5, 195, 135);
    // Elevation: wall, filled foundation, bars, a starter bar, storey lines and levels.
    crtez.AddRect(LayerBeton, 20, 20, 60, 110);
    const TPt foundation[] = {Pt(12, 12), Pt(68, 12), Pt(68, 20), Pt(12, 20)};
    crtez.AddPolyline(LayerBeton, foundation, true, true);
    crtez.AddLine(LayerArmatura, 25, 20, 25, 108);
    crtez.AddLine(LayerArmatura, 55, 20, 55, 108);
    const TPt starter[] = {Pt(30, 14), Pt(25, 14), Pt(25.2, 40)};
    crtez.AddPolyline(LayerArmatura, starter, false, false);
    const TPt arrow[] = {Pt(64, 96), Pt(62, 95), Pt(64, 94)};
    crtez.AddPolyline(LayerArmatura, arrow, true, true);
    struct Level {
        double y;
        const char* text;
    };
    for (const Level& level : {Level{50, "+3,00"}, Level{80, "+6,00"}}) {
        crtez.AddLine(LayerPomocno, 15, level.y, 65, level.y);
        crtez.AddText(LayerKote, level.text, 14, level.y + 0.8, 2.2, AlignRight, 0);
    }
    crtez.AddDimH("40", 20, 60, 8);
    crtez.AddDimV("90", 72, 20, 110);
    crtez.AddText(LayerKote, "kritično područje (hcr = 4,50 m)", 78, 65, 2.2, AlignCenter, 90);
    crtez.AddText(LayerArmatura, "@12/15", 84, 30, 2.2, AlignLeft, 90);
    // Section: concrete, hoop, bar dots, an unfilled marker and labels.
    crtez.AddRect(LayerBeton, 100, 90, 180, 102);
    crtez.AddRect(LayerArmatura, 101.5, 91.5, 118, 100.5);
    for (double x : {103.0, 109.0, 115.0}) {
        crtez.AddCircle(LayerArmatura, true, x, 93, 0.8);
        crtez.AddCircle(LayerArmatura, true, x, 99, 0.8);
    }
    crtez.AddCircle(LayerTekst, false, 150, 96, 2);
    crtez.AddText(LayerTekst, "PRESJEK ZONE 1  (etaže 1-3)  M 1:25", 100, 108, 3.2, AlignLeft, 0);
    crtez.AddText(LayerArmatura, "P3 16@12", 100, 82, 2.6, AlignLeft, 0);
    crtez.AddText(LayerArmatura, "P1 2@16, spone @8/@10", 100, 76, 2.6, AlignLeft, 0);
    crtez.AddText(LayerArmatura, "2@", 180, 70, 2.6, AlignRight, 0);
    crtez.AddText(LayerTekst, "Detalj rubnog elementa", 140, 64, 2.6, AlignCenter, 0);
    // Title block with the Croatian letters of code page 1250, and an unnamed layer.
    crtez.AddLine(LayerOkvir, 95, 30, 195, 30);
    crtez.AddText(LayerTekst, "Građevina: Čakovec, ulica Šenoina 7 – ŽĆĐ čćšđž", 100, 22, 2.8,
                  AlignLeft, 0);
    crtez.AddText(LayerTekst, "NACRT ARMATURE ZIDA Z1", 100, 40, 4, AlignLeft, 0);
    crtez.AddLine(9, 100, 50, 190, 50);
    crtez.AddText(9, "sloj 9", 190, 52, 2.5, AlignRight, 0);
    return crtez;
}

// The metafile's words, little-endian.
std::string WmfBytes(const TWordArr& words) {
    std::string bytes;
    for (std::uint16_t w : words) {
        bytes += static_cast<char>(w & 0xFF);
        bytes += static_cast<char>(w >> 8);
    }
    return bytes;
}

} // namespace
} // namespace marvok

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const marvok::TCrtez crtez = marvok::SampleDrawing();
        const std::string folder = argv[1];
        std::filesystem::create_directories(folder);
        marvok::SpremiDxf(crtez, folder + "/sample.dxf");
        marvok::WriteFileAtomically(folder + "/sample.wmf", marvok::WmfBytes(marvok::ToWmf(crtez)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
