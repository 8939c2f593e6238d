// Project file: fixed key order, six decimals, CR LF; loading is forgiving (first match of a
// key, letter case ignored, unreadable values keep the field's value).
#include "core/project_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/codec.h"
#include "core/file_io.h"
#include "core/numbers.h"

namespace marvok {

namespace {

std::string Number(double x) {
    return FormatPoint(x, 6);
}

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Key (lower case) -> value of the first line that carries it.
class KeyValues {
public:
    explicit KeyValues(std::string_view text) {
        for (std::string_view line : SplitLines(text)) {
            size_t eq = line.find('=');
            if (eq == std::string_view::npos) continue;
            values_.try_emplace(LowerAscii(line.substr(0, eq)), line.substr(eq + 1));
        }
    }
    std::optional<std::string_view> Find(std::string_view key) const {
        auto it = values_.find(LowerAscii(key));
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    // True when at least one key is a key of the project file.
    bool AnyKnown() const {
        return std::any_of(values_.begin(), values_.end(),
                           [](const auto& kv) { return KnownKey(kv.first); });
    }

private:
    static bool KnownKey(const std::string& lower) {
        for (const TPoljeUlaza& f : UlazPolja)
            if (lower == LowerAscii(f.Name)) return true;
        const size_t dot = lower.find('.');
        if (lower.size() < 4 || lower[0] != 'e' || dot == std::string::npos) return false;
        const int i = RoundToInt(ParseNumber(lower.substr(1, dot - 1), 0));
        if (i < 1 || i > MaxEtaza || lower.substr(1, dot - 1) != std::to_string(i)) return false;
        for (const TPoljeEtaze& f : EtazaPolja)
            if (lower.substr(dot + 1) == LowerAscii(f.Name)) return true;
        return false;
    }

    std::unordered_map<std::string, std::string_view> values_;
};

// The five bytes that code page 1250 leaves unassigned.
bool Cp1250Unassigned(unsigned char b) {
    return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

bool ControlCharacter(unsigned char b) {
    return (b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F;
}

// Why the bytes cannot be a project file; empty when they can be read as its text.
std::string NotText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos)
        return "sadrži bajt 0 (binarna datoteka ili tekst u UTF-16)";
    const bool utf8 = LooksLikeUtf8(bytes);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (ControlCharacter(b) || (!utf8 && Cp1250Unassigned(b)))
            return "to nije tekstna datoteka";
    }
    return {};
}

std::string DecodeProject(std::string_view bytes) {
    if (!LooksLikeUtf8(bytes)) return Cp1250ToUtf8(bytes);
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (bytes.substr(0, Bom.size()) == Bom) bytes.remove_prefix(Bom.size());
    return std::string(bytes);
}

std::string NotAProjectMessage(const std::string& path, const std::string& reason) {
    return "Datoteka " + (path.empty() ? std::string() : path + " ") +
           "nije Marvok projekt: " + reason + ".";
}

// A number as a warning shows what was taken instead of a value.
std::string Taken(double x) {
    std::string s = FormatComma(x, 6);
    while (s.back() == '0') s.pop_back();
    if (s.back() == ',') s.pop_back();
    return s;
}

// Reads fields and notes, in file order, what the file lacked or could not say.
class TCitac {
public:
    explicit TCitac(const KeyValues& kv) : kv_(kv) {}

    // The number of `key`; `fallback` when it is missing (noted in `missing`) or unreadable.
    double Number(const std::string& key, double fallback, std::vector<std::string>& missing) {
        const auto v = kv_.Find(key);
        if (!v) {
            missing.push_back(key);
            return fallback;
        }
        const double x = ParseNumber(*v, std::numeric_limits<double>::quiet_NaN());
        if (std::isnan(x)) {
            Warn("Nečitljiva vrijednost „" + key + "=" + std::string(*v) + "“: uzeto je " +
                 Taken(fallback) + ".");
            return fallback;
        }
        return x;
    }
    // A whole number or flag: the number rounded, halves to even, with a note when the file held
    // a value that is not whole.
    int Whole(const std::string& key, int fallback, std::vector<std::string>& missing) {
        const double x = Number(key, fallback, missing);
        const int n = RoundToInt(x);
        if (n != x)
            Warn("„" + key + "=" + Taken(x) + "“ nije cijeli broj: uzeto je " + Taken(n) + ".");
        return n;
    }
    void Warn(std::string text) { Upozorenja.push_back(std::move(text)); }
    // One sentence for the keys missing from one part of the file.
    void WarnMissing(const std::string& where, const std::vector<std::string>& missing,
                     const std::string& consequence) {
        if (missing.empty()) return;
        std::string keys;
        for (const std::string& k : missing) keys += (keys.empty() ? "" : ", ") + k;
        const std::string verb = missing.size() == 1 ? "edostaje ključ " : "edostaju ključevi ";
        Warn(where + (where.empty() ? "N" : "n") + verb + keys + ": " + consequence + ".");
    }

    std::vector<std::string> Upozorenja;

private:
    const KeyValues& kv_;
};

// Enumerated fields never leave their range, whatever a file says; a value brought back into
// range is noted.
void BringCodesIntoRange(TUlaz& u, TCitac& citac) {
    auto bring = [&](const char* key, std::int32_t& field, std::int32_t value) {
        if (field != value)
            citac.Warn("„" + std::string(key) + "=" + std::to_string(field) +
                       "“ izvan je popisa: uzeto je " + std::to_string(value) + ".");
        field = value;
    };
    bring("KlasaC", u.KlasaC, u.KlasaC == 1 ? 1 : 0);
    bring("TipSp", u.TipSp, u.TipSp == 2 ? 2 : 1);
    bring("MetodaPotres", u.MetodaPotres, std::clamp(u.MetodaPotres, 0, 2));
    bring("Tlo", u.Tlo, std::clamp(u.Tlo, 0, 4));
    bring("TMetoda", u.TMetoda, std::clamp(u.TMetoda, 0, 2));
    bring("N", u.N, std::clamp(u.N, 1, MaxEtaza));
}

void LoadField(TUlaz& u, const TPoljeUlaza& f, const KeyValues& kv, TCitac& citac,
               std::vector<std::string>& missing, std::vector<std::string>& missingTexts) {
    // A file from before a field existed has no identity and the wall at the plan's origin.
    if (f.Optional && !kv.Find(f.Name)) {
        if (f.Kind == TVrstaPolja::Text) (u.*f.Text).clear();
        if (f.Kind == TVrstaPolja::Number) u.*f.Number = 0;
        return;
    }
    switch (f.Kind) {
    case TVrstaPolja::Text: {
        auto v = kv.Find(f.Name);
        if (!v) missingTexts.push_back(f.Name);
        u.*f.Text = v ? std::string(*v) : std::string();
        break;
    }
    case TVrstaPolja::Number:
        u.*f.Number = citac.Number(f.Name, u.*f.Number, missing);
        break;
    case TVrstaPolja::Whole:
        u.*f.Whole = citac.Whole(f.Name, u.*f.Whole, missing);
        break;
    case TVrstaPolja::Flag: {
        int value = citac.Whole(f.Name, u.*f.Flag ? 1 : 0, missing);
        if (value != 0 && value != 1)
            citac.Warn("„" + std::string(f.Name) + "=" + std::to_string(value) +
                       "“ nije 0 ni 1: uzeto je " + (value == 1 ? "1" : "0") + ".");
        // Dukt is DCM only for exactly 1; RegVis is true for anything but 0.
        u.*f.Flag = f.Flag == &TUlaz::Dukt ? value == 1 : value != 0;
        break;
    }
    }
}

std::string StoreyKey(int i, const TPoljeEtaze& f) {
    std::string key = "E";
    key += std::to_string(i);
    key += '.';
    key += f.Name;
    return key;
}

double StoreyFallback(const TPoljeEtaze& f) {
    return f.Field == &TEtaza::H ? 3.0 : 0.0;
}

} // namespace

std::string ProjectFileBytes(const TUlaz& u) {
    std::string text;
    auto line = [&](std::string_view key, const std::string& value) {
        text.append(key).append("=").append(value).append("\r\n");
    };
    for (const TPoljeUlaza& f : UlazPolja) {
        switch (f.Kind) {
        case TVrstaPolja::Text:
            line(f.Name, u.*f.Text);
            break;
        case TVrstaPolja::Number:
            line(f.Name, Number(u.*f.Number));
            break;
        case TVrstaPolja::Whole:
            line(f.Name, Number(u.*f.Whole));
            break;
        case TVrstaPolja::Flag:
            line(f.Name, Number(u.*f.Flag ? 1 : 0));
            break;
        }
    }
    for (int i = 1; i <= std::clamp(u.N, 1, MaxEtaza); ++i)
        for (const TPoljeEtaze& f : EtazaPolja) line(StoreyKey(i, f), Number(u.Etaze[i].*f.Field));
    return Utf8ToCp1250(text);
}

namespace {

// The load of both entry points; `path` names the file in the refusal, when there is one.
std::vector<std::string> LoadProject(TUlaz& u, std::string_view bytes, const std::string& path) {
    const std::string notText = NotText(bytes);
    if (!notText.empty()) throw FileError(NotAProjectMessage(path, notText));
    const std::string text = DecodeProject(bytes);
    const KeyValues kv(text);
    if (!kv.AnyKnown()) throw FileError(NotAProjectMessage(path, "nema nijednog poznatog ključa"));

    TCitac citac(kv);
    std::vector<std::string> missing, missingTexts;
    for (const TPoljeUlaza& f : UlazPolja) LoadField(u, f, kv, citac, missing, missingTexts);
    citac.WarnMissing("", missing, "zadržane su dosadašnje vrijednosti");
    citac.WarnMissing("", missingTexts, "tekst je prazan");
    BringCodesIntoRange(u, citac);
    for (int i = 1; i <= u.N; ++i) {
        std::vector<std::string> storeyMissing;
        for (const TPoljeEtaze& f : EtazaPolja)
            u.Etaze[i].*f.Field = citac.Number(StoreyKey(i, f), StoreyFallback(f), storeyMissing);
        citac.WarnMissing("Etaža " + std::to_string(i) + ": ", storeyMissing,
                          "uzeta je visina 3 m i vrijednost 0 za ostalo");
    }
    // A saved project ends every line with CR LF; a file cut short usually does not.
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        citac.Warn("Posljednji redak nije završen: datoteka je možda odrezana.");
    return citac.Upozorenja;
}

} // namespace

std::vector<std::string> LoadProjectBytes(TUlaz& u, std::string_view bytes) {
    return LoadProject(u, bytes, "");
}

void SpremiProjekt(const TUlaz& u, const std::string& path) {
    WriteFileAtomically(path, ProjectFileBytes(u));
}

std::vector<std::string> UcitajProjekt(TUlaz& u, const std::string& path) {
    return LoadProject(u, ReadWholeFile(path), path);
}

} // namespace marvok
