// The PDF writer and the cairo painter of display lists, at library level; poppler reads the
// reports in check_pdf_reader.py.
#include "report/pdf.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "report/cairo_crtez.h"
#include "report/report.h"
#include "report/report_pdf.h"
#include "report_walls.h"
#include "test_support.h"

namespace marvok {
namespace {

const std::string Datum = "01.02.2025.";

TDocument SmallDocument() {
    TDocument doc;
    doc.Footer = "Z1 - proračun zida";
    doc.Title = "Proračun zida Z1";
    doc.Datum = Datum;
    AddText(doc, TTextStyle::Heading1, "1. Ulazni podaci");
    AddParagraph(doc, "Debljina `g_{c} @16 {A} `@ čćđšž");
    AddTable(doc, {3000, 6638},
             {{{"Veličina", "Vrijednost"}, TRowStyle::Header}, {{"a", "NE"}, TRowStyle::Failed}});
    TCrtez sheet(420, 297);
    sheet.AddRect(LayerOkvir, 20, 10, 410, 287);
    AddSection(doc, TPageFormat::A3Landscape);
    AddSheet(doc, sheet, "Nacrt armature");
    AddSection(doc, TPageFormat::A4Portrait);
    AddText(doc, TTextStyle::Heading1, "9. Iskaz materijala");
    return doc;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t pos = 0; (pos = text.find(what, pos)) != std::string::npos; pos += what.size()) ++n;
    return n;
}

// A whole PDF file, the same bytes for the same document (the creation date is the report's),
// with one page per page the layout made: A4, A3 for the sheet, A4.
TEST(Pdf, CompleteRepeatableFile) {
    const std::string pdf = PdfBytes(SmallDocument());
    EXPECT_TRUE(pdf.starts_with("%PDF-1.")) << pdf.substr(0, 10);
    EXPECT_TRUE(pdf.ends_with("%%EOF\n"));
    EXPECT_EQ(pdf, PdfBytes(SmallDocument()));
    EXPECT_NE(pdf.find("/CreationDate (20250201000000"), std::string::npos);
    EXPECT_EQ(Count(pdf, "/MediaBox [ 0 0 595.275591 841.889764 ]"), 2u);
    EXPECT_EQ(Count(pdf, "/MediaBox [ 0 0 1190.551181 841.889764 ]"), 1u);
}

// Each sheet on a page of its own size; a date that is not one leaves the metadata to cairo.
TEST(Pdf, SheetsAtTheirOwnSize) {
    const std::string pdf = SheetsPdfBytes({TCrtez(420, 297), TCrtez(297, 210)}, "Nacrt", Datum);
    EXPECT_EQ(Count(pdf, "/MediaBox [ 0 0 1190.551181 841.889764 ]"), 1u);
    EXPECT_EQ(Count(pdf, "/MediaBox [ 0 0 841.889764 595.275591 ]"), 1u);
    EXPECT_FALSE(SheetsPdfBytes({TCrtez(0, 0)}, "", "danas").empty());
}

TEST(Pdf, WrittenInOnePiece) {
    const test::TWall w = test::CalculatedWall({});
    test::TempDir dir;
    WriteReportPdf(w.ulaz, w.rez, w.arm, dir.Path("Z1.pdf"), Datum);
    EXPECT_EQ(test::ReadBytes(dir.Path("Z1.pdf")), ReportPdf(w.ulaz, w.rez, w.arm, Datum));
    EXPECT_THROW(WriteReportPdf(w.ulaz, w.rez, w.arm, dir.Path("nema/Z1.pdf")), FileError);
    EXPECT_THROW(WriteSheetPdf({TCrtez(420, 297)}, "Nacrt", dir.Path("nema/nacrt.pdf")), FileError);
}

// A drawing painted at 4 pixels per millimetre on white, for reading pixels back.
struct TPainted {
    static constexpr int Scale = 4;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
        nullptr, cairo_surface_destroy};

    explicit TPainted(const TCrtez& drawing) {
        surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                                 static_cast<int>(drawing.Width) * Scale,
                                                 static_cast<int>(drawing.Height) * Scale));
        cairo_t* cr = cairo_create(surface.get());
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, Scale, Scale);
        PaintCrtezCairo(cr, drawing);
        cairo_destroy(cr);
        cairo_surface_flush(surface.get());
    }

    // The colour at the sheet point (x, y) [mm, Y upwards].
    TRgb At(double x, double y) const {
        const int height = cairo_image_surface_get_height(surface.get());
        const int px = static_cast<int>(x * Scale);
        const int py = height - 1 - static_cast<int>(y * Scale);
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        std::uint32_t pixel;
        std::memcpy(&pixel, data + py * cairo_image_surface_get_stride(surface.get()) + 4 * px, 4);
        return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel)};
    }

    // True when some pixel of the sheet rectangle [x1, x2] x [y1, y2] is not white.
    bool Inked(double x1, double y1, double x2, double y2) const {
        for (double x = x1; x <= x2; x += 0.25)
            for (double y = y1; y <= y2; y += 0.25)
                if (At(x, y) != TRgb{255, 255, 255}) return true;
        return false;
    }
};

// Y runs upwards, fills take the layer colour, hollow shapes stay white inside, and nothing is
// drawn outside the sheet.
TEST(CairoPainter, ShapesWhereTheListPutsThem) {
    TCrtez d(100, 50);
    d.AddCircle(LayerArmatura, true, 20, 10, 3);
    const TPt square[] = {Pt(60, 30), Pt(80, 30), Pt(80, 40), Pt(60, 40)};
    d.AddPolyline(LayerBeton, square, true, true);
    d.AddRect(LayerKote, 5, 30, 45, 45);
    d.AddLine(LayerBeton, 90, 5, 200, 5); // runs off the sheet
    const TPainted p(d);
    EXPECT_EQ(p.At(20, 10), (TRgb{200, 0, 0}));
    EXPECT_EQ(p.At(20, 40), (TRgb{255, 255, 255})); // Y mirrored would put the circle here
    EXPECT_EQ(p.At(70, 35), (TRgb{0, 0, 0}));
    EXPECT_EQ(p.At(25, 37), (TRgb{255, 255, 255})); // inside the hollow rectangle
    EXPECT_TRUE(p.Inked(4.5, 36, 5.5, 38));         // its left side
    EXPECT_TRUE(p.Inked(95, 4.5, 99, 5.5));
}

// A text keeps to the room the drawing planned for it by the estimate of its width, whatever the
// width of the PDF's font, and stands on its baseline; a turned text runs upwards.
TEST(CairoPainter, TextsKeepToTheirPlannedRoom) {
    TCrtez d(120, 60);
    d.AddText(LayerTekst, "WWWWWWWWWW", 10, 40, 5, AlignLeft, 0);
    d.AddText(LayerTekst, "Ø@16 čćđšž", 110, 10, 4, AlignRight, 0);
    d.AddText(LayerTekst, "MMMM", 5, 5, 4, AlignLeft, 90);
    const TPainted p(d);
    const double planned = TextWidth("WWWWWWWWWW", 5); // 10 x 0,85 x 5 = 42,5 mm
    EXPECT_TRUE(p.Inked(10, 40, 20, 44));
    EXPECT_TRUE(p.Inked(10 + planned - 6, 40, 10 + planned, 44));
    EXPECT_FALSE(p.Inked(10 + planned + 0.5, 38, 70, 46));
    EXPECT_FALSE(p.Inked(5, 34, 60, 39.5)); // nothing below the baseline but descenders
    EXPECT_TRUE(p.Inked(100, 10, 110, 13));
    EXPECT_FALSE(p.Inked(110.5, 8, 119, 14));
    EXPECT_TRUE(p.Inked(1, 6, 5, 15)); // upwards, left of its insertion point
    EXPECT_FALSE(p.Inked(6, 6, 30, 12));
}

TEST(CairoPainter, DiameterSign) {
    EXPECT_EQ(DrawingText("4@16 @8/20"), "4Ø16 Ø8/20");
    EXPECT_EQ(DrawingText("čćđšž"), "čćđšž");
    EXPECT_EQ(DrawingText(std::string("a\tb\0\xFF", 5)), "a b \uFFFD");
}

// No table begins at the foot of a page with fewer than five of its rows and runs on overleaf;
// a table of fewer rows is never split. Reports of the walls that fill many pages.
TEST(Pdf, NoTableStartsWithFewerThanFiveRowsAtAPageFoot) {
    int runOn = 0;
    for (const auto& edit : std::vector<std::function<void(TUlaz&)>>{
             {},
             test::FortyStoreys,
             [](TUlaz& u) { u.MetodaPotres = TMetodaPotresa::Modalna; },
             test::NoReinforcement}) {
        const test::TWall w = test::CalculatedWall(edit);
        const TDocument doc = ReportDocument(w.ulaz, w.rez, w.arm, Datum);
        for (const TTableStart& t : TableStarts(doc)) {
            if (t.RowsOnFirstPage == t.BodyRows) continue;
            ++runOn;
            EXPECT_GE(t.RowsOnFirstPage, 5u) << "block " << t.Block << ", page " << t.Page;
        }
    }
    EXPECT_GT(runOn, 0); // tables do run over pages
}

} // namespace
} // namespace marvok
