// Project file: fixed key order, six decimals, CR LF; loading is forgiving (the last line of a
// key counts, letter case ignored, unreadable values keep the field's value) but says every
// value it did not take as written.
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
#include "core/input_pages.h"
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

// One line of the file as read: its number (from 1) and its text in UTF-8.
struct TRedak {
    int Broj;
    std::string Tekst;
};

// True when `lower` (a key in lower case) is a key of the project file; `storey` is set to the
// storey number of a storey key.
bool KnownKey(const std::string& lower, int& storey) {
    storey = 0;
    for (const TPoljeUlaza& f : UlazPolja)
        if (lower == LowerAscii(f.Name)) return true;
    const size_t dot = lower.find('.');
    if (lower.size() < 4 || lower[0] != 'e' || dot == std::string::npos) return false;
    const int i = RoundToInt(ParseNumber(lower.substr(1, dot - 1), 0));
    if (i < 1 || i > MaxEtaza || lower.substr(1, dot - 1) != std::to_string(i)) return false;
    for (const TPoljeEtaze& f : EtazaPolja)
        if (lower.substr(dot + 1) == LowerAscii(f.Name)) {
            storey = i;
            return true;
        }
    return false;
}

// Key (lower case) -> value of the last line that carries it, as an editor user expects; the
// lines that the load cannot use are kept to be named.
class KeyValues {
public:
    explicit KeyValues(const std::vector<TRedak>& lines) {
        for (const TRedak& line : lines) {
            const size_t eq = line.Tekst.find('=');
            if (eq == std::string::npos) {
                if (!line.Tekst.empty()) WithoutEquals.push_back(line.Broj);
                continue;
            }
            const std::string key = line.Tekst.substr(0, eq);
            const std::string lower = LowerAscii(key);
            int storey = 0;
            if (!KnownKey(lower, storey)) {
                Unknown.push_back({line.Broj, key});
                continue;
            }
            TVrijednost& v = values_[lower];
            if (v.Lines.empty()) {
                Order.push_back(lower);
                v.Key = key;
            }
            v.Value = line.Tekst.substr(eq + 1);
            v.Lines.push_back(line.Broj);
            v.Storey = storey;
        }
    }
    std::optional<std::string_view> Find(std::string_view key) const {
        auto it = values_.find(LowerAscii(key));
        if (it == values_.end()) return std::nullopt;
        return it->second.Value;
    }
    bool AnyKnown() const { return !values_.empty(); }

    struct TVrijednost {
        std::string Key;   // as the file spells it
        std::string Value; // of the last line
        std::vector<int> Lines;
        int Storey = 0; // of a storey key
    };
    // The known keys in the order of their first line.
    std::vector<std::string> Order;
    const TVrijednost& Of(const std::string& lower) const { return values_.at(lower); }
    std::vector<TRedak> Unknown; // line number and key
    std::vector<int> WithoutEquals;

private:
    std::unordered_map<std::string, TVrijednost> values_;
};

// The five bytes that code page 1250 leaves unassigned.
bool Cp1250Unassigned(unsigned char b) {
    return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

bool ControlCharacter(unsigned char b) {
    return (b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F;
}

bool Ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return (c & 0x80) == 0; });
}

// Why the bytes cannot be a project file; empty when they can be read as its text.
std::string NotText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos)
        return "sadrži bajt 0 (binarna datoteka ili tekst u UTF-16)";
    for (char c : bytes)
        if (ControlCharacter(static_cast<unsigned char>(c))) return "to nije tekstna datoteka";
    return {};
}

// The lines of the file in UTF-8. A file is UTF-8 or code page 1250 as a whole; a file that
// mixes them (an editor saved a UTF-8 line into an older file) is read line by line, each in
// its own encoding, and the lines of each are named in `mixed`.
std::vector<TRedak> DecodeProject(std::string_view bytes, std::string& mixed,
                                  std::string& notText) {
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (bytes.substr(0, Bom.size()) == Bom) bytes.remove_prefix(Bom.size());
    std::vector<TRedak> lines;
    std::string utf8Lines, cp1250Lines;
    int number = 0;
    for (std::string_view raw : SplitLines(bytes)) {
        ++number;
        if (Ascii(raw) || LooksLikeUtf8(raw)) {
            if (!Ascii(raw)) utf8Lines += (utf8Lines.empty() ? "" : ", ") + std::to_string(number);
            lines.push_back({number, std::string(raw)});
            continue;
        }
        if (std::any_of(raw.begin(), raw.end(),
                        [](char c) { return Cp1250Unassigned(static_cast<unsigned char>(c)); }))
            notText = "to nije tekstna datoteka";
        cp1250Lines += (cp1250Lines.empty() ? "" : ", ") + std::to_string(number);
        lines.push_back({number, Cp1250ToUtf8(raw)});
    }
    if (!utf8Lines.empty() && !cp1250Lines.empty())
        mixed = "Datoteka miješa dva kodiranja znakova: retci " + utf8Lines +
                " pročitani su kao UTF-8, retci " + cp1250Lines +
                " kao kodna stranica 1250. Provjerite tekstove sa slovima č, ć, ž, š, đ.";
    return lines;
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
    auto bring = [&](const char* key, std::int32_t (*inRange)(std::int32_t)) {
        const TPoljeUlaza& f = *FindField(key);
        const std::int32_t code = f.GetCode(u), value = inRange(code);
        if (code != value)
            citac.Warn("„" + std::string(key) + "=" + std::to_string(code) +
                       "“ izvan je popisa: uzeto je " + std::to_string(value) + ".");
        f.SetCode(u, value);
    };
    bring("KlasaC", [](std::int32_t k) { return k == 1 ? 1 : 0; });
    bring("TipSp", [](std::int32_t k) { return k == 2 ? 2 : 1; });
    bring("MetodaPotres", [](std::int32_t k) { return std::clamp(k, 0, 2); });
    bring("Tlo", [](std::int32_t k) { return std::clamp(k, 0, 4); });
    bring("TMetoda", [](std::int32_t k) { return std::clamp(k, 0, 2); });
    bring("Sustav", [](std::int32_t k) { return std::clamp(k, 0, 1); });
    bring("N", [](std::int32_t k) { return std::clamp(k, 1, MaxEtaza); });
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
        f.SetCode(u, citac.Whole(f.Name, f.GetCode(u), missing));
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
            line(f.Name, Number(f.GetCode(u)));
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

// "6" or "6 do 8" for contiguous numbers, "6, 9" otherwise.
std::string Numbers(const std::vector<int>& n) {
    if (n.size() > 2 && n.back() - n.front() + 1 == static_cast<int>(n.size()))
        return std::to_string(n.front()) + " do " + std::to_string(n.back());
    std::string text;
    for (size_t k = 0; k < n.size(); ++k)
        text += (k == 0 ? "" : k + 1 == n.size() ? " i " : ", ") + std::to_string(n[k]);
    return text;
}

// A text longer than the pages take refuses the whole file: nothing is cut silently, and no
// writer is handed a text of unbounded length.
void RefuseLongTexts(const KeyValues& kv, const std::string& path) {
    for (const TPoljeUlaza& f : UlazPolja) {
        const auto v = f.Kind == TVrstaPolja::Text ? kv.Find(f.Name) : std::nullopt;
        const size_t length = v ? DecodeUtf8(*v).size() : 0;
        if (length > MaxDuljinaTeksta)
            throw FileError("Datoteka " + (path.empty() ? std::string() : path + " ") +
                            "nije učitana: tekst „" + f.Name + "“ ima " + std::to_string(length) +
                            " znakova, a najviše je " + std::to_string(MaxDuljinaTeksta) + ".");
    }
}

// A value that the lists of the input pages do not hold takes the item the pages show for
// it, as the window would (Fck = 12 shows C30/37); both steel classes of the list are B500.
void BringMaterialsIntoLists(TUlaz& u, TCitac& citac) {
    for (const TRedakUnosa& row : RedciUnosa) {
        const TPoljeUlaza* f = FindField(row.Field);
        if (row.Kind != TKontrola::List || f->Kind != TVrstaPolja::Number) continue;
        const double read = u.*f->Number;
        const int k = row.List->Selected(u);
        row.List->Apply(u, k);
        if (u.*f->Number != read)
            citac.Warn("„" + std::string(f->Name) + "=" + Taken(read) + "“ nije na popisu „" +
                       row.Label + "“: uzet je " + row.List->Items[static_cast<size_t>(k)] + ".");
    }
    if (u.Fyk != FykArmature)
        citac.Warn("„Fyk=" + Taken(u.Fyk) + "“: armature na popisu „Armatura“ su B500, uzeto je " +
                   Taken(FykArmature) + ".");
    u.Fyk = FykArmature;
}

// What the file says that the load did not use: keys given more than once (all but the last
// line), unknown keys, lines without a key, storeys above N.
void WarnUnused(const KeyValues& kv, int n, TCitac& citac) {
    std::vector<int> above;
    for (const std::string& lower : kv.Order) {
        const KeyValues::TVrijednost& v = kv.Of(lower);
        if (v.Lines.size() > 1)
            citac.Warn("Ključ „" + v.Key + "“ zadan je više puta (retci " + Numbers(v.Lines) +
                       "): uzeta je vrijednost iz retka " + std::to_string(v.Lines.back()) + ".");
        if (v.Storey > n && std::find(above.begin(), above.end(), v.Storey) == above.end())
            above.push_back(v.Storey);
    }
    for (const TRedak& r : kv.Unknown)
        citac.Warn("Nepoznat ključ „" + r.Tekst + "“ u retku " + std::to_string(r.Broj) +
                   " nije upotrijebljen.");
    for (int line : kv.WithoutEquals)
        citac.Warn("Redak " + std::to_string(line) + " nema znaka „=“ i nije upotrijebljen.");
    if (above.empty()) return;
    std::sort(above.begin(), above.end());
    citac.Warn("Podaci etaža " + Numbers(above) + " su u datoteci, ali broj etaža je N = " +
               std::to_string(n) + ": nisu upotrijebljeni.");
}

// The load of both entry points; `path` names the file in the refusal, when there is one.
std::vector<std::string> LoadProject(TUlaz& u, std::string_view bytes, const std::string& path) {
    std::string notText = NotText(bytes), mixed;
    std::vector<TRedak> lines;
    if (notText.empty()) lines = DecodeProject(bytes, mixed, notText);
    if (!notText.empty()) throw FileError(NotAProjectMessage(path, notText));
    const KeyValues kv(lines);
    if (!kv.AnyKnown()) throw FileError(NotAProjectMessage(path, "nema nijednog poznatog ključa"));
    RefuseLongTexts(kv, path);

    TCitac citac(kv);
    if (!mixed.empty()) citac.Warn(mixed);
    std::vector<std::string> missing, missingTexts;
    for (const TPoljeUlaza& f : UlazPolja) {
        // Projects from before the structural system was an input: uncoupled walls, the
        // system that gives the larger seismic forces (EN 1998-1, Table 5.1).
        if (std::string_view(f.Name) == "Sustav" && !kv.Find(f.Name)) {
            u.Sustav = TSustav::NepovezaniZidovi;
            citac.Warn("Konstrukcijski sustav nije zadan: uzet je sustav nepovezanih zidova "
                       "(q0 = 3,0).");
            continue;
        }
        LoadField(u, f, kv, citac, missing, missingTexts);
    }
    citac.WarnMissing("", missing, "zadržane su dosadašnje vrijednosti");
    citac.WarnMissing("", missingTexts, "tekst je prazan");
    BringCodesIntoRange(u, citac);
    BringMaterialsIntoLists(u, citac);
    for (int i = 1; i <= u.N; ++i) {
        std::vector<std::string> storeyMissing;
        for (const TPoljeEtaze& f : EtazaPolja)
            u.Etaze[i].*f.Field = citac.Number(StoreyKey(i, f), StoreyFallback(f), storeyMissing);
        citac.WarnMissing("Etaža " + std::to_string(i) + ": ", storeyMissing,
                          "uzeta je visina 3 m i vrijednost 0 za ostalo");
    }
    WarnUnused(kv, u.N, citac);
    // A saved project ends every line with CR LF; a file cut short usually does not.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
        citac.Warn("Posljednji redak nije završen: datoteka je možda odrezana.");
    return citac.Upozorenja;
}

} // namespace

std::vector<std::string> ReadProjectBytes(TUlaz& u, std::string_view bytes) {
    return LoadProject(u, bytes, "");
}

void WriteProject(const TUlaz& u, const std::string& path) {
    WriteFileAtomically(path, ProjectFileBytes(u));
}

std::vector<std::string> ReadProject(TUlaz& u, const std::string& path) {
    return LoadProject(u, ReadSettledFile(path), path);
}

} // namespace marvok
