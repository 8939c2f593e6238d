#include "ui/pregled_nacrta.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTest>
#include <QWheelEvent>

#include "offscreen_app.h"

namespace marvok {
namespace {

// A preview 800 x 500 pixels of an A3 sheet with a frame and one red bar.
class PregledNacrta : public ::testing::Test {
protected:
    PregledNacrta() : Crtez(420, 297) {
        Crtez.AddRect(LayerOkvir, 20, 10, 410, 287);
        Crtez.AddLine(LayerArmatura, 200, 120, 200, 180);
        Pregled.resize(800, 500);
        Pregled.PrikaziNacrt(&Crtez);
    }

    void Wheel(QPointF at, int notches) {
        QWheelEvent event(at, Pregled.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Pregled, &event);
    }
    // Pixels in the colour of the reinforcement layer.
    int RedPixels() {
        const QImage image = Pregled.grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(200, 0, 0)) ++red;
        return red;
    }

    QApplication& App = test::OffscreenApp();
    TCrtez Crtez;
    TPregledNacrta Pregled;
};

TEST_F(PregledNacrta, StartsFittedToThePage) {
    EXPECT_EQ(Pregled.Povecanje(), 1.0);
    // 800 x 500 holds the sheet at 500/297 pixels per millimetre, centred across.
    const QPointF middle = Pregled.TockaLista({400, 250});
    EXPECT_NEAR(middle.x(), 210, 0.5);
    EXPECT_NEAR(middle.y(), 148.5, 0.5);
}

// The wheel zooms about the cursor: the sheet point under it stays under it.
TEST_F(PregledNacrta, WheelZoomsAboutTheCursor) {
    const QPointF cursor(250, 120);
    const QPointF before = Pregled.TockaLista(cursor);
    Wheel(cursor, 3);
    EXPECT_NEAR(Pregled.Povecanje(), 1.2 * 1.2 * 1.2, 1e-9);
    const double mmPerPixel = 297.0 / 500 / Pregled.Povecanje();
    EXPECT_NEAR(Pregled.TockaLista(cursor).x(), before.x(), 1.5 * mmPerPixel);
    EXPECT_NEAR(Pregled.TockaLista(cursor).y(), before.y(), 1.5 * mmPerPixel);
    Wheel(cursor, -1);
    EXPECT_NEAR(Pregled.TockaLista(cursor).x(), before.x(), 1.5 * 297.0 / 500);
    // Never smaller than the fitted sheet: zooming out returns to it.
    Wheel(cursor, -10);
    EXPECT_EQ(Pregled.Povecanje(), 1.0);
    EXPECT_EQ(Pregled.Pomak(), QPointF());
    for (int k = 0; k < 40; ++k) Wheel(cursor, 1);
    EXPECT_EQ(Pregled.Povecanje(), 64.0);
}

TEST_F(PregledNacrta, DragPansAndDoubleClickFits) {
    Wheel({400, 250}, 2);
    const QPointF shift = Pregled.Pomak();
    const QPointF before = Pregled.TockaLista({300, 200});
    QTest::mousePress(&Pregled, Qt::LeftButton, Qt::NoModifier, {300, 200});
    QTest::mouseMove(&Pregled, {340, 230});
    QTest::mouseRelease(&Pregled, Qt::LeftButton, Qt::NoModifier, {340, 230});
    EXPECT_EQ(Pregled.Pomak(), shift + QPointF(40, 30));
    // What was under the press is now under the release.
    EXPECT_NEAR(Pregled.TockaLista({340, 230}).x(), before.x(), 0.5);
    EXPECT_NEAR(Pregled.TockaLista({340, 230}).y(), before.y(), 0.5);
    QTest::mouseDClick(&Pregled, Qt::LeftButton, Qt::NoModifier, {340, 230});
    EXPECT_EQ(Pregled.Povecanje(), 1.0);
    EXPECT_EQ(Pregled.Pomak(), QPointF());
}

// A new sheet in place of the one shown keeps the view; after an empty page it is fitted.
TEST_F(PregledNacrta, NewSheetKeepsTheView) {
    Wheel({300, 200}, 2);
    const QPointF shift = Pregled.Pomak();
    TCrtez other(420, 297);
    Pregled.PrikaziNacrt(&other);
    EXPECT_NEAR(Pregled.Povecanje(), 1.44, 1e-9);
    EXPECT_EQ(Pregled.Pomak(), shift);
    Pregled.PrikaziNacrt(nullptr, "Nema nacrta: armatura nije pronađena.");
    Pregled.PrikaziNacrt(&Crtez);
    EXPECT_EQ(Pregled.Povecanje(), 1.0);
}

// Zoomed in, the bar is drawn over more pixels; greyed, it is not drawn in its own colour.
TEST_F(PregledNacrta, ZoomShowsMoreAndStaleIsGreyed) {
    const int fitted = RedPixels();
    EXPECT_GT(fitted, 100);
    Pregled.Povecaj(2);
    EXPECT_GT(RedPixels(), fitted * 3 / 2);
    Pregled.PostaviZastarjelo("Rezultati ne odgovaraju unesenim podacima – pokrenite PRORAČUN.");
    EXPECT_EQ(RedPixels(), 0);
    Pregled.PostaviZastarjelo({});
    EXPECT_GT(RedPixels(), fitted);
}

// On A3 the sheet is printed at full size; on smaller paper it is scaled into the page.
TEST_F(PregledNacrta, PrintAreaIsFullSizeOnA3) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A3));
    printer.setPageOrientation(QPageLayout::Landscape);
    const double pixelsPerMm = printer.resolution() / 25.4;
    const QRect a3 = PodrucjeIspisa(printer, Crtez);
    EXPECT_NEAR(a3.width(), 420 * pixelsPerMm, 1);
    EXPECT_NEAR(a3.height(), 297 * pixelsPerMm, 1);
    // Centred on the paper, whose size Qt rounds to whole points.
    EXPECT_LE(std::abs(a3.left()), pixelsPerMm / 2);
    EXPECT_LE(std::abs(a3.top()), pixelsPerMm / 2);

    printer.setPageSize(QPageSize(QPageSize::A4));
    const QRect a4 = PodrucjeIspisa(printer, Crtez);
    EXPECT_LT(a4.width(), 300 * pixelsPerMm);
    EXPECT_TRUE(printer.paperRect(QPrinter::DevicePixel).toRect().contains(a4));
}

} // namespace
} // namespace marvok
