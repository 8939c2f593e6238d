// The canvas of the drawing preview: the display-list painter's drawing surface on a QPainter.
#pragma once

#include <QColor>

#include "drawing/paint.h"

class QPainter;

namespace marvok {

// Draws on a painter that the caller has begun; keeps the painter's font face. A pen of width w
// is drawn w x `sirinaPera` device pixels wide: 1 on screen, more on a printer, whose pixels are
// too fine for a 1-pixel line to be seen.
class TQtPlatno final : public TPlatno {
public:
    explicit TQtPlatno(QPainter& painter, int sirinaPera = 1);

    void SetPen(TRgb color, int width) override;
    void SetSolidBrush(TRgb color) override;
    void SetClearBrush() override;
    void SetFont(TRgb color, int height) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void Polyline(std::span<const TPiksel> points) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const std::string& text) override;
    void TextOutRotated(int x, int y, int angle, const std::string& text) override;
    int TextWidth(const std::string& text) override;

private:
    QPainter& Painter;
    int SirinaPera;
    QColor FontColor;
};

} // namespace marvok
