// DXF writer: header, line-type, layer and style tables, then one entity per element.
#include "drawing/dxf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "core/codec.h"
#include "core/file_io.h"
#include "core/numbers.h"

namespace marvok {

namespace {

struct TDxfLayer {
    const char* Name;
    const char* Color; // AutoCAD colour number
};

// Display-list layers 0..5: black/white 7, red 1, blue 5, grey 8.
constexpr std::array<TDxfLayer, 6> Layers = {{{"BETON", "7"},
                                              {"ARMATURA", "1"},
                                              {"KOTE", "5"},
                                              {"TEKST", "7"},
                                              {"OKVIR", "7"},
                                              {"POMOCNO", "8"}}};

const TDxfLayer& LayerOf(int layer) {
    return Layers[static_cast<std::size_t>(layer >= 0 && layer < 5 ? layer : 5)];
}

// The largest coordinate written [mm]: a CAD program reads any finite number, but not "nan" or
// "inf" nor a number of hundreds of digits.
constexpr double LargestReal = 1e9;

// A real value clamped to +-LargestReal after the arithmetic that made it; not a number as 0.
std::string Real(double v, int decimals) {
    return FormatPoint(std::isnan(v) ? 0 : std::clamp(v, -LargestReal, LargestReal), decimals);
}

// Coordinates and radii with 3 decimals, text heights and extents with 2.
std::string Coord(double v) {
    return Real(v, 3);
}
std::string Size(double v) {
    return Real(v, 2);
}

void PutPoint(std::string& out, int code, double x, double y) {
    DxfPair(out, code, Coord(x));
    DxfPair(out, code + 10, Coord(y));
    DxfPair(out, code + 20, "0.0");
}

void PutHeader(std::string& out, const TCrtez& crtez) {
    DxfPair(out, 0, "SECTION");
    DxfPair(out, 2, "HEADER");
    DxfPair(out, 9, "$ACADVER");
    DxfPair(out, 1, "AC1009");
    DxfPair(out, 9, "$DWGCODEPAGE");
    DxfPair(out, 3, "ANSI_1250");
    DxfPair(out, 9, "$INSUNITS");
    DxfPair(out, 70, "4"); // millimetres
    DxfPair(out, 9, "$EXTMIN");
    DxfPair(out, 10, "0.0");
    DxfPair(out, 20, "0.0");
    DxfPair(out, 9, "$EXTMAX");
    DxfPair(out, 10, Size(crtez.Width));
    DxfPair(out, 20, Size(crtez.Height));
    DxfPair(out, 0, "ENDSEC");
}

void PutTables(std::string& out) {
    DxfPair(out, 0, "SECTION");
    DxfPair(out, 2, "TABLES");
    DxfPair(out, 0, "TABLE");
    DxfPair(out, 2, "LTYPE");
    DxfPair(out, 70, "1");
    DxfPair(out, 0, "LTYPE");
    DxfPair(out, 2, "CONTINUOUS");
    DxfPair(out, 70, "0");
    DxfPair(out, 3, "Solid line");
    DxfPair(out, 72, "65"); // alignment code 'A'
    DxfPair(out, 73, "0");
    DxfPair(out, 40, "0.0");
    DxfPair(out, 0, "ENDTAB");
    DxfPair(out, 0, "TABLE");
    DxfPair(out, 2, "LAYER");
    DxfPair(out, 70, std::to_string(Layers.size()));
    for (const TDxfLayer& layer : Layers) {
        DxfPair(out, 0, "LAYER");
        DxfPair(out, 2, layer.Name);
        DxfPair(out, 70, "0");
        DxfPair(out, 62, layer.Color);
        DxfPair(out, 6, "CONTINUOUS");
    }
    DxfPair(out, 0, "ENDTAB");
    DxfPair(out, 0, "TABLE");
    DxfPair(out, 2, "STYLE");
    DxfPair(out, 70, "1");
    DxfPair(out, 0, "STYLE");
    DxfPair(out, 2, "STANDARD");
    DxfPair(out, 70, "0");
    DxfPair(out, 40, "0.0"); // no fixed height
    DxfPair(out, 41, "1.0");
    DxfPair(out, 50, "0.0");
    DxfPair(out, 71, "0");
    DxfPair(out, 42, "2.5");
    DxfPair(out, 3, "arial.ttf");
    DxfPair(out, 4, "");
    DxfPair(out, 0, "ENDTAB");
    DxfPair(out, 0, "ENDSEC");
}

void PutPolyline(std::string& out, const TCrtez& crtez, const TPrim& prim,
                 const std::string& layer) {
    const std::span<const TPt> points = PrimPoints(crtez, prim);
    if (points.empty()) return;
    if (points.size() == 2 && !prim.Closed) {
        DxfPair(out, 0, "LINE");
        DxfPair(out, 8, layer);
        PutPoint(out, 10, points[0].X, points[0].Y);
        PutPoint(out, 11, points[1].X, points[1].Y);
        return;
    }
    DxfPair(out, 0, "POLYLINE");
    DxfPair(out, 8, layer);
    DxfPair(out, 66, "1"); // vertices follow
    DxfPair(out, 70, prim.Closed ? "1" : "0");
    DxfPair(out, 10, "0.0"); // the dummy point of a polyline header
    DxfPair(out, 20, "0.0");
    DxfPair(out, 30, "0.0");
    // A closed polyline joins its last vertex to the first by its flag, without a repeat.
    for (const TPt& p : points) {
        DxfPair(out, 0, "VERTEX");
        DxfPair(out, 8, layer);
        PutPoint(out, 10, p.X, p.Y);
    }
    DxfPair(out, 0, "SEQEND");
    DxfPair(out, 8, layer);
}

void PutCircle(std::string& out, const TPrim& prim, const std::string& layer) {
    DxfPair(out, 0, "CIRCLE");
    DxfPair(out, 8, layer);
    PutPoint(out, 10, prim.X, prim.Y);
    DxfPair(out, 40, Coord(prim.R));
}

void PutText(std::string& out, const TPrim& prim, const std::string& layer) {
    DxfPair(out, 0, "TEXT");
    DxfPair(out, 8, layer);
    PutPoint(out, 10, prim.X, prim.Y);
    DxfPair(out, 40, Size(prim.TextH * VisinaVersala)); // the capitals' height
    DxfPair(out, 1, DxfText(prim.Text));
    if (prim.Angle != 0) DxfPair(out, 50, std::to_string(prim.Angle));
    DxfPair(out, 7, "STANDARD");
    // A justified text is placed by its alignment point; here it is the insertion point.
    if (prim.Align > 0) {
        DxfPair(out, 72, std::to_string(prim.Align));
        PutPoint(out, 11, prim.X, prim.Y);
    }
}

} // namespace

void DxfPair(std::string& out, int code, std::string_view value) {
    out += std::to_string(code);
    out += "\r\n";
    out += value;
    out += "\r\n";
}

std::string DxfLayer(int layer) {
    return LayerOf(layer).Name;
}

std::string DxfText(std::string_view text) {
    std::string out;
    const std::vector<std::string> parts = DijeloviTeksta(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += "%%c";
        for (char c : parts[i])
            // A group value is one line: a line break would end the pair early.
            out += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    }
    return out;
}

std::string DxfBytes(const TCrtez& crtez) {
    std::string out;
    PutHeader(out, crtez);
    PutTables(out);
    DxfPair(out, 0, "SECTION");
    DxfPair(out, 2, "ENTITIES");
    for (const TPrim& prim : crtez.Prims) {
        const std::string layer = DxfLayer(prim.Layer);
        if (prim.Kind == KindPolyline)
            PutPolyline(out, crtez, prim, layer);
        else if (prim.Kind == KindCircle)
            PutCircle(out, prim, layer);
        else if (prim.Kind == KindText)
            PutText(out, prim, layer);
    }
    DxfPair(out, 0, "ENDSEC");
    DxfPair(out, 0, "EOF");
    return Utf8ToCp1250(out);
}

void WriteDxf(const TCrtez& crtez, const std::string& path) {
    WriteFileAtomically(path, DxfBytes(crtez));
}

} // namespace marvok
