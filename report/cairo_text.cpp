// Pango layouts on cairo contexts.
#include "report/cairo_text.h"

namespace marvok {

// Prepares text for cairo with one font set-up, so that a text is drawn at the size it was
// measured. NewLayout returns a layout the caller owns; the Layout functions read it back,
// dividing Pango's integer units by PANGO_SCALE to give user units. MarkupText needs no cairo
// context and parses markup for its text alone.
TLayoutPtr NewLayout(cairo_t* cr, double size, bool bold, const std::string& text, bool isMarkup) {
    TLayoutPtr layout(pango_cairo_create_layout(cr));
    // Unhinted metrics and unrounded glyph positions: advances are not rounded to whole user
    // units, which at one unit per millimetre would space out every drawing text.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    PangoContext* context = pango_layout_get_context(layout.get());
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    // The context was changed after the layout was made from it, so the layout must be told to
    // drop what it derived from the old settings.
    pango_layout_context_changed(layout.get());

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, PdfFontFamily);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is not in points, so no screen resolution enters: a size of 3.5 becomes
    // 3584 Pango units, 3.5 user units.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    const int length = static_cast<int>(text.size());
    if (isMarkup)
        pango_layout_set_markup(layout.get(), text.c_str(), length);
    else
        pango_layout_set_text(layout.get(), text.c_str(), length);
    return layout;
}

double LayoutWidth(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

double LayoutHeight(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return static_cast<double>(logical.height) / PANGO_SCALE;
}

double LayoutBaseline(PangoLayout* layout) {
    return static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
}

std::string MarkupText(const std::string& pangoMarkup) {
    char* text = nullptr;
    // Markup that does not parse comes back unchanged, tags included.
    if (!pango_parse_markup(pangoMarkup.c_str(), static_cast<int>(pangoMarkup.size()), 0, nullptr,
                            &text, nullptr, nullptr))
        return pangoMarkup;
    std::string result(text);
    g_free(text);
    return result;
}

} // namespace marvok
