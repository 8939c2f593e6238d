// The calculation report as plain data: built once from the records, then rendered by the RTF
// writer and by the PDF writer. Every text is inline markup (report/markup.h).
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "drawing/crtez.h"

namespace marvok {

// Kinds of text paragraph, one style each in every writer.
enum class TTextStyle {
    Title,    // the report's title, centred
    Subtitle, // the line under the title
    Heading1, // chapter heading; an entry of the PDF outline
    Heading2, // section heading; an entry under its chapter in the PDF outline
    Body,     // body paragraph; an empty one is an empty line
};

struct TTextBlock {
    TTextStyle Style = TTextStyle::Body;
    std::string Text;
};

// How a table row is set: a header row is bold and shaded (the leading header rows of a table
// are repeated on every page it runs onto); a failed row is red and bold.
enum class TRowStyle { Body, Header, Failed };

struct TRow {
    std::vector<std::string> Cells; // one per column; a missing one is empty
    TRowStyle Style = TRowStyle::Body;
};

// Bordered rows starting at the left margin; `Widths` are the column widths [twip].
struct TTable {
    std::vector<int> Widths;
    std::vector<TRow> Rows;
};

// A drawing centred on the page, `WidthMm` wide on paper with its own aspect ratio, followed by
// its caption (none when empty); the two stay on one page.
struct TFigure {
    TCrtez Drawing;
    double WidthMm = 0;
    std::string Caption;
};

// Page formats of the sections.
enum class TPageFormat {
    A4Portrait,  // 210 x 297 mm, margins of 20 mm
    A3Landscape, // 420 x 297 mm without margins, for drawing sheets at full size
    A3Table,     // 420 x 297 mm landscape with margins of 15 mm, for wide tables (PDF only)
};

// A new section, starting on a new page of the given format. An A3 landscape section holds
// drawing sheets only.
struct TSection {
    TPageFormat Format = TPageFormat::A4Portrait;
};

// A drawing sheet at true size on a page of its own, as large as the sheet (in an A3 landscape
// section); its entry in the PDF outline is `Title`.
struct TSheet {
    TCrtez Drawing;
    std::string Title;
};

using TBlock = std::variant<TTextBlock, TTable, TFigure, TSection, TSheet>;

struct TDocument {
    std::string Footer; // markup; each writer adds the page number after it
    std::string Title;  // plain UTF-8, the PDF's title
    std::string Author; // plain UTF-8, the PDF's author; may be empty
    std::string Datum;  // "dd.mm.yyyy.", the PDF's creation date
    std::vector<TBlock> Blocks;
};

// Text width of the A4 portrait page [twip]: 11906 - 2 x 1134; every table fills it.
inline constexpr int TextWidthTwips = 9638;
// Millimetres per twip, the factor the RTF writer places pictures with (56,6929 twips per mm).
inline constexpr double TwipsPerMm = 56.6929;
// Text width of the A4 portrait page [mm].
inline constexpr double TextWidthMm = TextWidthTwips / TwipsPerMm;

// Appenders, in document order.
void AddText(TDocument& doc, TTextStyle style, const std::string& text);
void AddParagraph(TDocument& doc, const std::string& text);
// A table of `rows`; an empty list adds nothing.
void AddTable(TDocument& doc, const std::vector<int>& widths, std::vector<TRow> rows);
void AddFigure(TDocument& doc, TCrtez drawing, const std::string& caption, double widthMm);
// A figure whose drawing states a scale: placed at its own size, or reduced to the text width
// with the caption saying so ("umanjeno na 94,4 %").
void AddScaledFigure(TDocument& doc, TCrtez drawing, const std::string& caption);
void AddSection(TDocument& doc, TPageFormat format);
void AddSheet(TDocument& doc, TCrtez drawing, const std::string& title);

} // namespace marvok
