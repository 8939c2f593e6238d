// STEP physical file encoding (ISO 10303-21) for the IFC export.
#include "ifc/step.h"

#include <uuid/uuid.h>

#include <array>
#include <cstdio>

#include "core/codec.h"
#include "core/numbers.h"

namespace marvok {

namespace {

// The alphabet of IFC compressed GUIDs; character k encodes the value k.
constexpr std::string_view GuidAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

// One field of an identifier path: its length in bytes, ":" and the bytes, so that no choice of
// texts makes two different paths read alike ("a" + "bc" is not "ab" + "c").
std::string PoljePuta(std::string_view text) {
    return std::to_string(text.size()) + ":" + std::string(text);
}

// The UTF-16 code units of a code point, four uppercase hex digits each, as the \X2\ directive of
// ISO 10303-21 holds them; a character beyond U+FFFF becomes its surrogate pair.
std::string Utf16Hex(char32_t cp) {
    std::array<char, 16> buf{};
    if (cp < 0x10000) {
        std::snprintf(buf.data(), buf.size(), "%04X", static_cast<unsigned>(cp));
    } else {
        const char32_t v = cp - 0x10000;
        std::snprintf(buf.data(), buf.size(), "%04X%04X", static_cast<unsigned>(0xD800 + (v >> 10)),
                      static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
    }
    return buf.data();
}

} // namespace

TIfcStanje NovoIfcStanje(std::string_view projekt, std::string_view gradjevina,
                         std::string_view oznaka) {
    TIfcStanje stanje;
    stanje.Put = PutBezIdentiteta(projekt, gradjevina, oznaka);
    return stanje;
}

std::string PutProjekta(std::string_view id, std::string_view oznaka) {
    // The leading word keeps the path apart from those of projects without an identity.
    return PoljePuta("id") + PoljePuta(id) + PoljePuta(oznaka);
}

std::string PutBezIdentiteta(std::string_view projekt, std::string_view gradjevina,
                             std::string_view oznaka) {
    return PoljePuta(projekt) + PoljePuta(gradjevina) + PoljePuta(oznaka);
}

std::string PutU(std::string_view polje, const std::string& put) {
    return PoljePuta(polje) + put;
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
        } else if (cp >= 0x20 && cp <= 0x7E) {
            out += static_cast<char>(cp);
        } else {
            // ISO 10303-21 allows only printable characters inside a string: controls and
            // everything beyond ASCII go through the \X2\ directive, one group per character.
            out += "\\X2\\" + Utf16Hex(cp) + "\\X0\\";
        }
    }
    return out;
}

TUuid UuidV5(const TUuid& ns, std::string_view name) {
    TUuid out{};
    uuid_generate_sha1(out.data(), ns.data(), name.data(), name.size());
    return out;
}

std::string CompressedGuid(const TUuid& uuid) {
    // 128 bits in 22 digits of six bits: the first digit takes the top 2 bits, then each group
    // of three bytes gives four digits, after the first byte, which gives the remaining 6 bits.
    std::string out;
    auto digits = [&](std::uint32_t value, int count) {
        for (int k = count - 1; k >= 0; --k) out += GuidAlphabet[(value >> (6 * k)) & 63u];
    };
    digits(uuid[0], 2);
    for (size_t b = 1; b < uuid.size(); b += 3)
        digits(static_cast<std::uint32_t>(uuid[b] << 16 | uuid[b + 1] << 8 | uuid[b + 2]), 4);
    return out;
}

std::string IfcGuid(const TIfcStanje& stanje, std::string_view uloga) {
    return CompressedGuid(UuidV5(MarvokNamespace, stanje.Put + std::string(uloga)));
}

} // namespace marvok
