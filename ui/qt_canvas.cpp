// The preview canvas on QPainter. Qt draws text with the pen, so a text call lends the pen the
// font colour for the moment of drawing.
#include "ui/qt_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace marvok {

namespace {

QColor ToQColor(TRgb c) {
    return QColor(c.R, c.G, c.B);
}

} // namespace

TQtPlatno::TQtPlatno(QPainter& painter, int sirinaPera)
    : Painter(painter), SirinaPera(sirinaPera) {}

void TQtPlatno::SetPen(TRgb color, int width) {
    Painter.setPen(QPen(ToQColor(color), width * SirinaPera));
}

void TQtPlatno::SetSolidBrush(TRgb color) {
    Painter.setBrush(ToQColor(color));
}

void TQtPlatno::SetClearBrush() {
    Painter.setBrush(Qt::NoBrush);
}

void TQtPlatno::SetFont(TRgb color, int height) {
    QFont font = Painter.font();
    font.setPixelSize(std::max(height, 1)); // the em size, as the interface asks
    Painter.setFont(font);
    FontColor = ToQColor(color);
}

void TQtPlatno::FillRect(int left, int top, int right, int bottom) {
    Painter.fillRect(QRect(left, top, right - left, bottom - top), Painter.brush());
}

void TQtPlatno::Polyline(std::span<const TPiksel> points) {
    QPolygon polygon;
    for (const TPiksel& p : points) polygon << QPoint(p.X, p.Y);
    Painter.drawPolyline(polygon);
}

void TQtPlatno::Ellipse(int left, int top, int right, int bottom) {
    // A QRect outline with a 1-pixel pen covers width + 1 pixels; the canvas excludes the
    // right and bottom edges.
    Painter.drawEllipse(
        QRect(left, top, std::max(right - left - 1, 0), std::max(bottom - top - 1, 0)));
}

void TQtPlatno::TextOut(int x, int y, const std::string& text) {
    TextOutRotated(x, y, 0, text);
}

void TQtPlatno::TextOutRotated(int x, int y, int angle, const std::string& text) {
    Painter.save();
    Painter.setPen(FontColor);
    Painter.translate(x, y);
    // y grows downwards on screen, so a counter-clockwise turn is a negative Qt angle.
    Painter.rotate(-angle);
    Painter.drawText(QPoint(0, QFontMetrics(Painter.font()).ascent()),
                     QString::fromStdString(text));
    Painter.restore();
}

int TQtPlatno::TextWidth(const std::string& text) {
    return QFontMetrics(Painter.font()).horizontalAdvance(QString::fromStdString(text));
}

} // namespace marvok
