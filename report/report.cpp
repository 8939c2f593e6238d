// The calculation report: the document order, the title block and chapters 1 to 4 (input data,
// characteristic effects, seismic analysis, chosen reinforcement). Every text is inline markup
// (report/markup.h); numbers a reader sees carry a decimal comma.
#include "report/report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

#include "calc/limits.h"
#include "calc/modal.h"
#include "calc/seismic.h"
#include "core/file_io.h"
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
std::string GroundTypeLetter(int tlo) {
    return std::string(1, "ABCDE"[tlo >= 0 && tlo <= 4 ? tlo : 0]);
}

std::string PeriodMethod(int tMetoda) {
    switch (tMetoda) {
    case 1:
        return "Rayleighov izraz s krutostima 0,5EI";
    case 2:
        return "ručni unos";
    default:
        return "T_{1} = C_{t}H^{3/4}, C_{t} = 0,05";
    }
}

// A check's compared values with its unit: "12,345 / 10,500 mm".
std::string CheckValues(const TProvjera& p) {
    return ValueAndLimit(p.Ed, p.Rd) + (p.Jed == "-" ? "" : " " + p.Jed);
}

// The verdict of the title block: when checks fail, their number and the first of them by text.
std::vector<TRow> VerdictRows(const TRez& r) {
    if (r.Uspjeh) return {{{"Rezultat", "Sve provjere zadovoljavaju."}, TRowStyle::Body}};
    const int count = CheckCount(r);
    std::vector<const TProvjera*> failed;
    for (int k = 1; k <= count; ++k)
        if (!r.Prov[k].OK) failed.push_back(&r.Prov[k]);
    if (failed.empty())
        return {{{"Rezultat", "NEKE PROVJERE NE ZADOVOLJAVAJU - vidjeti poglavlje 8."},
                 TRowStyle::Failed}};
    std::vector<TRow> rows = {
        {{"Rezultat", "NEKE PROVJERE NE ZADOVOLJAVAJU - broj neispunjenih provjera: " +
                          Index(static_cast<int>(failed.size())) + " od " + Index(count) +
                          ", vidjeti poglavlje 8."},
         TRowStyle::Failed}};
    for (size_t k = 0; k < failed.size() && k < FailuresNamed; ++k)
        rows.push_back(
            {{k == 0 ? "Neispunjeno" : "", failed[k]->Opis + ": " + CheckValues(*failed[k])},
             TRowStyle::Failed});
    if (failed.size() > FailuresNamed)
        rows.push_back(
            {{"", "Ostale neispunjene provjere (još " +
                      Index(static_cast<int>(failed.size()) - FailuresNamed) + "): poglavlje 8."},
             TRowStyle::Failed});
    return rows;
}

void TitleBlock(TDocument& doc, const TUlaz& u, const TRez& r, const std::string& datum) {
    AddText(doc, TTextStyle::Title, "PRORAČUN ARMIRANOBETONSKOG ZIDA");
    AddText(doc, TTextStyle::Subtitle, "Zid " + MarkupLiteral(u.Oznaka));
    AddParagraph(doc, "");
    std::vector<TRow> rows;
    for (const auto& [label, value] :
         {std::pair<const char*, const std::string&>{"Projekt", u.Projekt},
          {"Građevina", u.Gradjevina},
          {"Projektant", u.Projektant},
          {"Datum", datum}})
        rows.push_back({{label, MarkupLiteral(value)}, TRowStyle::Body});
    for (TRow& row : VerdictRows(r)) rows.push_back(std::move(row));
    AddTable(doc, {3000, 6638}, std::move(rows));
    AddParagraph(doc, "");
    AddParagraph(doc, "Proračun je izrađen prema HRN EN 1990, HRN EN 1992-1-1 i HRN EN 1998-1 s "
                      "nacionalnim dodacima. Izvještaj treba provjeriti odgovorni projektant.");
}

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

void StoreyLoads(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading2, "1.2 Reakcije ploča i ostala opterećenja po etažama");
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

void Chapter1(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading1, "1. Ulazni podaci");
    GeometryAndMaterials(doc, u, r);
    StoreyLoads(doc, u, r);
    AddFigure(doc, ShemaOpterecenja(u, r), "Slika 1. Shema zida i opterećenja", FigureWidth);
}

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

void SeismicParameters(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading2, "3.1 Parametri");
    AddParagraph(doc, "Referentno ubrzanje a_{gR} = " + FormatComma(u.AgR, 3) +
                          " g; faktor važnosti `g_{I} = " + FormatComma(u.GamaI, 2) +
                          "; a_{g} = " + FormatComma(r.Ag, 3) + " m/s^{2}.");
    AddParagraph(doc, "Tlo: razred " + GroundTypeLetter(u.Tlo) + "; spektar tip " + Index(u.TipSp) +
                          "; S = " + FormatComma(r.S, 2) + "; T_{B} = " + FormatComma(r.TB, 2) +
                          " s; T_{C} = " + FormatComma(r.TC, 2) + " s; T_{D} = " +
                          FormatComma(r.TD, 2) + " s; `b = " + FormatComma(u.BetaSp, 2) + ".");
    AddParagraph(doc, std::string("Razred duktilnosti: ") + (u.Dukt ? "DCM" : "DCL") +
                          "; faktor ponašanja q = q_{0}k_{w} = " + FormatComma(r.Q0, 2) + " `x " +
                          FormatComma(r.Kw, 2) + " = " + FormatComma(r.Qf, 2) + ".");
    const std::string period =
        u.MetodaPotres == 2 ? "prvi vlastiti oblik modalne analize" : PeriodMethod(u.TMetoda);
    AddParagraph(doc, "Osnovni period: " + period + "; T_{1} = " + FormatComma(r.T1, 3) +
                          " s; S_{d}(T_{1}) = " + FormatComma(r.SdT1, 3) + " m/s^{2}.");
    AddFigure(doc, DijagramSpektra(u, r), "Slika 2. Proračunski spektar odziva", FigureWidth);
}

// The seismic masses at the storey tops (EN 1998-1, 3.2.4 and 4.2.4) with the inputs behind
// them; the loads, heights and additional masses are those of section 1.2.
std::string MassFormula(const TUlaz& u) {
    return "Mase etaža: m_{i} = (G_{i}l_{w} + " + FormatComma(UnitWeightConcrete, 0) +
           " kN/m^{3} `x l_{w}b_{w}(h_{i} + h_{i+1})/2 + `f`y_{2,Q}Q_{i}l_{w})/g + m_{dod,i}, s g "
           "= " +
           FormatComma(Gravity, 2) + " m/s^{2}, `y_{2,Q} = " + FormatComma(u.Psi2Q, 2) +
           ", `f = " + FormatComma(u.FiE, 2) + " (najviša etaža `f = 1,00, h_{N+1} = 0).";
}

const TColumn StoreyColumn = {1000, "Etaža", Index};

TColumn ShearColumn(const TRez& r) {
    return {1720, "V_{E} [kN]", Number([&](int i) { return r.VE[i]; }, 1)};
}

TColumn EnvelopeColumn(const TRez& r) {
    return {1739, "M_{Ed,ovoj.} [kNm]", Number([&](int i) { return r.MEd[i]; }, 1)};
}

// Masses, storey forces, shears and moments of an analysis that finds the forces itself.
void MassesAndStoreyForces(TDocument& doc, const TUlaz& u, const TRez& r) {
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
    std::array<double, MaxEtaza + 1> cumulative{};
    for (int k = 1; k <= r.BrModova; ++k) cumulative[k] = cumulative[k - 1] + r.Modovi[k].Udio;
    const auto& m = r.Modovi;
    AddColumnsTable(
        doc,
        {{1000, "Oblik", Index},
         {1600, "T [s]", Number([&](int k) { return m[k].T; }, 3)},
         {1700, "S_{d} [m/s^{2}]", Number([&](int k) { return m[k].Sd; }, 3)},
         {1700, "m_{eff} [t]", Number([&](int k) { return m[k].MasaEff; }, 1)},
         {1600, "Udio [%]", Number([&](int k) { return 100 * m[k].Udio; }, 1)},
         {2038, "Kumulativno [%]", Number([&](int k) { return 100 * cumulative[k]; }, 1)}},
        1, r.BrModova);
}

// Modal response spectrum analysis (EN 1998-1, 4.3.3.3): the model, the modes, the CQC rule and
// the combined storey forces.
void ModalAnalysis(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddParagraph(doc,
                 "Modalna analiza spektrom odziva (HRN EN 1998-1, 4.3.3.3): konzola s masama "
                 "m_{i} u razinama etaža, krutosti 0,5EI i 0,5GA; svi vlastiti oblici iz "
                 "K`f = `w^{2}M`f, normirani na `f^{T}M`f = 1; faktor sudjelovanja "
                 "`G_{k} = `S_{i}m_{i}`f_{ik}, efektivna masa m_{eff,k} = `G_{k}^{2}. Sile oblika "
                 "k: F_{ik} = `G_{k}`f_{ik}m_{i}S_{d}(T_{k})`d, `d = " +
                     FormatComma(u.Delta, 2) + ".");
    AddParagraph(doc, MassFormula(u));
    ModeTable(doc, r);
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
    case 0:
        LateralForceMethod(doc, u, r);
        return;
    case 1:
        StoreyForces(doc, u, r,
                     "Unutarnje sile preuzete iz vlastitog modela (ručni unos, vrijednosti već "
                     "reducirane faktorom ponašanja).");
        return;
    case 2:
        ModalAnalysis(doc, u, r);
        return;
    default:
        StoreyForces(doc, u, r, "Unutarnje sile potresne proračunske situacije po etažama:");
        return;
    }
}

void SeismicForces(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading2, "3.2 Potresne sile");
    SeismicForceBlock(doc, u, r);
    if (r.F2Red > 1)
        AddParagraph(doc, "Sile su uvećane za učinke drugog reda faktorom 1/(1-`q) = " +
                              FormatComma(r.F2Red, 3) + ".");
    if (u.Dukt) {
        AddParagraph(doc, "Visina kritičnog područja h_{cr} = " + FormatComma(r.Hcr, 2) +
                              " m. Proračunska poprečna sila V_{Ed} = `e `x V'_{Ed}, `e = " +
                              FormatComma(r.EpsV, 2) + " (5.4.2.4(7)).");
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
    return !DriftHolds(u, r, i) || r.Theta[i] > LargestSensitivity;
}

void Displacements(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading2, "3.3 Pomaci i učinci drugog reda");
    AddParagraph(doc, "Krutost: 0,5E_{cm}I_{g} i 0,5GA_{v}. Faktor redukcije pomaka `n = " +
                          FormatComma(u.Ni, 2) + ", granica međukatnog pomaka d_{r}`n `< " +
                          FormatComma(u.DriftLim, 4) + "h.");
    AddParagraph(doc, "d_{s} = q d_{e}, q = " + FormatComma(r.Qf, 2) +
                          ". Koeficijent osjetljivosti `q = P_{tot}d_{r}/(V_{tot}h) (4.4.2.2): "
                          "P_{tot} = N_{G} + `y_{2,Q}N_{Q} na dnu etaže, V_{tot} = V_{E} bez "
                          "faktora drugog reda.");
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
}

void Chapter3(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading1, "3. Potresni proračun (HRN EN 1998-1)");
    SeismicParameters(doc, u, r);
    SeismicForces(doc, u, r);
    Displacements(doc, u, r);
}

// One row per zone, each followed by the zone's section sketch at its own scale; the second
// zone's row so forms a table of its own below the first sketch.
void Chapter4(TDocument& doc, const TUlaz& u, const TRez& r) {
    AddText(doc, TTextStyle::Heading1, "4. Odabrana armatura");
    const auto& zn = r.Zona;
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
        if (z == 1) rows.push_back(HeaderRow(columns));
        rows.push_back(BodyRow(columns, z));
        AddTable(doc, Widths(columns), std::move(rows));
        AddScaledFigure(doc, SkicaPresjeka(u, r, z), "Presjek zone " + Index(z));
    }
}

} // namespace

std::string ReportDate() {
    return ReportDate(std::time(nullptr));
}

std::string ReportDate(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d.", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    return text;
}

TDocument ReportDocument(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                         const std::string& datum) {
    TDocument doc;
    doc.Footer = MarkupLiteral(ulaz.Oznaka) + " - proračun zida";
    doc.Title = "Proračun zida " + ulaz.Oznaka;
    doc.Author = ulaz.Projektant;
    doc.Datum = datum;
    TitleBlock(doc, ulaz, rez, datum);
    Chapter1(doc, ulaz, rez);
    Chapter2(doc, ulaz, rez);
    Chapter3(doc, ulaz, rez);
    Chapter4(doc, ulaz, rez);
    ChecksAndQuantities(doc, ulaz, rez, arm);
    return doc;
}

std::string ReportText(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                       const std::string& datum) {
    return RtfBytes(ReportDocument(ulaz, rez, arm, datum));
}

void WriteReport(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                 const std::string& path) {
    WriteReport(ulaz, rez, arm, path, ReportDate());
}

void WriteReport(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm, const std::string& path,
                 const std::string& datum) {
    WriteFileAtomically(path, ReportText(ulaz, rez, arm, datum));
}

} // namespace marvok
