// Text on a cairo context through Pango, set the same way for measuring and for drawing: one
// font family with the Croatian letters, the Greek letters and the diameter sign, and metrics
// without hinting so that a text measures the same at every scale.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>

namespace marvok {

// The font family of the PDF (fonts-dejavu-core).
inline constexpr const char* PdfFontFamily = "DejaVu Sans";

struct TGObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
using TLayoutPtr = std::unique_ptr<PangoLayout, TGObjectUnref>;

// A layout for drawing on `cr` in its current user units, with the font `size` [user units]
// (the em size), bold or regular, holding the Pango markup `markup` (plain text when
// `isMarkup` is false).
TLayoutPtr NewLayout(cairo_t* cr, double size, bool bold, const std::string& text,
                     bool isMarkup = true);

// Width and height of a layout's logical extents and the distance from its top to the first
// baseline [user units].
double LayoutWidth(PangoLayout* layout);
double LayoutHeight(PangoLayout* layout);
double LayoutBaseline(PangoLayout* layout);

// The text of Pango markup without its tags, UTF-8 (for the PDF outline).
std::string MarkupText(const std::string& pangoMarkup);

} // namespace marvok
