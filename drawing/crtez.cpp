// The display list: appending elements, layer colours and the text-width estimate.
#include "drawing/crtez.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/codec.h"
#include "core/numbers.h"

namespace marvok {

namespace {

// Half length of a dimension tick along each axis [mm] and the dimension text height [mm].
constexpr double TickHalf = 0.8;
constexpr double DimTextH = 2.2;

// Appends an element of the given kind and layer; the reference lasts until the next append.
TPrim& NewElement(TCrtez& crtez, std::uint8_t kind, std::uint8_t layer) {
    // The element is reached by index after the append, since growing Prims may move its storage;
    // fields that the caller leaves alone keep their TPrim defaults.
    TPrim& prim = crtez.Prims[static_cast<std::size_t>(crtez.NewPrim())];
    prim.Kind = kind;
    prim.Layer = layer;
    return prim;
}

} // namespace

TCrtez::TCrtez(double width, double height) : Width(width), Height(height) {}

std::int32_t TCrtez::NewPrim() {
    Prims.emplace_back();
    return PrimCount() - 1;
}

void TCrtez::AddPolyline(std::uint8_t layer, std::span<const TPt> points, bool filled,
                         bool closed) {
    TPrim& prim = NewElement(*this, KindPolyline, layer);
    // Read before the vertices are appended, so it is the index of the first one: with 10 vertices
    // in the pool, a new polyline starts at 10. The points must not be a view of this list's own
    // Pts, which the insertion may reallocate.
    prim.FirstPt = PtCount();
    prim.NumPts = static_cast<std::int32_t>(points.size());
    prim.Filled = filled;
    prim.Closed = closed;
    Pts.insert(Pts.end(), points.begin(), points.end());
}

void TCrtez::AddLine(std::uint8_t layer, double x1, double y1, double x2, double y2) {
    const std::array points = {Pt(x1, y1), Pt(x2, y2)};
    AddPolyline(layer, points, false, false);
}

void TCrtez::AddRect(std::uint8_t layer, double x1, double y1, double x2, double y2) {
    const std::array points = {Pt(x1, y1), Pt(x2, y1), Pt(x2, y2), Pt(x1, y2)};
    // Closed supplies the fourth side, so the first corner is not repeated as a fifth vertex.
    AddPolyline(layer, points, false, true);
}

void TCrtez::AddCircle(std::uint8_t layer, bool filled, double x, double y, double r) {
    TPrim& prim = NewElement(*this, KindCircle, layer);
    prim.Filled = filled;
    prim.X = x;
    prim.Y = y;
    prim.R = r;
}

void TCrtez::AddText(std::uint8_t layer, std::string_view s, double x, double y, double h,
                     std::int32_t align, std::int32_t angle) {
    TPrim& prim = NewElement(*this, KindText, layer);
    prim.Text = s;
    prim.X = x;
    prim.Y = y;
    prim.TextH = h;
    prim.Align = align;
    prim.Angle = angle;
}

void TCrtez::AddDimH(std::string_view s, double x1, double x2, double y) {
    AddLine(LayerKote, x1, y, x2, y);
    // Each tick rises at 45° through an end of the line: for x = 66 it runs from (65.2, y - 0.8)
    // to (66.8, y + 0.8).
    for (double x : {x1, x2})
        AddLine(LayerKote, x - TickHalf, y - TickHalf, x + TickHalf, y + TickHalf);
    AddText(LayerKote, s, (x1 + x2) / 2, y + TickHalf, DimTextH, AlignCenter, 0);
}

void TCrtez::AddDimV(std::string_view s, double x, double y1, double y2) {
    AddLine(LayerKote, x, y1, x, y2);
    for (double y : {y1, y2})
        AddLine(LayerKote, x - TickHalf, y - TickHalf, x + TickHalf, y + TickHalf);
    // Turned by 90°, the text's up direction points to the left, so a baseline at x - 0.8 makes it
    // occupy x - 3.0 to x - 0.8, clear of the line.
    if (!s.empty()) AddText(LayerKote, s, x - TickHalf, (y1 + y2) / 2, DimTextH, AlignCenter, 90);
}

void TCrtez::AddCrtez(const TCrtez& other, double dx, double dy) {
    // `other` must be a different list: the loop appends to Prims, which would invalidate its own
    // iteration.
    for (const TPrim& prim : other.Prims) {
        TPrim moved = prim;
        moved.X += dx;
        moved.Y += dy;
        if (prim.Kind == KindPolyline) {
            // The index is rebased to this list's pool before the copied vertices go in; the old
            // one counts in the pool of `other`.
            moved.FirstPt = PtCount();
            const std::span<const TPt> points = PrimPoints(other, prim);
            // Taken from the span, not from prim, so a polyline whose range is invalid in `other`
            // arrives empty and does not claim vertices added later.
            moved.NumPts = static_cast<std::int32_t>(points.size());
            for (const TPt& p : points) Pts.push_back(Pt(p.X + dx, p.Y + dy));
        }
        Prims.push_back(moved);
    }
}

TPt Pt(double x, double y) {
    return TPt{x, y};
}

std::span<const TPt> PrimPoints(const TCrtez& crtez, const TPrim& prim) {
    // The subtraction avoids the overflow that FirstPt + NumPts could give, and is reached only
    // once NumPts is known not to be negative. With 10 vertices and NumPts 4, the last valid
    // FirstPt is 6.
    if (prim.FirstPt < 0 || prim.NumPts < 0 || prim.FirstPt > crtez.PtCount() - prim.NumPts)
        return {};
    // A view, not a copy: it lasts only until Pts grows.
    return std::span<const TPt>(crtez.Pts).subspan(static_cast<std::size_t>(prim.FirstPt),
                                                   static_cast<std::size_t>(prim.NumPts));
}

double LayerPen(int layer) {
    if (layer == LayerBeton || layer == LayerOkvir) return 0.5;
    if (layer == LayerArmatura) return 0.4;
    return 0.2;
}

TRgb LayerColor(int layer) {
    switch (layer) {
    case LayerArmatura:
        return {200, 0, 0};
    case LayerKote:
        return {0, 64, 128};
    case LayerPomocno:
        return {128, 128, 128};
    default: // BETON, TEKST, OKVIR and every unnamed layer
        return {0, 0, 0};
    }
}

double CharWidth(char32_t ch) {
    auto isOneOf = [ch](std::u32string_view set) { return set.find(ch) != set.npos; };
    // The narrow sets are tested before the ranges, so that "I" gets 0.278 and not the 0.68 of the
    // capitals.
    if (isOneOf(U" !,./:;Iijl|")) return 0.278;
    if (isOneOf(U"()-frt")) return 0.333;
    if (isOneOf(U"MWmw")) return 0.85;
    if (ch == U'@') return 0.75;
    if (ch >= U'0' && ch <= U'9') return 0.556;
    if (ch >= U'A' && ch <= U'Z') return 0.68; // I, M and W are taken above
    return 0.53; // other letters and signs, code points from 125 up, Croatian letters
}

std::string DoslovniTekst(std::string_view s) {
    std::string out;
    // Going byte by byte is enough for UTF-8: the bytes of a multi-byte character are all above
    // the ASCII range and cannot match either sign.
    for (char c : s) {
        if (c == '@' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::vector<std::string> DijeloviTeksta(std::string_view text) {
    // Starting with one part means that even an empty text yields one, so parts.size() - 1 in
    // TextWidth cannot wrap around. "4@12" gives "4" and "12"; "@8" gives an empty part and "8".
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as a character by the last
        // branch.
        if (text[i] == '\\' && i + 1 < text.size())
            parts.back() += text[++i];
        else if (text[i] == '@')
            parts.emplace_back();
        else
            parts.back() += text[i];
    }
    return parts;
}

double PlainTextWidth(std::string_view s, double h) {
    double width = 0;
    for (char32_t ch : DecodeUtf8(s)) width += CharWidth(ch) * h;
    return width;
}

double TextWidth(std::string_view s, double h) {
    const std::vector<std::string> parts = DijeloviTeksta(s);
    // For "4@12" at h = 2 the sign takes 1.5 mm and the three digits 3.336 mm, 4.836 mm in all.
    double width = CharWidth(U'@') * h * static_cast<double>(parts.size() - 1);
    for (const std::string& part : parts) width += PlainTextWidth(part, h);
    return width;
}

TOkvir OkvirTeksta(const TPrim& text) {
    return OkvirTeksta(text, TextWidth(text.Text, text.TextH));
}

TOkvir OkvirTeksta(const TPrim& text, double w) {
    const double shift = text.Align == AlignCenter ? w / 2 : text.Align == AlignRight ? w : 0;
    // The corners along the run (u) and up from the baseline (v), turned by the angle.
    const double angle = text.Angle * Pi / 180;
    const double cs = std::cos(angle), sn = std::sin(angle);
    // Starts inside out, so the first corner replaces all four limits.
    TOkvir box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (double u : {-shift, w - shift})
        for (double v : {0.0, text.TextH}) {
            const double x = text.X + u * cs - v * sn;
            const double y = text.Y + u * sn + v * cs;
            box = {std::min(box.X1, x), std::min(box.Y1, y), std::max(box.X2, x),
                   std::max(box.Y2, y)};
        }
    return box;
}

bool Preklapaju(const TOkvir& a, const TOkvir& b) {
    // The strict comparisons also make an inside-out infinite box overlap nothing, which
    // DijagramSila uses as its "no text written yet".
    return a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2;
}

} // namespace marvok
