// Appenders of the report's document model.
#include "report/document.h"

#include <utility>

#include "core/numbers.h"

namespace marvok {

// Appends the report's blocks to one flat list, so the order of calls is the order of the
// document; drawings and table rows are taken by value and moved into their block.
void AddText(TDocument& doc, TTextStyle style, const std::string& text) {
    doc.Blocks.emplace_back(TTextBlock{style, text});
}

void AddParagraph(TDocument& doc, const std::string& text) {
    AddText(doc, TTextStyle::Body, text);
}

void AddTable(TDocument& doc, const std::vector<int>& widths, std::vector<TRow> rows) {
    if (!rows.empty()) doc.Blocks.emplace_back(TTable{widths, std::move(rows)});
}

void AddFigure(TDocument& doc, TCrtez drawing, const std::string& caption, double widthMm) {
    doc.Blocks.emplace_back(TFigure{std::move(drawing), widthMm, caption});
}

void AddScaledFigure(TDocument& doc, TCrtez drawing, const std::string& caption) {
    // The 1e-6 mm keeps a drawing exactly as wide as the text at its own size.
    if (drawing.Width <= TextWidthMm + 1e-6) {
        // Read before the call, because the drawing is moved in the same argument list and the
        // order of evaluation is not fixed.
        const double width = drawing.Width;
        AddFigure(doc, std::move(drawing), caption, width);
        return;
    }
    // A drawing 180 mm wide on a text width of about 170 mm gives 94,4 %.
    const double percent = 100 * TextWidthMm / drawing.Width;
    AddFigure(doc, std::move(drawing), caption + " (umanjeno na " + FormatComma(percent, 1) + " %)",
              TextWidthMm);
}

void AddSection(TDocument& doc, TPageFormat format) {
    doc.Blocks.emplace_back(TSection{format});
}

void AddSheet(TDocument& doc, TCrtez drawing, const std::string& title) {
    doc.Blocks.emplace_back(TSheet{std::move(drawing), title});
}

} // namespace marvok
