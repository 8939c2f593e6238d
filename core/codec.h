// Conversion between the UTF-8 texts held in memory and code page 1250, the encoding of the
// project file and of the DXF drawing. The one place that knows the code page.
#pragma once

#include <string>
#include <string_view>

namespace marvok {

// Code points of a UTF-8 text; an invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
// UTF-8 of a sequence of code points.
std::string EncodeUtf8(std::u32string_view text);
// UTF-8 of a single code point.
std::string EncodeUtf8(char32_t cp);

// The code page 1250 byte of a code point, or -1 when the code page cannot hold it.
int Cp1250Byte(char32_t cp);
// The code point of a code page 1250 byte; the five unassigned bytes give U+FFFD.
char32_t Cp1250CodePoint(unsigned char byte);

// UTF-8 -> code page 1250; a character the code page cannot hold becomes "?".
std::string Utf8ToCp1250(std::string_view utf8);
// Code page 1250 -> UTF-8.
std::string Cp1250ToUtf8(std::string_view bytes);

// True when the bytes are valid UTF-8 and hold at least one multi-byte sequence (a byte-order
// mark counts), i.e. the text was written by an editor that saves UTF-8.
bool LooksLikeUtf8(std::string_view bytes);

} // namespace marvok
