// Range checks of the input record with messages that name the field as the pages do.
#include "core/validation.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "core/numbers.h"

namespace marvok {

namespace {

bool Unbounded(double min, double max) {
    return min == -std::numeric_limits<double>::max() && max == std::numeric_limits<double>::max();
}

// Bounds included, with a margin for values that went through a decimal text; only finite
// values are in a range.
bool InRange(double v, double min, double max) {
    if (!std::isfinite(v)) return false;
    return Unbounded(min, max) ||
           (v >= min - 1e-9 * (1 + std::fabs(min)) && v <= max + 1e-9 * (1 + std::fabs(max)));
}

// A page label split into its name and its unit: "Sidrenje u temelj [m]" -> ("Sidrenje u
// temelj", "m"); a trailing " =" of labels such as "Granica pomaka H/n, n =" is dropped.
struct TNaziv {
    std::string Name;
    std::string Unit;
};
TNaziv SplitLabel(std::string_view label) {
    TNaziv n;
    const size_t open = label.find('[');
    const size_t close = label.find(']', open);
    if (open != std::string_view::npos && close != std::string_view::npos) {
        n.Unit = std::string(label.substr(open + 1, close - open - 1));
        n.Name = std::string(label.substr(0, open)) + std::string(label.substr(close + 1));
    } else {
        n.Name = std::string(label);
    }
    for (size_t p; (p = n.Name.find("  ")) != std::string::npos;) n.Name.erase(p, 1);
    while (!n.Name.empty() && (n.Name.back() == ' ' || n.Name.back() == '=')) n.Name.pop_back();
    return n;
}

std::string WithUnit(const std::string& text, const std::string& unit) {
    return unit.empty() ? text : text + " " + unit;
}

// A value as the message shows it, with its unit: with the field's decimals, more where those
// would round it into the range, and in exponent form when it is too large to write out.
std::string ShownValue(double v, int decimals, double min, double max, const std::string& unit) {
    if (std::isnan(v)) return "neodređena vrijednost";
    if (std::isinf(v)) return "beskonačna vrijednost";
    if (std::fabs(v) >= 1e6) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1e", v);
        std::string s = buf;
        for (char& c : s)
            if (c == '.') c = ',';
        return WithUnit(s, unit);
    }
    int d = decimals;
    while (d < 9 && InRange(ParseNumber(FormatComma(v, d), v), min, max)) ++d;
    return WithUnit(FormatComma(v, d), unit);
}

// "<name>: <value> nije u granicama <min> – <max> <unit>." or, for a field that takes any
// finite value, "<name>: vrijednost nije konačan broj."; empty when the value is accepted.
std::string Refusal(const std::string& prefix, std::string_view label, int decimals, double value,
                    double min, double max) {
    if (InRange(value, min, max)) return {};
    const TNaziv n = SplitLabel(label);
    if (Unbounded(min, max)) return prefix + n.Name + ": vrijednost nije konačan broj.";
    return prefix + n.Name + ": " + ShownValue(value, decimals, min, max, n.Unit) +
           " nije u granicama " + FormatComma(min, decimals) + " – " +
           WithUnit(FormatComma(max, decimals), n.Unit) + ".";
}

// Fields that no number row of the pages shows: the lists, the steel strength and the storey
// count, named for the message.
struct TSkriveno {
    const char* Field;
    const char* Label;
};
constexpr TSkriveno Skrivena[] = {
    {"N", "Broj etaža"},
    {"Fck", "Beton, fck [MPa]"},
    {"Fyk", "Armatura, fyk [MPa]"},
    {"KlasaC", "Armatura, razred duktilnosti"},
    {"MetodaPotres", "Način zadavanja potresa"},
    {"Tlo", "Razred tla"},
    {"TipSp", "Tip spektra"},
    {"TMetoda", "Period T1"},
    {"Sustav", "Konstrukcijski sustav"},
};

// Manual seismic input whose shears and moments are all zero is a table left unfilled, not a
// wall without seismic action.
constexpr const char* ManualForcesMessage =
    "Ručni unos potresnih sila: unesite V i M barem jedne etaže.";
bool ManualForcesGiven(const TUlaz& u) {
    if (u.MetodaPotres != TMetodaPotresa::Rucno) return true;
    for (int i = 1; i <= u.N; ++i)
        if (u.Etaze[i].VEr != 0 || u.Etaze[i].MEr != 0) return true;
    return false;
}

double ValueOf(const TUlaz& u, const TPoljeUlaza& f) {
    return f.Kind == TVrstaPolja::Number ? u.*f.Number : f.GetCode(u);
}

} // namespace

std::string RangeMessage(const TRedakUnosa& row, double value) {
    const TPoljeUlaza* f = FindField(row.Field);
    if (row.Kind != TKontrola::Number || f == nullptr) return {};
    return Refusal("", row.Label, row.Decimals, value, f->Min, f->Max);
}

std::string RangeMessage(int etaza, const TStupacEtaza& column, double value) {
    for (const TPoljeEtaze& f : EtazaPolja) {
        if (f.Field != column.Field) continue;
        const std::string prefix = "Etaža " + std::to_string(etaza) + ", ";
        return Refusal(prefix, column.Header, column.Decimals, value * column.Scale,
                       f.Min * column.Scale, f.Max * column.Scale);
    }
    return {};
}

std::string ProportionMessage(const TUlaz& u) {
    if (u.Lw / 4 >= u.Bw) return {};
    auto range = [](const char* field) {
        for (const TRedakUnosa& row : RedciUnosa) {
            if (std::string_view(row.Field) != field) continue;
            const TPoljeUlaza& f = *FindField(field);
            const TNaziv n = SplitLabel(row.Label);
            return std::string(field == std::string_view("Lw") ? "lw" : "bw") + " od " +
                   FormatComma(f.Min, row.Decimals) + " do " +
                   WithUnit(FormatComma(f.Max, row.Decimals), n.Unit);
        }
        return std::string();
    };
    // As many decimals as show the ratio below 4.
    const double ratio = u.Lw / u.Bw;
    int d = 2;
    while (d < 6 && ParseNumber(FormatComma(ratio, d), ratio) >= 4) ++d;
    return "Zid mora imati lw/bw >= 4 (" + range("Lw") + ", " + range("Bw") +
           "); sada je lw/bw = " + FormatComma(ratio, d) + ".";
}

bool FieldApplies(const TUlaz& u, const TRedakUnosa& row) {
    // The modal analysis finds T1 itself.
    const std::string_view field = row.Field;
    if (field == "TMetoda") return u.MetodaPotres != TMetodaPotresa::Modalna;
    // q0 = 3,0 alpha_u/alpha_1 only for coupled-wall and dual systems (EN 1998-1, Table 5.1).
    if (field == "AuA1") return u.Sustav == TSustav::PovezaniZidovi;
    return field != "T1Rucno" ||
           (u.TMetoda == TMetodaPerioda::Rucno && u.MetodaPotres != TMetodaPotresa::Modalna);
}

bool ColumnApplies(const TUlaz& u, const TStupacEtaza& column) {
    const bool manual = column.Field == &TEtaza::VEr || column.Field == &TEtaza::MEr ||
                        column.Field == &TEtaza::NEr;
    return !manual || u.MetodaPotres == TMetodaPotresa::Rucno;
}

TOdbijeno FirstRefusal(const TUlaz& u) {
    TOdbijeno o;
    for (const TRedakUnosa& row : RedciUnosa) {
        const TPoljeUlaza* f = FindField(row.Field);
        if (row.Kind != TKontrola::Number || !FieldApplies(u, row)) continue;
        o.Poruka = RangeMessage(row, ValueOf(u, *f));
        if (!o.Poruka.empty()) {
            o.Redak = &row;
            return o;
        }
    }
    for (const TSkriveno& s : Skrivena) {
        const TPoljeUlaza& f = *FindField(s.Field);
        o.Poruka = Refusal("", s.Label, 0, ValueOf(u, f), f.Min, f.Max);
        if (!o.Poruka.empty()) return o;
    }
    for (int i = 1; i <= u.N; ++i) {
        for (const TStupacEtaza& c : StupciEtaza) {
            // A column the calculation does not read is not refused: the window disables it.
            if (!ColumnApplies(u, c)) continue;
            o.Poruka = RangeMessage(i, c, u.Etaze[i].*c.Field);
            if (!o.Poruka.empty()) {
                o.Etaza = i;
                o.Stupac = &c;
                return o;
            }
        }
    }
    o.Poruka = ProportionMessage(u);
    for (const TRedakUnosa& row : RedciUnosa)
        if (!o.Poruka.empty() && std::string_view(row.Field) == "Lw") o.Redak = &row;
    if (o.Poruka.empty() && !ManualForcesGiven(u)) o.Poruka = ManualForcesMessage;
    return o;
}

std::string ValidateForCalculation(const TUlaz& u) {
    return FirstRefusal(u).Poruka;
}

} // namespace marvok
