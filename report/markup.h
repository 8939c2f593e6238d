// The inline markup of report and check-list texts and its two renderings: RTF for the report
// and plain UTF-8 for the on-screen result summary.
//
// Markup: a backquote and one letter or sign is a Greek letter or a mathematical sign ("`g" is
// gamma, "`<" is "less or equal"), "_{...}" a subscript, "^{...}" a superscript, "@" the
// diameter sign. A backquote before one of the markup's own characters ` @ { } writes that
// character itself, so that a user's text keeps them (MarkupLiteral). Texts are UTF-8; the
// markup's characters are code points.
#pragma once

#include <string>
#include <string_view>

namespace marvok {

// The RTF Unicode escape of one code point: "\u" + the UTF-16 unit as a signed 16-bit decimal
// + "?" (the one fallback character declared by \uc1). Code points above U+FFFF become a
// surrogate pair of two escapes.
std::string RtfUnicode(char32_t codePoint);

// The markup as RTF text. The result is always 7-bit ASCII with balanced braces: a closing
// brace that closes no group is escaped, and groups left open are closed at the end.
std::string MarkupToRtf(std::string_view markup);

// The markup as Pango markup (UTF-8 with <sub> and <sup>), for the PDF.
std::string MarkupToPango(std::string_view markup);

// A user's text as markup that renders it unchanged: "Z{2} @ ` }" stays as typed.
std::string MarkupLiteral(std::string_view text);

// The markup as plain UTF-8 text for the result summary (Greek letters spelt out, subscripts
// flattened).
std::string MarkupToPlain(std::string_view markup);

} // namespace marvok
