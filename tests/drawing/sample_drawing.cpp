// Writes the drawings for the checks with real readers (check_dxf.py, check_wmf.py) into the
// folder given (made when missing): a display list with every element kind, every layer,
// aligned and turned texts, the diameter sign and Croatian letters (sample.dxf, sample.wmf);
// the reinforcement sheets as DXF and metafile and every diagram of the report as a metafile,
// for the worked example, for a 12-storey wall whose two zones differ and for a 40-storey
// tower drawn on three sheets. Beside each file a
// NAME.counts.json holds the entities or records the display list must give.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "core/file_io.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"
#include "drawing/diagrams.h"
#include "drawing/dxf.h"
#include "drawing/sheet.h"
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
    // A user's at sign stays one beside the diameter signs.
    crtez.AddText(LayerTekst, "NACRT ARMATURE ZIDA " + DoslovniTekst("Z@1") + " 2@16", 100, 40, 4,
                  AlignLeft, 0);
    crtez.AddLine(9, 100, 50, 190, 50);
    crtez.AddText(9, "sloj 9", 190, 52, 2.5, AlignRight, 0);
    return crtez;
}

using TBroj = std::map<std::string, int>;

std::string Json(const TBroj& counts) {
    std::string out = "{";
    for (const auto& [name, n] : counts)
        out += (out.size() > 1 ? ", \"" : "\"") + name + "\": " + std::to_string(n);
    return out + "}\n";
}

// DXF entities of a display list: a LINE per open polyline of two vertices, a POLYLINE per
// other polyline, a CIRCLE per circle, a TEXT per text.
TBroj DxfEntities(const TCrtez& crtez) {
    TBroj n = {{"LINE", 0}, {"POLYLINE", 0}, {"CIRCLE", 0}, {"TEXT", 0}};
    for (const TPrim& p : crtez.Prims) {
        if (p.Kind == KindPolyline)
            ++n[p.NumPts == 2 && !p.Closed ? "LINE" : "POLYLINE"];
        else if (p.Kind == KindCircle)
            ++n["CIRCLE"];
        else if (p.Kind == KindText)
            ++n["TEXT"];
    }
    return n;
}

// Drawing records of the metafile: a POLYGON per closed and a POLYLINE per open polyline, an
// ELLIPSE per circle, a TEXTOUT per text; a text with diameter signs is written part by part
// (each part only when not empty) with a circle and its stroke for each sign.
TBroj WmfShapes(const TCrtez& crtez) {
    TBroj n = {{"polygon", 0}, {"polyline", 0}, {"ellipse", 0}, {"text", 0}};
    for (const TPrim& p : crtez.Prims) {
        if (p.Kind == KindPolyline) {
            ++n[p.Closed ? "polygon" : "polyline"];
        } else if (p.Kind == KindCircle) {
            ++n["ellipse"];
        } else if (p.Kind == KindText) {
            const std::vector<std::string> parts = DijeloviTeksta(p.Text);
            const int signs = static_cast<int>(parts.size()) - 1;
            n["ellipse"] += signs;
            n["polyline"] += signs;
            for (const std::string& part : parts) n["text"] += part.empty() ? 0 : 1;
        }
    }
    return n;
}

void WriteDxfInto(const std::string& folder, const std::string& name, const TCrtez& crtez) {
    WriteDxf(crtez, folder + "/" + name + ".dxf");
    WriteFileAtomically(folder + "/" + name + ".dxf.counts.json", Json(DxfEntities(crtez)));
}

void WriteWmf(const std::string& folder, const std::string& name, const TCrtez& crtez) {
    WriteFileAtomically(folder + "/" + name + ".wmf", WmfBytes(ToWmf(crtez)));
    WriteFileAtomically(folder + "/" + name + ".wmf.counts.json", Json(WmfShapes(crtez)));
}

// The drawing as DXF (all its sheets side by side) and as metafiles (the whole, and each sheet
// of several as the report embeds it), and every diagram of the report, named after `ime`.
void WriteWall(const std::string& folder, const std::string& ime, const TUlaz& ulaz) {
    TRez rez;
    Calculate(ulaz, rez);
    if (rez.BrProv == 0) throw std::runtime_error(ime + ": no reinforcement found");
    TModelArm arm;
    GradiModelArm(ulaz, rez, arm);
    const TCrtez nacrt = NacrtArmature(ulaz, rez, arm);
    WriteDxfInto(folder, ime + "_nacrt", nacrt);
    WriteWmf(folder, ime + "_nacrt", nacrt);
    const std::vector<TCrtez> listovi = ListoviNacrta(ulaz, rez, arm);
    for (size_t l = 0; listovi.size() > 1 && l < listovi.size(); ++l)
        WriteWmf(folder, ime + "_nacrt_" + std::to_string(l + 1), listovi[l]);
    WriteWmf(folder, ime + "_shema", ShemaOpterecenja(ulaz, rez));
    WriteWmf(folder, ime + "_sile", DijagramSila(ulaz, rez));
    WriteWmf(folder, ime + "_spektar", DijagramSpektra(ulaz, rez));
    for (int z = 1; z <= rez.BrZona; ++z) {
        WriteWmf(folder, ime + "_interakcija_" + std::to_string(z),
                 InterakcijskiDijagram(ulaz, rez, z));
        WriteWmf(folder, ime + "_skica_" + std::to_string(z), SkicaPresjeka(ulaz, rez, z));
    }
}

// A 12-storey wall, 5 m long and 0,30 m thick: its critical zone (storeys 1-2) gets other
// boundary elements than the zone above.
TUlaz Zid12() {
    TUlaz u;
    FillExample(u);
    u.N = 12;
    u.Lw = 5;
    u.Bw = 0.3;
    u.Oznaka = "Z12";
    u.Gradjevina = "Poslovni toranj, Čakovec – ŽĆĐ";
    u.Projektant = "Ivana Šimić";
    return u;
}

// A 40-storey tower of 8 m storeys, 320 m high: its elevation continues on three sheets; its
// boundary elements are 2,40 m long.
TUlaz Zid40() {
    TUlaz u;
    FillExample(u);
    u.N = 40;
    for (TEtaza& e : u.Etaze) e.H = 8;
    u.Lw = 16;
    u.Bw = 0.6;
    u.AgR = 0.05;
    u.Dukt = false;
    u.Fck = 50;
    u.Oznaka = "Z40";
    u.Gradjevina = "Toranj, Zagreb";
    return u;
}

} // namespace
} // namespace marvok

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const std::string folder = argv[1];
        std::filesystem::create_directories(folder);
        const marvok::TCrtez crtez = marvok::SampleDrawing();
        marvok::WriteDxfInto(folder, "sample", crtez);
        marvok::WriteWmf(folder, "sample", crtez);
        marvok::TUlaz primjer;
        marvok::FillExample(primjer);
        marvok::WriteWall(folder, "primjer", primjer);
        marvok::WriteWall(folder, "zid12", marvok::Zid12());
        marvok::WriteWall(folder, "zid40", marvok::Zid40());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
