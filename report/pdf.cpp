// The PDF writer: the document is laid out into pages first (so that the footer knows the page
// count), then each page is drawn on a cairo PDF surface.
#include "report/pdf.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <variant>

#include "core/file_io.h"
#include "report/cairo_crtez.h"
#include "report/cairo_text.h"
#include "report/markup.h"

namespace marvok {
namespace {

constexpr double PtPerMm = 72 / 25.4;
constexpr double PtPerTwip = 1.0 / 20;

// A page size and its margins [pt].
struct TGeometry {
    double Width = 0;
    double Height = 0;
    double Margin = 0;
    // Baseline of the footer above the bottom edge [pt].
    double FooterBaseline = 0;
};

TGeometry A4Portrait() {
    return {210 * PtPerMm, 297 * PtPerMm, 20 * PtPerMm, 12 * PtPerMm};
}

// A landscape page for wide tables, such as the summary of a building's walls.
TGeometry A3Table() {
    return {420 * PtPerMm, 297 * PtPerMm, 15 * PtPerMm, 8 * PtPerMm};
}

// A drawing sheet's page: as large as the sheet, without margins; the footer stands in the
// strip below the sheet's frame.
TGeometry SheetPage(const TCrtez& sheet) {
    return {sheet.Width * PtPerMm, sheet.Height * PtPerMm, 0, 4 * PtPerMm};
}

// How a paragraph style is set: size [pt], weight, centring, space before and after [pt] and
// line spacing (a factor of the font's line height).
struct TFormat {
    double Size = 9;
    bool Bold = false;
    bool Centre = false;
    double Before = 0;
    double After = 0;
    double Spacing = 1;
};

TFormat FormatOf(TTextStyle style) {
    switch (style) {
    case TTextStyle::Title:
        return {18, true, true, 60, 10, 1};
    case TTextStyle::Subtitle:
        return {13, false, true, 0, 6, 1};
    case TTextStyle::Heading1:
        return {12, true, false, 12, 5, 1};
    case TTextStyle::Heading2:
        return {10.5, true, false, 7, 3, 1};
    case TTextStyle::Body:
        break;
    }
    return {9, false, false, 0, 3, 1.08};
}

const TFormat CaptionFormat = {8, false, true, 0, 6, 1};
constexpr double TableTextSize = 7.5;
constexpr double CellPadX = 3;      // [pt], the RTF writer's \trgaph60
constexpr double CellPadY = 1.8;    // [pt]
constexpr double BorderWidth = 0.4; // [pt], the RTF writer's \brdrw8
constexpr double PictureBefore = 4; // [pt]
constexpr double PictureAfter = 2;  // [pt]
constexpr double TableAfter = 4;    // [pt]
constexpr double FooterSize = 7.5;
constexpr TRgb Black = {0, 0, 0};
constexpr TRgb Red = {200, 0, 0};
constexpr TRgb HeaderShade = {225, 232, 240};
constexpr TRgb FooterGrey = {80, 80, 80};

// Things placed on a page [pt, from the top-left corner].
struct TPlacedText {
    std::string Markup; // Pango markup
    double X = 0;
    double Y = 0;
    double Width = 0;
    TFormat Format;
    TRgb Color = Black;
};

struct TPlacedCell {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;
    bool Shaded = false;
};

struct TPlacedPicture {
    const TCrtez* Drawing = nullptr;
    double X = 0;
    double Y = 0;
    double Width = 0;
};

struct TOutlineEntry {
    bool Chapter = false; // a chapter or a sheet; otherwise a section of the last chapter
    std::string Title;
    double Y = 0;
};

struct TPage {
    TGeometry Geometry;
    std::vector<TPlacedCell> Cells;
    std::vector<TPlacedText> Texts;
    std::vector<TPlacedPicture> Pictures;
    std::vector<TOutlineEntry> Outline;
};

// The layout in progress: the pages so far and the top of the free space on the last one.
struct TFlow {
    cairo_t* Cr = nullptr;
    std::vector<TPage> Pages;
    double Y = 0;
    std::vector<TTableStart> Starts; // where each table begins
};

double Top(const TFlow& flow) {
    return flow.Pages.back().Geometry.Margin;
}

double FlowWidth(const TFlow& flow) {
    const TGeometry& g = flow.Pages.back().Geometry;
    return g.Width - 2 * g.Margin;
}

double Room(const TFlow& flow) {
    const TGeometry& g = flow.Pages.back().Geometry;
    return g.Height - g.Margin - flow.Y;
}

bool AtTop(const TFlow& flow) {
    return flow.Y <= Top(flow);
}

// `geometry` is taken by value: it is often the last page's own, which the new page may move.
void NewPage(TFlow& flow, TGeometry geometry) {
    flow.Pages.push_back({geometry, {}, {}, {}, {}});
    flow.Y = geometry.Margin;
}

// A layout of Pango markup `markup` wrapped to `width` [pt].
TLayoutPtr TextLayout(cairo_t* cr, const std::string& markup, const TFormat& format, double width) {
    TLayoutPtr layout = NewLayout(cr, format.Size, format.Bold, markup);
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout.get(), format.Centre ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
    pango_layout_set_line_spacing(layout.get(), static_cast<float>(format.Spacing));
    return layout;
}

double TextHeight(cairo_t* cr, const std::string& markup, const TFormat& format, double width) {
    return LayoutHeight(TextLayout(cr, markup, format, width).get());
}

bool IsHeading(TTextStyle style) {
    return style == TTextStyle::Heading1 || style == TTextStyle::Heading2;
}

// The header rows that a table repeats on every page: the header rows it begins with.
size_t LeadingHeaderRows(const TTable& table) {
    size_t n = 0;
    while (n < table.Rows.size() && table.Rows[n].Style == TRowStyle::Header) ++n;
    return n;
}

TFormat CellFormat(const TRow& row) {
    return {TableTextSize, row.Style != TRowStyle::Body, false, 0, 0, 1};
}

double RowHeight(cairo_t* cr, const TTable& table, const TRow& row) {
    double height = 0;
    for (size_t c = 0; c < table.Widths.size(); ++c) {
        const std::string cell = c < row.Cells.size() ? MarkupToPango(row.Cells[c]) : "";
        const double width = table.Widths[c] * PtPerTwip - 2 * CellPadX;
        height = std::max(height, TextHeight(cr, cell, CellFormat(row), width));
    }
    return height + 2 * CellPadY;
}

double FigureHeight(cairo_t* cr, const TFigure& figure, double textWidth) {
    const TCrtez& d = figure.Drawing;
    double height = PictureBefore + figure.WidthMm * PtPerMm * d.Height / d.Width + PictureAfter;
    if (!figure.Caption.empty())
        height += TextHeight(cr, MarkupToPango(figure.Caption), CaptionFormat, textWidth) +
                  CaptionFormat.After;
    return height;
}

// Body rows a table starts with on a page at the least (all of them when it has fewer): a table
// never begins at the foot of a page with one or two rows and runs on overleaf.
constexpr size_t LeastRowsAtStart = 5;

// The height that must fit on the page together with block k: a heading keeps with the first
// piece of what follows, a table keeps its header rows with its first five rows, a picture with
// its caption.
double FirstPiece(const TFlow& flow, const TDocument& doc, size_t k) {
    if (k >= doc.Blocks.size()) return 0;
    const TBlock& block = doc.Blocks[k];
    if (const auto* text = std::get_if<TTextBlock>(&block)) {
        const TFormat f = FormatOf(text->Style);
        const double own =
            f.Before + TextHeight(flow.Cr, MarkupToPango(text->Text), f, FlowWidth(flow)) + f.After;
        return IsHeading(text->Style) ? own + FirstPiece(flow, doc, k + 1) : own;
    }
    if (const auto* table = std::get_if<TTable>(&block)) {
        const size_t rows =
            std::min(LeadingHeaderRows(*table) + LeastRowsAtStart, table->Rows.size());
        double height = 0;
        for (size_t r = 0; r < rows; ++r) height += RowHeight(flow.Cr, *table, table->Rows[r]);
        return height;
    }
    if (const auto* figure = std::get_if<TFigure>(&block))
        return FigureHeight(flow.Cr, *figure, FlowWidth(flow));
    return 0;
}

void PlaceText(TFlow& flow, const TDocument& doc, size_t k, const TTextBlock& text) {
    const TFormat f = FormatOf(text.Style);
    const std::string markup = MarkupToPango(text.Text);
    const double keep = IsHeading(text.Style) ? FirstPiece(flow, doc, k + 1) : 0;
    double height = TextHeight(flow.Cr, markup, f, FlowWidth(flow));
    if (f.Before + height + f.After + keep > Room(flow) && !AtTop(flow))
        NewPage(flow, flow.Pages.back().Geometry);
    // Space before a paragraph is dropped at the top of a page, except the title's.
    const double before = AtTop(flow) && text.Style != TTextStyle::Title ? 0 : f.Before;
    TPage& page = flow.Pages.back();
    const double y = flow.Y + before;
    page.Texts.push_back({markup, page.Geometry.Margin, y, FlowWidth(flow), f, Black});
    if (IsHeading(text.Style))
        page.Outline.push_back({text.Style == TTextStyle::Heading1, MarkupText(markup), y});
    flow.Y = y + height + f.After;
}

void PlaceRow(TFlow& flow, const TTable& table, const TRow& row, double height) {
    TPage& page = flow.Pages.back();
    double x = page.Geometry.Margin;
    const TFormat format = CellFormat(row);
    const TRgb color = row.Style == TRowStyle::Failed ? Red : Black;
    for (size_t c = 0; c < table.Widths.size(); ++c) {
        const double width = table.Widths[c] * PtPerTwip;
        page.Cells.push_back({x, flow.Y, width, height, row.Style == TRowStyle::Header});
        if (c < row.Cells.size() && !row.Cells[c].empty())
            page.Texts.push_back({MarkupToPango(row.Cells[c]), x + CellPadX, flow.Y + CellPadY,
                                  width - 2 * CellPadX, format, color});
        x += width;
    }
    flow.Y += height;
}

// Rows go on as long as they fit; on each new page the table's header rows come first.
void PlaceTable(TFlow& flow, const TDocument& doc, size_t k, const TTable& table) {
    const size_t headers = LeadingHeaderRows(table);
    if (FirstPiece(flow, doc, k) > Room(flow) && !AtTop(flow))
        NewPage(flow, flow.Pages.back().Geometry);
    TTableStart start{k, static_cast<int>(flow.Pages.size()), table.Rows.size() - headers,
                      table.Rows.size() - headers};
    bool runsOn = false;
    for (size_t r = 0; r < table.Rows.size(); ++r) {
        const double height = RowHeight(flow.Cr, table, table.Rows[r]);
        if (r >= headers && height > Room(flow) && !AtTop(flow)) {
            if (!runsOn) start.RowsOnFirstPage = r - headers;
            runsOn = true;
            NewPage(flow, flow.Pages.back().Geometry);
            for (size_t h = 0; h < headers; ++h)
                PlaceRow(flow, table, table.Rows[h], RowHeight(flow.Cr, table, table.Rows[h]));
        }
        PlaceRow(flow, table, table.Rows[r], height);
    }
    flow.Starts.push_back(start);
    // The next table row of the RTF joins this table; in the PDF the table ends with a gap,
    // unless another table follows at once.
    const bool tableFollows =
        k + 1 < doc.Blocks.size() && std::holds_alternative<TTable>(doc.Blocks[k + 1]);
    if (!tableFollows) flow.Y += TableAfter;
}

void PlaceFigure(TFlow& flow, const TFigure& figure) {
    if (FigureHeight(flow.Cr, figure, FlowWidth(flow)) > Room(flow) && !AtTop(flow))
        NewPage(flow, flow.Pages.back().Geometry);
    TPage& page = flow.Pages.back();
    const TCrtez& d = figure.Drawing;
    const double width = figure.WidthMm * PtPerMm;
    const double x = page.Geometry.Margin + (FlowWidth(flow) - width) / 2;
    page.Pictures.push_back({&d, x, flow.Y + PictureBefore, width});
    flow.Y += PictureBefore + width * d.Height / d.Width + PictureAfter;
    if (figure.Caption.empty()) return;
    const std::string caption = MarkupToPango(figure.Caption);
    page.Texts.push_back(
        {caption, page.Geometry.Margin, flow.Y, FlowWidth(flow), CaptionFormat, Black});
    flow.Y += TextHeight(flow.Cr, caption, CaptionFormat, FlowWidth(flow)) + CaptionFormat.After;
}

void PlaceSheet(TFlow& flow, const TSheet& sheet) {
    NewPage(flow, SheetPage(sheet.Drawing));
    TPage& page = flow.Pages.back();
    page.Pictures.push_back({&sheet.Drawing, 0, 0, sheet.Drawing.Width * PtPerMm});
    page.Outline.push_back({true, sheet.Title, 0});
    flow.Y = page.Geometry.Height;
}

// A page for wide tables; a document that opens with one does not begin with an empty portrait
// page.
void NewTablePage(TFlow& flow) {
    const TPage& last = flow.Pages.back();
    if (flow.Pages.size() == 1 && last.Cells.empty() && last.Texts.empty() && last.Pictures.empty())
        flow.Pages.pop_back();
    NewPage(flow, A3Table());
}

TFlow LayOut(cairo_t* cr, const TDocument& doc) {
    TFlow flow{cr, {}, 0, {}};
    NewPage(flow, A4Portrait());
    for (size_t k = 0; k < doc.Blocks.size(); ++k) {
        const TBlock& block = doc.Blocks[k];
        if (const auto* text = std::get_if<TTextBlock>(&block)) {
            PlaceText(flow, doc, k, *text);
        } else if (const auto* table = std::get_if<TTable>(&block)) {
            PlaceTable(flow, doc, k, *table);
        } else if (const auto* figure = std::get_if<TFigure>(&block)) {
            PlaceFigure(flow, *figure);
        } else if (const auto* section = std::get_if<TSection>(&block)) {
            // A landscape section's pages are those of its sheets.
            if (section->Format == TPageFormat::A4Portrait) NewPage(flow, A4Portrait());
            if (section->Format == TPageFormat::A3Table) NewTablePage(flow);
        } else if (const auto* sheet = std::get_if<TSheet>(&block)) {
            PlaceSheet(flow, *sheet);
        }
    }
    return flow;
}

void SetColor(cairo_t* cr, TRgb c) {
    cairo_set_source_rgb(cr, c.R / 255.0, c.G / 255.0, c.B / 255.0);
}

void DrawText(cairo_t* cr, const TPlacedText& text) {
    TLayoutPtr layout = TextLayout(cr, text.Markup, text.Format, text.Width);
    SetColor(cr, text.Color);
    cairo_move_to(cr, text.X, text.Y);
    pango_cairo_show_layout(cr, layout.get());
}

void DrawCell(cairo_t* cr, const TPlacedCell& cell) {
    cairo_rectangle(cr, cell.X, cell.Y, cell.Width, cell.Height);
    if (cell.Shaded) {
        SetColor(cr, HeaderShade);
        cairo_fill_preserve(cr);
    }
    SetColor(cr, Black);
    cairo_set_line_width(cr, BorderWidth);
    cairo_stroke(cr);
}

// The drawing scaled to `Width` [pt] with its top-left corner at (X, Y).
void DrawPicture(cairo_t* cr, const TPlacedPicture& picture) {
    if (!(picture.Drawing->Width > 0)) return;
    cairo_save(cr);
    cairo_translate(cr, picture.X, picture.Y);
    const double scale = picture.Width / picture.Drawing->Width;
    cairo_scale(cr, scale, scale);
    PaintCrtezCairo(cr, *picture.Drawing);
    cairo_restore(cr);
}

void DrawFooter(cairo_t* cr, const TPage& page, const std::string& footer) {
    const TGeometry& g = page.Geometry;
    TFormat format{FooterSize, false, true, 0, 0, 1};
    TLayoutPtr layout = TextLayout(cr, footer, format, g.Width);
    SetColor(cr, FooterGrey);
    cairo_move_to(cr, 0, g.Height - g.FooterBaseline - LayoutBaseline(layout.get()));
    pango_cairo_show_layout(cr, layout.get());
}

// Outline entries of one page; `chapter` is the id of the last chapter entry.
void AddOutline(cairo_surface_t* surface, const TPage& page, int number, int& chapter) {
    for (const TOutlineEntry& entry : page.Outline) {
        char link[96];
        std::snprintf(link, sizeof link, "page=%d pos=[0 %.2f]", number, entry.Y);
        const int parent = entry.Chapter ? CAIRO_PDF_OUTLINE_ROOT : chapter;
        const int id = cairo_pdf_surface_add_outline(surface, parent, entry.Title.c_str(), link,
                                                     static_cast<cairo_pdf_outline_flags_t>(0));
        if (entry.Chapter) chapter = id;
    }
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct TSurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct TContextDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// "dd.mm.yyyy." as the ISO 8601 date of the PDF's metadata; empty when it is not such a date.
std::string IsoDate(const std::string& datum) {
    int day = 0, month = 0, year = 0;
    if (std::sscanf(datum.c_str(), "%2d.%2d.%4d.", &day, &month, &year) != 3) return "";
    char iso[32];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT00:00:00", year, month, day);
    return iso;
}

// A PDF surface writing into `bytes`, its metadata set; the creation date makes the bytes
// depend on the document alone.
std::unique_ptr<cairo_surface_t, TSurfaceDestroy> NewPdf(std::string& bytes, const TGeometry& first,
                                                         const std::string& title,
                                                         const std::string& author,
                                                         const std::string& datum) {
    std::unique_ptr<cairo_surface_t, TSurfaceDestroy> surface(
        cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, first.Width, first.Height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    if (!author.empty())
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_AUTHOR, author.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Marvok");
    if (const std::string iso = IsoDate(datum); !iso.empty())
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, iso.c_str());
    return surface;
}

// Finishes the surface; the bytes are complete unless cairo reports an error.
void Finish(cairo_surface_t* surface) {
    cairo_surface_finish(surface);
    if (const cairo_status_t status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS)
        throw FileError(std::string("PDF nije moguće sastaviti: ") +
                        cairo_status_to_string(status) + ".");
}

} // namespace

std::string PdfBytes(const TDocument& doc) {
    std::string bytes;
    const auto surface = NewPdf(bytes, A4Portrait(), doc.Title, doc.Author, doc.Datum);
    {
        const std::unique_ptr<cairo_t, TContextDestroy> cr(cairo_create(surface.get()));
        const std::vector<TPage> pages = LayOut(cr.get(), doc).Pages;
        const std::string footer = MarkupToPango(doc.Footer) + " - stranica ";
        int chapter = CAIRO_PDF_OUTLINE_ROOT;
        for (size_t p = 0; p < pages.size(); ++p) {
            const TPage& page = pages[p];
            cairo_pdf_surface_set_size(surface.get(), page.Geometry.Width, page.Geometry.Height);
            for (const TPlacedCell& cell : page.Cells) DrawCell(cr.get(), cell);
            for (const TPlacedText& text : page.Texts) DrawText(cr.get(), text);
            for (const TPlacedPicture& picture : page.Pictures) DrawPicture(cr.get(), picture);
            DrawFooter(cr.get(), page,
                       footer + std::to_string(p + 1) + " od " + std::to_string(pages.size()));
            AddOutline(surface.get(), page, static_cast<int>(p + 1), chapter);
            cairo_show_page(cr.get());
        }
    }
    Finish(surface.get());
    return bytes;
}

std::vector<TTableStart> TableStarts(const TDocument& doc) {
    std::string bytes;
    const auto surface = NewPdf(bytes, A4Portrait(), doc.Title, doc.Author, doc.Datum);
    const std::unique_ptr<cairo_t, TContextDestroy> cr(cairo_create(surface.get()));
    return LayOut(cr.get(), doc).Starts;
}

std::string SheetsPdfBytes(const std::vector<TCrtez>& sheets, const std::string& title,
                           const std::string& datum) {
    std::string bytes;
    const TGeometry first = sheets.empty() ? A4Portrait() : SheetPage(sheets.front());
    const auto surface = NewPdf(bytes, first, title, "", datum);
    {
        const std::unique_ptr<cairo_t, TContextDestroy> cr(cairo_create(surface.get()));
        for (const TCrtez& sheet : sheets) {
            const TGeometry g = SheetPage(sheet);
            cairo_pdf_surface_set_size(surface.get(), g.Width, g.Height);
            DrawPicture(cr.get(), {&sheet, 0, 0, g.Width});
            cairo_show_page(cr.get());
        }
    }
    Finish(surface.get());
    return bytes;
}

} // namespace marvok
