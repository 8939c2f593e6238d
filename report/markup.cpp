// Rendering of the inline markup into RTF, Pango markup and plain text.
#include "report/markup.h"

#include <cstdint>
#include <vector>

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
    {U'R', 8594, nullptr}, {U'v', 8730, nullptr}, {U'~', 8776, nullptr}, {U'G', 915, nullptr},
    {U'k', 958, "ksi"},
};

const TSymbol* FindSymbol(char32_t key) {
    for (const TSymbol& s : Symbols)
        if (s.key == key) return &s;
    return nullptr;
}

// The markup's own characters, written as themselves after a backquote.
bool IsLiteralEscape(char32_t ch) {
    return ch == Backquote || ch == U'@' || ch == U'{' || ch == U'}';
}

// True when text[i] is an underscore or caret (`mark`) directly followed by an opening brace.
bool OpensGroup(std::u32string_view text, size_t i, char32_t mark) {
    return text[i] == mark && i + 1 < text.size() && text[i + 1] == U'{';
}

// One element of a marked-up text.
enum class TPieceKind {
    Char,      // the character itself
    Symbol,    // a Greek letter or sign, the diameter sign included
    Subscript, // opens a subscript group
    Superscript,
    Close, // closes the innermost group
};

struct TPiece {
    TPieceKind Kind;
    char32_t Ch = 0;
};

// The elements of a marked-up text with balanced groups: a closing brace that closes no group
// is the user's own character, and groups left open are closed at the end.
std::vector<TPiece> Pieces(std::string_view markup) {
    const std::u32string text = DecodeUtf8(markup);
    std::vector<TPiece> pieces;
    int openGroups = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t ch = text[i];
        if (ch == Backquote && i + 1 < text.size()) {
            const char32_t key = text[++i];
            if (IsLiteralEscape(key))
                pieces.push_back({TPieceKind::Char, key});
            else if (const TSymbol* s = FindSymbol(key))
                pieces.push_back({TPieceKind::Symbol, s->codePoint});
        } else if (OpensGroup(text, i, U'_') || OpensGroup(text, i, U'^')) {
            pieces.push_back({ch == U'_' ? TPieceKind::Subscript : TPieceKind::Superscript});
            ++openGroups;
            ++i;
        } else if (ch == U'}' && openGroups > 0) {
            pieces.push_back({TPieceKind::Close});
            --openGroups;
        } else if (ch == U'@') {
            pieces.push_back({TPieceKind::Symbol, DiameterSign});
        } else {
            pieces.push_back({TPieceKind::Char, ch});
        }
    }
    for (; openGroups > 0; --openGroups) pieces.push_back({TPieceKind::Close});
    return pieces;
}

// One UTF-16 unit as the signed 16-bit value RTF wants after \u.
std::string RtfUnit(std::uint32_t unit) {
    int value = static_cast<int>(unit);
    if (value > 32767) value -= 65536;
    return "\\u" + std::to_string(value) + "?";
}

// One character as RTF text: braces and backslashes escaped; a character of code 128 or more
// as its code page 1250 byte \'hh where the code page holds it, otherwise a Unicode escape, so
// that no character is lost.
std::string RtfChar(char32_t ch) {
    if (ch == U'{' || ch == U'}' || ch == U'\\') return {'\\', static_cast<char>(ch)};
    if (ch < 128) return std::string(1, static_cast<char>(ch));
    const int byte = Cp1250Byte(ch);
    if (byte < 0) return RtfUnicode(ch);
    static constexpr char Hex[] = "0123456789abcdef";
    return {'\\', '\'', Hex[byte >> 4], Hex[byte & 15]};
}

// One character as Pango markup text; a control character, which Pango refuses, as a blank.
std::string PangoChar(char32_t ch) {
    if (ch < 0x20 || ch == 0x7F) return " ";
    switch (ch) {
    case U'&':
        return "&amp;";
    case U'<':
        return "&lt;";
    case U'>':
        return "&gt;";
    default:
        return EncodeUtf8(ch);
    }
}

} // namespace

std::string RtfUnicode(char32_t codePoint) {
    if (codePoint <= 0xFFFF) return RtfUnit(codePoint);
    std::uint32_t offset = codePoint - 0x10000;
    return RtfUnit(0xD800 + (offset >> 10)) + RtfUnit(0xDC00 + (offset & 0x3FF));
}

std::string MarkupToRtf(std::string_view markup) {
    std::string out;
    for (const TPiece& p : Pieces(markup)) {
        switch (p.Kind) {
        case TPieceKind::Char:
            out += RtfChar(p.Ch);
            break;
        case TPieceKind::Symbol:
            out += RtfUnicode(p.Ch);
            break;
        case TPieceKind::Subscript:
            out += "{\\sub ";
            break;
        case TPieceKind::Superscript:
            out += "{\\super ";
            break;
        case TPieceKind::Close:
            out += "}";
            break;
        }
    }
    return out;
}

std::string MarkupToPango(std::string_view markup) {
    std::string out;
    std::vector<const char*> closers; // the end tags of the open groups, innermost last
    for (const TPiece& p : Pieces(markup)) {
        switch (p.Kind) {
        case TPieceKind::Char:
            out += PangoChar(p.Ch);
            break;
        case TPieceKind::Symbol:
            out += EncodeUtf8(p.Ch);
            break;
        case TPieceKind::Subscript:
            out += "<sub>";
            closers.push_back("</sub>");
            break;
        case TPieceKind::Superscript:
            out += "<sup>";
            closers.push_back("</sup>");
            break;
        case TPieceKind::Close:
            out += closers.back();
            closers.pop_back();
            break;
        }
    }
    return out;
}

std::string MarkupToPlain(std::string_view markup) {
    const std::u32string text = DecodeUtf8(markup);
    std::u32string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t ch = text[i];
        if (ch == Backquote && i + 1 < text.size()) {
            const char32_t key = text[++i];
            const TSymbol* s = FindSymbol(key);
            if (IsLiteralEscape(key))
                out += key;
            else if (s && s->plain)
                out += DecodeUtf8(s->plain);
        } else if (OpensGroup(text, i, U'_')) {
            ++i;
        } else if (ch != U'}') {
            out += ch;
        }
    }
    return EncodeUtf8(out);
}

std::string MarkupLiteral(std::string_view text) {
    std::string out;
    for (char ch : text) {
        if (IsLiteralEscape(static_cast<unsigned char>(ch))) out += '`';
        out += ch;
    }
    return out;
}

} // namespace marvok
