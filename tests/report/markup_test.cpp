// Renderings of the inline markup: RTF escapes, groups, code page 1250 and plain text.
#include "report/markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format_checks.h"

namespace marvok {
namespace {

// Input and expected rendering for one conversion. Both are std::string because a case may hold a
// NUL byte, as one in ToPango does.
struct Case {
    std::string markup;
    std::string expected;
};

TEST(Markup, ToRtf) {
    const Case cases[] = {
        {"", ""},
        {"`g_{c}", "\\u947?{\\sub c}"},
        {"m^{3}", "m{\\super 3}"},
        {"`m_{`f}", "\\u956?{\\sub \\u966?}"},
        {"a_{b^{c}}", "a{\\sub b{\\super c}}"},
        {"Građevina", "Gra\\'f0evina"},
        {"Zaštitni", "Za\\'9atitni"},
        {"čćžšđ ČĆŽŠĐ", "\\'e8\\'e6\\'9e\\'9a\\'f0 \\'c8\\'c6\\'8e\\'8a\\'d0"},
        {"€", "\\'80"},
        {"{", "\\{"},
        {"\\", "\\\\"},
        {"\\par", "\\\\par"},
        {"_x", "_x"},
        {"^x", "^x"},
        {"x_", "x_"},
        {"_ {", "_ \\{"},
        {"@16", "\\u216?16"},
        {"`Q", ""},
        {"`č", ""},
        {"a`Qb", "ab"},
        {"a`", "a`"},
        {"`", "`"},
        // A backquote before one of the markup's own characters writes that character.
        {"``", "`"},
        {"`@16", "@16"},
        {"`{a`}", "\\{a\\}"},
        {"_`{b`}", "_\\{b\\}"},
        {"Debljina zida b_{w}", "Debljina zida b{\\sub w}"},
        {"Minimalno ovijanje `w_{wd} `> 0,08",
         "Minimalno ovijanje \\u969?{\\sub wd} \\u8805? 0,08"},
    };
    for (const Case& c : cases) EXPECT_EQ(MarkupToRtf(c.markup), c.expected) << c.markup;
}

TEST(Markup, EveryEscapeOfTheTable) {
    const std::pair<char, int> escapes[] = {
        {'a', 945},  {'b', 946},  {'g', 947}, {'d', 948}, {'e', 949},  {'q', 952},  {'l', 955},
        {'m', 956},  {'n', 957},  {'r', 961}, {'s', 963}, {'f', 966},  {'y', 968},  {'w', 969},
        {'D', 916},  {'S', 931},  {'x', 183}, {'*', 215}, {'<', 8804}, {'>', 8805}, {'R', 8594},
        {'v', 8730}, {'~', 8776}, {'G', 915}, {'k', 958},
    };
    for (auto [key, codePoint] : escapes) {
        EXPECT_EQ(MarkupToRtf(std::string("`") + key), "\\u" + std::to_string(codePoint) + "?")
            << key;
    }
    // Case-sensitive, and only the listed letters.
    EXPECT_EQ(MarkupToRtf("`A`B`K`W`z"), "");
}

// A brace typed by a user must never unbalance the document.
TEST(Markup, UnbalancedBraces) {
    // A closing brace with no open group is escaped as a character, and groups still open at the
    // end are closed there: "^{_{a" ends with two added braces.
    const Case cases[] = {
        {"a}b", "a\\}b"},       {"}}", "\\}\\}"},     {"_{a}}", "{\\sub a}\\}"},
        {"x_{1", "x{\\sub 1}"}, {"x_{", "x{\\sub }"}, {"^{_{a", "{\\super {\\sub a}}"},
        {"{a}", "\\{a\\}"},
    };
    for (const Case& c : cases) EXPECT_EQ(MarkupToRtf(c.markup), c.expected) << c.markup;
}

// Characters that code page 1250 cannot hold survive as Unicode escapes.
TEST(Markup, CharactersOutsideTheCodePage) {
    const Case cases[] = {
        {"α", "\\u945?"},
        {"→", "\\u8594?"},
        {"Ω ≠ ∞", "\\u937? \\u8800? \\u8734?"},
        {"😀", "\\u-10179?\\u-8704?"}, // U+1F600 as the surrogate pair D83D DE00
        {"\xFF", "\\u-3?"},           // invalid UTF-8 is U+FFFD
        {"\u00C6", "\\u198?"},        // Latin-1 letter missing from code page 1250
    };
    for (const Case& c : cases) EXPECT_EQ(MarkupToRtf(c.markup), c.expected) << c.markup;
}

TEST(Markup, RtfUnicodeIsSigned16Bit) {
    const std::pair<char32_t, std::string> cases[] = {
        {216, "\\u216?"},
        {32767, "\\u32767?"},
        {32768, "\\u-32768?"},
        {0xFFFF, "\\u-1?"},
        {0x10000, "\\u-10240?\\u-9216?"},
        {0x10FFFF, "\\u-9217?\\u-8193?"},
    };
    for (const auto& [cp, expected] : cases)
        EXPECT_EQ(RtfUnicode(cp), expected) << static_cast<unsigned>(cp);
}

// A user's text keeps every character it was typed with, in every rendering.
TEST(Markup, LiteralTextStaysAsTyped) {
    const Case cases[] = {
        {"Z1", "Z1"},
        {"Z{2}", "Z\\{2\\}"},
        {"Z_{1}@", "Z_\\{1\\}@"},
        {"a^{2} `g \\ }", "a^\\{2\\} `g \\\\ \\}"},
        {"ana@ured.hr", "ana@ured.hr"},
        {"čćđšž", "\\'e8\\'e6\\'f0\\'9a\\'9e"},
    };
    for (const Case& c : cases) {
        // MarkupLiteral has to neutralise the markup for both renderers: the RTF shows the typed
        // characters escaped for RTF, and the plain text gives back the input unchanged.
        EXPECT_EQ(MarkupToRtf(MarkupLiteral(c.markup)), c.expected) << c.markup;
        EXPECT_EQ(MarkupToPlain(MarkupLiteral(c.markup)), c.markup) << c.markup;
    }
}

// Pango markup is XML-like, so <, > and & become entities, while braces without a group pass
// through. Tab, NUL and DEL each become a space; the explicit length 6 keeps the bytes after the
// NUL in the case.
TEST(Markup, ToPango) {
    const Case cases[] = {
        {"", ""},
        {"`g_{c}", "γ<sub>c</sub>"},
        {"m^{3}", "m<sup>3</sup>"},
        {"a_{b^{c}}", "a<sub>b<sup>c</sup></sub>"},
        {"x_{1", "x<sub>1</sub>"},
        {"a}b{c", "a}b{c"},
        {"@16/20", "Ø16/20"},
        {"`@16", "@16"},
        {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
        {"<b>", "&lt;b&gt;"},
        {"`s_{ct} `< f_{ctm}", "σ<sub>ct</sub> ≤ f<sub>ctm</sub>"},
        {"Građevina `Q", "Građevina "},
        {"\\", "\\"},
        {std::string("a\tb\0c\x7F", 6), "a b c "}, // Pango refuses control characters
        {"\xFF", "\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(MarkupToPango(c.markup), c.expected) << c.markup;
}

// Plain text spells out some escapes, such as "mi" for `m and "<=" for `<. Escapes that have no
// spelling vanish just as unknown ones do, so the third case is empty.
TEST(Markup, ToPlain) {
    const Case cases[] = {
        {"", ""},
        {"Normalizirana uzdužna sila `n_{d} `< 0,40", "Normalizirana uzdužna sila nid <= 0,40"},
        {"`a`e`f`m`n`q`r`s`w`<`>", "alfa epsfiminithetarosigmaomega<=>="},
        {"`g`b`d`l`y`D`S`x`*`R`v`~`Q", ""},
        {"`m_{`f}", "mifi"},
        {"@16", "@16"},
        {"m^{3}", "m^{3"},
        {"{a}", "{a"},
        {"_x", "_x"},
        {"a`", "a`"},
        {"a}b", "ab"},
        {"Građevina α→😀", "Građevina α→😀"},
    };
    for (const Case& c : cases) EXPECT_EQ(MarkupToPlain(c.markup), c.expected) << c.markup;
}

// Every text up to four characters over the markup's special characters and a few others.
TEST(Markup, RtfIsAlwaysAsciiAndBalanced) {
    // The twelve entries include \xC3, the lead byte of a two-byte sequence, so that broken UTF-8
    // meets every kind of neighbour.
    const std::vector<std::string> alphabet = {"`", "_", "^", "{", "}",    "\\",
                                               "@", "a", "č", "😀", "\xC3", "'"};
    std::vector<std::string> texts = {""};
    // The range [first, last) holds the texts of the previous length, and each round appends every
    // one of them extended by each entry. In all there are 1 + 12 + 144 + 1728 + 20736 = 22621
    // texts. Indices are used because push_back may move the vector's storage.
    size_t first = 0;
    for (int length = 1; length <= 4; ++length) {
        size_t last = texts.size();
        for (size_t t = first; t < last; ++t)
            for (const std::string& ch : alphabet) texts.push_back(texts[t] + ch);
        first = last;
    }
    for (const std::string& text : texts)
        ASSERT_TRUE(test::RtfIsSevenBitAndBalanced(MarkupToRtf(text))) << text;
}

} // namespace
} // namespace marvok
