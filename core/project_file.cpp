// Project file: fixed key order, six decimals, CR LF; loading is forgiving (first match of a
// key, letter case ignored, unreadable values keep the field's value).
#include "core/project_file.h"

#include <algorithm>
#include <cctype>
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
    double Number(std::string_view key, double fallback) const {
        auto v = Find(key);
        return v ? ParseNumber(*v, fallback) : fallback;
    }

private:
    std::unordered_map<std::string, std::string_view> values_;
};

std::string DecodeProject(std::string_view bytes) {
    if (!LooksLikeUtf8(bytes)) return Cp1250ToUtf8(bytes);
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (bytes.substr(0, Bom.size()) == Bom) bytes.remove_prefix(Bom.size());
    return std::string(bytes);
}

// Enumerated fields never leave their range, whatever a file says.
void BringCodesIntoRange(TUlaz& u) {
    u.KlasaC = u.KlasaC == 1 ? 1 : 0;
    u.TipSp = u.TipSp == 2 ? 2 : 1;
    u.MetodaPotres = std::clamp(u.MetodaPotres, 0, 2);
    u.Tlo = std::clamp(u.Tlo, 0, 4);
    u.TMetoda = std::clamp(u.TMetoda, 0, 2);
}

void LoadField(TUlaz& u, const TPoljeUlaza& f, const KeyValues& kv) {
    switch (f.Kind) {
    case TVrstaPolja::Text: {
        auto v = kv.Find(f.Name);
        u.*f.Text = v ? std::string(*v) : std::string();
        break;
    }
    case TVrstaPolja::Number:
        u.*f.Number = kv.Number(f.Name, u.*f.Number);
        break;
    case TVrstaPolja::Whole:
        u.*f.Whole = RoundToInt(kv.Number(f.Name, u.*f.Whole));
        break;
    case TVrstaPolja::Flag: {
        int value = RoundToInt(kv.Number(f.Name, u.*f.Flag ? 1 : 0));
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

void LoadProjectBytes(TUlaz& u, std::string_view bytes) {
    const std::string text = DecodeProject(bytes);
    const KeyValues kv(text);
    for (const TPoljeUlaza& f : UlazPolja) LoadField(u, f, kv);
    BringCodesIntoRange(u);
    u.N = std::clamp(u.N, 1, MaxEtaza);
    for (int i = 1; i <= u.N; ++i)
        for (const TPoljeEtaze& f : EtazaPolja)
            u.Etaze[i].*f.Field = kv.Number(StoreyKey(i, f), f.Field == &TEtaza::H ? 3.0 : 0.0);
}

void SpremiProjekt(const TUlaz& u, const std::string& path) {
    WriteFileAtomically(path, ProjectFileBytes(u));
}

void UcitajProjekt(TUlaz& u, const std::string& path) {
    const std::string bytes = ReadWholeFile(path);
    LoadProjectBytes(u, bytes);
}

} // namespace marvok
