// Rendering of the inline markup into RTF and into plain text.
#include "report/markup.h"

#include <cstdint>

#include "core/codec.h"

namespace marvok {
namespace {

constexpr char32_t Backquote = U'`';
constexpr char32_t DiameterSign = 0x00D8; // Ø

struct TSymbol {
    char32_t key;       // the character after the backquote
    char32_t codePoint; // the symbol in the report
    const char* plain;  // the symbol in the summary; nullptr for none
};

// The escape table of the markup; the escapes are case-sensitive.
constexpr TSymbol Symbols[] = {
    {U'a', 945, "alfa "},  {U'b', 946, nullptr},  {U'g', 947, nullptr},  {U'd', 948, nullptr},
    {U'e', 949, "eps"},    {U'q', 952, "theta"},  {U'l', 955, nullptr},  {U'm', 956, "mi"},
    {U'n', 957, "ni"},     {U'r', 961, "ro"},     {U's', 963, "sigma"},  {U'f', 966, "fi"},
    {U'y', 968, nullptr},  {U'w', 969, "omega"},  {U'D', 916, nullptr},  {U'S', 931, nullptr},
    {U'x', 183, nullptr},  {U'*', 215, nullptr},  {U'<', 8804, "<="},    {U'>', 8805, ">="},
    {U'R', 8594, nullptr}, {U'v', 8730, nullptr}, {U'~', 8776, nullptr},
};

const TSymbol* FindSymbol(char32_t key) {
    for (const TSymbol& s : Symbols)
        if (s.key == key) return &s;
    return nullptr;
}

// True when text[i] is an underscore or caret (`mark`) directly followed by an opening brace.
bool OpensGroup(std::u32string_view text, size_t i, char32_t mark) {
    return text[i] == mark && i + 1 < text.size() && text[i + 1] == U'{';
}

// One UTF-16 unit as the signed 16-bit value RTF wants after \u.
std::string RtfUnit(std::uint32_t unit) {
    int value = static_cast<int>(unit);
    if (value > 32767) value -= 65536;
    return "\\u" + std::to_string(value) + "?";
}

// A character of code 128 or more: its code page 1250 byte as \'hh where the code page holds
// it, otherwise a Unicode escape, so that no character is lost.
std::string RtfNonAscii(char32_t cp) {
    int byte = Cp1250Byte(cp);
    if (byte < 0) return RtfUnicode(cp);
    static constexpr char Hex[] = "0123456789abcdef";
    return {'\\', '\'', Hex[byte >> 4], Hex[byte & 15]};
}

} // namespace

std::string RtfUnicode(char32_t codePoint) {
    if (codePoint <= 0xFFFF) return RtfUnit(codePoint);
    std::uint32_t offset = codePoint - 0x10000;
    return RtfUnit(0xD800 + (offset >> 10)) + RtfUnit(0xDC00 + (offset & 0x3FF));
}

std::string MarkupToRtf(std::string_view markup) {
    const std::u32string text = DecodeUtf8(markup);
    std::string out;
    int openGroups = 0; // groups opened by "_{" or "^{" and not closed yet
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t ch = text[i];
        if (ch == Backquote && i + 1 < text.size()) {
            if (const TSymbol* s = FindSymbol(text[++i])) out += RtfUnicode(s->codePoint);
        } else if (OpensGroup(text, i, U'_') || OpensGroup(text, i, U'^')) {
            out += ch == U'_' ? "{\\sub " : "{\\super ";
            ++openGroups;
            ++i;
        } else if (ch == U'{' || ch == U'\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch == U'}') {
            // A brace that closes no group is the user's own character; escaping it keeps the
            // document's groups balanced.
            out += openGroups > 0 ? "}" : "\\}";
            if (openGroups > 0) --openGroups;
        } else if (ch == U'@') {
            out += RtfUnicode(DiameterSign);
        } else if (ch >= 128) {
            out += RtfNonAscii(ch);
        } else {
            out += static_cast<char>(ch);
        }
    }
    out.append(static_cast<size_t>(openGroups), '}');
    return out;
}

std::string MarkupToPlain(std::string_view markup) {
    const std::u32string text = DecodeUtf8(markup);
    std::u32string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t ch = text[i];
        if (ch == Backquote && i + 1 < text.size()) {
            const TSymbol* s = FindSymbol(text[++i]);
            if (s && s->plain) out += DecodeUtf8(s->plain);
        } else if (OpensGroup(text, i, U'_')) {
            ++i;
        } else if (ch != U'}') {
            out += ch;
        }
    }
    return EncodeUtf8(out);
}

} // namespace marvok
