// The screen preview: every element with a 1-pixel pen in its layer colour, Y flipped, the sheet
// scaled to fit and centred; points round to the nearest pixel with halves to even.
#include "drawing/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/numbers.h"

namespace marvok {

namespace {

constexpr TRgb White = {255, 255, 255};
// The smallest character height that stays readable [pixels].
constexpr int MinCharHeight = 6;

// Sheet millimetres -> client pixels.
struct TMapping {
    double S = 0;  // pixels per millimetre
    double Ox = 0; // offsets that centre the sheet [pixels]
    double Oy = 0;
    double Height = 0; // sheet height [mm]

    int Px(double x) const { return RoundToInt(Ox + S * x); }
    int Py(double y) const { return RoundToInt(Oy + S * (Height - y)); }
};

// The text as shown, with the letter Ø for every diameter sign.
std::string WithDiameterSign(const std::string& text) {
    const std::vector<std::string> parts = DijeloviTeksta(text);
    std::string out = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) out += "\u00D8" + parts[i];
    return out;
}

void PaintPolyline(TPlatno& canvas, const TMapping& map, const TCrtez& crtez, const TPrim& prim) {
    std::vector<TPiksel> pixels;
    for (const TPt& p : PrimPoints(crtez, prim)) pixels.push_back({map.Px(p.X), map.Py(p.Y)});
    if (pixels.empty()) return;
    if (prim.Closed) pixels.push_back(pixels.front());
    canvas.Polyline(pixels);
}

void PaintCircle(TPlatno& canvas, const TMapping& map, const TPrim& prim, TRgb color) {
    if (prim.Filled)
        canvas.SetSolidBrush(color);
    else
        canvas.SetClearBrush();
    // The canvas excludes the right and bottom edges, hence the extra pixel.
    canvas.Ellipse(map.Px(prim.X - prim.R), map.Py(prim.Y + prim.R), map.Px(prim.X + prim.R) + 1,
                   map.Py(prim.Y - prim.R) + 1);
}

void PaintText(TPlatno& canvas, const TMapping& map, const TPrim& prim, TRgb color) {
    const std::string text = WithDiameterSign(prim.Text);
    const int charHeight = std::max(RoundToInt(prim.TextH * map.S * 1.25), MinCharHeight);
    canvas.SetClearBrush();
    canvas.SetFont(color, charHeight);
    const int tw = canvas.TextWidth(text);
    const int shift = prim.Align == AlignCenter ? tw / 2 : prim.Align == AlignRight ? tw : 0;
    const int px = map.Px(prim.X);
    const int py = map.Py(prim.Y);
    if (prim.Angle == 0) {
        canvas.TextOut(px - shift, py - charHeight, text);
        return;
    }
    // The cell's corner moves back along the turned baseline by the shift and up by the
    // character height; on screen y grows downwards, so counter-clockwise turns take -sin.
    const double angle = prim.Angle * std::numbers::pi / 180;
    const double baseX = std::cos(angle), baseY = -std::sin(angle);
    const double upX = -std::sin(angle), upY = -std::cos(angle);
    canvas.TextOutRotated(RoundToInt(px - shift * baseX + charHeight * upX),
                          RoundToInt(py - shift * baseY + charHeight * upY), prim.Angle, text);
}

} // namespace

void PaintCrtez(TPlatno& canvas, int w, int h, const TCrtez* crtez) {
    canvas.SetPen(White, 1);
    canvas.SetSolidBrush(White);
    canvas.FillRect(0, 0, w, h);
    if (!crtez) return;
    const double s = Min(w / crtez->Width, h / crtez->Height);
    // A sheet without size or a client area without pixels has nothing to show.
    if (!std::isfinite(s) || s <= 0) return;
    const TMapping map = {s, (w - crtez->Width * s) / 2, (h - crtez->Height * s) / 2,
                          crtez->Height};
    for (const TPrim& prim : crtez->Prims) {
        const TRgb color = LayerColor(prim.Layer);
        canvas.SetPen(color, 1);
        if (prim.Kind == KindPolyline)
            PaintPolyline(canvas, map, *crtez, prim);
        else if (prim.Kind == KindCircle)
            PaintCircle(canvas, map, prim, color);
        else if (prim.Kind == KindText)
            PaintText(canvas, map, prim, color);
    }
}

} // namespace marvok
