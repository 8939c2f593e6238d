// The DXF drawing of a display list: AutoCAD Release 12 ASCII (AC1009), code page 1250,
// millimetres, Y upwards as in the list.
#pragma once

#include <string>
#include <string_view>

#include "drawing/crtez.h"

namespace marvok {

// Appends one group pair to the UTF-8 text out: the code, then the value, each line ending with
// CR LF.
void DxfPair(std::string& out, int code, std::string_view value);
// DXF layer name of a display-list layer; every number above 4 is "POMOCNO".
std::string DxfLayer(int layer);
// The display-list text as shown, every diameter sign written as "%%c", the diameter control
// code, and every control character (a line break of a pasted text) as a space.
std::string DxfText(std::string_view text);
// The bytes of the whole file (code page 1250).
std::string DxfBytes(const TCrtez& crtez);
// Writes the file through a temporary file, so a failure keeps a file that was at path. Throws
// FileError.
void WriteDxf(const TCrtez& crtez, const std::string& path);

} // namespace marvok
