// The on-screen preview of a display list: the rules that map sheet millimetres to pixels, drawn
// on an abstract canvas that the window implements on its toolkit's painter.
#pragma once

#include <span>
#include <string>

#include "drawing/crtez.h"

namespace marvok {

// A pixel of the canvas: x to the right, y downwards.
struct TPiksel {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPiksel&, const TPiksel&) = default;
};

// The drawing surface of the preview. Texts are UTF-8; the canvas keeps its own font face.
class TPlatno {
public:
    virtual ~TPlatno() = default;
    virtual void SetPen(TRgb color, int width) = 0;
    virtual void SetSolidBrush(TRgb color) = 0;
    virtual void SetClearBrush() = 0;
    // Colour and character height [pixels] (the em size, without internal leading) of the
    // texts that follow.
    virtual void SetFont(TRgb color, int height) = 0;
    // Fills left <= x < right, top <= y < bottom with the current brush, without outline.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;
    virtual void Polyline(std::span<const TPiksel> points) = 0;
    // Ellipse inside left <= x < right, top <= y < bottom: pen outline, brush inside.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // Text with the top-left corner of its cell at (x, y), the baseline one ascent lower.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Text turned counter-clockwise by angle [degrees] about (x, y), the top-left corner of its
    // cell before the turn.
    virtual void TextOutRotated(int x, int y, int angle, const std::string& text) = 0;
    // Width [pixels] of the text in the current font.
    virtual int TextWidth(const std::string& text) = 0;
};

// Paints the display list centred and scaled to fit a client area of w x h pixels on a white
// background; with no list only the white background.
void PaintCrtez(TPlatno& canvas, int w, int h, const TCrtez* crtez);

} // namespace marvok
