// Metafile writer: walks the display list and writes MS-WMF records, with caches of the
// selected pen, brush, font, text colour and alignment.
#include "drawing/wmf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/codec.h"
#include "core/numbers.h"

namespace marvok {

namespace {

constexpr std::int32_t WmfWhite = 0xFFFFFF;
constexpr std::int32_t BrushSolid = 0;  // BS_SOLID
constexpr std::int32_t BrushHollow = 1; // BS_HOLLOW
constexpr int MapAnisotropic = 8;       // MM_ANISOTROPIC
constexpr int BkTransparent = 1;        // TRANSPARENT
// TA_BASELINE (24) with TA_LEFT (0), TA_RIGHT (2) or TA_CENTER (6).
constexpr std::int32_t AlignBaseLeft = 24;
constexpr std::int32_t AlignBaseRight = 26;
constexpr std::int32_t AlignBaseCenter = 30;
// Pen width [0.1 mm] of the stroke of the diameter sign.
constexpr std::int32_t DiameterPen = 2;
// LOGFONT fields: FW_NORMAL, and strike-out 0 with EASTEUROPE_CHARSET (238) in the high byte,
// so that the code page 1250 letters come out right.
constexpr int FontWeight = 400;
constexpr int StrikeOutCharSet = 0xEE00;
constexpr char FontFace[] = "Arial";
constexpr std::size_t FontFaceBytes = 32;

int LowWord(std::int32_t v) {
    return v & 0xFFFF;
}
int HighWord(std::int32_t v) {
    return (v >> 16) & 0xFFFF;
}

// Pen width [0.1 mm] of a layer.
std::int32_t LayerPenWidth(int layer) {
    return Mm10(LayerPen(layer));
}

// Appends the bytes two per word, first byte in the low half, an odd last byte padded.
void AppendBytes(std::vector<int>& params, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        int low = static_cast<unsigned char>(bytes[i]);
        int high = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        params.push_back(low | high << 8);
    }
}

// Millimetres -> logical units as Mm10, in 64 bits and within +-1e15 (not a number as 0), so
// that sums and differences of a few of them never overflow.
std::int64_t Units(double mm) {
    constexpr double Limit = 1e15;
    const double u = RoundHalfEven(10 * mm);
    return std::isnan(u) ? 0 : static_cast<std::int64_t>(std::clamp(u, -Limit, Limit));
}

// A 16-bit parameter: the value, formed in 64 bits, clamped to the signed range of a word.
int Word16(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT16_MIN, INT16_MAX));
}

// Metafile X and Y [logical units] of a sheet point; Y grows downwards from the top.
int WmfX(double x) {
    return Word16(Units(x));
}
int WmfY(const TCrtez& crtez, double y) {
    return Word16(Units(crtez.Height - y));
}

void SetElementBrush(TWmfW& wmf, const TPrim& prim, std::int32_t color) {
    if (prim.Filled)
        wmf.SetBrush(color, BrushSolid);
    else
        wmf.SetBrush(WmfWhite, BrushHollow);
}

// ELLIPSE takes bottom, right, top, left of the circle of radius r around (cx, cy).
void PutEllipse(TWmfW& wmf, std::int64_t cx, std::int64_t cy, std::int64_t r) {
    wmf.PutRecord(WmfEllipse, {Word16(cy + r), Word16(cx + r), Word16(cy - r), Word16(cx - r)});
}

// Metafile radius of a circle [mm]: at least one logical unit.
std::int64_t WmfRadius(double r) {
    return std::max<std::int64_t>(Units(r), 1);
}

void PutPolyline(TWmfW& wmf, const TCrtez& crtez, const TPrim& prim, std::int32_t color) {
    const std::span<const TPt> points = PrimPoints(crtez, prim);
    if (points.empty()) return;
    wmf.SetPen(color, LayerPenWidth(prim.Layer));
    SetElementBrush(wmf, prim, color);
    // A POLYGON closes itself, so the first point is not repeated.
    std::vector<int> params = {static_cast<int>(points.size())};
    for (const TPt& p : points) {
        params.push_back(WmfX(p.X));
        params.push_back(WmfY(crtez, p.Y));
    }
    wmf.PutRecord(prim.Closed ? WmfPolygon : WmfPolyline, params);
}

void PutCircle(TWmfW& wmf, const TCrtez& crtez, const TPrim& prim, std::int32_t color) {
    wmf.SetPen(color, LayerPenWidth(prim.Layer));
    SetElementBrush(wmf, prim, color);
    PutEllipse(wmf, Units(prim.X), Units(crtez.Height - prim.Y), WmfRadius(prim.R));
}

// Part of a text at offset e [mm] along its baseline, which runs upwards at 90 degrees.
void PutTextAt(TWmfW& wmf, const TCrtez& crtez, const TPrim& prim, double e, std::string_view s) {
    if (prim.Angle == 90)
        wmf.TextOut(WmfX(prim.X), WmfY(crtez, prim.Y + e), s);
    else
        wmf.TextOut(WmfX(prim.X + e), WmfY(crtez, prim.Y), s);
}

// The diameter sign at offset e [mm] along the baseline of a text of height h: a circle with a
// stroke (no font of the player is sure to hold the letter).
void PutDiameterSign(TWmfW& wmf, const TCrtez& crtez, const TPrim& prim, double e,
                     std::int32_t color) {
    const double h = prim.TextH;
    wmf.SetPen(color, DiameterPen);
    wmf.SetBrush(WmfWhite, BrushHollow);
    const double r = 0.36 * h;
    const bool up = prim.Angle == 90;
    const std::int64_t cx = Units(up ? prim.X - r : prim.X + e + 0.375 * h);
    const std::int64_t cy = Units(crtez.Height - (up ? prim.Y + e + 0.375 * h : prim.Y + r));
    const std::int64_t rr = WmfRadius(r);
    PutEllipse(wmf, cx, cy, rr);
    wmf.PutRecord(WmfPolyline,
                  {2, Word16(cx - rr), Word16(cy + rr), Word16(cx + rr), Word16(cy - rr)});
}

// A text with diameter signs: its parts left-aligned one after the other, each sign drawn
// between two parts, the whole placed by its width estimate.
void PutTextWithDiameters(TWmfW& wmf, const TCrtez& crtez, const TPrim& prim,
                          const std::vector<std::string>& parts, std::int32_t color) {
    const double h = prim.TextH;
    const double wt = TextWidth(prim.Text, h);
    double e = prim.Align == AlignCenter ? -wt / 2 : prim.Align == AlignRight ? -wt : 0;
    wmf.SetTextAlign(AlignBaseLeft);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            PutDiameterSign(wmf, crtez, prim, e, color);
            e += CharWidth(U'@') * h;
        }
        PutTextAt(wmf, crtez, prim, e, parts[i]);
        e += PlainTextWidth(parts[i], h);
    }
}

void PutText(TWmfW& wmf, const TCrtez& crtez, const TPrim& prim, std::int32_t color) {
    wmf.SetFont(Word16(Units(prim.TextH)), prim.Angle);
    wmf.SetTextColor(color);
    const std::vector<std::string> parts = DijeloviTeksta(prim.Text);
    if (parts.size() > 1) {
        PutTextWithDiameters(wmf, crtez, prim, parts, color);
        return;
    }
    wmf.SetTextAlign(prim.Align == AlignCenter  ? AlignBaseCenter
                     : prim.Align == AlignRight ? AlignBaseRight
                                                : AlignBaseLeft);
    PutTextAt(wmf, crtez, prim, 0, parts[0]);
}

} // namespace

int Mm10(double v) {
    return RoundToInt(10 * v);
}

std::int32_t ColorRef(TRgb color) {
    return color.R | color.G << 8 | color.B << 16;
}

TWmfW::TWmfW() : Buf(static_cast<std::size_t>(WmfHeaderWords), 0) {
    Buf.reserve(4096);
}

void TWmfW::PutWord(std::uint16_t w) {
    Buf.push_back(w);
}

void TWmfW::PutRecord(std::uint16_t function, std::span<const int> params) {
    const auto size = static_cast<std::int32_t>(params.size() + 3);
    PutWord(static_cast<std::uint16_t>(LowWord(size)));
    PutWord(static_cast<std::uint16_t>(HighWord(size)));
    PutWord(function);
    for (int p : params) PutWord(static_cast<std::uint16_t>(LowWord(p)));
    MaxRec = std::max(MaxRec, size);
}

void TWmfW::PutRecord(std::uint16_t function, std::initializer_list<int> params) {
    PutRecord(function, std::span<const int>(params.begin(), params.size()));
}

int TWmfW::AllocSlot() {
    for (int i = 0; i < WmfObjectSlots; ++i) {
        if (!SlotUsed[static_cast<std::size_t>(i)]) {
            SlotUsed[static_cast<std::size_t>(i)] = true;
            return i;
        }
    }
    return 0; // never reached: one pen, one brush and one font live besides the new object
}

void TWmfW::SelectNew(int& slot) {
    const int created = AllocSlot();
    PutRecord(WmfSelectObject, {created});
    if (slot >= 0) {
        PutRecord(WmfDeleteObject, {slot});
        SlotUsed[static_cast<std::size_t>(slot)] = false;
    }
    slot = created;
}

void TWmfW::SetPen(std::int32_t color, std::int32_t width) {
    if (color == PenColor && width == PenWidth) return;
    PenColor = color;
    PenWidth = width;
    // LOGPEN: PS_SOLID, width as a point (x = width, y unused), colour.
    PutRecord(WmfCreatePenIndirect, {0, width, 0, LowWord(color), HighWord(color)});
    SelectNew(PenSlot);
}

void TWmfW::SetBrush(std::int32_t color, std::int32_t style) {
    if (color == BrushColor && style == BrushStyle) return;
    BrushColor = color;
    BrushStyle = style;
    // LOGBRUSH: style, colour, hatch.
    PutRecord(WmfCreateBrushIndirect, {style, LowWord(color), HighWord(color), 0});
    SelectNew(BrushSlot);
}

void TWmfW::SetFont(std::int32_t height, std::int32_t angle) {
    if (height == FontHeight && angle == FontAngle) return;
    FontHeight = height;
    FontAngle = angle;
    // LOGFONT: a negative height asks for the character height; escapement and orientation
    // in tenths of a degree; italic/underline, strike-out/charset, precisions, quality/pitch.
    const int size = Word16(-static_cast<std::int64_t>(height));
    const int tenths = Word16(static_cast<std::int64_t>(angle % 360) * 10);
    std::vector<int> params = {size, 0, tenths, tenths, FontWeight, 0, StrikeOutCharSet, 0, 0};
    AppendBytes(params, std::string_view(FontFace, sizeof FontFace - 1));
    params.resize(params.size() + (FontFaceBytes - (sizeof FontFace - 1)) / 2, 0);
    PutRecord(WmfCreateFontIndirect, params);
    SelectNew(FontSlot);
}

void TWmfW::SetTextColor(std::int32_t color) {
    if (color == TextColor) return;
    TextColor = color;
    PutRecord(WmfSetTextColor, {LowWord(color), HighWord(color)});
}

void TWmfW::SetTextAlign(std::int32_t flags) {
    if (flags == TextAlign) return;
    TextAlign = flags;
    PutRecord(WmfSetTextAlign, {flags});
}

void TWmfW::TextOut(int x, int y, std::string_view s) {
    std::string bytes = Utf8ToCp1250(s);
    if (bytes.empty()) return;
    // The string length is a 16-bit field.
    if (bytes.size() > static_cast<std::size_t>(INT16_MAX)) bytes.resize(INT16_MAX);
    std::vector<int> params = {static_cast<int>(bytes.size())};
    AppendBytes(params, bytes);
    params.push_back(y);
    params.push_back(x);
    PutRecord(WmfTextOut, params);
}

TWordArr ToWmf(const TCrtez& crtez) {
    TWmfW wmf;
    wmf.PutRecord(WmfSetMapMode, {MapAnisotropic});
    wmf.PutRecord(WmfSetWindowOrg, {0, 0});
    wmf.PutRecord(WmfSetWindowExt, {Word16(Units(crtez.Height)), Word16(Units(crtez.Width))});
    wmf.PutRecord(WmfSetBkMode, {BkTransparent});
    wmf.SetBrush(WmfWhite, BrushHollow);
    for (const TPrim& prim : crtez.Prims) {
        const std::int32_t color = ColorRef(LayerColor(prim.Layer));
        if (prim.Kind == KindPolyline)
            PutPolyline(wmf, crtez, prim, color);
        else if (prim.Kind == KindCircle)
            PutCircle(wmf, crtez, prim, color);
        else if (prim.Kind == KindText)
            PutText(wmf, crtez, prim, color);
    }
    wmf.PutRecord(WmfEof, std::span<const int>());
    // MS-WMF 2.3.2.2 META_HEADER.
    const std::int32_t count = wmf.Count();
    const std::array<int, WmfHeaderWords> header = {
        1,                    // memory metafile
        WmfHeaderWords,       // header size [words]
        0x0300,               // version
        LowWord(count),       // file size [words]
        HighWord(count),      //
        WmfObjectSlots,       // number of objects
        LowWord(wmf.MaxRec),  // largest record [words]
        HighWord(wmf.MaxRec), //
        0,                    // number of members, unused
    };
    for (std::size_t i = 0; i < header.size(); ++i)
        wmf.Buf[i] = static_cast<std::uint16_t>(header[i]);
    return std::move(wmf.Buf);
}

std::string WmfBytes(const TWordArr& words) {
    std::string bytes;
    bytes.reserve(2 * words.size());
    for (std::uint16_t w : words) {
        bytes += static_cast<char>(w & 0xFF);
        bytes += static_cast<char>(w >> 8);
    }
    return bytes;
}

} // namespace marvok
