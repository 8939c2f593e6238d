// The display list of every drawing: polylines, circles and texts on six layers, in sheet
// millimetres with Y upwards. The screen painter, the metafile writer and the DXF writer read it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marvok {

struct TPt {
    double X = 0;
    double Y = 0;
};
using TPtArr = std::vector<TPt>;

// Element kinds (TPrim::Kind).
inline constexpr std::uint8_t KindPolyline = 1;
inline constexpr std::uint8_t KindCircle = 2;
inline constexpr std::uint8_t KindText = 3;

// Layers (TPrim::Layer); any number above 5 is named like 5 and drawn in black.
inline constexpr std::uint8_t LayerBeton = 0;    // concrete outlines, diagram axes
inline constexpr std::uint8_t LayerArmatura = 1; // bars, hoops, ties, diagram curves
inline constexpr std::uint8_t LayerKote = 2;     // dimensions, levels, markers, legends
inline constexpr std::uint8_t LayerTekst = 3;    // titles, labels, table texts and rules
inline constexpr std::uint8_t LayerOkvir = 4;    // sheet frame, title block
inline constexpr std::uint8_t LayerPomocno = 5;  // storey lines, ticks, table row rules

// Text alignment (TPrim::Align); the insertion point lies on the baseline.
inline constexpr std::int32_t AlignLeft = 0;
inline constexpr std::int32_t AlignCenter = 1;
inline constexpr std::int32_t AlignRight = 2;

// One element. A polyline's vertices are Pts[FirstPt .. FirstPt + NumPts - 1] of its list.
struct TPrim {
    std::uint8_t Kind = 0;
    std::uint8_t Layer = 0;
    std::int32_t FirstPt = 0; // polyline
    std::int32_t NumPts = 0;  // polyline
    double X = 0;             // circle centre / text insertion point [mm]
    double Y = 0;
    double R = 0;        // circle radius [mm]
    double TextH = 0;    // text height [mm]
    bool Filled = false; // polyline, circle: filled with the layer colour
    bool Closed = false; // polyline: the last vertex joins the first
    std::int32_t Align = AlignLeft;
    std::int32_t Angle = 0; // text rotation [degrees, counter-clockwise]
    std::string Text;       // UTF-8 display-list text (see DijeloviTeksta)
};

struct TRgb {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    friend bool operator==(const TRgb&, const TRgb&) = default;
};

// The display list of one sheet. Elements are kept in drawing order; Prims.size() is the
// element count and Pts.size() the vertex count, and appending never moves an index.
class TCrtez {
public:
    // An empty list for a sheet of width x height [mm].
    TCrtez(double width, double height);

    std::int32_t PrimCount() const { return static_cast<std::int32_t>(Prims.size()); }
    std::int32_t PtCount() const { return static_cast<std::int32_t>(Pts.size()); }

    // Appends a cleared element and returns its index; the caller fills the rest.
    std::int32_t NewPrim();
    void AddPolyline(std::uint8_t layer, std::span<const TPt> points, bool filled, bool closed);
    // An open, unfilled polyline of two points.
    void AddLine(std::uint8_t layer, double x1, double y1, double x2, double y2);
    // A closed, unfilled polyline (x1, y1), (x2, y1), (x2, y2), (x1, y2).
    void AddRect(std::uint8_t layer, double x1, double y1, double x2, double y2);
    void AddCircle(std::uint8_t layer, bool filled, double x, double y, double r);
    // Text s of height h [mm] at the baseline point (x, y), align AlignLeft/Center/Right.
    void AddText(std::uint8_t layer, std::string_view s, double x, double y, double h,
                 std::int32_t align, std::int32_t angle);
    // Horizontal dimension on layer KOTE: line, oblique ticks, text s centred above.
    void AddDimH(std::string_view s, double x1, double x2, double y);
    // Vertical dimension on layer KOTE: line, oblique ticks, text s turned by 90 on its left;
    // an empty s gives the line and ticks alone.
    void AddDimV(std::string_view s, double x, double y1, double y2);
    // Every element of `other`, shifted by (dx, dy) [mm].
    void AddCrtez(const TCrtez& other, double dx, double dy);

    double Width = 0;  // [mm]
    double Height = 0; // [mm]
    std::vector<TPrim> Prims;
    TPtArr Pts;
};

TPt Pt(double x, double y);

// The vertices of a polyline element; empty when its range lies outside the vertex pool.
std::span<const TPt> PrimPoints(const TCrtez& crtez, const TPrim& prim);

// Screen and metafile colour of a layer.
TRgb LayerColor(int layer);
// Pen width [mm] of a layer on paper: 0,5 mm for concrete and frame, 0,4 mm for bars, 0,2 mm
// for everything else.
double LayerPen(int layer);

// Display-list texts are UTF-8. An "@" stands for the diameter sign, which every writer draws
// as its own sign. A backslash takes the next character literally: "\@" is an at sign and "\\"
// a backslash. Texts typed by the user (wall label, project, building, designer) enter the list
// through DoslovniTekst, so that an "@" they hold stays an "@" in every output.

// The user's text s escaped so that the list shows it exactly as typed.
std::string DoslovniTekst(std::string_view s);
// The text as shown, cut at each diameter sign: n parts around n - 1 signs, escapes resolved.
std::vector<std::string> DijeloviTeksta(std::string_view text);

// A text's height in the list is its character height (Arial's em), as the metafile and the PDF
// set it; a CAD program sets a TEXT's height as the height of its capitals, this fraction of the
// character height (Arial), so the DXF writer gives that height for the texts to come out alike.
inline constexpr double VisinaVersala = 0.716;

// Width of one character as a fraction of the text height, an estimate of Arial's proportions.
double CharWidth(char32_t ch);
// Width [mm] of the UTF-8 text s, as shown, at height h [mm], counted character by character.
double PlainTextWidth(std::string_view s, double h);
// Width [mm] of the display-list text s at height h [mm]: its parts, and 0,75 h for each
// diameter sign (the width of the "@" that stands for it).
double TextWidth(std::string_view s, double h);

// An axis-parallel box on the sheet [mm], X1 <= X2 and Y1 <= Y2.
struct TOkvir {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};
// The box a text element takes by the TextWidth estimate: from its baseline up by its height and
// along its run as long as its width, placed by its alignment and turned about its insertion
// point by its angle.
TOkvir OkvirTeksta(const TPrim& text);
// The same box for a run `length` [mm] long, as another writer's measure of the text gives it.
TOkvir OkvirTeksta(const TPrim& text, double length);
// True when the two boxes share an area, not only an edge.
bool Preklapaju(const TOkvir& a, const TOkvir& b);

} // namespace marvok
