/*
 * Checks the canvas by reading back the pixels it paints through a QPainter onto a small image. A
 * test draws in red on the white ground, then Painted() ends the painter and returns the box of
 * what changed. Drawing and text measuring therefore have to come before Painted().
 */
#include "ui/qt_canvas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <array>

#include "offscreen_app.h"

namespace marvok {
namespace {

constexpr TRgb Red = {200, 0, 0};
constexpr TRgb White = {255, 255, 255};

// A white 100 x 100 image painted through the canvas.
class QtPlatno : public ::testing::Test {
protected:
    // Members are built in the order of their declaration: the application, the image, the painter
    // on it, then the canvas on the painter.
    QtPlatno() : Image(100, 100, QImage::Format_RGB32), Painter(&Image), Canvas(Painter) {
        // A new QImage has undefined pixels, so all of it is filled before a test draws.
        Canvas.SetPen(White, 1);
        Canvas.SetSolidBrush(White);
        Canvas.FillRect(0, 0, 100, 100);
    }

    // Bounding box of the pixels that are not white: left, top, right, bottom (inclusive).
    QRect Painted() {
        Painter.end();
        // Uniting with a null rectangle gives the other one, so the box starts at the first
        // coloured pixel.
        QRect box;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                if (Image.pixelColor(x, y) != Qt::white) box |= QRect(x, y, 1, 1);
        return box;
    }

    QApplication& App = test::OffscreenApp(); // fonts need the application
    QImage Image;
    QPainter Painter;
    TQtPlatno Canvas;
};

TEST_F(QtPlatno, PolylineHitsItsPixelsInThePenColour) {
    Canvas.SetPen(Red, 1);
    const std::array<TPiksel, 3> points = {{{10, 10}, {50, 10}, {50, 40}}};
    Canvas.Polyline(points);
    EXPECT_EQ(Painted(), QRect(QPoint(10, 10), QPoint(50, 40)));
    EXPECT_EQ(Image.pixelColor(30, 10), QColor(200, 0, 0));
    EXPECT_EQ(Image.pixelColor(50, 25), QColor(200, 0, 0));
    // (30, 25) is the midpoint between the last point and the first: white there shows that the
    // line is not closed.
    EXPECT_EQ(Image.pixelColor(30, 25), QColor(Qt::white));
}

TEST_F(QtPlatno, EllipseStaysInsideItsBox) {
    Canvas.SetPen(Red, 1);
    Canvas.SetSolidBrush(Red);
    Canvas.Ellipse(20, 30, 41, 51); // right and bottom excluded
    EXPECT_EQ(Painted(), QRect(QPoint(20, 30), QPoint(40, 50)));
    EXPECT_EQ(Image.pixelColor(30, 40), QColor(200, 0, 0));
}

TEST_F(QtPlatno, TextHangsBelowItsTopLeftCorner) {
    Canvas.SetFont(Red, 12);
    Canvas.TextOut(10, 20, "HHH");
    const QRect box = Painted();
    EXPECT_GE(box.left(), 10);
    EXPECT_GE(box.top(), 20);
    EXPECT_LE(box.bottom(), 20 + 12);
    EXPECT_GT(box.width(), box.height());
}

TEST_F(QtPlatno, TurnedTextRisesFromItsCorner) {
    Canvas.SetFont(Red, 12);
    const int width = Canvas.TextWidth("HHHHH");
    Canvas.TextOutRotated(40, 90, 90, "HHHHH");
    const QRect box = Painted();
    // Turned counter-clockwise about its top-left corner, the text lies above and right of it.
    EXPECT_GT(box.height(), box.width());
    EXPECT_GE(box.left(), 40);
    EXPECT_LE(box.right(), 40 + 12);
    EXPECT_LE(box.bottom(), 90);
    // The text runs upwards from y = 90, so its far end lies about one text width higher.
    EXPECT_NEAR(box.top(), 90 - width, 3);
}

TEST_F(QtPlatno, TextWidthFollowsTheFontHeight) {
    Canvas.SetFont(Red, 10);
    const int small = Canvas.TextWidth("Ø12 mm");
    Canvas.SetFont(Red, 20);
    const int large = Canvas.TextWidth("Ø12 mm");
    EXPECT_GT(small, 0);
    EXPECT_NEAR(large, 2 * small, 3);
    EXPECT_EQ(Canvas.TextWidth(""), 0);
}

} // namespace
} // namespace marvok
