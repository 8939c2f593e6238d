// Messages for refused input texts and the proposed file names.
#include "ui/provjera_unosa.h"

#include <cstring>

#include "core/numbers.h"
#include "core/validation.h"

namespace marvok {

namespace {

// Byte length of `text` cut to at most `bytes` without splitting a UTF-8 character.
size_t CutUtf8(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return text.size();
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return bytes;
}

// The typed text as a message quotes it; a long paste is cut so that the box stays readable.
std::string Navod(std::string_view text) {
    constexpr size_t Najvise = 24;
    const size_t n = CutUtf8(text, Najvise);
    return "„" + std::string(text.substr(0, n)) + (n < text.size() ? "…" : "") + "“";
}

// "<name>: polje je prazno." or "<name>: „abc“ nije broj."
std::string NijeBroj(const std::string& name, std::string_view text) {
    bool blank = true;
    for (char c : text)
        if (c != ' ' && c != '\t') blank = false;
    return name + (blank ? ": polje je prazno." : ": " + Navod(text) + " nije broj.");
}

} // namespace

std::optional<double> ProcitajBroj(std::string_view text) {
    // Two different fallbacks tell an unreadable text from a number equal to one of them.
    const double a = ParseNumber(text, 1.0);
    if (a != 1.0) return a;
    const double b = ParseNumber(text, 2.0);
    if (b != 2.0) return b;
    return std::nullopt;
}

std::string PorukaPolja(const TRedakUnosa& row, const std::string& text) {
    if (row.Kind != TKontrola::Number) return {};
    const std::optional<double> value = ProcitajBroj(text);
    if (!value) return NijeBroj(row.Label, text);
    return RangeMessage(row, *value);
}

std::string PorukaCelije(int etaza, const TStupacEtaza& column, const std::string& text) {
    const std::optional<double> value = ProcitajBroj(text);
    if (!value) return NijeBroj("Etaža " + std::to_string(etaza) + ", " + column.Header, text);
    return RangeMessage(etaza, column, *value / column.Scale);
}

std::optional<int> TrazeniBrojEtaza(std::string_view text) {
    const std::optional<double> value = ProcitajBroj(text);
    if (!value) return std::nullopt;
    return RoundToInt(*value);
}

std::string PorukaBrojaEtaza(std::string_view text) {
    const std::optional<int> n = TrazeniBrojEtaza(text);
    if (n && *n >= 1 && *n <= MaxEtaza) return {};
    return "Broj etaža mora biti od 1 do " + std::to_string(MaxEtaza) + ".";
}

std::string PredlozenoIme(const std::string& oznaka, const std::string& ekstenzija) {
    constexpr size_t NajviseBajtova = 200; // well within the 255 bytes of a file name
    std::string name;
    for (char c : oznaka) {
        const auto u = static_cast<unsigned char>(c);
        name += (u < 0x20 || u == 0x7F || std::strchr("/\\:*?\"<>|", c)) ? '_' : c;
    }
    const size_t first = name.find_first_not_of(" .");
    name = first == std::string::npos ? std::string() : name.substr(first);
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
    name.resize(CutUtf8(name, NajviseBajtova));
    return (name.empty() ? "zid" : name) + "." + ekstenzija;
}

} // namespace marvok
