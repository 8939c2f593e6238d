// Rows, lists and storey columns of the input pages, and their conversions.
#include "core/input_pages.h"

#include <algorithm>
#include <cmath>

#include "core/assert.h"
#include "core/numbers.h"

namespace marvok {

namespace {

// Runs parallel to the texts of Beton: entry k is the strength stored for text k, so both lists
// must change together, along with the bounds 8 and 7 used there.
constexpr double Strengths[] = {16, 20, 25, 30, 35, 40, 45, 50};

// Like the other lists here, it holds the texts, a function that finds the index of the current
// choice in the input, and one that stores a chosen index. The first must return a valid index,
// because ShownValue uses it on the texts unchecked.
const TPopis Beton{{"C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60"},
                   [](const TUlaz& u) {
                       // A strength outside the table is shown as C30/37, and applying that
                       // selection stores it: Fck = 32 matches nothing, gives index 3 and becomes
                       // 30.
                       int selected = 3; // C30/37 unless a strength matches
                       // The tolerance of 0.1 allows for inexact doubles; the strengths lie at
                       // least 4 apart, so no more than one can match.
                       for (int k = 0; k < 8; ++k)
                           if (std::fabs(Strengths[k] - u.Fck) < 0.1) selected = k;
                       return selected;
                   },
                   [](TUlaz& u, int k) { u.Fck = Strengths[std::clamp(k, 0, 7)]; }};
// Index 1 means B500C and any other index stores B500B, so no clamp is needed.
const TPopis Armatura{
    {"B500B", "B500C"},
    [](const TUlaz& u) { return u.KlasaC == TRazredCelika::B500C ? 1 : 0; },
    [](TUlaz& u, int k) { u.KlasaC = k == 1 ? TRazredCelika::B500C : TRazredCelika::B500B; }};
// The index is the numeric value of the enumeration itself, so the order of the texts must follow
// those values. The clamp brings a value outside 0 to 2 to the nearest end, both when showing and
// when storing.
const TPopis Metoda{{"Metoda bočnih sila", "Ručni unos V, M, N", "Modalna analiza spektrom odziva"},
                    [](const TUlaz& u) { return std::clamp(Code(u.MetodaPotres), 0, 2); },
                    [](TUlaz& u, int k) { u.MetodaPotres = TMetodaPotresa{std::clamp(k, 0, 2)}; }};
const TPopis Duktilnost{{"DCL", "DCM"},
                        [](const TUlaz& u) { return u.Dukt ? 1 : 0; },
                        [](TUlaz& u, int k) { u.Dukt = k == 1; }};
const TPopis RazredTla{{"A", "B", "C", "D", "E"},
                       [](const TUlaz& u) { return std::clamp(Code(u.Tlo), 0, 4); },
                       [](TUlaz& u, int k) { u.Tlo = TTlo{std::clamp(k, 0, 4)}; }};
// Here the index is mapped by hand instead of being cast: index 0 is Tip1 and index 1 is Tip2.
const TPopis TipSpektra{
    {"1", "2"},
    [](const TUlaz& u) { return u.TipSp == TTipSpektra::Tip2 ? 1 : 0; },
    [](TUlaz& u, int k) { u.TipSp = k == 1 ? TTipSpektra::Tip2 : TTipSpektra::Tip1; }};
const TPopis Sustav{{"Sustav nepovezanih zidova", "Sustav povezanih zidova ili dvojni sustav"},
                    [](const TUlaz& u) { return std::clamp(Code(u.Sustav), 0, 1); },
                    [](TUlaz& u, int k) { u.Sustav = TSustav{std::clamp(k, 0, 1)}; }};
const TPopis Period{{"Ct = 0,05", "Rayleigh (0,5 EI)", "Ručno"},
                    [](const TUlaz& u) { return std::clamp(Code(u.TMetoda), 0, 2); },
                    [](TUlaz& u, int k) { u.TMetoda = TMetodaPerioda{std::clamp(k, 0, 2)}; }};

constexpr auto Z = TStranica::ZidIMaterijali;
constexpr auto P = TStranica::Potres;
constexpr auto Txt = TKontrola::Text;
constexpr auto Num = TKontrola::Number;
constexpr auto Lst = TKontrola::List;

const TPoljeUlaza& FieldOf(const TRedakUnosa& row) {
    const TPoljeUlaza* field = FindField(row.Field);
    // A misspelt field name in the table below stops here with an AssertionError, at the first use
    // of that row.
    MARVOK_ASSERT(field != nullptr); // every row names a field of the table
    return *field;
}

} // namespace

// A list row needs a non-null list, as ShownValue and RoundTripInputPages dereference it without a
// test. The number before the list is the count of decimals shown, which also limits the precision
// kept by a round trip: with 3 decimals, 0.2004 comes back as 0.2.
const std::vector<TRedakUnosa> RedciUnosa = {
    {Z, 0, 0, "Projekt", Txt, "Projekt", 0, nullptr},
    {Z, 0, 1, "Građevina", Txt, "Gradjevina", 0, nullptr},
    {Z, 0, 2, "Oznaka zida", Txt, "Oznaka", 0, nullptr},
    {Z, 0, 3, "Projektant", Txt, "Projektant", 0, nullptr},
    {Z, 0, 4, "Beton", Lst, "Fck", 0, &Beton},
    {Z, 0, 5, "Armatura", Lst, "KlasaC", 0, &Armatura},
    {Z, 0, 6, "ψ0 korisno", Num, "Psi0Q", 2, nullptr},
    {Z, 0, 7, "ψ2 korisno", Num, "Psi2Q", 2, nullptr},
    {Z, 0, 8, "ψ0 vjetar", Num, "Psi0W", 2, nullptr},
    {Z, 0, 9, "φ za masu (EC8, Tabl. 4.2)", Num, "FiE", 2, nullptr},
    {Z, 1, 0, "Duljina zida lw [m]", Num, "Lw", 3, nullptr},
    {Z, 1, 1, "Debljina zida bw [m]", Num, "Bw", 3, nullptr},
    {Z, 1, 2, "Zaštitni sloj cnom [m]", Num, "Cnom", 3, nullptr},
    {Z, 1, 3, "Sidrenje u temelj [m]", Num, "Hf", 2, nullptr},
    {Z, 1, 4, "Najveće zrno agregata [mm]", Num, "Dg", 0, nullptr},
    {Z, 1, 5, "Dopuštena pukotina wmax [mm]", Num, "Wmax", 2, nullptr},
    {Z, 1, 6, "Koeficijent puzanja", Num, "Puzanje", 2, nullptr},
    {Z, 1, 7, "Granica pomaka H/n, n =", Num, "ProgibN", 0, nullptr},
    {Z, 1, 8, "cot θ (1,0 - 2,5)", Num, "KotTheta", 2, nullptr},
    {Z, 1, 9, "Duljina izvijanja l0 = β h, β =", Num, "BetaL", 2, nullptr},
    {Z, 0, 11, "X početka zida [m]", Num, "PolozajX", 3, nullptr},
    {Z, 0, 12, "Y početka zida [m]", Num, "PolozajY", 3, nullptr},
    {Z, 0, 13, "Kut smjera zida [°]", Num, "Kut", 1, nullptr},
    {P, 0, 0, "Način zadavanja potresa", Lst, "MetodaPotres", 0, &Metoda},
    {P, 0, 1, "Razred duktilnosti", Lst, "Dukt", 0, &Duktilnost},
    {P, 0, 2, "agR [g] (karta potresnih područja)", Num, "AgR", 3, nullptr},
    {P, 0, 3, "Faktor važnosti γI", Num, "GamaI", 2, nullptr},
    {P, 0, 4, "Razred tla", Lst, "Tlo", 0, &RazredTla},
    {P, 0, 5, "Tip spektra", Lst, "TipSp", 0, &TipSpektra},
    {P, 0, 6, "Donja granica spektra β", Num, "BetaSp", 2, nullptr},
    {P, 0, 7, "Konstrukcijski sustav", Lst, "Sustav", 0, &Sustav},
    {P, 1, 0, "αu/α1", Num, "AuA1", 2, nullptr},
    {P, 1, 1, "Slučajna torzija δ", Num, "Delta", 2, nullptr},
    {P, 1, 2, "Period T1", Lst, "TMetoda", 0, &Period},
    {P, 1, 3, "T1 ručno [s]", Num, "T1Rucno", 3, nullptr},
    {P, 1, 4, "Faktor redukcije ν", Num, "Ni", 2, nullptr},
    {P, 1, 5, "Granica pomaka dr ν/h", Num, "DriftLim", 4, nullptr},
};

// Takes position 10, which the rows of the same page and column leave free between 9 and 11.
const std::vector<TSkupinaUnosa> SkupineUnosa = {
    {Z, 0, 10, "Položaj u tlocrtu"},
};

// Each entry gives the heading, the member, the factor from stored to shown value, the decimals
// and the fallback. The fallback is in stored units, and only the storey height has one other than
// 0.
const std::array<TStupacEtaza, 9> StupciEtaza = {{
    {"h [m]", &TEtaza::H, 1, 2, 3.0},
    {"G [kN/m]", &TEtaza::G, 1, 2, 0},
    {"Q [kN/m]", &TEtaza::Q, 1, 2, 0},
    {"e [cm]", &TEtaza::Ekc, 100, 1, 0},
    {"Dod. masa [t]", &TEtaza::MDod, 1, 1, 0},
    {"W [kN]", &TEtaza::W, 1, 1, 0},
    {"VE ručno [kN]", &TEtaza::VEr, 1, 1, 0},
    {"ME ručno [kNm]", &TEtaza::MEr, 1, 1, 0},
    {"NE ručno [kN]", &TEtaza::NEr, 1, 1, 0},
}};

std::string ShowField(const TUlaz& u, const TRedakUnosa& row) {
    const TPoljeUlaza& f = FieldOf(row);
    if (f.Kind == TVrstaPolja::Text) return u.*f.Text;
    if (f.Kind == TVrstaPolja::Number) return FormatComma(u.*f.Number, row.Decimals);
    // A field that is neither text nor number has no text of its own; its row is shown through its
    // list in ShownValue.
    return {};
}

std::string ShownValue(const TUlaz& u, const TRedakUnosa& row) {
    if (row.Kind == TKontrola::List)
        return row.List->Items[static_cast<size_t>(row.List->Selected(u))];
    return ShowField(u, row);
}

void ReadField(TUlaz& u, const TRedakUnosa& row, const std::string& text) {
    const TPoljeUlaza& f = FieldOf(row);
    if (f.Kind == TVrstaPolja::Text) u.*f.Text = text;
    // The present value is handed over as the fallback, unlike in ReadCell, where the fallback
    // belongs to the column. A field of another kind is left untouched.
    if (f.Kind == TVrstaPolja::Number) u.*f.Number = ParseNumber(text, u.*f.Number);
}

std::string ShowCell(const TEtaza& e, const TStupacEtaza& c) {
    return FormatComma(e.*c.Field * c.Scale, c.Decimals);
}

void ReadCell(TEtaza& e, const TStupacEtaza& c, const std::string& text) {
    // The fallback is scaled up first because the division applies to whatever ParseNumber
    // returns. For the column with factor 100, a text of 5 is stored as 0.05.
    e.*c.Field = ParseNumber(text, c.Fallback * c.Scale) / c.Scale;
}

// Leaves the input as it would be after being shown on the pages and read back unchanged: numbers
// are rounded to their shown decimals and list choices are brought to a listed value.
void RoundTripInputPages(TUlaz& u) {
    for (const TRedakUnosa& row : RedciUnosa) {
        if (row.Kind == TKontrola::List)
            row.List->Apply(u, row.List->Selected(u));
        else
            ReadField(u, row, ShowField(u, row));
    }
    // No row of the pages shows Fyk, so the loop above cannot set it and it gets its constant
    // here.
    u.Fyk = FykArmature;
    // Storeys count from 1 to N inclusive, so element 0 is not touched and Etaze must reach index
    // N.
    for (int i = 1; i <= u.N; ++i)
        for (const TStupacEtaza& c : StupciEtaza) ReadCell(u.Etaze[i], c, ShowCell(u.Etaze[i], c));
}

} // namespace marvok
