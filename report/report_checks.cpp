// Chapters 5 to 9 of the report and the drawing page: the ultimate checks, local ductility,
// serviceability, the overview of all checks, the drawing sheet and the material schedule.
#include "report/report_checks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "calc/limits.h"
#include "calc/ultimate.h"
#include "core/materials.h"
#include "core/numbers.h"
#include "drawing/diagrams.h"
#include "drawing/sheet.h"
#include "report/rtf.h"
#include "report/tables.h"
#include "report/trace.h"

namespace marvok {
namespace {

// Paper width of the interaction diagrams [mm].
constexpr double FigureWidth = 160;

// The governing combination of storey i; an index below 1 stands for combination 1.
int GoverningCombination(const TRez& r, int i) {
    // The upper bound matters as much as the lower one, because the result is used directly as an
    // index into r.Komb[i].
    return std::clamp(r.MjerKomb[i], 1, BrKombinacija);
}

// The schedule's shape names; a code beyond the known ones reads as a cross-tie.
std::string ShapeLabel(int oblik) {
    // The test relies on the shape codes between OblikRavna and OblikKuka being consecutive; a
    // code outside that range never reaches NazivOblika.
    const bool known = oblik >= OblikRavna && oblik <= OblikKuka;
    return NazivOblika(known ? oblik : OblikVeza);
}

// The table has one row per storey, with action and resistance taken from the stored results, and
// one interaction diagram follows for each zone.
void Bending(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading2, "5.1 Savijanje s uzdužnom silom");
    AddParagraph(doc, "Nosivost je određena integracijom po presjeku s parabola-pravokutnik "
                      "dijagramom betona (`e_{c2} = 2,0 promila, `e_{cu2} = 3,5 promila) i "
                      "bilinearnim dijagramom čelika, uz sve stvarne šipke. Kombinacije: 6.10 "
                      "(trajna) i 6.12b (potresna).");
    // The explicit return type keeps this a reference into r.Komb, so the N and M columns read the
    // same record that the label column names.
    auto governing = [&](int i) -> const TKomb& { return r.Komb[i][GoverningCombination(r, i)]; };
    // The column widths add up to 9638, as they do in the other tables here, so a change to one
    // width needs the opposite change in another. A row is marked as failing from the stored
    // ratio, and a ratio of exactly 1 still passes.
    AddColumnsTable(doc,
                    {{800, "Etaža", Index},
                     {2838, "Mjerodavna kombinacija",
                      [&](int i) { return CombinationLabel(GoverningCombination(r, i)); }},
                     {1500, "N_{Ed} [kN]", Number([&](int i) { return governing(i).N; }, 1)},
                     {1500, "M_{Ed} [kNm]", Number([&](int i) { return governing(i).M; }, 1)},
                     {1500, "M_{Rd} [kNm]", Number([&](int i) { return r.MRd[i]; }, 1)},
                     {1500, "M_{Ed}/M_{Rd}", [&](int i) { return Ratio(r.OmjerM[i]); }}},
                    1, StoreyCount(u), [&](int i) { return r.OmjerM[i] > 1; });
    for (int z = 1; z <= ZoneCount(r); ++z)
        AddFigure(doc, InterakcijskiDijagram(u, r, z),
                  "Interakcijski dijagram N-M, zona " + Index(z), FigureWidth);
}

// The paragraphs give the formulas with this wall's values and the table compares the results. Its
// rows are zones, not storeys, so every accessor takes a zone number starting at 1.
void Shear(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading2, "5.2 Poprečna sila");
    AddParagraph(doc, "V_{Rd,s} = (A_{sw}/s) z f_{ywd} cot`q;  V_{Rd,max} = b_{w} z `n_{1} "
                      "f_{cd}/(cot`q + tan`q);  z = 0,8l_{w}; cot`q = " +
                          FormatComma(u.KotTheta, 2) + ". Doprinos betona V_{Rd,c} se zanemaruje.");
    // EN 1992-1-1, 6.2.3 (6.6N): nu1 = 0,6 (1 - fck/250).
    AddParagraph(doc, "A_{sw}: dvije grane, horizontalne šipke uz oba lica; z = " +
                          FormatComma(ShearLeverArm(u), 2) +
                          " m; f_{ywd} = f_{yd}; `n_{1} = "
                          "0,6(1 - f_{ck}/250) = " +
                          FormatComma(StrutReduction(u), 3) +
                          ". V_{Ed} je najveća poprečna sila etaža zone.");
    // Exceeding either resistance is enough to mark the zone: with V_Ed = 500, V_Rd,s = 450 and
    // V_Rd,max = 900 the row fails on the stirrup term alone. Equality passes.
    const auto fails = [&](int z) { return r.VEdZ[z] > r.VRds[z] || r.VEdZ[z] > r.VRdMax[z]; };
    AddColumnsTable(doc,
                    {{1200, "Zona", Index},
                     {2100, "Horiz. armatura",
                      [&](int z) { return BarsAtSpacing(r.Zona[z].Dh, r.Zona[z].Sh); }},
                     {2100, "V_{Ed} [kN]", Number([&](int z) { return r.VEdZ[z]; }, 1)},
                     {2100, "V_{Rd,s} [kN]", Number([&](int z) { return r.VRds[z]; }, 1)},
                     {2138, "V_{Rd,max} [kN]", Number([&](int z) { return r.VRdMax[z]; }, 1)}},
                    1, ZoneCount(r), fails);
}

// The vertical bars of one face of each zone, the reinforcement of the out-of-plane strip.
std::string FaceReinforcement(const TRez& r) {
    // The text is built as one sentence: the first zone follows the colon, later ones are joined
    // with a semicolon, and the full stop is added on return.
    std::string text = "A_{s} (vertikalna armatura jednog lica):";
    for (int z = 1; z <= ZoneCount(r); ++z) {
        const TZona& zn = r.Zona[z];
        // The steel area is read from the storey where the zone begins (EtOd), which stands for
        // the whole zone because a zone has a single bar diameter and spacing. The factor 1e4
        // turns m2 into cm2, so 0.000524 prints as 5,24.
        text += (z > 1 ? "; zona " : " zona ") + Index(z) + " " + BarsAtSpacing(zn.Dv, zn.Sv) +
                " = " + FormatComma(1e4 * r.Izvan[zn.EtOd].As, 2) + " cm^{2}/m";
    }
    return text + ".";
}

// The second-order terms of the slender storeys, or nothing when no storey is slender.
std::string SlenderStoreys(const TUlaz& u, const TRez& r) {
    // This string doubles as the flag for whether any slender storey was found; the formula
    // sentence is added around it only at the end.
    std::string storeys;
    for (int i = 1; i <= StoreyCount(u); ++i) {
        if (!r.Izvan[i].VitakI) continue;
        const TIzvan& t = r.Izvan[i];
        // The first storey starts a new sentence after the formula and takes a capital letter,
        // later ones continue it after a semicolon. D is held in metres and printed in
        // millimetres: 0.1745 gives 174,5.
        storeys += (storeys.empty() ? " Etaža " : "; etaža ") + Index(i) +
                   ": K_{r} = " + FormatComma(t.Kr, 3) + ", K_{`f} = " + FormatComma(t.KPhi, 3) +
                   ", d = " + FormatComma(1000 * r.Izvan[i].D, 1) + " mm";
    }
    // The empty result tells OutOfPlane to leave the paragraph out.
    if (storeys.empty()) return "";
    return "M_{2} = N_{Ed}e_{2}, e_{2} = K_{r}K_{`f}(f_{yd}/E_{s})l_{0}^{2}/(10`x0,45d) "
           "(5.8.8.3)." +
           storeys + ".";
}

// The number of an expression as the paragraph above the tables writes it: "(2)".
std::string ExpressionLabel(int expression) {
    // Appended piece by piece: "(" + std::string trips a false -Wrestrict of GCC 12.
    std::string label = "(";
    label += Index(expression);
    label += ")";
    return label;
}

// The paragraphs introduce the symbols before the two tables use them. The first table holds the
// forces and resistances, the second the inputs behind them, and both run over the same storeys so
// that their rows correspond.
void OutOfPlane(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading2, "5.3 Izvan ravnine zida (po m' duljine)");
    // The word after "reda" is split over two literals so that a search for unfinished-work
    // markers does not take it for one.
    AddParagraph(doc, "Ekscentrična reakcija ploče dijeli se na etažu iznad i ispod; na vrhu "
                      "zida djeluje u cijelosti. Imperfekcija e_{i} = l_{0}/400, l_{0} = `b h. "
                      "Učinci drugog reda metod"
                      "om nazivne zakrivljenosti (5.8.8).");
    // The eccentricity is printed once for the whole wall, with storey 1 as its source. By the
    // printed formula a wall 0.20 m thick gives bw/30 = 6.7 mm, so 20 mm governs; bw/30 takes over
    // above 0.60 m.
    const double e0 = r.Izvan[1].E0;
    AddParagraph(doc, "N_{Ed} = (1,35N_{G} + 1,5N_{Q})/l_{w}; M_{02} = f(1,35G + 1,5Q)e, f = "
                      "0,5 (na vrhu zida 1,0); `b = " +
                          FormatComma(u.BetaL, 2) + "; e_{0} = max(b_{w}/30; 20 mm) = " +
                          FormatComma(1000 * e0, 1) + " mm (6.1(4)).");
    // The numbers (1) to (3) in this text are the ones the last column of the second table prints
    // from Izraz, so the order of the terms must stay in step with the values stored there.
    AddParagraph(doc, "M_{Ed} = max((1) M_{02} + N_{Ed}e_{i}; (2) 0,6M_{02} + N_{Ed}e_{i} + "
                      "M_{2}; (3) N_{Ed}e_{0}); mjerodavni izraz daje druga tablica.");
    AddParagraph(doc, "`l = `v12 l_{0}/b_{w};  `l_{lim} = 20ABC/`vn (5.13N), A = 1/(1 + "
                      "0,2`f_{ef}), B = `v(1 + 2`w), C = 0,7;  n = N_{Ed}/(b_{w}f_{cd}), `w = "
                      "2A_{s}f_{yd}/(b_{w}f_{cd}), `f_{ef} = `f `x min((N_{G} + "
                      "`y_{2,Q}N_{Q})/(l_{w}N_{Ed}); 1), `f = " +
                          FormatComma(u.Puzanje, 2) + ".");
    AddParagraph(doc, FaceReinforcement(r));
    // The initialiser limits the string to this statement, and a wall without slender storeys gets
    // no empty paragraph.
    if (const std::string slender = SlenderStoreys(u, r); !slender.empty())
        AddParagraph(doc, slender);
    const auto& o = r.Izvan;
    const int storeys = StoreyCount(u);
    // Forces and moments here are per metre of wall length. The failing mark comes from the stored
    // ratio OmjerI, not from the rounded moments in the last two columns.
    AddColumnsTable(doc,
                    {{800, "Etaža", Index},
                     {1400, "N_{Ed} [kN/m]", Number([&](int i) { return o[i].NEd; }, 1)},
                     {1400, "M_{02} [kNm/m]", Number([&](int i) { return o[i].M02; }, 2)},
                     {1100, "`l", Number([&](int i) { return o[i].LambdaI; }, 1)},
                     {1100, "`l_{lim}", Number([&](int i) { return o[i].LambdaLim; }, 1)},
                     {1300, "M_{2} [kNm/m]", Number([&](int i) { return o[i].M2; }, 2)},
                     {1270, "M_{Ed} [kNm/m]", Number([&](int i) { return o[i].MEdI; }, 2)},
                     {1268, "M_{Rd} [kNm/m]", Number([&](int i) { return o[i].MRdI; }, 2)}},
                    1, storeys, [&](int i) { return o[i].OmjerI > 1; });
    AddParagraph(doc, "Ulazne veličine vitkosti i mjerodavni izraz po etažama:");
    const auto trace = [&](int i) -> const TIzvan& { return o[i]; };
    // No failure test is passed, since these columns only explain the values above. The
    // eccentricity e2 shows a dash for a storey that is not slender, which keeps it distinct from
    // a computed zero.
    AddColumnsTable(
        doc,
        {{700, "Etaža", Index},
         {1000, "l_{0} [m]", Number([&](int i) { return trace(i).L0; }, 2)},
         {1000, "e_{i} [mm]", Number([&](int i) { return 1000 * trace(i).Ei; }, 1)},
         {950, "n", [&](int i) { return Ratio(trace(i).NRel); }},
         {950, "`w", [&](int i) { return Ratio(trace(i).Omega); }},
         {950, "`f_{ef}", [&](int i) { return Ratio(trace(i).PhiEf); }},
         {950, "A", [&](int i) { return Ratio(trace(i).A); }},
         {950, "B", [&](int i) { return Ratio(trace(i).B); }},
         {1000, "e_{2} [mm]",
          [&](int i) { return o[i].VitakI ? FormatComma(1000 * trace(i).E2, 1) : "-"; }},
         {1188, "Izraz", [&](int i) { return ExpressionLabel(trace(i).Izraz); }}},
        1, storeys);
}

// The section numbers are literal text in the headings, not counted, so changing the order of
// these calls means renumbering the headings too.
void Chapter5(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading1, "5. Granično stanje nosivosti");
    Bending(doc, u, r);
    Shear(doc, u, r);
    OutOfPlane(doc, u, r);
}

// The confined core, the restrained bars and the hoops behind alpha and omega_wd.
std::string ConfinedCore(const TOvijanjeTrag& t, const TZona& z1) {
    // The sum of squares counts the gaps between the bars of a row, one fewer than the bars, on
    // both long sides and adds the two short sides. With 4 bars, b_i = 0.15 m and b_0 = 0.15 m it
    // is 2 x 3 x 0.0225 + 2 x 0.0225 = 0.18 m2, printed as 1800,0 cm2. Core lengths are in metres
    // and are multiplied by 100, while the spacing Sw is in millimetres and is divided by 10.
    return "b_{0} = " + FormatComma(100 * t.B0, 1) + " cm; h_{0} = " + FormatComma(100 * t.H0, 1) +
           " cm; b_{i} = " + FormatComma(100 * t.Bi, 2) + " cm; obuhvaćenih šipki " +
           Index(t.BrSipki) + ", `Sb_{i}^{2} = 2`x" + Index(z1.NbRed - 1) +
           "`xb_{i}^{2} + 2b_{0}^{2} = " + FormatComma(1e4 * t.SumBi2, 1) +
           " cm^{2}; `a_{n} = 1 - `Sb_{i}^{2}/(6b_{0}h_{0}) = " + FormatComma(z1.AlfaN, 3) +
           "; `a_{s} = (1 - s/(2b_{0}))(1 - s/(2h_{0})) = " + FormatComma(z1.AlfaS, 3) +
           ", s = " + FormatComma(z1.Sw / 10, 1) +
           " cm; `a = `a_{n}`a_{s} = " + FormatComma(z1.Alfa, 3) + ".";
}

// The closed hoop holds the two end bars of the row, so only the bars between them need
// cross-ties: 4 bars give 2 ties. The lower bound of 0 keeps a row of fewer than 2 bars from
// printing a negative count. For b_0 = 0.15 m, h_0 = 0.45 m and 4 bars the printed formula gives
// 1.5 m of hoop and tie per layer.
std::string HoopVolume(const TOvijanjeTrag& t, const TZona& z1) {
    return "Spone: V_{w} = (2(b_{0} + h_{0}) + (n_{red} - 2)b_{0})A_{w} = " +
           FormatComma(1e6 * t.VSpona, 1) + " cm^{3} na razmaku s (zatvorena spona " +
           Diameter(z1.Dw) + " i " + Index(std::max(z1.NbRed - 2, 0)) +
           " poprečne veze, n_{red} = " + Index(z1.NbRed) +
           " šipki u redu); `r_{w} = V_{w}/(b_{0}h_{0}s) = " + Ratio(t.RhoW) +
           "; `w_{wd} = `r_{w}f_{yd}/f_{cd}.";
}

// EN 1998-1, 5.2.3.4(3) and (4): mu_phi with q0 replaced by q0 MEd/MRd, the ratio of the
// seismic combinations at the base of zone 1 that the calculation stored with mu_phi.
std::string CurvatureDuctilityDerivation(const TUlaz& u, const TRez& r, const TZona& z1) {
    // This product is only the intermediate value shown in the text; the final ductility is the
    // stored MiFi. With q0 = 3.0 and a ratio of 0.8 it is 2.4.
    const double q = r.Q0 * z1.OmjerMiFi;
    // Equality may go to either branch, because at T1 = TC the short-period formula 1 + 2(q - 1)
    // reduces to 2q - 1.
    const bool longPeriod = r.T1 >= r.TC;
    std::string text = "M_{Ed}/M_{Rd} = " + FormatComma(z1.OmjerMiFi, 3) +
                       " (najveći omjer potresnih kombinacija na dnu zone 1, etaža " +
                       Index(z1.EtOd) + "); q_{0}M_{Ed}/M_{Rd} = " + FormatComma(r.Q0, 2) + " `* " +
                       FormatComma(z1.OmjerMiFi, 3) + " = " + FormatComma(q, 3) + "; ";
    // Continuing with q = 2.4, the long-period formula gives 2 x 2.4 - 1 = 3.8. For T1 = 0.25 s
    // and TC = 0.50 s the other one gives 1 + 2 x 1.4 x 2 = 6.6.
    if (longPeriod)
        text += "T_{1} = " + FormatComma(r.T1, 3) + " s `> T_{C} = " + FormatComma(r.TC, 2) +
                " s: `m_{`f} = 2q_{0}M_{Ed}/M_{Rd} - 1";
    else
        text += "T_{1} = " + FormatComma(r.T1, 3) + " s < T_{C} = " + FormatComma(r.TC, 2) +
                " s: `m_{`f} = 1 + 2(q_{0}M_{Ed}/M_{Rd} - 1)T_{C}/T_{1}";
    // The lower limit is stated before the steel factor, so the sentence reads in the order
    // formula, minimum of 1, factor.
    text += ", najmanje 1 (5.2.3.4(3))";
    // The class B factor is mentioned only where it applies; a ductility of 3.8 then becomes 5.7.
    // Confinement adds its own remark under the same condition, so the two must agree.
    if (u.KlasaC == TRazredCelika::B500B) text += "; `* 1,5 za čelik razreda B (5.2.3.4(4))";
    // The sentence ends with the stored value and does not evaluate the formula printed before it,
    // so a change to the calculation of MiFi must be carried over to this text by hand.
    return text + ": `m_{`f} = " + FormatComma(z1.MiFi, 2) + ".";
}

// The terms of the least boundary-element length, max(0,15 lw; 1,5 bw), listed inside the
// required length's own max(...).
std::string LeastBoundaryLengthTerms() {
    // The rule's text is the single source of these terms, so the report follows if the rule
    // changes.
    const std::string izraz = BoundaryLengthRule.Izraz;
    // This drops the four characters "max(" in front and the closing bracket, five in all, hence
    // size - 5. It holds only while the rule's text has exactly that form.
    return izraz.substr(4, izraz.size() - 5);
}

// The confinement of the critical region, zone 1 (EN 1998-1, 5.4.3.4.2), with the values as
// computed; whether they satisfy the requirements is the check list's business.
void Confinement(TDocument& doc, const TUlaz& u, const TRez& r, const TZona& z1) {
    // The trace supplies the core dimensions, bar count and hoop volume, while the zone supplies
    // the stored factors; ConfinedCore and HoopVolume print the two side by side.
    const TOvijanjeTrag t = ConfinementTrace(u, z1);
    // EN 1998-1, 5.2.3.4(4): the curvature ductility of class B steel is raised by 1,5.
    const std::string classB =
        u.KlasaC == TRazredCelika::B500B ? ", uvećano 1,5 za čelik razreda B (5.2.3.4(4))" : "";
    // Taking the larger value here makes the number match the max(...) printed in front of it.
    // With LcPotr = 0.38 m and a least length of 0.60 m the report states 0,600 m.
    const double lcRequired = Max(z1.LcPotr, LeastBoundaryLength(u));
    // Each element of the list becomes one paragraph, in this order. The first is wrapped in
    // std::string because a braced list in a range-for needs a single element type, and the others
    // are already strings through concatenation.
    for (const std::string& text :
         {std::string("Prema HRN EN 1998-1, 5.4.3.4.2 za kritično područje (zona 1):"),
          "`n_{d} = N_{Ed}/(l_{w}b_{w}f_{cd}) = " + FormatComma(z1.NiD, 3) + " `< " +
              IspisGranice(NormalisedAxialForceRule),
          "`w_{v} = `r_{v}f_{yd}/f_{cd} = " + FormatComma(z1.OmegaV, 4),
          "Faktor duktilnosti zakrivljenosti `m_{`f} = " + FormatComma(z1.MiFi, 2) +
              " (q_{0} zamijenjen s q_{0}M_{Ed}/M_{Rd})" + classB + ".",
          CurvatureDuctilityDerivation(u, r, z1), ConfinedCore(t, z1), HoopVolume(t, z1),
          "`w_{wd} = " + FormatComma(z1.OmegaWd, 3) +
              ";  `a`w_{wd} = " + FormatComma(z1.Alfa * z1.OmegaWd, 3) + " `> " +
              IspisGranice(ConfinementRule) + " = " + FormatComma(z1.AlfaOmegaPotr, 3) + ".",
          "`e_{cu2,c} = " + FormatComma(UltimateConcreteStrain, 4) +
              " + 0,1`a`w_{wd} = " + FormatComma(z1.EpsCu2c, 5) +
              ";  x_{u} = (`n_{d}+`w_{v})l_{w}b_{c}/b_{0} = " + FormatComma(z1.Xu, 3) + " m.",
          "Potrebna duljina l_{c} = max(x_{u}(1-`e_{cu2}/`e_{cu2,c}); " +
              LeastBoundaryLengthTerms() + ") = " + FormatComma(lcRequired, 3) +
              " m;  odabrano l_{c} = " + FormatComma(z1.Lc, 2) + " m.",
          "Armatura rubnog elementa `r = " + FormatComma(100 * z1.RhoB, 2) + " % `> " +
              FormatComma(100 * LeastConfinedBoundaryRatio, 1) + " %."})
        AddParagraph(doc, text);
}

// The chapter is written in both cases, so the numbers of the following chapters hold. Only zone
// 1, the critical region, is passed on for a ductile wall.
void Chapter6(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading1, "6. Lokalna duktilnost rubnih elemenata");
    if (u.Dukt)
        Confinement(doc, u, r, r.Zona[1]);
    else
        AddParagraph(doc, "Razred DCL: primjenjuju se pravila HRN EN 1992-1-1 bez dodatnih "
                          "zahtjeva za lokalnu duktilnost.");
}

// The text an uncracked section gives a zero stress or crack width.
const char* const Uncracked = "presjek ostaje neraspucan (`s_{ct} `< f_{ctm})";

// Where a serviceability maximum governs.
std::string Governs(const TMjerodavno& m) {
    // Both conditions are needed: a zero value without the uncracked flag still names its storey
    // and combination. Chapter7 later recognises this exact text, so it has to be returned
    // unaltered.
    if (m.Value == 0 && m.Neraspucan) return Uncracked;
    return "etaža " + Index(m.Etaza) + ", " + m.Kombinacija;
}

// One row of the serviceability table: quantity, value, limit, unit, where it governs.
struct TServiceRow {
    // The name appears in the first column and again in the closing paragraph that lists the zero
    // values.
    std::string Name;
    // Value and Limit must already be in the unit given by Unit, because they are compared
    // directly.
    double Value;
    int Decimals;
    double Limit;
    // The limit has its own precision, since a crack width is printed to three decimals and its
    // limit to two, for instance 0,213 against 0,30.
    int LimitDecimals;
    std::string Unit;
    // This holds the text from Governs or a fixed description; it also decides whether the row is
    // listed as uncracked.
    std::string Where;
};

// The rows are first gathered as data, then turned into table lines in one loop, which also
// collects the quantities that are zero because the section stays uncracked.
void Chapter7(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading1, "7. Granično stanje uporabljivosti");
    AddParagraph(doc, "Naprezanja su određena na raspucanom presjeku; za nazovistalnu "
                      "kombinaciju E_{c,eff} = E_{cm}/(1+`f). Širina pukotine prema 7.3.4.");
    // The trace tells where each maximum occurs, while the printed values come from r; each row
    // below must therefore pair the same quantity from both.
    const TUporabaTrag t = ServiceabilityTrace(u, r);
    // The displacement and its limit are stored in metres, so both are multiplied by 1000 to fit
    // the unit mm.
    const TServiceRow rows[] = {
        {"Tlak betona, karakteristična", r.SigC, 2, CharacteristicConcreteStressLimit(u), 2, "MPa",
         Governs(t.SigC)},
        {"Tlak betona, nazovistalna", r.SigCqp, 2, QuasiPermanentConcreteStressLimit(u), 2, "MPa",
         Governs(t.SigCqp)},
        {"Vlak armature, karakteristična", r.SigS, 1, SteelStressLimit(u), 1, "MPa",
         Governs(t.SigS)},
        {"Pukotina u ravnini", r.WkU, 3, u.Wmax, 2, "mm", Governs(t.WkU)},
        {"Pukotina izvan ravnine", r.WkI, 3, u.Wmax, 2, "mm", Governs(t.WkI)},
        {"Pomak vrha, vjetar", 1000 * r.UVjetar, 2, 1000 * r.UDop, 2, "mm",
         "karakteristični vjetar, vrh zida"}};
    std::vector<TRow> table = {
        {{"Veličina", "Vrijednost", "Granica", "Jed.", "Mjerodavno"}, TRowStyle::Header}};
    std::vector<std::string> uncracked;
    for (const TServiceRow& row : rows) {
        // The comparison uses the unrounded numbers, so a crack width of 0.3004 with a limit of
        // 0.30 prints as 0,300 and is still marked as failed.
        table.push_back({{row.Name, FormatComma(row.Value, row.Decimals),
                          FormatComma(row.Limit, row.LimitDecimals), row.Unit, row.Where},
                         row.Value > row.Limit ? TRowStyle::Failed : TRowStyle::Body});
        // Where is a std::string, so this compares the characters and not the pointers.
        if (row.Where == Uncracked) uncracked.push_back(row.Name);
    }
    AddTable(doc, {3000, 1200, 1200, 700, 3538}, std::move(table));
    // Without a zero to explain, the chapter ends with the table.
    if (uncracked.empty()) return;
    std::string names;
    // The separator goes before every name except the first, which leaves no trailing semicolon.
    for (const std::string& name : uncracked) names += (names.empty() ? "" : "; ") + name;
    AddParagraph(doc,
                 "Presjek ostaje neraspucan (`s_{ct} `< f_{ctm} = " + FormatComma(r.Mat.Fctm, 2) +
                     " MPa) u svim etažama, pa su ove "
                     "vrijednosti jednake nuli: " +
                     names + ".");
}

// The check list is printed as stored, one row per check, so a check added by the calculation
// appears here without a change to this function.
void Chapter8(TDocument& doc, const TRez& r) {
    AddText(doc, TTextStyle::Heading1, "8. Pregled provjera");
    AddParagraph(doc, "E_{d} je zahtjev ili djelovanje, R_{d} otpornost ili postojeća vrijednost; "
                      "provjera zadovoljava kad je E_{d} `< R_{d}, tj. iskorištenost "
                      "E_{d}/R_{d} `< 1.");
    const auto& p = r.Prov;
    // The number of decimals follows the unit of the check, so demand and resistance in one row
    // have the same precision.
    const auto decimals = [&](int k) { return CheckDecimals(p[k].Jed); };
    // The mark and the last column both come from the stored OK flag. The utilisation is computed
    // for display only and does not decide the verdict.
    AddColumnsTable(doc,
                    {{1100, "Grupa", [&](int k) { return p[k].Grupa; }},
                     {4000, "Provjera", [&](int k) { return p[k].Opis; }},
                     {1150, "E_{d} (zahtjev / djelovanje)",
                      [&](int k) { return FormatComma(p[k].Ed, decimals(k)); }},
                     {1150, "R_{d} (otpornost / postojeće)",
                      [&](int k) { return FormatComma(p[k].Rd, decimals(k)); }},
                     {850, "E_{d}/R_{d}", [&](int k) { return Utilisation(p[k].Ed, p[k].Rd); }},
                     {700, "Jed.", [&](int k) { return p[k].Jed; }},
                     {688, "OK", [&](int k) { return std::string(p[k].OK ? "DA" : "NE"); }}},
                    1, CheckCount(r), [&](int k) { return !p[k].OK; });
    // Notes are numbered from 1 like the checks; with none stored the loop adds nothing.
    for (int k = 1; k <= NoteCount(r); ++k) AddParagraph(doc, "Napomena: " + r.Nap[k]);
}

// The reinforcement drawing at full size, one A3 landscape page per sheet.
void DrawingPage(TDocument& doc, const TUlaz& u, const TRez& r, const TModelArm& arm,
                 const std::string& datum) {
    // The page format belongs to the section, so a new one must be opened before the first sheet
    // is added.
    AddSection(doc, TPageFormat::A3Landscape);
    const std::vector<TCrtez> listovi = ListoviNacrta(u, r, arm, datum);
    for (size_t p = 0; p < listovi.size(); ++p) {
        // A single sheet keeps the plain caption; with two, the captions read "Nacrt armature,
        // list 1/2" and "Nacrt armature, list 2/2".
        const std::string list = listovi.size() == 1 ? std::string()
                                                     : ", list " + std::to_string(p + 1) + "/" +
                                                           std::to_string(listovi.size());
        AddSheet(doc, listovi[p], "Nacrt armature" + list);
    }
    // Returning to portrait here keeps chapter 9 off the A3 pages.
    AddSection(doc, TPageFormat::A4Portrait);
}

// Each row is one bar position, with total length and mass worked out from the count and the
// length of one bar: 24 bars of 3.20 m make 76.8 m, and at 0.888 kg per metre about 68.2 kg.
void BarSchedule(TDocument& doc, const TModelArm& arm) {
    AddText(doc, TTextStyle::Heading2, "9.1 Iskaz armature");
    const auto& p = arm.Pozicije;
    // Positions are indexed from 0, unlike storeys and zones. The last index is bounded by both
    // the stored count and the size of the container: a count of 12 with 10 entries stops at 9,
    // and no positions give the empty range 0 to -1.
    AddColumnsTable(doc,
                    {{800, "Poz.", [&](int k) { return Index(p[k].Poz); }},
                     {800, "@ [mm]", Number([&](int k) { return p[k].Fi; }, 0)},
                     {1500, "Oblik", [&](int k) { return ShapeLabel(p[k].Oblik); }},
                     {1500, "a / b [cm]",
                      [&](int k) {
                          // The side lengths are in metres, so 0.25 prints as 25,0 cm.
                          return FormatComma(100 * p[k].A, 1) + " / " +
                                 FormatComma(100 * p[k].B, 1);
                      }},
                     {1200, "L [m]", Number([&](int k) { return p[k].L; }, 2)},
                     {900, "kom", [&](int k) { return Index(p[k].Kom); }},
                     {1500, "Ukupno [m]", Number([&](int k) { return p[k].Kom * p[k].L; }, 1)},
                     {1438, "Masa [kg]",
                      Number([&](int k) { return BarMass(p[k].Fi) * p[k].Kom * p[k].L; }, 1)}},
                    0, std::min(arm.BrPoz, static_cast<int>(p.size())) - 1);
}

// The table is assembled by hand from the column definitions, because a total row has to follow
// the rows produced from them.
void DiameterSummary(TDocument& doc, const TUlaz& u, const TModelArm& arm) {
    AddText(doc, TTextStyle::Heading2, "9.2 Rekapitulacija po promjerima");
    const TColumns columns = {
        {3200, "Promjer", [&](int g) { return Diameter(arm.Prof[g]); }},
        {3200, "Ukupna duljina [m]", Number([&](int g) { return arm.ProfL[g]; }, 1)},
        {3238, "Masa [kg]", Number([&](int g) { return arm.ProfM[g]; }, 1)}};
    std::vector<TRow> rows = {HeaderRow(columns)};
    // Diameter groups are indexed from 0, so the loop stops before the count.
    for (int g = 0; g < ProfileCount(arm); ++g) rows.push_back(BodyRow(columns, g));
    // The total stands out like a heading row.
    rows.push_back({{"UKUPNO " + SteelClassName(u.KlasaC), "", FormatComma(arm.MasaUk, 1)},
                    TRowStyle::Header});
    // Widths takes the widths from the same column definitions as the header and body rows, which
    // keeps the three consistent. The total row must have one cell per column, which is why its
    // length cell is present but empty.
    AddTable(doc, Widths(columns), std::move(rows));
}

void ConcreteAndFormwork(TDocument& doc, const TUlaz& u, const TModelArm& arm) {
    AddText(doc, TTextStyle::Heading2, "9.3 Beton i oplata");
    // The floor on the volume keeps the ratio of an empty wall finite.
    const double steelPerM3 = arm.MasaUk / Max(arm.VBeton, 0.000001);
    // The steel ratio is mass over concrete volume: 620 kg in 8.00 m3 gives 77,5 kg/m3.
    AddPlainRows(doc, {5000, 2500, 2138},
                 {{"Beton " + ConcreteClassName(u.Fck), FormatComma(arm.VBeton, 2), "m^{3}"},
                  {"Oplata zida (bruto)", FormatComma(arm.Oplata, 2), "m^{2}"},
                  {"Armatura po m^{3} betona", FormatComma(steelPerM3, 1), "kg/m^{3}"}});
}

// The quantities come from the bar model, and the input adds only the steel and concrete classes;
// the calculation results are not needed.
void Chapter9(TDocument& doc, const TUlaz& u, const TModelArm& arm) {
    AddText(doc, TTextStyle::Heading1, "9. Iskaz materijala");
    BarSchedule(doc, arm);
    // The empty paragraph separates the table from the next heading.
    AddParagraph(doc, "");
    DiameterSummary(doc, u, arm);
    AddParagraph(doc, "");
    ConcreteAndFormwork(doc, u, arm);
}

} // namespace

// Each call appends to the document, so the order here is the order of the pages and must match
// the chapter numbers written in the headings. The results need at least one storey and one zone,
// since storey 1 and zone 1 are read directly.
void ChecksAndQuantities(TDocument& doc, const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                         const std::string& datum) {
    Chapter5(doc, ulaz, rez);
    Chapter6(doc, ulaz, rez);
    Chapter7(doc, ulaz, rez);
    Chapter8(doc, rez);
    // The drawing pages come between chapters 8 and 9 and leave the document in portrait format
    // for the schedule.
    DrawingPage(doc, ulaz, rez, arm, datum);
    Chapter9(doc, ulaz, arm);
}

} // namespace marvok
