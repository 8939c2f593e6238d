// STEP physical file encoding (ISO 10303-21) for the IFC export.
#include "ifc/step.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/codec.h"
#include "core/numbers.h"

namespace marvok {

namespace {

// The alphabet of IFC compressed GUIDs; character k encodes the value k.
constexpr std::string_view GuidAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

// The letters beyond 7-bit ASCII that the export writes: Š š Ž ž Č č Ć ć Đ đ.
constexpr std::array<char32_t, 10> HrvatskaSlova = {0x160, 0x161, 0x17D, 0x17E, 0x10C,
                                                    0x10D, 0x106, 0x107, 0x110, 0x111};

} // namespace

std::uint32_t Fnv1a(std::string_view bytes) {
    std::uint32_t h = 2166136261u;
    for (unsigned char b : bytes) {
        h ^= b;
        h *= 16777619u;
    }
    return h;
}

TIfcStanje NovoIfcStanje(std::string_view projekt, std::string_view oznaka) {
    TIfcStanje stanje;
    // The seed hashes the code page 1250 bytes, so that a text keeps its identifiers whatever
    // encoding it is held in.
    stanje.Sjeme = Fnv1a(Utf8ToCp1250(std::string(projekt) + std::string(oznaka)));
    return stanje;
}

void IfcRedak(TIfcStanje& stanje, std::string_view line) {
    stanje.Tekst += line;
    stanje.Tekst += "\r\n";
}

int IfcEntitet(TIfcStanje& stanje, std::string_view body) {
    ++stanje.BrEntiteta;
    IfcRedak(stanje, IfcRef(stanje.BrEntiteta) + "=" + std::string(body) + ";");
    return stanje.BrEntiteta;
}

std::string IfcRef(int broj) {
    std::string ref = "#";
    ref += std::to_string(broj);
    return ref;
}

std::string IfcLista(std::span<const int> brojevi) {
    std::string s = "(";
    for (size_t k = 0; k < brojevi.size(); ++k) {
        if (k > 0) s += ",";
        s += IfcRef(brojevi[k]);
    }
    return s + ")";
}

std::string IfcBroj(double x) {
    std::string s = FormatPoint(x, 5);
    if (s.find('.') == std::string::npos) s += ".";
    return s;
}

std::string IfcTekst(std::string_view utf8) {
    std::string out;
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp == U'\'' || cp == U'\\') {
            out += static_cast<char>(cp);
            out += static_cast<char>(cp);
        } else if (cp < 127) {
            out += static_cast<char>(cp);
        } else if (std::find(HrvatskaSlova.begin(), HrvatskaSlova.end(), cp) !=
                   HrvatskaSlova.end()) {
            // ISO 10303-21 control directive: \X2\ then UCS-2 code units in four hex digits.
            std::array<char, 32> buf{};
            std::snprintf(buf.data(), buf.size(), "\\X2\\%04X\\X0\\", static_cast<unsigned>(cp));
            out += buf.data();
        }
    }
    return out;
}

std::string IfcGuid(TIfcStanje& stanje) {
    ++stanje.BrGuid;
    // Golden-ratio multiplier spreads consecutive counters; xorshift32 draws the characters.
    std::uint32_t s = (stanje.BrGuid * 2654435761u) ^ stanje.Sjeme;
    std::string guid(1, GuidAlphabet[s & 3u]);
    for (int k = 0; k < 21; ++k) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        guid += GuidAlphabet[s >> 26];
    }
    return guid;
}

} // namespace marvok
