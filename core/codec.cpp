// Code page 1250 table (bytes 0x80..0xFF) and a strict UTF-8 decoder.
#include "core/codec.h"

#include <array>

namespace marvok {

namespace {

// Serves two purposes: it marks the holes in the table below, and it is what DecodeUtf8 puts in
// place of a byte it cannot decode.
constexpr char32_t Undefined = 0xFFFD;

// Indexed by byte minus 0x80, so the position of an entry is its meaning and none may be moved or
// left out. Byte 0x8A, for example, is entry 10, which is U+0160.
constexpr std::array<char32_t, 128> HighHalf = {
    0x20AC,    Undefined, 0x201A, Undefined, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    Undefined, 0x2030,    0x0160, 0x2039,    0x015A, 0x0164, 0x017D, 0x0179, // 88
    Undefined, 0x2018,    0x2019, 0x201C,    0x201D, 0x2022, 0x2013, 0x2014, // 90
    Undefined, 0x2122,    0x0161, 0x203A,    0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0,    0x02C7,    0x02D8, 0x0141,    0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8,    0x00A9,    0x015E, 0x00AB,    0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0,    0x00B1,    0x02DB, 0x0142,    0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8,    0x0105,    0x015F, 0x00BB,    0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154,    0x00C1,    0x00C2, 0x0102,    0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C,    0x00C9,    0x0118, 0x00CB,    0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110,    0x0143,    0x0147, 0x00D3,    0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158,    0x016E,    0x00DA, 0x0170,    0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155,    0x00E1,    0x00E2, 0x0103,    0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D,    0x00E9,    0x0119, 0x00EB,    0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111,    0x0144,    0x0148, 0x00F3,    0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159,    0x016F,    0x00FA, 0x0171,    0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Decodes one UTF-8 sequence at `pos`; returns its length, 0 when invalid.
size_t DecodeOne(std::string_view s, size_t pos, char32_t& cp) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // spoil the shifts and comparisons below.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[pos + k]); };
    unsigned char b0 = byte(0);
    // The leading bits give the length: 0xC5 >> 5 is 6, so two bytes. A continuation byte
    // (10xxxxxx) or anything from 0xF8 up cannot start a sequence and gives 0.
    size_t len = b0 < 0x80           ? 1
                 : (b0 >> 5) == 0x6  ? 2
                 : (b0 >> 4) == 0xE  ? 3
                 : (b0 >> 3) == 0x1E ? 4
                                     : 0;
    // Must come before the loop, since it keeps byte(k) from reading past the end when the text
    // stops inside a sequence.
    if (len == 0 || pos + len > s.size()) return 0;
    if (len == 1) {
        cp = b0;
        return 1;
    }
    // The mask drops the length bits, leaving 0x1F, 0x0F or 0x07 for two, three or four bytes. For
    // C5 A0 the value starts at 5, and the next byte makes it (5 << 6) | 0x20 = 0x160.
    char32_t value = b0 & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(k) & 0x3F);
    }
    // Indexed by length: a smaller value was written with more bytes than it needs, such as C0 80
    // for 0. Surrogates and values above U+10FFFF are refused too.
    static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < Least[len] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    cp = value;
    return len;
}

} // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t cp = 0;
        size_t len = DecodeOne(utf8, pos, cp);
        out.push_back(len ? cp : Undefined);
        // After a failure only one byte is skipped, so a valid character right behind it survives:
        // C5 41 gives U+FFFD and then "A".
        pos += len ? len : 1;
    }
    return out;
}

std::string EncodeUtf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) out += EncodeUtf8(cp);
    return out;
}

int Cp1250Byte(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    // Without this test the search would match the first hole in the table and return 0x81.
    if (cp == Undefined) return -1;
    for (size_t k = 0; k < HighHalf.size(); ++k)
        if (HighHalf[k] == cp) return static_cast<int>(0x80 + k);
    return -1;
}

char32_t Cp1250CodePoint(unsigned char byte) {
    return byte < 0x80 ? byte : HighHalf[byte - 0x80u];
}

std::string Utf8ToCp1250(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t cp : DecodeUtf8(utf8)) {
        int b = Cp1250Byte(cp);
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

// An unassigned byte comes out as U+FFFD, which Utf8ToCp1250 turns into "?", so those bytes do not
// survive a round trip.
std::string Cp1250ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) out += EncodeUtf8(Cp1250CodePoint(static_cast<unsigned char>(c)));
    return out;
}

bool LooksLikeUtf8(std::string_view bytes) {
    bool multiByte = false;
    for (size_t pos = 0; pos < bytes.size();) {
        char32_t cp = 0;
        size_t len = DecodeOne(bytes, pos, cp);
        if (len == 0) return false;
        multiByte = multiByte || len > 1;
        pos += len;
    }
    // Plain ASCII and empty text give false, as ASCII bytes mean the same in both encodings.
    return multiByte;
}

} // namespace marvok
