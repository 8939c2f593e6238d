// Reading back the export's STEP text for the tests (see step_reading.h).
#include "step_reading.h"

#include <gtest/gtest.h>

#include "core/codec.h"
#include "test_support.h"

namespace marvok::test {

namespace {

// A character's position here is its digit value, so the order matters: '0' is 0, 'A' is 10, 'a'
// is 36, '_' is 62 and '$' is 63.
constexpr std::string_view Alphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

// Code points of UTF-16 code units, surrogate pairs joined.
std::u32string FromUtf16(const std::vector<char32_t>& units) {
    std::u32string out;
    for (size_t k = 0; k < units.size(); ++k) {
        const char32_t u = units[k];
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units.size() && units[k + 1] >= 0xDC00 &&
            units[k + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83C DFE2 gives 0x10000 + 0xF000 + 0x3E2 = 0x1F3E2. The
            // extra step of k skips the low half.
            out += 0x10000 + ((u - 0xD800) << 10) + (units[k + 1] - 0xDC00);
            ++k;
        } else {
            EXPECT_FALSE(u >= 0xD800 && u <= 0xDFFF)
                << "lone surrogate " << static_cast<unsigned>(u);
            out += u;
        }
    }
    return out;
}

} // namespace

// Takes the text between the enclosing apostrophes, turns each escape into code points and returns
// them as UTF-8. Malformed input fails the running test, but decoding goes on where it can.
std::string DecodeStepString(std::string_view body) {
    std::u32string out;
    for (size_t k = 0; k < body.size();) {
        const std::string_view rest = body.substr(k);
        if (rest.starts_with("''") || rest.starts_with("\\\\")) {
            out += static_cast<char32_t>(rest[0]);
            k += 2;
        } else if (rest.starts_with("\\X2\\")) {
            const size_t end = rest.find("\\X0\\");
            EXPECT_NE(end, std::string_view::npos) << "unterminated \\X2\\";
            // EXPECT_NE doesn't leave the function, and npos + 4 would wrap to 3 and send the loop
            // on from a wrong place.
            if (end == std::string_view::npos) break;
            const std::string_view hex = rest.substr(4, end - 4);
            EXPECT_EQ(hex.size() % 4, 0u) << hex;
            std::vector<char32_t> units;
            for (size_t h = 0; h + 4 <= hex.size(); h += 4)
                units.push_back(
                    static_cast<char32_t>(std::stoul(std::string(hex.substr(h, 4)), nullptr, 16)));
            out += FromUtf16(units);
            k += end + 4;
        } else {
            EXPECT_NE(rest[0], '\\') << "unknown escape in " << body;
            EXPECT_NE(rest[0], '\'') << "lone apostrophe in " << body;
            // Without the step through unsigned char, a byte above 0x7F would become a huge code
            // point where char is signed.
            out += static_cast<char32_t>(static_cast<unsigned char>(rest[0]));
            ++k;
        }
    }
    return EncodeUtf8(out);
}

// Maps each entity number to its text without the closing semicolon: "#7=A();" gives 7 and "A()".
// Numbers must run from 1 without gaps or repeats, in file order.
std::map<int, std::string> Entities(const std::string& text) {
    std::map<int, std::string> out;
    for (const std::string& l : CrLfLines(text)) {
        if (l.empty() || l[0] != '#') continue;
        const size_t eq = l.find('=');
        const int n = std::stoi(l.substr(1, eq - 1));
        EXPECT_EQ(n, static_cast<int>(out.size()) + 1) << l;
        EXPECT_TRUE(l.ends_with(";")) << l;
        out[n] = l.substr(eq + 1, l.size() - eq - 2);
    }
    return out;
}

std::vector<TKorijen> RootedEntities(const std::string& text) {
    std::vector<TKorijen> out;
    const std::string_view all = text;
    for (size_t pos = 0, end; (end = all.find("\r\n", pos)) != std::string_view::npos;
         pos = end + 2) {
        const std::string_view line = all.substr(pos, end - pos);
        const size_t eq = line.find('=');
        const size_t open = line.find('(');
        // Keeps entities whose first argument is a quoted text of 22 characters and whose second
        // is #6: 2 + 22 + 5 characters make the 29.
        if (!line.starts_with('#') || eq == std::string_view::npos || open < eq ||
            line.size() < open + 29 || line.substr(open, 2) != "('" ||
            line.substr(open + 24, 5) != "',#6,")
            continue;
        out.push_back({std::stoi(std::string(line.substr(1, eq - 1))),
                       std::string(line.substr(eq + 1, open - eq - 1)),
                       std::string(line.substr(open + 2, 22))});
    }
    return out;
}

TUuid ExpandGuid(std::string_view guid) {
    EXPECT_EQ(guid.size(), 22u) << guid;
    TUuid out{};
    // The 128-bit number times 64 plus the next digit, carried byte by byte from the lowest.
    for (char c : guid) {
        const size_t d = Alphabet.find(c);
        EXPECT_NE(d, std::string_view::npos) << guid;
        // An unknown character counts as 0, so the remaining digits are still worked through after
        // the failure.
        unsigned carry = static_cast<unsigned>(d == std::string_view::npos ? 0 : d);
        for (size_t b = out.size(); b-- > 0;) {
            const unsigned v = (static_cast<unsigned>(out[b]) << 6) | carry;
            out[b] = static_cast<std::uint8_t>(v & 0xFF);
            carry = v >> 8;
        }
        // 22 digits hold 132 bits, so the first digit may be at most 3; a larger one pushes bits
        // out of the top byte, out[0].
        EXPECT_EQ(carry, 0u) << guid << " exceeds 128 bits";
    }
    return out;
}

} // namespace marvok::test
