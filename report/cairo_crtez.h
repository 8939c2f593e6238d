// A display list drawn on a cairo context as vector graphics, by the rules the metafile writer
// follows: layer colours and pen widths, filled and hollow shapes, texts on their baseline with
// the diameter sign.
#pragma once

#include <cairo.h>

#include <string>

#include "drawing/crtez.h"

namespace marvok {

// Draws `crtez` on `cr` whose user unit is one millimetre of the sheet, with the sheet's top-left
// corner at the user-space origin (the painter turns Y upwards itself). Nothing outside the sheet
// is drawn.
void PaintCrtezCairo(cairo_t* cr, const TCrtez& crtez);

// A drawing text as shown: every diameter sign ("@") is Ø, escapes are resolved, a control
// character is a blank and a byte that is not UTF-8 the replacement character.
std::string DrawingText(const std::string& text);

} // namespace marvok
