// The ISO 10303-21 encoding under the IFC export: numbered entity lines, references and lists,
// real numbers, escaped strings and name-based 22-character global identifiers.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marvok {

// A UUID as its 16 bytes in network order (the order of its written form).
using TUuid = std::array<std::uint8_t, 16>;

// The namespace of every identifier the export names: 3f7cbce8-7b23-4e09-908e-1ff9dfb48b96.
// Fixed once for Marvok; changing it changes every GlobalId ever written.
inline constexpr TUuid MarvokNamespace = {0x3f, 0x7c, 0xbc, 0xe8, 0x7b, 0x23, 0x4e, 0x09,
                                          0x90, 0x8e, 0x1f, 0xf9, 0xdf, 0xb4, 0x8b, 0x96};

// The state of one export: the file text built so far, the number of the last entity written
// and the path that names the wall (project, building, wall label) in every identifier.
struct TIfcStanje {
    std::string Tekst;
    int BrEntiteta = 0;
    std::string Put;
    // The wall being written: its placement (bars and wall parts are placed in it), the text
    // before the bar marks ("" in the file of one wall, the encoded label and a blank in a
    // building's file) and the solid and diameter [mm] of every bar written, which the
    // presentation styles and layers take.
    std::string SmjestajZida;
    std::string PrefiksPozicije;
    std::vector<std::pair<int, double>> TijelaSipki;
    // Entities written once and shared by every wall (materials, presentation styles), by name.
    std::map<std::string, int> Zajednicki;
};

// A fresh export state for the wall `oznaka` of building `gradjevina` in project `projekt`.
TIfcStanje NovoIfcStanje(std::string_view projekt, std::string_view gradjevina,
                         std::string_view oznaka);

// The path that names the wall `oznaka` of the project with identity `id` in every identifier:
// the identity and the label, so that two walls of one label in different projects differ.
std::string PutProjekta(std::string_view id, std::string_view oznaka);
// The same for a project without an identity (older files): the project, building and label.
std::string PutBezIdentiteta(std::string_view projekt, std::string_view gradjevina,
                             std::string_view oznaka);
// `put` prefixed by one more field, such as the file a building's wall comes from.
std::string PutU(std::string_view polje, const std::string& put);

// Appends a line "#n=<body>;" with the next entity number n and returns n.
int IfcEntitet(TIfcStanje& stanje, std::string_view body);

// Appends a line of the header or trailer written as it stands.
void IfcRedak(TIfcStanje& stanje, std::string_view line);

// "#n".
std::string IfcRef(int broj);

// "(#a,#b,...)", "()" for no numbers.
std::string IfcLista(std::span<const int> brojevi);

// A real with five decimals and a decimal point.
std::string IfcBroj(double x);

// A UTF-8 text encoded for use between the apostrophes of a STEP string: apostrophes and
// backslashes doubled, every character outside printable ASCII (controls included) written as
// \X2\hhhh\X0\ with its UTF-16 code units; an invalid UTF-8 byte becomes U+FFFD.
std::string IfcTekst(std::string_view utf8);

// Name-based UUID, version 5 (SHA-1, RFC 4122, 4.3) of `name` in namespace `ns`.
TUuid UuidV5(const TUuid& ns, std::string_view name);

// The 22-character IFC form of a UUID: its 128 bits as base-64 digits of the alphabet
// "0-9A-Za-z_$", most significant first; the first digit holds the top two bits.
std::string CompressedGuid(const TUuid& uuid);

// The GlobalId of the object with role `uloga` ("storey 3", "type P7", ...) of the exported
// wall: the compressed version-5 UUID of the wall's path and the role in MarvokNamespace.
std::string IfcGuid(const TIfcStanje& stanje, std::string_view uloga);

} // namespace marvok
