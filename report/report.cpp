// The calculation report: the document order, the title block and chapters 1 to 4 (input data,
// characteristic effects, seismic analysis, chosen reinforcement). Every text is inline markup
// (report/markup.h); numbers a reader sees carry a decimal comma.
#include "report/report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "calc/candidates.h"
#include "calc/limits.h"
#include "calc/modal.h"
#include "calc/seismic.h"
#include "calc/ultimate.h"
#include "core/file_io.h"
#include "core/input_pages.h"
#include "core/materials.h"
#include "core/numbers.h"
#include "drawing/diagrams.h"
#include "report/markup.h"
#include "report/report_checks.h"
#include "report/rtf.h"
#include "report/tables.h"
#include "report/trace.h"

namespace marvok {
namespace {

// Paper width of the diagrams [mm]; the section sketches and the sheet state a scale and are
// placed at their own size.
constexpr double FigureWidth = 160;
// Failed checks the title block names one by one.
constexpr int FailuresNamed = 5;

// Ground types 0..4 are A..E; the spectrum of any other code is that of A.
std::string GroundTypeLetter(TTlo ground) {
    // The code is used as an index into the five letters, so the range test on the next line has
    // to come first: code 2 gives "C", while -1 or 5 gives "A" instead of reading outside the
    // string.
    const int tlo = Code(ground);
    return std::string(1, "ABCDE"[tlo >= 0 && tlo <= 4 ? tlo : 0]);
}

// The verdict of the title block: when checks fail, their number and the first of them by text.
std::vector<TRow> VerdictRows(const TRez& r) {
    // This test comes first because such a calculation ended early: its message points to chapter
    // 4, which then explains the zone, and wins whatever Uspjeh says.
    if (r.ZonaBezArmature > 0)
        return {{{"Rezultat", "ARMATURA NIJE PRONAĐENA za zonu " + Index(r.ZonaBezArmature) +
                                  " - vidjeti poglavlje 4."},
                 TRowStyle::Failed}};
    // Uspjeh alone decides the good verdict; the single checks are looked at when it is false.
    if (r.Uspjeh) return {{{"Rezultat", "Sve provjere zadovoljavaju."}, TRowStyle::Body}};
    // The checks are numbered from 1 to count, so slot 0 of Prov is not read.
    const int count = CheckCount(r);
    // Pointers into r.Prov save copies of the checks; they are used up before this function
    // returns, so r outlives them.
    std::vector<const TProvjera*> failed;
    for (int k = 1; k <= count; ++k)
        if (!r.Prov[k].OK) failed.push_back(&r.Prov[k]);
    // Uspjeh can be false although no listed check fails; a general sentence then replaces a count
    // that would read "0 of so many".
    if (failed.empty())
        return {{{"Rezultat", "NEKE PROVJERE NE ZADOVOLJAVAJU - vidjeti poglavlje 8."},
                 TRowStyle::Failed}};
    // The first row counts all failed checks, also those that the rows below do not name.
    std::vector<TRow> rows = {
        {{"Rezultat", "NEKE PROVJERE NE ZADOVOLJAVAJU - broj neispunjenih provjera: " +
                          Index(static_cast<int>(failed.size())) + " od " + Index(count) +
                          ", vidjeti poglavlje 8."},
         TRowStyle::Failed}};
    // The label stands in the first named row and is empty in the others, so the names read as one
    // group. Opis goes in as it stands and so counts as markup.
    for (size_t k = 0; k < failed.size() && k < FailuresNamed; ++k)
        rows.push_back(
            {{k == 0 ? "Neispunjeno" : "",
              failed[k]->Opis + ": " + CheckValues(failed[k]->Ed, failed[k]->Rd, failed[k]->Jed)},
             TRowStyle::Failed});
    // With 7 failed checks the loop above names 5 and this row reports the other 2; with exactly 5
    // the row is left out.
    if (failed.size() > FailuresNamed)
        rows.push_back(
            {{"", "Ostale neispunjene provjere (još " +
                      Index(static_cast<int>(failed.size()) - FailuresNamed) + "): poglavlje 8."},
             TRowStyle::Failed});
    return rows;
}

// An empty report of the wall with its footer and metadata.
TDocument NewDocument(const TUlaz& u, const std::string& datum) {
    // Footer is markup, hence MarkupLiteral around the wall's mark. Title and Author stay raw,
    // because the PDF writer hands them to the file's metadata as plain text, where a markup
    // escape would show.
    TDocument doc;
    doc.Footer = MarkupLiteral(u.Oznaka) + " - proračun zida";
    doc.Title = "Proračun zida " + u.Oznaka;
    doc.Author = u.Projektant;
    // The PDF writer reads the date as "dd.mm.yyyy."; a text it cannot read that way leaves the
    // file without a creation date.
    doc.Datum = datum;
    return doc;
}

// Builds the first page from user texts, which are escaped, and from the verdict rows, which are
// markup already and must not be escaped a second time.
void TitleBlock(TDocument& doc, const TUlaz& u, const TRez& r, const std::string& datum) {
    AddText(doc, TTextStyle::Title, "PRORAČUN ARMIRANOBETONSKOG ZIDA");
    AddText(doc, TTextStyle::Subtitle, "Zid " + MarkupLiteral(u.Oznaka));
    AddParagraph(doc, "");
    std::vector<TRow> rows;
    // The first pair spells out its type because the list's element type is deduced from it; the
    // bare braces after it have no type of their own. The values are references to the strings of
    // u and to datum, both of which outlive the loop.
    for (const auto& [label, value] :
         {std::pair<const char*, const std::string&>{"Projekt", u.Projekt},
          {"Građevina", u.Gradjevina},
          {"Projektant", u.Projektant},
          {"Datum", datum}})
        rows.push_back({{label, MarkupLiteral(value)}, TRowStyle::Body});
    // The verdict follows the four data rows in the same table. The vector returned by VerdictRows
    // lives until the loop ends, so its rows can be moved out.
    for (TRow& row : VerdictRows(r)) rows.push_back(std::move(row));
    // Column widths are in twips and fill the A4 text width: 3000 + 6638 = 9638, which is 170 mm,
    // or 210 mm less two margins of 20 mm. The other tables of this chapter sequence add up to the
    // same sum, so a widened column has to be paid for by another.
    AddTable(doc, {3000, 6638}, std::move(rows));
    AddParagraph(doc, "");
    AddParagraph(doc, "Proračun je izrađen prema HRN EN 1990, HRN EN 1992-1-1 i HRN EN 1998-1 s "
                      "nacionalnim dodacima. Izvještaj treba provjeriti odgovorni projektant.");
}

// Lengths are held in metres and converted for display only: a Bw of 0.25 is printed as 25,0 cm
// and a Cnom of 0.03 as 30 mm. The total height is the calculated r.Hw, and the last of the three
// factors in the safety factor row is fixed text, not a value of the input.
void GeometryAndMaterials(TDocument& doc, const TUlaz& u, const TRez& r) {
    const TMaterijal& m = r.Mat;
    AddText(doc, TTextStyle::Heading2, "1.1 Geometrija i materijali");
    AddPlainRows(doc, {5000, 4638},
                 {{"Duljina zida l_{w}", FormatComma(u.Lw, 2) + " m"},
                  {"Debljina zida b_{w}", FormatComma(100 * u.Bw, 1) + " cm"},
                  {"Ukupna visina H", FormatComma(r.Hw, 2) + " m"},
                  {"Broj etaža", Index(u.N)},
                  {"Zaštitni sloj c_{nom}", FormatComma(1000 * u.Cnom, 0) + " mm"},
                  {"Beton", ConcreteClassName(u.Fck) + ";  f_{cd} = " + FormatComma(m.Fcd, 2) +
                                " MPa;  f_{ctm} = " + FormatComma(m.Fctm, 2) +
                                " MPa;  E_{cm} = " + FormatComma(m.Ecm, 0) + " MPa"},
                  {"Armatura", SteelClassName(u.KlasaC) + ";  f_{yd} = " + FormatComma(m.Fyd, 1) +
                                   " MPa;  E_{s} = " + FormatComma(m.Es, 0) + " MPa"},
                  {"`g_{c} / `g_{s} / `a_{cc}",
                   FormatComma(m.GamaC, 2) + " / " + FormatComma(m.GamaS, 2) + " / 1,00"},
                  {"Dopuštena širina pukotine w_{max}", FormatComma(u.Wmax, 2) + " mm"},
                  {"Koeficijent puzanja `f", FormatComma(u.Puzanje, 2)},
                  {"`y_{0,Q} / `y_{2,Q} / `y_{0,W}", FormatComma(u.Psi0Q, 2) + " / " +
                                                         FormatComma(u.Psi2Q, 2) + " / " +
                                                         FormatComma(u.Psi0W, 2)}});
}

// Each column pairs a width and a heading with a function from the row number to the cell text.
// The rows run from 1 to StoreyCount(u), so a getter receives a storey number and indexes the
// arrays with it directly.
void StoreyLoads(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading2, "1.2 Reakcije ploča i ostala opterećenja po etažama");
    // The getters below hold references to e and r, so the table has to be built before this
    // function returns. The height z is the one column here that comes from the results; the rest
    // echo the input.
    const auto& e = u.Etaze;
    AddColumnsTable(doc,
                    {{800, "Etaža", Index},
                     {1100, "h [m]", Number([&](int i) { return e[i].H; }, 2)},
                     {1250, "G [kN/m]", Number([&](int i) { return e[i].G; }, 1)},
                     {1250, "Q [kN/m]", Number([&](int i) { return e[i].Q; }, 1)},
                     {1250, "e [cm]", Number([&](int i) { return 100 * e[i].Ekc; }, 1)},
                     {1500, "Dod. masa [t]", Number([&](int i) { return e[i].MDod; }, 1)},
                     {1244, "W [kN]", Number([&](int i) { return e[i].W; }, 1)},
                     {1244, "z [m]", Number([&](int i) { return r.Z[i]; }, 2)}},
                    1, StoreyCount(u));
}

// The manual seismic forces of the storey table, when the calculation uses them.
void ManualStoreyForces(TDocument& doc, const TUlaz& u) {
    // With another method even the introductory sentence is left out, so section 1.2 ends with the
    // load table.
    if (u.MetodaPotres != TMetodaPotresa::Rucno) return;
    AddParagraph(doc, "Ručno unesene potresne sile (na dnu etaže, već reducirane faktorom "
                      "ponašanja):");
    // The widths again make 9638: 1000 + 2880 + 2 x 2879.
    const auto& e = u.Etaze;
    AddColumnsTable(doc,
                    {{1000, "Etaža", Index},
                     {2880, "V_{E} ručno [kN]", Number([&](int i) { return e[i].VEr; }, 1)},
                     {2879, "M_{E} ručno [kNm]", Number([&](int i) { return e[i].MEr; }, 1)},
                     {2879, "N_{E} ručno [kN]", Number([&](int i) { return e[i].NEr; }, 1)}},
                    1, StoreyCount(u));
}

// Whether an input row's value enters the calculation; one that does not is echoed all the
// same, marked, so that the report shows everything the project holds.
bool InputUsed(const TUlaz& u, const TRedakUnosa& row) {
    // Wrapping the name in a string_view makes == compare characters even where Field is a plain
    // character pointer. The manual period counts only when the manual period method is chosen and
    // the analysis is not modal, since a modal analysis takes T1 from its first mode.
    if (std::string_view(row.Field) == "T1Rucno")
        return u.TMetoda == TMetodaPerioda::Rucno && u.MetodaPotres != TMetodaPotresa::Modalna;
    // The choice of period method is itself without effect in a modal analysis. Names are matched
    // by text, so a field renamed in the input table would fall through to true and lose its mark.
    if (std::string_view(row.Field) == "TMetoda") return u.MetodaPotres != TMetodaPotresa::Modalna;
    return true;
}

// Collects the rows that belong to one input page, sorts them as the page shows them and prints
// them as label and value. The rows in `extra` come last and must already be markup, because they
// are not escaped here; they are taken by value so that they can be moved.
void InputPageRows(TDocument& doc, const TUlaz& u, TStranica page, const std::string& heading,
                   std::vector<std::vector<std::string>> extra) {
    AddText(doc, TTextStyle::Heading2, heading);
    // The pointers refer to the entries of RedciUnosa itself, so sorting moves pointers and leaves
    // that table in its own order.
    std::vector<const TRedakUnosa*> rows;
    for (const TRedakUnosa& row : RedciUnosa)
        if (row.Page == page) rows.push_back(&row);
    // As the page reads: the left column from the top, then the right one.
    std::stable_sort(rows.begin(), rows.end(), [](const TRedakUnosa* a, const TRedakUnosa* b) {
        // Column decides before row: row 9 of the left column precedes row 0 of the right one.
        // Entries with equal column and row keep the order of RedciUnosa, because the sort is
        // stable.
        return a->Column != b->Column ? a->Column < b->Column : a->Row < b->Row;
    });
    std::vector<std::vector<std::string>> cells;
    // Label and value are escaped separately, and the mark for an unused input is added after the
    // escaping.
    for (const TRedakUnosa* row : rows)
        cells.push_back(
            {MarkupLiteral(row->Label),
             MarkupLiteral(ShownValue(u, *row)) + (InputUsed(u, *row) ? "" : " (ne koristi se)")});
    // The extra rows skip the sort, so they stay at the end in the order the caller gave.
    for (auto& row : extra) cells.push_back(std::move(row));
    AddPlainRows(doc, {5000, 4638}, cells);
}

// The section numbers are part of the texts, so moving a section means renumbering its heading and
// the references to it elsewhere. ManualStoreyForces has no heading and therefore belongs under
// 1.2, directly after StoreyLoads.
void Chapter1(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading1, "1. Ulazni podaci");
    GeometryAndMaterials(doc, u, r);
    StoreyLoads(doc, u, r);
    ManualStoreyForces(doc, u);
    // The yield strength is passed as an extra row, with its unit in the label like the page's own
    // rows.
    InputPageRows(doc, u, TStranica::ZidIMaterijali, "1.3 Unos, stranica „Zid i materijali“",
                  {{"Granica tečenja armature f_{yk} [MPa]", FormatComma(u.Fyk, 0)}});
    // The label of the regularity switch goes through MarkupLiteral because extra rows are not
    // escaped by InputPageRows.
    InputPageRows(doc, u, TStranica::Potres, "1.4 Unos, stranica „Potres“",
                  {{MarkupLiteral(RegVisLabel), u.RegVis ? "da" : "ne"},
                   {"Broj etaža", Index(StoreyCount(u))}});
    // In the PDF the figure is centred: 160 mm in a text width of 170 mm leaves 5 mm on each side.
    AddFigure(doc, ShemaOpterecenja(u, r), "Slika 1. Shema zida i opterećenja", FigureWidth);
}

// The unit weight in the sentence is printed from the constant UnitWeightConcrete, so the text
// follows if that constant changes. The table shows the unfactored wall forces at the foot of each
// storey.
void Chapter2(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading1, "2. Karakteristični učinci");
    AddParagraph(doc, "Vlastita težina računa se s `g = " + FormatComma(UnitWeightConcrete, 0) +
                          " kN/m^{3}. Reakcije ploča djeluju "
                          "jednoliko po duljini zida. Sile su na dnu etaže.");
    AddColumnsTable(doc,
                    {{1000, "Etaža", Index},
                     {2160, "N_{G} [kN]", Number([&](int i) { return r.NG[i]; }, 1)},
                     {2160, "N_{Q} [kN]", Number([&](int i) { return r.NQ[i]; }, 1)},
                     {2159, "V_{W} [kN]", Number([&](int i) { return r.VW[i]; }, 1)},
                     {2159, "M_{W} [kNm]", Number([&](int i) { return r.MW[i]; }, 1)}},
                    1, StoreyCount(u));
}

// EN 1998-1, 5.2.2.2: q0 of Table 5.1, kw of (5.3) from alpha0 = hw/lw, the reduction of 20 %
// for a wall not regular in elevation (5.2.2.2(3)) and the floor of 1,5; DCL takes q = 1,5.
std::string BehaviourFactorDerivation(const TUlaz& u, const TRez& r) {
    // Without Dukt the class is DCL and the sentence ends with r.Qf; neither the wall factor nor
    // the regularity in elevation is mentioned, since they play no part there.
    if (!u.Dukt)
        return "Razred duktilnosti DCL: q = q_{0} = " + FormatComma(r.Qf, 2) +
               " (HRN EN 1998-1, 5.3.3; k_{w} se ne primjenjuje).";
    // The slenderness is worked out again for display. With Hw = 12 and Lw = 4 it is 3, and kw
    // before its limits is (1 + 3)/3 = 1,333.
    const double alpha0 = r.Hw / u.Lw;
    // For coupled walls and dual systems the product is written out: a ratio of 1.2 gives 3,0 x
    // 1,20 = 3,60. The result itself is taken from r.Q0 and not multiplied here.
    const std::string q0 =
        u.Sustav == TSustav::PovezaniZidovi
            ? "sustav povezanih zidova ili dvojni sustav: q_{0} = 3,0`a_{u}/`a_{1} = "
              "3,0 `* " +
                  FormatComma(u.AuA1, 2) + " = " + FormatComma(r.Q0, 2)
            : "sustav nepovezanih zidova: q_{0} = " + FormatComma(r.Q0, 2);
    // Two values of kw appear: the formula's own, which may lie outside 0,5 to 1, and r.Kw after
    // the limits. In the example with slenderness 3 they are 1,333 and 1,00.
    std::string text =
        "Razred duktilnosti DCM, " + q0 +
        " (HRN EN 1998-1, tablica 5.1); `a_{0} = h_{w}/l_{w} = " + FormatComma(r.Hw, 2) + "/" +
        FormatComma(u.Lw, 2) + " = " + FormatComma(alpha0, 3) +
        "; k_{w} = (1 + `a_{0})/3 = " + FormatComma((1 + alpha0) / 3, 3) +
        ", uz 0,5 `< k_{w} `< 1: k_{w} = " + FormatComma(r.Kw, 2) + " (5.2.2.2(11)). ";
    // The branches differ by the factor 0.8 alone. With Q0 = 3 and Kw = 1 a regular wall shows
    // 3,00 and an irregular one 2,40.
    if (u.RegVis)
        text += "Konstrukcija je pravilna po visini: q = q_{0}k_{w} = " + FormatComma(r.Q0, 2) +
                " `* " + FormatComma(r.Kw, 2) + " = " + FormatComma(r.Q0 * r.Kw, 2);
    else
        text += "Konstrukcija nije pravilna po visini, q_{0} se smanjuje za 20 % (5.2.2.2(3)): "
                "q = 0,8q_{0}k_{w} = 0,8 `* " +
                FormatComma(r.Q0, 2) + " `* " + FormatComma(r.Kw, 2) + " = " +
                FormatComma(0.8 * r.Q0 * r.Kw, 2);
    // The product above is printed before the lower limit is applied, so it can differ from the
    // final q: 0,8 x 3,0 x 0,5 = 1,20 lies below 1,5. That is why r.Qf is printed once more.
    return text + "; q `> 1,5: q = " + FormatComma(r.Qf, 2) + ".";
}

// The fundamental period with the inputs it is computed from.
std::string PeriodDerivation(const TUlaz& u, const TRez& r) {
    // The modal method is asked first because it overrides TMetoda, in line with InputUsed, which
    // marks the period inputs as unused. None of the returned texts ends with a full stop;
    // SeismicParameters continues the sentence with the spectral value.
    if (u.MetodaPotres == TMetodaPotresa::Modalna)
        return "Osnovni period: prvi vlastiti oblik modalne analize (3.2), T_{1} = " +
               FormatComma(r.T1, 3) + " s";
    // The branches choose the explanation; the number at the end is r.T1 in each of them.
    switch (u.TMetoda) {
    case TMetodaPerioda::Rayleigh:
        return "Osnovni period Rayleighovim izrazom: T_{1} = 2π`v(`Sm_{i}d_{i}^{2}/`SF_{i}d_{i}), "
               "F_{i} = m_{i}g, d_{i} pomaci konzole od sila F_{i} s krutostima gore (mase m_{i} "
               "u 3.2) = " +
               FormatComma(r.T1, 3) + " s";
    case TMetodaPerioda::Rucno:
        return "Osnovni period: ručni unos, T_{1} = " + FormatComma(r.T1, 3) + " s";
    // Every other method gets the empirical formula. For a height of 12 m it reads 0,05 x 12^(3/4)
    // = 0,322 s.
    default:
        return "Osnovni period: T_{1} = C_{t}H^{3/4} = 0,05 `* " + FormatComma(r.Hw, 2) +
               "^{3/4} = " + FormatComma(r.T1, 3) +
               " s (HRN EN 1998-1, 4.3.3.2.2(3), C_{t} = 0,05 "
               "za ostale konstrukcije)";
    }
}

// EN 1998-1, 4.3.3.2.2(1): lambda = 0,85 when T1 <= 2 TC and the building has more than two
// storeys.
std::string CorrectionFactor(const TUlaz& u, const TRez& r) {
    // The flag shapes the wording only, the factor itself being r.Lambda. When T1 exceeds 2TC the
    // " > 2" after the storey count is omitted, even for a five-storey wall, because the period
    // alone has then ruled out the reduction.
    const bool reduced = r.T1 <= 2 * r.TC && u.N > 2;
    return "Korekcijski faktor `l = " + FormatComma(r.Lambda, 2) +
           " (T_{1} = " + FormatComma(r.T1, 3) + " s " + (r.T1 <= 2 * r.TC ? "`<" : ">") +
           " 2T_{C} = " + FormatComma(2 * r.TC, 2) + " s, broj etaža " + Index(StoreyCount(u)) +
           (reduced ? " > 2" : "") + "; HRN EN 1998-1, 4.3.3.2.2(1)).";
}

// EN 1998-1, 4.3.1(7): the cracked stiffnesses of the cantilever behind the period, the modes
// and the displacements.
std::string StiffnessDerivation(const TUlaz& u, const TRez& r) {
    // A wall 0.25 m thick and 4 m long has 0.25 x 64 / 12 = 1.3333 m^4.
    const double ig = u.Bw * u.Lw * u.Lw * u.Lw / 12;
    const double area = u.Lw * u.Bw;
    // Area divided by 1.2 is the 5/6 of the formula: 1.000 m^2 gives 0.833 m^2. The final
    // stiffnesses come from BendingStiffness and ShearStiffness and are not multiplied out here.
    // MPa times m^4 is MNm^2, so the figure in kNm^2 is 1000 times the product of the printed
    // factors.
    return "Krutost raspucanog zida (HRN EN 1998-1, 4.3.1(7)): 0,5E_{cm}I_{g}, I_{g} = "
           "b_{w}l_{w}^{3}/12 = " +
           FormatComma(ig, 4) + " m^{4}, 0,5E_{cm}I_{g} = 0,5 `* " + FormatComma(r.Mat.Ecm, 0) +
           " MPa `* " + FormatComma(ig, 4) + " m^{4} = " + FormatComma(BendingStiffness(u, r), 0) +
           " kNm^{2}; 0,5GA_{v}, G = E_{cm}/(2(1 + `n)) s `n = 0,2, A_{v} = 5/6`xA = 5/6 `* " +
           FormatComma(area, 3) + " m^{2} = " + FormatComma(area / 1.2, 3) +
           " m^{2}, 0,5GA_{v} = " + FormatComma(ShearStiffness(u, r), 0) + " kN.";
}

// The paragraphs follow the dependence of the values: ground acceleration and spectrum, then q,
// then the stiffness, then the period that rests on it, and last the design spectral value at that
// period.
void SeismicParameters(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading2, "3.1 Parametri");
    // AgR is a fraction of g, which is why Gravity stands among the factors of a_g in m/s^2.
    AddParagraph(doc, "Referentno ubrzanje a_{gR} = " + FormatComma(u.AgR, 3) +
                          " g; faktor važnosti `g_{I} = " + FormatComma(u.GamaI, 2) +
                          "; a_{g} = a_{gR}g`g_{I} = " + FormatComma(u.AgR, 3) + " `* " +
                          FormatComma(Gravity, 2) + " `* " + FormatComma(u.GamaI, 2) + " = " +
                          FormatComma(r.Ag, 3) + " m/s^{2}.");
    AddParagraph(
        doc, "Tlo: razred " + GroundTypeLetter(u.Tlo) + "; spektar tip " + Index(Code(u.TipSp)) +
                 "; S = " + FormatComma(r.S, 2) + "; T_{B} = " + FormatComma(r.TB, 2) +
                 " s; T_{C} = " + FormatComma(r.TC, 2) + " s; T_{D} = " + FormatComma(r.TD, 2) +
                 " s; `b = " + FormatComma(u.BetaSp, 2) + ".");
    AddParagraph(doc, BehaviourFactorDerivation(u, r));
    AddParagraph(doc, StiffnessDerivation(u, r));
    // This supplies the ending that the texts of PeriodDerivation leave open.
    AddParagraph(doc, PeriodDerivation(u, r) + "; S_{d}(T_{1}) = " + FormatComma(r.SdT1, 3) +
                          " m/s^{2}.");
    // The correction factor enters the base shear of the lateral force method, so the other
    // methods do not mention it.
    if (u.MetodaPotres == TMetodaPotresa::BocneSile) AddParagraph(doc, CorrectionFactor(u, r));
    AddFigure(doc, DijagramSpektra(u, r), "Slika 2. Proračunski spektar odziva", FigureWidth);
}

// The seismic masses at the storey tops (EN 1998-1, 3.2.4 and 4.2.4) with the inputs behind
// them; the loads, heights and additional masses are those of section 1.2.
std::string MassFormula(const TUlaz& u) {
    // Each mass takes half the wall height below its level and half above it: two storeys of 3 m
    // give 3 m of wall, while the top storey, with nothing above, gets 1.5 m. The text states that
    // the top storey uses a factor of 1,00 in place of u.FiE.
    return "Mase etaža: m_{i} = (G_{i}l_{w} + " + FormatComma(UnitWeightConcrete, 0) +
           " kN/m^{3} `x l_{w}b_{w}(h_{i} + h_{i+1})/2 + `f`y_{2,Q}Q_{i}l_{w})/g + m_{dod,i}, s g "
           "= " +
           FormatComma(Gravity, 2) + " m/s^{2}, `y_{2,Q} = " + FormatComma(u.Psi2Q, 2) +
           ", `f = " + FormatComma(u.FiE, 2) + " (najviša etaža `f = 1,00, h_{N+1} = 0).";
}

// Shared by MassesAndStoreyForces and StoreyForces. Both tables consist of this column, three of
// 1720 and two of 1739, which makes 9638 twips, so a change of one shared width affects both.
const TColumn StoreyColumn = {1000, "Etaža", Index};

// The getter runs after this function has returned. It refers to the caller's result object and to
// nothing local, so r must live until the table is built.
TColumn ShearColumn(const TRez& r) {
    return {1720, "V_{E} [kN]", Number([&](int i) { return r.VE[i]; }, 1)};
}

// As with ShearColumn, the getter keeps a reference to the caller's r.
TColumn EnvelopeColumn(const TRez& r) {
    return {1739, "M_{Ed,ovoj.} [kNm]", Number([&](int i) { return r.MEd[i]; }, 1)};
}

// Masses, storey forces, shears and moments of an analysis that finds the forces itself.
void MassesAndStoreyForces(TDocument& doc, const TUlaz& u, const TRez& r) {
    // In a lateral force analysis the forces F are the distributed base shear. In a modal one they
    // are differences of the combined shears: 500 kN in storey 1 and 380 kN in storey 2 give F =
    // 120 kN at storey 1.
    AddColumnsTable(doc,
                    {StoreyColumn,
                     {1720, "m_{i} [t]", Number([&](int i) { return r.Masa[i]; }, 1)},
                     {1720, "F_{i} [kN]", Number([&](int i) { return r.FE[i]; }, 1)},
                     ShearColumn(r),
                     {1739, "M_{E} [kNm]", Number([&](int i) { return r.ME[i]; }, 1)},
                     EnvelopeColumn(r)},
                    1, StoreyCount(u));
}

// The lateral force method (EN 1998-1, 4.3.3.2): base shear, masses and storey forces.
void LateralForceMethod(TDocument& doc, const TUlaz& u, const TRez& r) {
    // Tonnes times m/s^2 are kN, so no factor is needed: 1,5 x 400 t x 0,85 = 510 kN. The printed
    // base shear is r.Fb, beside the three factors it comes from.
    AddParagraph(doc, "Metoda bočnih sila: F_{b} = S_{d}(T_{1})`x m`x`l = " +
                          FormatComma(r.SdT1, 3) + " `x " + FormatComma(r.MasaSum, 1) + " `x " +
                          FormatComma(r.Lambda, 2) + " = " + FormatComma(r.Fb, 1) +
                          " kN. Raspodjela prema F_{i} = F_{b} z_{i}m_{i}/`S(z_{j}m_{j}), "
                          "uvećano za slučajnu torziju `d = " +
                          FormatComma(u.Delta, 2) + ".");
    AddParagraph(doc, MassFormula(u));
    MassesAndStoreyForces(doc, u, r);
}

// The modes of the modal analysis in period order with their running share of the mass.
void ModeTable(TDocument& doc, const TRez& r) {
    // Slot 0 stays zero and starts the running sum, so the first mode needs no special case.
    // Shares of 0.70, 0.20 and 0.06 become 0.70, 0.90 and 0.96 and are printed as percentages. The
    // array holds modes 1 to MaxEtaza, so BrModova must not exceed that.
    std::array<double, MaxEtaza + 1> cumulative{};
    for (int k = 1; k <= r.BrModova; ++k) cumulative[k] = cumulative[k - 1] + r.Modovi[k].Udio;
    const auto& m = r.Modovi;
    AddColumnsTable(
        doc,
        {{900, "Oblik", Index},
         {1300, "T [s]", Number([&](int k) { return m[k].T; }, 3)},
         {1500, "S_{d} [m/s^{2}]", Number([&](int k) { return m[k].Sd; }, 3)},
         {1400, "`G_{k} [t^{0,5}]", Number([&](int k) { return m[k].Gama; }, 3)},
         {1500, "m_{eff} [t]", Number([&](int k) { return m[k].MasaEff; }, 1)},
         {1400, "Udio [%]", Number([&](int k) { return 100 * m[k].Udio; }, 1)},
         {1638, "Kumulativno [%]", Number([&](int k) { return 100 * cumulative[k]; }, 1)}},
        1, r.BrModova);
}

// The modes a table of shapes and shears shows: enough for 90 % of the mass, at least three and
// at most six (the CQC of section 3.2 takes all of them).
int ModesShown(const TRez& r) {
    // k counts the modes taken so far and is raised before the read, so slot 0 is not used. Shares
    // 0.70, 0.15 and 0.06 stop at 3 modes with 0.91; shares 0.60, 0.15, 0.08, 0.05 and 0.04 go on
    // to 5 modes with 0.92. A wall with two modes gives 2.
    int k = 0;
    double share = 0;
    while (k < r.BrModova && k < 6 && (k < 3 || share < 0.9)) share += r.Modovi[++k].Udio;
    return k;
}

// The shape and the storey shears of each shown mode at every storey, and the CQC coefficients
// of the first three modes.
void ModeShapesAndShears(TDocument& doc, const TUlaz& u, const TRez& r) {
    // These traces count from 0, unlike r.Modovi, so modes[0] is mode 1. Inside a trace, Phi and V
    // are still indexed by the storey number from 1.
    const std::vector<TOblikTrag> modes = ModeTraces(u, r);
    // The smaller count keeps the columns below within the vector of traces.
    const int shown = std::min(ModesShown(r), static_cast<int>(modes.size()));
    // Without a mode there is nothing to show, and the width below would be divided by zero.
    if (shown == 0) return;
    AddParagraph(doc, "Vlastiti oblici `f_{ik} (normirani, `S_{i}m_{i}`f_{ik}^{2} = 1 [t]) i "
                      "poprečne sile oblika V_{ik} = `S_{j`>i}F_{jk} [kN] na dnu etaže, prije "
                      "učinaka drugog reda; prikazano je " +
                          Index(shown) + " od " + Index(r.BrModova) + " oblika:");
    // What the integer division leaves over goes to the first column, so the table still fills the
    // text width. With 9638 twips and 4 modes, 8838 / 8 gives 1104 per column, 6 remain, and the
    // first column gets 806.
    const int width = (TextWidthTwips - 800) / (2 * shown);
    TColumns columns = {{800 + (TextWidthTwips - 800) - 2 * shown * width, "Etaža", Index}};
    // k is captured by value because the getter runs after the loop has moved on; modes is
    // captured by reference and lives until the table has been added. The heading shows k + 1, as
    // readers count modes from 1.
    for (int k = 0; k < shown; ++k)
        columns.push_back({width, "`f_{i" + Index(k + 1) + "}",
                           Number([&modes, k](int i) { return modes[k].Phi[i]; }, 4)});
    // A second loop, so that all shape columns stand before all shear columns.
    for (int k = 0; k < shown; ++k)
        columns.push_back({width, "V_{i" + Index(k + 1) + "}",
                           Number([&modes, k](int i) { return modes[k].V[i]; }, 1)});
    AddColumnsTable(doc, columns, 1, StoreyCount(u));
    // The correlation table is square, with at most three modes each way, and its size does not
    // depend on how many modes the table above shows.
    const int first = std::min(3, static_cast<int>(modes.size()));
    TColumns rho = {{1600, "`r_{kl}", Index}};
    // Rows arrive numbered from 1 and columns from 0, hence k - 1 beside l. On the diagonal the
    // frequency ratio is 1 and the printed formula gives 16/16 = 1, a quick check of the table.
    for (int l = 0; l < first; ++l)
        rho.push_back({2000, "l = " + Index(l + 1), [&modes, l](int k) {
                           return FormatComma(
                               CqcCorrelation(modes[k - 1].Omega, modes[l].Omega, XiModal), 4);
                       }});
    AddParagraph(doc, "Koeficijenti korelacije CQC prvih oblika (`w_{k} = 2π/T_{k}):");
    AddColumnsTable(doc, rho, 1, first);
}

// Modal response spectrum analysis (EN 1998-1, 4.3.3.3): the model, the modes, the CQC rule and
// the combined storey forces.
void ModalAnalysis(TDocument& doc, const TUlaz& u, const TRez& r) {
    // The explanation goes from the model to the result: eigenproblem and mode forces, masses,
    // modes, then the rule that combines them, and last the combined forces.
    AddParagraph(doc,
                 "Modalna analiza spektrom odziva (HRN EN 1998-1, 4.3.3.3): konzola s masama "
                 "m_{i} u razinama etaža, krutosti 0,5EI i 0,5GA (3.1); svi vlastiti oblici iz "
                 "K`f = `w^{2}M`f, normirani na `f^{T}M`f = 1; faktor sudjelovanja "
                 "`G_{k} = `S_{i}m_{i}`f_{ik}, efektivna masa m_{eff,k} = `G_{k}^{2}. Sile oblika "
                 "k: F_{ik} = `G_{k}`f_{ik}m_{i}S_{d}(T_{k})`d, `d = " +
                     FormatComma(u.Delta, 2) + ".");
    AddParagraph(doc, MassFormula(u));
    ModeTable(doc, r);
    ModeShapesAndShears(doc, u, r);
    // The damping is printed from XiModal, the same constant that ModeShapesAndShears passes to
    // CqcCorrelation, so the formula and the coefficients refer to one value.
    AddParagraph(doc,
                 "Kombinacija CQC (4.3.3.3.2), `k = " + FormatComma(100 * XiModal, 0) +
                     " %: E = `v(`S_{k}`S_{l}`r_{kl}E_{k}E_{l}), `r_{kl} = 8`k^{2}(1+r)r^{1,5}/"
                     "((1-r^{2})^{2}+4`k^{2}r(1+r)^{2}), r = `w_{l}/`w_{k}. Međukatni pomaci "
                     "kombiniraju se po oblicima. F_{b} = V_{E,1} = " +
                     FormatComma(r.Fb, 1) + " kN; F_{i} = V_{E,i} - V_{E,i+1} (za dijagrame).");
    MassesAndStoreyForces(doc, u, r);
}

// The storey forces of the seismic design situation, under `intro`.
void StoreyForces(TDocument& doc, const TUlaz& u, const TRez& r, const std::string& intro) {
    // The masses and storey forces of the other table are absent here; axial force and design
    // shear take their place.
    AddParagraph(doc, intro);
    AddColumnsTable(doc,
                    {StoreyColumn,
                     ShearColumn(r),
                     {1720, "M_{E} [kNm]", Number([&](int i) { return r.ME[i]; }, 1)},
                     {1720, "N_{E} [kN]", Number([&](int i) { return r.NE[i]; }, 1)},
                     {1739, "V_{Ed} [kN]", Number([&](int i) { return r.VEd[i]; }, 1)},
                     EnvelopeColumn(r)},
                    1, StoreyCount(u));
}

// The block of the seismic method in use; each method has its own, and a method without one
// shows its storey forces without claiming where they come from.
void SeismicForceBlock(TDocument& doc, const TUlaz& u, const TRez& r) {
    switch (u.MetodaPotres) {
    case TMetodaPotresa::BocneSile:
        LateralForceMethod(doc, u, r);
        return;
    case TMetodaPotresa::Rucno:
        StoreyForces(doc, u, r,
                     "Unutarnje sile preuzete iz vlastitog modela (ručni unos, vrijednosti već "
                     "reducirane faktorom ponašanja).");
        return;
    case TMetodaPotresa::Modalna:
        ModalAnalysis(doc, u, r);
        return;
    default:
        StoreyForces(doc, u, r, "Unutarnje sile potresne proračunske situacije po etažama:");
        return;
    }
}

// EN 1998-1, 5.4.3.4.2(1): hcr = max(lw; hw/6), at most 2 lw and hs (n <= 6 storeys) or 2 hs,
// with the height of storey 1 standing for hs.
std::string CriticalHeightDerivation(const TUlaz& u, const TRez& r) {
    // Storeys count from 1, so this is the height of the lowest one.
    const double h1 = u.Etaze[1].H;
    const bool low = StoreyCount(u) <= 6;
    // With lw = 4, hw = 18 and six storeys of 3 m: max(4; 3) = 4, the limits are 8 and 3, so hcr =
    // 3. The steps are worked out again for the text, while the final value is r.Hcr.
    return "h_{cr} = max(l_{w}; h_{w}/6) = max(" + FormatComma(u.Lw, 2) + "; " +
           FormatComma(r.Hw / 6, 2) + ") = " + FormatComma(Max(u.Lw, r.Hw / 6), 2) +
           " m, uz h_{cr} `< 2l_{w} = " + FormatComma(2 * u.Lw, 2) + " m i h_{cr} `< " +
           (low ? "h_{s} = " : "2h_{s} = ") + FormatComma(low ? h1 : 2 * h1, 2) + " m (" +
           (low ? "do 6 etaža" : "više od 6 etaža") +
           ", h_{s} = visina etaže 1): h_{cr} = " + FormatComma(r.Hcr, 2) +
           " m (HRN EN 1998-1, 5.4.3.4.2(1)).";
}

// The storey of the largest sensitivity coefficient, the lowest on ties.
int LargestThetaStorey(const TUlaz& u, const TRez& r) {
    // Storey 1 is the starting candidate, so a one-storey wall returns 1 without entering the
    // loop.
    int storey = 1;
    for (int i = 2; i <= StoreyCount(u); ++i)
        if (r.Theta[i] > r.Theta[storey]) storey = i;
    return storey;
}

// EN 1998-1, 4.4.2.2(2) to (4): how the second-order effects enter the seismic forces.
std::string SecondOrderTreatment(const TUlaz& u, const TRez& r) {
    // All four outcomes open with this text; the first one that applies supplies the rest of the
    // sentence.
    const std::string theta = "Koeficijent osjetljivosti `q_{max} = " + FormatComma(r.ThetaMax, 4) +
                              " (etaža " + Index(LargestThetaStorey(u, r)) + ", 3.3)";
    // A factor above 1 shows that the forces were enlarged by it. A coefficient of 0.15 gives 1/(1
    // - 0.15) = 1,176.
    if (r.F2Red > 1)
        return theta + " > " + FormatComma(SensitivityWithoutSecondOrder, 2) +
               ": sile su uvećane za učinke drugog reda faktorom 1/(1-`q) = 1/(1 - " +
               FormatComma(r.ThetaMax, 4) + ") = " + FormatComma(r.F2Red, 3) +
               " (HRN EN 1998-1, 4.4.2.2(3)).";
    // Reached only when no enlarging factor was applied, so the report never describes both
    // treatments at once.
    if (NeedsPDeltaIteration(r.ThetaMax))
        return theta + " > " + FormatComma(SensitivityOfApproximateFactor, 2) +
               ": učinci drugog reda određeni su iteracijom P-Delta (HRN EN 1998-1, 4.4.2.2(3)): "
               "`DV_{i} = P_{tot,i}d_{r,i}/h_{i} s pomacima d_{r} = q`Dd_{e} od sila prethodnog "
               "koraka, `DM_{i} = `S_{j`>i}`DV_{j}h_{j}, V_{E} = V_{E}^{I} + `DV, M_{E} = "
               "M_{E}^{I} + "
               "`DM, dok se poprečne sile ne ustale (3.3).";
    // Here neither the factor nor the iteration was used, so the text must say that the forces are
    // not enlarged.
    if (r.ThetaMax > LargestSensitivity)
        return theta + " > " + FormatComma(LargestSensitivity, 2) +
               ": nije dopušteno (HRN EN 1998-1, 4.4.2.2(4)), sile nisu uvećane; vidjeti "
               "poglavlje 8.";
    // The remaining case is worded as a coefficient at or below the limit; the value is not
    // compared again here.
    return theta + " `< " + FormatComma(SensitivityWithoutSecondOrder, 2) +
           ": učinci drugog reda se ne uzimaju u obzir (HRN EN 1998-1, 4.4.2.2(2)).";
}

// The forces come first, then how second-order effects entered them, and after that the rules of
// the ductile class, which build on these forces.
void SeismicForces(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading2, "3.2 Potresne sile");
    SeismicForceBlock(doc, u, r);
    AddParagraph(doc, SecondOrderTreatment(u, r));
    // Critical height, shear magnification and moment envelope are explained for DCM only; the
    // figure below is added for both classes.
    if (u.Dukt) {
        AddParagraph(doc, CriticalHeightDerivation(u, r));
        AddParagraph(doc, "Visina kritičnog područja h_{cr} = " + FormatComma(r.Hcr, 2) +
                              " m. Proračunska poprečna sila V_{Ed} = `e `x V'_{Ed}, `e = " +
                              FormatComma(r.EpsV, 2) + " (5.4.2.4(7)).");
        // Slenderness decides whether the moments were shifted upwards by hcr, and the reader
        // needs the negative answer as well, because the envelope column is printed in either
        // case.
        AddParagraph(doc, r.Vitki ? "Zid je vitak (h_{w}/l_{w} > 2): primijenjena je linearna "
                                    "ovojnica momenata s pomakom a_{1} = h_{cr} (5.4.2.4(5))."
                                  : "Zid nije vitak (h_{w}/l_{w} `< 2): ovojnica momenata se ne "
                                    "primjenjuje.");
    }
    AddFigure(doc, DijagramSila(u, r), "Slika 3. Dijagrami sila u potresnoj proračunskoj situaciji",
              FigureWidth);
}

// EN 1998-1, 4.4.3.2 and 4.4.2.2: the storeys whose drift or sensitivity exceeds its limit.
bool DriftOrThetaFails(const TUlaz& u, const TRez& r, int i) {
    // Either condition is enough to mark the storey's row in the table of Displacements.
    return !DriftHolds(u, r, i) || r.Theta[i] > LargestSensitivity;
}

// The shears of the P-Delta iteration beside those of the first-order analysis.
void SecondOrderShears(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddParagraph(doc, "Poprečne sile prvog i drugog reda (iteracija P-Delta):");
    // A first-order shear of zero gives the ratio 1 instead of a division by zero. Shears of 300
    // and 318 kN give 1,060.
    AddColumnsTable(doc,
                    {{1000, "Etaža", Index},
                     {2880, "V_{E}^{I} [kN]", Number([&](int i) { return r.VE1[i]; }, 1)},
                     {2880, "V_{E}^{II} [kN]", Number([&](int i) { return r.VE[i]; }, 1)},
                     {2878, "V_{E}^{II}/V_{E}^{I}",
                      Number([&](int i) { return r.VE1[i] != 0 ? r.VE[i] / r.VE1[i] : 1.0; }, 3)}},
                    1, StoreyCount(u));
}

// Explains the symbols before the table, then adds the comparison of shears if the iteration was
// needed.
void Displacements(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading2, "3.3 Pomaci i učinci drugog reda");
    AddParagraph(doc, "Krutost: 0,5E_{cm}I_{g} i 0,5GA_{v}. Faktor redukcije pomaka `n = " +
                          FormatComma(u.Ni, 2) + ", granica međukatnog pomaka d_{r}`n `< " +
                          FormatComma(u.DriftLim, 4) + "h.");
    AddParagraph(doc, "d_{s} = q d_{e}, q = " + FormatComma(r.Qf, 2) +
                          ". Koeficijent osjetljivosti `q = P_{tot}d_{r}/(V_{tot}h) (4.4.2.2): "
                          "P_{tot} = N_{G} + `y_{2,Q}N_{Q} + g`Sm_{dod} na dnu etaže (dodatne "
                          "mase etaže i svih iznad nje), V_{tot} = V_{E} prvog reda.");
    // Displacements are held in metres and shown in millimetres. The drift column has no unit:
    // 0.012 m x 0.5 / 3 m = 0,00200, to be compared with the limit in the first paragraph. The
    // shear column uses ShearBeforeSecondOrder, because the coefficient is defined with
    // first-order shears, while r.VE may already contain the second-order part.
    AddColumnsTable(
        doc,
        {{800, "Etaža", Index},
         {1150, "d_{e} [mm]", Number([&](int i) { return 1000 * r.De[i]; }, 2)},
         {1150, "d_{s} [mm]", Number([&](int i) { return 1000 * r.Ds[i]; }, 2)},
         {1150, "d_{r} [mm]", Number([&](int i) { return 1000 * r.Dr[i]; }, 2)},
         {1300, "d_{r}`n/h", Number([&](int i) { return r.Dr[i] * u.Ni / u.Etaze[i].H; }, 5)},
         {1400, "P_{tot} [kN]", Number([&](int i) { return GravityLoad(u, r, i); }, 1)},
         {1400, "V_{tot} [kN]", Number([&](int i) { return ShearBeforeSecondOrder(r, i); }, 1)},
         {1288, "`q", Number([&](int i) { return r.Theta[i]; }, 4)}},
        1, StoreyCount(u), [&](int i) { return DriftOrThetaFails(u, r, i); });
    if (NeedsPDeltaIteration(r.ThetaMax)) SecondOrderShears(doc, u, r);
}

void Chapter3(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading1, "3. Potresni proračun (HRN EN 1998-1)");
    SeismicParameters(doc, u, r);
    SeismicForces(doc, u, r);
    Displacements(doc, u, r);
}

// The laps of the vertical bars per diameter (EN 1992-1-1, 8.4 and 8.7.3) and the anchorage of
// the starter bars; every bar of a zone laps by the length of the zone's larger diameter.
void LapsAndAnchorage(TDocument& doc, const TUlaz& u, const TRez& r) {
    // States the formula with its fixed coefficients, lists the intermediate values per diameter,
    // and closes with the length used in each zone.
    AddText(doc, TTextStyle::Heading2, "4.1 Preklopi i sidrenje vertikalnih šipki");
    AddParagraph(doc, "HRN EN 1992-1-1, 8.4 i 8.7.3: f_{bd} = 2,25η_{1}η_{2}f_{ctd}, η_{1} = "
                      "η_{2} = 1,0 (dobri uvjeti prionjivosti, `f `< 32 mm), f_{ctd} = " +
                          FormatComma(r.Mat.Fctd, 2) +
                          " MPa; l_{b,rqd} = (`f/4)`s_{sd}/f_{bd} sa `s_{sd} = f_{yd} = " +
                          FormatComma(r.Mat.Fyd, 1) +
                          " MPa; l_{0} = `a_{1}`a_{2}`a_{3}`a_{5}`a_{6}l_{b,rqd} `> l_{0,min}, "
                          "`a_{1} = `a_{2} = `a_{3} = `a_{5} = 1,0, `a_{6} = 1,5 (sve šipke "
                          "nastavljene u istom presjeku); l_{0,min} = max(15`f; 200 mm); "
                          "zaokruženo na 5 cm naviše.");
    std::vector<TRow> rows = {{{"Zona", "@ [mm]", "f_{bd} [MPa]", "l_{b,rqd} [cm]",
                                "1,5l_{b,rqd} [cm]", "l_{0,min} [cm]", "l_{0} [cm]"},
                               TRowStyle::Header}};
    for (int z = 1; z <= ZoneCount(r); ++z) {
        const TZona& zn = r.Zona[z];
        for (double fi : {zn.Db, zn.Dv}) {
            if (fi == zn.Dv && zn.Dv == zn.Db) continue;
            // Lengths are in metres, hence the factor 100 for centimetres; 150 joins it with the
            // coefficient 1,5. A basic length of 0.412 m prints as 41,2 and 61,8 cm, and the lap,
            // rounded up to 5 cm, becomes 65 cm.
            const TPreklop p = LapOf(r, fi);
            rows.push_back({{Index(z), FormatComma(fi, 0), FormatComma(p.Fbd, 2),
                             FormatComma(100 * p.LbRqd, 1), FormatComma(150 * p.LbRqd, 1),
                             FormatComma(100 * p.LMin, 1), FormatComma(100 * p.L0, 0)},
                            TRowStyle::Body});
        }
    }
    AddTable(doc, {900, 1000, 1400, 1600, 1700, 1500, 1538}, std::move(rows));
    // Collects one entry per zone, separated by semicolons, as in "zona 1: ...; zona 2: ...", for
    // the sentence that follows.
    std::string used;
    for (int z = 1; z <= ZoneCount(r); ++z)
        used += (z > 1 ? "; zona " : "zona ") + Index(z) +
                ": l_{0} = " + FormatComma(100 * r.Zona[z].L0, 0) + " cm";
    // The depth available for the starter bars is the foundation height less the cover: 0.60 -
    // 0.05 m is printed as 55,0 cm.
    AddParagraph(doc, "Preklop svih vertikalnih šipki zone je onaj većeg promjera (" + used +
                          "); na prijelazu zona vrijedi veći od dvaju. Početne šipke sidre se u "
                          "temelj do dubine H_{f} - c_{nom} = " +
                          FormatComma(100 * (u.Hf - u.Cnom), 1) +
                          " cm sa stopom, a u zid ulaze za duljinu preklopa zone 1.");
}

// One row per zone, each followed by the zone's section sketch at its own scale; the second
// zone's row so forms a table of its own below the first sketch.
void Chapter4(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading1, "4. Odabrana armatura");
    const auto& zn = r.Zona;
    // The column set is defined once and used for each zone, so the separate one-row tables line
    // up although a sketch stands between them. The getters refer to the zones of r and take the
    // zone number from 1.
    const TColumns columns = {
        {900, "Zona", Index},
        {1100, "Etaže", [&](int z) { return Index(zn[z].EtOd) + " - " + Index(zn[z].EtDo); }},
        {2400, "Rubni el.",
         [&](int z) { return Index(zn[z].Nb) + Diameter(zn[z].Db) + " po rubnom elementu"; }},
        {1800, "Spone", [&](int z) { return BarsAtSpacing(zn[z].Dw, zn[z].Sw); }},
        {1700, "Hrbat vert.", [&](int z) { return BarsAtSpacing(zn[z].Dv, zn[z].Sv); }},
        {1738, "Hrbat horiz.", [&](int z) { return BarsAtSpacing(zn[z].Dh, zn[z].Sh); }}};
    for (int z = 1; z <= ZoneCount(r); ++z) {
        std::vector<TRow> rows;
        // Later zones repeat no header; their equal widths tie them to the header above the first
        // sketch.
        if (z == 1) rows.push_back(HeaderRow(columns));
        rows.push_back(BodyRow(columns, z));
        AddTable(doc, Widths(columns), std::move(rows));
        AddScaledFigure(doc, SkicaPresjeka(u, r, z), "Presjek zone " + Index(z));
    }
    LapsAndAnchorage(doc, u, r);
}

// The zone without reinforcement: where it is, what the strongest candidate gave, what to change.
void Chapter4NoReinforcement(TDocument& doc, const TUlaz& u, const TRez& r) {
    // The number is above zero here, since ReportDocument tests that before it calls this
    // function.
    const int z = r.ZonaBezArmature;
    const TZona& zn = r.Zona[z];
    AddText(doc, TTextStyle::Heading1, "4. Armatura nije pronađena");
    // The remark on the critical region and the one on the zones above are added only where they
    // apply: with two zones, z = 1 mentions the zone above and z = 2 does not.
    AddParagraph(doc, "Za zonu " + Index(z) + " (etaže " + Index(zn.EtOd) + " - " + Index(zn.EtDo) +
                          (zn.Kriticna ? ", kritično područje" : "") +
                          ") nijedan raspored armature iz kataloga ne zadovoljava sve provjere; "
                          "proračun je tu završen, pa poglavlja 5 do 9 nisu izrađena." +
                          (z < r.BrZona ? " Zone iznad nje su armirane." : ""));
    // The candidate and its checks belong to the local d; c, p and the getters below refer into
    // it, so the table has to be built before d goes out of scope.
    const TDijagnozaZone d = StrongestCandidateDiagnosis(u, r, z);
    const TZona& c = d.Zona;
    AddParagraph(doc, "Najjači raspored iz kataloga: rubni elementi " + Index(c.Nb) +
                          Diameter(c.Db) + " po rubnom elementu (l_{c} = " + FormatComma(c.Lc, 2) +
                          " m), hrbat " + BarsAtSpacing(c.Dv, c.Sv) +
                          " uz oba lica. Njegove provjere:");
    const auto& p = d.Provjere;
    // The declared return type avoids a copy of the check at each call. These checks count from 0,
    // unlike r.Prov, which is why the table runs from 0 to size - 1; with no checks the upper end
    // is -1 and the range is empty.
    const auto at = [&](int k) -> const TProvjera& { return p[static_cast<size_t>(k)]; };
    // The number of decimals follows from the unit of each check, so demand and resistance in one
    // row are printed alike.
    AddColumnsTable(doc,
                    {{1100, "Grupa", [&](int k) { return at(k).Grupa; }},
                     {4000, "Provjera", [&](int k) { return at(k).Opis; }},
                     {1150, "E_{d} (zahtjev / djelovanje)",
                      [&](int k) { return FormatComma(at(k).Ed, CheckDecimals(at(k).Jed)); }},
                     {1150, "R_{d} (otpornost / postojeće)",
                      [&](int k) { return FormatComma(at(k).Rd, CheckDecimals(at(k).Jed)); }},
                     {850, "E_{d}/R_{d}", [&](int k) { return Utilisation(at(k).Ed, at(k).Rd); }},
                     {700, "Jed.", [&](int k) { return at(k).Jed; }},
                     {688, "OK", [&](int k) { return std::string(at(k).OK ? "DA" : "NE"); }}},
                    0, static_cast<int>(p.size()) - 1, [&](int k) { return !at(k).OK; });
    AddParagraph(doc, "Što promijeniti: povećati debljinu zida b_{w} (nosivost izvan ravnine, "
                      "`n_{d}, naprezanja), produljiti zid l_{w} (nosivost na savijanje, prostor "
                      "za rubne elemente) ili povisiti razred betona (f_{cd}, `n_{d}, "
                      "naprezanja).");
    // Notes are numbered from 1 and enter as markup, without escaping.
    for (int k = 1; k <= NoteCount(r); ++k) AddParagraph(doc, "Napomena: " + r.Nap[k]);
}

// The title block and chapters 1 to 3 (input, actions, seismic analysis), which every report
// has, also that of a calculation that ended in a zone without reinforcement.
TDocument InputAndAnalysis(const TUlaz& u, const TRez& r, const std::string& datum) {
    // The footer and metadata are set first and the chapters then append their blocks, so the
    // order of these calls is the order of the report.
    TDocument doc = NewDocument(u, datum);
    TitleBlock(doc, u, r, datum);
    Chapter1(doc, u, r);
    Chapter2(doc, u, r);
    Chapter3(doc, u, r);
    return doc;
}

} // namespace

std::string ReportDate() {
    return ReportDate(std::time(nullptr));
}

std::string ReportDate(std::time_t t) {
    // localtime_r fills this local structure and not a shared static one, and it uses the time
    // zone of the machine.
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    // The month counts from 0 and the year from 1900, so tm_mon 2 prints as 03 and tm_year 100 as
    // 2000. The closing dot belongs to the form that the rest of the report expects.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d.", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    return text;
}

// Gives the report as a document independent of the file format; the RTF text below is made from
// it. The reinforcement model is used only when the calculation went through all zones.
TDocument ReportDocument(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                         const std::string& datum) {
    TDocument doc = InputAndAnalysis(ulaz, rez, datum);
    // A calculation that ended in a zone without reinforcement (exit 4): why the zone has none.
    if (rez.ZonaBezArmature > 0) {
        // Returning here keeps out the chapters that need complete reinforcement, as the text of
        // this chapter tells the reader.
        Chapter4NoReinforcement(doc, ulaz, rez);
        return doc;
    }
    Chapter4(doc, ulaz, rez);
    ChecksAndQuantities(doc, ulaz, rez, arm, datum);
    return doc;
}

std::string ReportText(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                       const std::string& datum) {
    return RtfBytes(ReportDocument(ulaz, rez, arm, datum));
}

void WriteReport(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                 const std::string& path) {
    // Uses today's date, so repeated runs can differ by it; the overload with a date gives the
    // caller control over that.
    WriteReport(ulaz, rez, arm, path, ReportDate());
}

void WriteReport(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm, const std::string& path,
                 const std::string& datum) {
    // The whole text is built before the file function is called, so an exception while composing
    // the report leaves the file at `path` as it was.
    WriteFileAtomically(path, ReportText(ulaz, rez, arm, datum));
}

} // namespace marvok
