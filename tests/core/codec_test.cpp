/*
 * Checks conversion between UTF-8 and code page 1250 in both directions, with iconv as the
 * reference for the upper half of the table. Further cases fix how unmappable or malformed input
 * is replaced and when text counts as UTF-8. The tests share no state.
 */
#include "core/codec.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace marvok {
namespace {

// The table against the system's own converter, byte by byte.
TEST(Codec, HighHalfAgreesWithIconv) {
    iconv_t cd = iconv_open("UTF-8", "CP1250");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    for (int b = 0x80; b <= 0xFF; ++b) {
        char in[1] = {static_cast<char>(b)};
        char out[8] = {};
        char* pin = in;
        char* pout = out;
        size_t inLeft = 1, outLeft = sizeof out;
        size_t rc = iconv(cd, &pin, &inLeft, &pout, &outLeft);
        // Returns the descriptor to its initial state, so a byte that failed to convert cannot
        // affect the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        std::string ours = Cp1250ToUtf8(std::string(1, static_cast<char>(b)));
        if (rc == static_cast<size_t>(-1))
            EXPECT_EQ(ours, "\xEF\xBF\xBD") << b; // unassigned byte
        else
            EXPECT_EQ(ours, std::string(out, pout)) << b;
    }
    iconv_close(cd);
}

TEST(Codec, CroatianLettersBothWays) {
    const std::string utf8 = "čćžšđ ČĆŽŠĐ Građevina";
    const std::string cp = "\xE8\xE6\x9E\x9A\xF0 \xC8\xC6\x8E\x8A\xD0 Gra\xF0"
                           "evina";
    EXPECT_EQ(Utf8ToCp1250(utf8), cp);
    EXPECT_EQ(Cp1250ToUtf8(cp), utf8);
}

TEST(Codec, UnmappableBecomesQuestionMark) {
    // Replacement goes by character: α takes two bytes and → three, yet each gives one question
    // mark, while € has its own byte, 0x80.
    EXPECT_EQ(Utf8ToCp1250("α→€"), "??\x80");
    EXPECT_EQ(Utf8ToCp1250("a\xFF"
                           "b"),
              "a?b"); // invalid UTF-8
}

TEST(Codec, Utf8Detection) {
    EXPECT_TRUE(LooksLikeUtf8("Građevina"));
    EXPECT_TRUE(LooksLikeUtf8("\xEF\xBB\xBFLw=4"));
    EXPECT_FALSE(LooksLikeUtf8("Lw=4")); // nothing to tell
    EXPECT_FALSE(LooksLikeUtf8("Gra\xF0"
                               "evina"));        // code page 1250
    EXPECT_FALSE(LooksLikeUtf8("\xC3\xA9\xE8")); // starts well, then breaks
    EXPECT_FALSE(LooksLikeUtf8("\xC0\x80"));     // overlong
    EXPECT_FALSE(LooksLikeUtf8("\xED\xA0\x80")); // surrogate
}

TEST(Codec, DecodeCountsCharactersNotBytes) {
    // Ø and č take two bytes each, so six bytes give four characters.
    EXPECT_EQ(DecodeUtf8("Ø12č").size(), 4u);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("Ø12č→😀")), "Ø12č→😀");
}

} // namespace
} // namespace marvok
