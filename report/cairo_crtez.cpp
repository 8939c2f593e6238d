// The display list as cairo paths and Pango texts.
#include "report/cairo_crtez.h"

#include <algorithm>

#include "core/codec.h"
#include "core/numbers.h"
#include "report/cairo_text.h"

namespace marvok {
namespace {

// The smallest circle radius a writer draws [mm], one metafile unit.
constexpr double LeastRadius = 0.1;

void SetColor(cairo_t* cr, TRgb c) {
    cairo_set_source_rgb(cr, c.R / 255.0, c.G / 255.0, c.B / 255.0);
}

// Strokes the current path with the layer's pen, filling it first when `filled`.
void FinishShape(cairo_t* cr, const TPrim& prim) {
    SetColor(cr, LayerColor(prim.Layer));
    cairo_set_line_width(cr, LayerPen(prim.Layer));
    if (prim.Filled) cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void PaintPolyline(cairo_t* cr, const TCrtez& crtez, const TPrim& prim) {
    const auto points = PrimPoints(crtez, prim);
    if (points.empty()) return;
    cairo_move_to(cr, points[0].X, crtez.Height - points[0].Y);
    for (const TPt& p : points.subspan(1)) cairo_line_to(cr, p.X, crtez.Height - p.Y);
    if (prim.Closed) cairo_close_path(cr);
    FinishShape(cr, prim);
}

void PaintCircle(cairo_t* cr, const TCrtez& crtez, const TPrim& prim) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, prim.X, crtez.Height - prim.Y, Max(prim.R, LeastRadius), 0, 2 * Pi);
    FinishShape(cr, prim);
}

// A text on its baseline at the insertion point, turned counter-clockwise by Angle. The
// drawings place texts by an estimate of Arial's widths (TextWidth); a text that comes out
// wider in the PDF's font is narrowed to that width, so that it keeps to the room planned for
// it.
void PaintText(cairo_t* cr, const TCrtez& crtez, const TPrim& prim) {
    if (prim.Text.empty() || !(prim.TextH > 0)) return;
    TLayoutPtr layout = NewLayout(cr, prim.TextH, false, DrawingText(prim.Text), false);
    const double natural = LayoutWidth(layout.get());
    const double planned = TextWidth(prim.Text, prim.TextH);
    const double narrowing = natural > planned && natural > 0 ? planned / natural : 1;
    const double width = natural * narrowing;
    const double shift = prim.Align == AlignCenter  ? width / 2
                         : prim.Align == AlignRight ? width
                                                    : 0;
    cairo_save(cr);
    cairo_translate(cr, prim.X, crtez.Height - prim.Y);
    cairo_rotate(cr, -prim.Angle * Pi / 180); // Y runs down here: counter-clockwise is negative
    cairo_translate(cr, -shift, 0);
    cairo_scale(cr, narrowing, 1);
    cairo_move_to(cr, 0, -LayoutBaseline(layout.get()));
    SetColor(cr, LayerColor(prim.Layer));
    // The layout stays as measured: updated to the narrowed matrix, Pango would lay the glyphs
    // out anew at their natural width.
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
}

} // namespace

std::string DrawingText(const std::string& text) {
    std::string shown;
    const std::vector<std::string> parts = DijeloviTeksta(text);
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) shown += "\u00D8"; // Ø
        for (char c : parts[k]) {
            const auto b = static_cast<unsigned char>(c);
            shown += b < 0x20 || b == 0x7F ? ' ' : c; // Pango draws no control character
        }
    }
    return EncodeUtf8(DecodeUtf8(shown));
}

void PaintCrtezCairo(cairo_t* cr, const TCrtez& crtez) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, crtez.Width, crtez.Height);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const TPrim& prim : crtez.Prims) {
        switch (prim.Kind) {
        case KindPolyline:
            PaintPolyline(cr, crtez, prim);
            break;
        case KindCircle:
            PaintCircle(cr, crtez, prim);
            break;
        case KindText:
            PaintText(cr, crtez, prim);
            break;
        default:
            break;
        }
    }
    cairo_restore(cr);
}

} // namespace marvok
