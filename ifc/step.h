// The ISO 10303-21 encoding under the IFC export: numbered entity lines, references and lists,
// real numbers, escaped strings and deterministic 22-character global identifiers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace marvok {

// The state of one export: the file text built so far, the number of the last entity written,
// the number of identifiers drawn and the identifier seed.
struct TIfcStanje {
    std::string Tekst;
    int BrEntiteta = 0;
    std::uint32_t BrGuid = 0;
    std::uint32_t Sjeme = 0;
};

// A fresh export state whose identifier seed comes from the project name and the wall label.
TIfcStanje NovoIfcStanje(std::string_view projekt, std::string_view oznaka);

// 32-bit FNV-1a hash of bytes (offset basis 2166136261, prime 16777619).
std::uint32_t Fnv1a(std::string_view bytes);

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
// backslashes doubled, the ten Croatian letters as \X2\hhhh\X0\, other non-ASCII dropped.
std::string IfcTekst(std::string_view utf8);

// The next identifier of the export: 22 characters of the IFC compressed-GUID alphabet.
std::string IfcGuid(TIfcStanje& stanje);

} // namespace marvok
