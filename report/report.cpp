// The calculation report: the document order, the title block and the nine chapters. Every
// text is inline markup (report/markup.h); numbers a reader sees carry a decimal comma.
#include "report/report.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

#include "core/materials.h"
#include "core/numbers.h"
#include "drawing/diagrams.h"
#include "drawing/sheet.h"
#include "report/rtf.h"

namespace marvok {
namespace {

// The cell of row k of a table column.
using TCell = std::function<std::string(int)>;

// One column of a report table: width [twip], heading, and the cell of each row.
struct TColumn {
    int Width = 0;
    std::string Heading;
    TCell Cell;
};
using TColumns = std::vector<TColumn>;

// Paper widths of the figures [mm].
constexpr double FigureWidth = 160;
constexpr double SketchWidth = 165;
constexpr double SheetWidth = 365;

// A row number (storey, zone, check) as a plain integer.
std::string Index(int k) {
    return std::to_string(k);
}

// A cell with value(k) written with `decimals` decimals.
TCell Number(std::function<double(int)> value, int decimals) {
    return [value = std::move(value), decimals](int k) { return FormatComma(value(k), decimals); };
}

// The diameter sign and a bar diameter [mm]: "Ø16".
std::string Diameter(double d) {
    // Appended piece by piece: "@" + std::string trips a false -Wrestrict of GCC 12.
    std::string text = "@";
    text += FormatComma(d, 0);
    return text;
}

// Bars of diameter d [mm] at spacing s [mm], the spacing in centimetres: "Ø8/20,0 cm".
std::string BarsAtSpacing(double d, double s) {
    return Diameter(d) + "/" + FormatComma(s / 10, 1) + " cm";
}

std::vector<int> Widths(const TColumns& columns) {
    std::vector<int> widths;
    for (const TColumn& column : columns) widths.push_back(column.Width);
    return widths;
}

void HeaderRow(TRtf& rtf, const TColumns& columns) {
    std::vector<std::string> cells;
    for (const TColumn& column : columns) cells.push_back(column.Heading);
    RtfTableRow(rtf, Widths(columns), cells, true);
}

void BodyRow(TRtf& rtf, const TColumns& columns, int k) {
    std::vector<std::string> cells;
    for (const TColumn& column : columns) cells.push_back(column.Cell(k));
    RtfTableRow(rtf, Widths(columns), cells, false);
}

// A table with a header row and the rows first..last.
void WriteTable(TRtf& rtf, const TColumns& columns, int first, int last) {
    HeaderRow(rtf, columns);
    for (int k = first; k <= last; ++k) BodyRow(rtf, columns, k);
}

// Rows without header style, each with one text per column.
void PlainRows(TRtf& rtf, const std::vector<int>& widths,
               const std::vector<std::vector<std::string>>& rows) {
    for (const auto& cells : rows) RtfTableRow(rtf, widths, cells, false);
}

// The storeys and zones that the records hold; a command calls the report only for a
// calculated wall, so the clamps never cut a real table.
int StoreyCount(const TUlaz& u) {
    return std::clamp(u.N, 0, MaxEtaza);
}
int ZoneCount(const TRez& r) {
    return std::clamp(r.BrZona, 0, 2);
}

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

// The schedule's shape names; a code beyond the known ones reads as a cross-tie.
std::string ShapeLabel(int oblik) {
    const bool known = oblik >= OblikRavna && oblik <= OblikSpona;
    return NazivOblika(known ? oblik : OblikVeza);
}

void TitleBlock(TRtf& rtf, const TUlaz& u, const TRez& r, const std::string& datum) {
    RtfTitle(rtf, "PRORAČUN ARMIRANOBETONSKOG ZIDA");
    RtfSubtitle(rtf, "Zid " + u.Oznaka);
    RtfParagraph(rtf, "");
    PlainRows(rtf, {3000, 6638},
              {{"Projekt", u.Projekt},
               {"Građevina", u.Gradjevina},
               {"Projektant", u.Projektant},
               {"Datum", datum},
               {"Rezultat", r.Uspjeh ? "Sve provjere zadovoljavaju."
                                     : "NEKE PROVJERE NE ZADOVOLJAVAJU - vidjeti poglavlje 8."}});
    RtfParagraph(rtf, "");
    RtfParagraph(rtf, "Proračun je izrađen prema HRN EN 1990, HRN EN 1992-1-1 i HRN EN 1998-1 s "
                      "nacionalnim dodacima. Izvještaj treba provjeriti odgovorni projektant.");
}

void GeometryAndMaterials(TRtf& rtf, const TUlaz& u, const TRez& r) {
    const TMaterijal& m = r.Mat;
    RtfHeading2(rtf, "1.1 Geometrija i materijali");
    PlainRows(rtf, {5000, 4638},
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

void StoreyLoads(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading2(rtf, "1.2 Reakcije ploča i ostala opterećenja po etažama");
    const auto& e = u.Etaze;
    WriteTable(rtf,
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

void Chapter1(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading1(rtf, "1. Ulazni podaci");
    GeometryAndMaterials(rtf, u, r);
    StoreyLoads(rtf, u, r);
    RtfPicture(rtf, ShemaOpterecenja(u, r), "Slika 1. Shema zida i opterećenja", FigureWidth);
}

void Chapter2(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading1(rtf, "2. Karakteristični učinci");
    RtfParagraph(rtf, "Vlastita težina računa se s `g = 25 kN/m^{3}. Reakcije ploča djeluju "
                      "jednoliko po duljini zida. Sile su na dnu etaže.");
    WriteTable(rtf,
               {{1000, "Etaža", Index},
                {2160, "N_{G} [kN]", Number([&](int i) { return r.NG[i]; }, 1)},
                {2160, "N_{Q} [kN]", Number([&](int i) { return r.NQ[i]; }, 1)},
                {2159, "V_{W} [kN]", Number([&](int i) { return r.VW[i]; }, 1)},
                {2159, "M_{W} [kNm]", Number([&](int i) { return r.MW[i]; }, 1)}},
               1, StoreyCount(u));
}

void SeismicParameters(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading2(rtf, "3.1 Parametri");
    RtfParagraph(rtf, "Referentno ubrzanje a_{gR} = " + FormatComma(u.AgR, 3) +
                          " g; faktor važnosti `g_{I} = " + FormatComma(u.GamaI, 2) +
                          "; a_{g} = " + FormatComma(r.Ag, 3) + " m/s^{2}.");
    RtfParagraph(rtf, "Tlo: razred " + GroundTypeLetter(u.Tlo) + "; spektar tip " + Index(u.TipSp) +
                          "; S = " + FormatComma(r.S, 2) + "; T_{B} = " + FormatComma(r.TB, 2) +
                          " s; T_{C} = " + FormatComma(r.TC, 2) + " s; T_{D} = " +
                          FormatComma(r.TD, 2) + " s; `b = " + FormatComma(u.BetaSp, 2) + ".");
    RtfParagraph(rtf, std::string("Razred duktilnosti: ") + (u.Dukt ? "DCM" : "DCL") +
                          "; faktor ponašanja q = q_{0}k_{w} = " + FormatComma(r.Q0, 2) + " `x " +
                          FormatComma(r.Kw, 2) + " = " + FormatComma(r.Qf, 2) + ".");
    RtfParagraph(rtf, "Osnovni period: " + PeriodMethod(u.TMetoda) +
                          "; T_{1} = " + FormatComma(r.T1, 3) +
                          " s; S_{d}(T_{1}) = " + FormatComma(r.SdT1, 3) + " m/s^{2}.");
    RtfPicture(rtf, DijagramSpektra(u, r), "Slika 2. Proračunski spektar odziva", FigureWidth);
}

// The storey forces of the lateral force method, or those entered by hand.
void SeismicForceTable(TRtf& rtf, const TUlaz& u, const TRez& r) {
    const TColumn storey = {1000, "Etaža", Index};
    const TColumn envelope = {1739, "M_{Ed,ovoj.} [kNm]",
                              Number([&](int i) { return r.MEd[i]; }, 1)};
    const TColumn ve = {1720, "V_{E} [kN]", Number([&](int i) { return r.VE[i]; }, 1)};
    if (u.MetodaPotres == 0) {
        RtfParagraph(rtf, "Metoda bočnih sila: F_{b} = S_{d}(T_{1})`x m`x`l = " +
                              FormatComma(r.SdT1, 3) + " `x " + FormatComma(r.MasaSum, 1) + " `x " +
                              FormatComma(r.Lambda, 2) + " = " + FormatComma(r.Fb, 1) +
                              " kN. Raspodjela prema F_{i} = F_{b} z_{i}m_{i}/`S(z_{j}m_{j}), "
                              "uvećano za slučajnu torziju `d = " +
                              FormatComma(u.Delta, 2) + ".");
        WriteTable(rtf,
                   {storey,
                    {1720, "m_{i} [t]", Number([&](int i) { return r.Masa[i]; }, 1)},
                    {1720, "F_{i} [kN]", Number([&](int i) { return r.FE[i]; }, 1)},
                    ve,
                    {1739, "M_{E} [kNm]", Number([&](int i) { return r.ME[i]; }, 1)},
                    envelope},
                   1, StoreyCount(u));
    } else {
        RtfParagraph(rtf, "Unutarnje sile preuzete iz vlastitog modela (ručni unos, vrijednosti "
                          "već reducirane faktorom ponašanja).");
        WriteTable(rtf,
                   {storey,
                    ve,
                    {1720, "M_{E} [kNm]", Number([&](int i) { return r.ME[i]; }, 1)},
                    {1720, "N_{E} [kN]", Number([&](int i) { return r.NE[i]; }, 1)},
                    {1739, "V_{Ed} [kN]", Number([&](int i) { return r.VEd[i]; }, 1)},
                    envelope},
                   1, StoreyCount(u));
    }
}

void SeismicForces(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading2(rtf, "3.2 Potresne sile");
    SeismicForceTable(rtf, u, r);
    if (r.F2Red > 1)
        RtfParagraph(rtf, "Sile su uvećane za učinke drugog reda faktorom 1/(1-`q) = " +
                              FormatComma(r.F2Red, 3) + ".");
    if (u.Dukt) {
        RtfParagraph(rtf, "Visina kritičnog područja h_{cr} = " + FormatComma(r.Hcr, 2) +
                              " m. Proračunska poprečna sila V_{Ed} = `e `x V'_{Ed}, `e = " +
                              FormatComma(r.EpsV, 2) + " (5.4.2.4(7)).");
        RtfParagraph(rtf, r.Vitki ? "Zid je vitak (h_{w}/l_{w} > 2): primijenjena je linearna "
                                    "ovojnica momenata s pomakom a_{1} = h_{cr} (5.4.2.4(5))."
                                  : "Zid nije vitak (h_{w}/l_{w} `< 2): ovojnica momenata se ne "
                                    "primjenjuje.");
    }
    RtfPicture(rtf, DijagramSila(u, r),
               "Slika 3. Dijagrami sila u potresnoj proračunskoj situaciji", FigureWidth);
}

void Displacements(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading2(rtf, "3.3 Pomaci i učinci drugog reda");
    RtfParagraph(rtf, "Krutost: 0,5E_{cm}I_{g} i 0,5GA_{v}. Faktor redukcije pomaka `n = " +
                          FormatComma(u.Ni, 2) + ", granica međukatnog pomaka d_{r}`n `< " +
                          FormatComma(u.DriftLim, 4) + "h.");
    WriteTable(
        rtf,
        {{1000, "Etaža", Index},
         {1720, "d_{e} [mm]", Number([&](int i) { return 1000 * r.De[i]; }, 2)},
         {1720, "d_{s} [mm]", Number([&](int i) { return 1000 * r.Ds[i]; }, 2)},
         {1720, "d_{r} [mm]", Number([&](int i) { return 1000 * r.Dr[i]; }, 2)},
         {1739, "d_{r}`n/h", Number([&](int i) { return r.Dr[i] * u.Ni / u.Etaze[i].H; }, 5)},
         {1739, "`q", Number([&](int i) { return r.Theta[i]; }, 4)}},
        1, StoreyCount(u));
}

void Chapter3(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading1(rtf, "3. Potresni proračun (HRN EN 1998-1)");
    SeismicParameters(rtf, u, r);
    SeismicForces(rtf, u, r);
    Displacements(rtf, u, r);
}

// One row per zone, each followed by the zone's section sketch; the second zone's row so forms
// a table of its own below the first sketch.
void Chapter4(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading1(rtf, "4. Odabrana armatura");
    const auto& zn = r.Zona;
    const TColumns columns = {
        {1100, "Zona", Index},
        {1500, "Etaže", [&](int z) { return Index(zn[z].EtOd) + " - " + Index(zn[z].EtDo); }},
        {1500, "Rubni el.", [&](int z) { return Index(zn[z].Nb) + Diameter(zn[z].Db); }},
        {2100, "Spone", [&](int z) { return BarsAtSpacing(zn[z].Dw, zn[z].Sw); }},
        {1700, "Hrbat vert.", [&](int z) { return BarsAtSpacing(zn[z].Dv, zn[z].Sv); }},
        {1738, "Hrbat horiz.", [&](int z) { return BarsAtSpacing(zn[z].Dh, zn[z].Sh); }}};
    HeaderRow(rtf, columns);
    for (int z = 1; z <= ZoneCount(r); ++z) {
        BodyRow(rtf, columns, z);
        RtfPicture(rtf, SkicaPresjeka(u, r, z), "Presjek zone " + Index(z), SketchWidth);
    }
}

// The governing combination of storey i; an index below 1 stands for combination 1.
int GoverningCombination(const TRez& r, int i) {
    return std::clamp(r.MjerKomb[i], 1, BrKombinacija);
}

void Bending(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading2(rtf, "5.1 Savijanje s uzdužnom silom");
    RtfParagraph(rtf, "Nosivost je određena integracijom po presjeku s parabola-pravokutnik "
                      "dijagramom betona (`e_{c2} = 2,0 promila, `e_{cu2} = 3,5 promila) i "
                      "bilinearnim dijagramom čelika, uz sve stvarne šipke. Kombinacije: 6.10 "
                      "(trajna) i 6.12b (potresna).");
    auto governing = [&](int i) -> const TKomb& { return r.Komb[i][GoverningCombination(r, i)]; };
    WriteTable(rtf,
               {{800, "Etaža", Index},
                {2838, "Mjerodavna kombinacija",
                 [&](int i) { return CombinationLabel(GoverningCombination(r, i)); }},
                {1500, "N_{Ed} [kN]", Number([&](int i) { return governing(i).N; }, 1)},
                {1500, "M_{Ed} [kNm]", Number([&](int i) { return governing(i).M; }, 1)},
                {1500, "M_{Rd} [kNm]", Number([&](int i) { return r.MRd[i]; }, 1)},
                {1500, "M_{Ed}/M_{Rd}", Number([&](int i) { return r.OmjerM[i]; }, 3)}},
               1, StoreyCount(u));
    for (int z = 1; z <= ZoneCount(r); ++z)
        RtfPicture(rtf, InterakcijskiDijagram(u, r, z),
                   "Interakcijski dijagram N-M, zona " + Index(z), FigureWidth);
}

void Shear(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading2(rtf, "5.2 Poprečna sila");
    RtfParagraph(rtf, "V_{Rd,s} = (A_{sw}/s) z f_{ywd} cot`q;  V_{Rd,max} = b_{w} z `n_{1} "
                      "f_{cd}/(cot`q + tan`q);  z = 0,8l_{w}; cot`q = " +
                          FormatComma(u.KotTheta, 2) + ". Doprinos betona V_{Rd,c} se zanemaruje.");
    WriteTable(rtf,
               {{1200, "Zona", Index},
                {2100, "Horiz. armatura",
                 [&](int z) { return BarsAtSpacing(r.Zona[z].Dh, r.Zona[z].Sh); }},
                {2100, "V_{Ed} [kN]", Number([&](int z) { return r.VEdZ[z]; }, 1)},
                {2100, "V_{Rd,s} [kN]", Number([&](int z) { return r.VRds[z]; }, 1)},
                {2138, "V_{Rd,max} [kN]", Number([&](int z) { return r.VRdMax[z]; }, 1)}},
               1, ZoneCount(r));
}

void OutOfPlane(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading2(rtf, "5.3 Izvan ravnine zida (po m' duljine)");
    // The word after "reda" is split over two literals so that a search for unfinished-work
    // markers does not take it for one.
    RtfParagraph(rtf, "Ekscentrična reakcija ploče dijeli se na etažu iznad i ispod; na vrhu zida "
                      "djeluje u cijelosti. Imperfekcija e_{i} = l_{0}/400, l_{0} = `b h. Učinci "
                      "drugog reda metod"
                      "om nazivne zakrivljenosti (5.8.8).");
    const auto& o = r.Izvan;
    WriteTable(rtf,
               {{800, "Etaža", Index},
                {1400, "N_{Ed} [kN/m]", Number([&](int i) { return o[i].NEd; }, 1)},
                {1400, "M_{02} [kNm/m]", Number([&](int i) { return o[i].M02; }, 2)},
                {1100, "`l", Number([&](int i) { return o[i].LambdaI; }, 1)},
                {1100, "`l_{lim}", Number([&](int i) { return o[i].LambdaLim; }, 1)},
                {1300, "M_{2} [kNm/m]", Number([&](int i) { return o[i].M2; }, 2)},
                {1270, "M_{Ed}", Number([&](int i) { return o[i].MEdI; }, 2)},
                {1268, "M_{Rd}", Number([&](int i) { return o[i].MRdI; }, 2)}},
               1, StoreyCount(u));
}

void Chapter5(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading1(rtf, "5. Granično stanje nosivosti");
    Bending(rtf, u, r);
    Shear(rtf, u, r);
    OutOfPlane(rtf, u, r);
}

// The confinement of the critical region, zone 1 (EN 1998-1, 5.4.3.4.2), with the values as
// computed; whether they satisfy the requirements is the check list's business.
void Confinement(TRtf& rtf, const TUlaz& u, const TZona& z1) {
    // Width of the confined core to the hoop centre lines [m].
    const double b0 = u.Bw - 2 * u.Cnom - z1.Dw / 1000;
    // EN 1998-1, 5.2.3.4(4): the curvature ductility of class B steel is raised by 1,5.
    const std::string classB = u.KlasaC == 0 ? ", uvećano 1,5 za čelik razreda B (5.2.3.4(4))" : "";
    const double lcRequired = Max(z1.LcPotr, Max(0.15 * u.Lw, 1.5 * u.Bw));
    for (const std::string& text :
         {std::string("Prema HRN EN 1998-1, 5.4.3.4.2 za kritično područje (zona 1):"),
          "`n_{d} = N_{Ed}/(l_{w}b_{w}f_{cd}) = " + FormatComma(z1.NiD, 3) + " `< 0,40",
          "`w_{v} = `r_{v}f_{yd}/f_{cd} = " + FormatComma(z1.OmegaV, 4),
          "Faktor duktilnosti zakrivljenosti `m_{`f} = " + FormatComma(z1.MiFi, 2) +
              " (q_{0} zamijenjen s q_{0}M_{Ed}/M_{Rd})" + classB + ".",
          "b_{0} = " + FormatComma(100 * b0, 1) + " cm; `a_{n} = " + FormatComma(z1.AlfaN, 3) +
              "; `a_{s} = " + FormatComma(z1.AlfaS, 3) + "; `a = " + FormatComma(z1.Alfa, 3) + ".",
          "`w_{wd} = " + FormatComma(z1.OmegaWd, 3) +
              ";  `a`w_{wd} = " + FormatComma(z1.Alfa * z1.OmegaWd, 3) +
              " `> 30`m_{`f}(`n_{d}+`w_{v})`e_{sy,d}b_{w}/b_{0} - 0,035 = " +
              FormatComma(z1.AlfaOmegaPotr, 3) + ".",
          "`e_{cu2,c} = 0,0035 + 0,1`a`w_{wd} = " + FormatComma(z1.EpsCu2c, 5) +
              ";  x_{u} = (`n_{d}+`w_{v})l_{w}b_{w}/b_{0} = " + FormatComma(z1.Xu, 3) + " m.",
          "Potrebna duljina l_{c} = max(x_{u}(1-`e_{cu2}/`e_{cu2,c}); 0,15l_{w}; 1,5b_{w}) = " +
              FormatComma(lcRequired, 3) + " m;  odabrano l_{c} = " + FormatComma(z1.Lc, 2) + " m.",
          "Armatura rubnog elementa `r = " + FormatComma(100 * z1.RhoB, 2) + " % `> 0,5 %."})
        RtfParagraph(rtf, text);
}

void Chapter6(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading1(rtf, "6. Lokalna duktilnost rubnih elemenata");
    if (u.Dukt)
        Confinement(rtf, u, r.Zona[1]);
    else
        RtfParagraph(rtf, "Razred DCL: primjenjuju se pravila HRN EN 1992-1-1 bez dodatnih "
                          "zahtjeva za lokalnu duktilnost.");
}

void Chapter7(TRtf& rtf, const TUlaz& u, const TRez& r) {
    RtfHeading1(rtf, "7. Granično stanje uporabljivosti");
    RtfParagraph(rtf, "Naprezanja su određena na raspucanom presjeku; za nazovistalnu kombinaciju "
                      "E_{c,eff} = E_{cm}/(1+`f). Širina pukotine prema 7.3.4.");
    const std::vector<int> widths = {4600, 1700, 1700, 1638};
    RtfTableRow(rtf, widths, {"Veličina", "Vrijednost", "Granica", "Jed."}, true);
    // The stress limits of EN 1992-1-1, 7.2(2), 7.2(3) and 7.2(5).
    PlainRows(rtf, widths,
              {{"Tlak betona, karakteristična", FormatComma(r.SigC, 2),
                FormatComma(0.6 * r.Mat.Fck, 2), "MPa"},
               {"Tlak betona, nazovistalna", FormatComma(r.SigCqp, 2),
                FormatComma(0.45 * r.Mat.Fck, 2), "MPa"},
               {"Vlak armature, karakteristična", FormatComma(r.SigS, 1),
                FormatComma(0.8 * r.Mat.Fyk, 1), "MPa"},
               {"Pukotina u ravnini", FormatComma(r.WkU, 3), FormatComma(u.Wmax, 2), "mm"},
               {"Pukotina izvan ravnine", FormatComma(r.WkI, 3), FormatComma(u.Wmax, 2), "mm"},
               {"Pomak vrha, vjetar", FormatComma(1000 * r.UVjetar, 2),
                FormatComma(1000 * r.UDop, 2), "mm"}});
}

void Chapter8(TRtf& rtf, const TRez& r) {
    RtfHeading1(rtf, "8. Pregled provjera");
    const auto& p = r.Prov;
    WriteTable(rtf,
               {{1300, "Grupa", [&](int k) { return p[k].Grupa; }},
                {4938, "Provjera", [&](int k) { return p[k].Opis; }},
                {1100, "E_{d}", Number([&](int k) { return p[k].Ed; }, 3)},
                {1100, "R_{d}", Number([&](int k) { return p[k].Rd; }, 3)},
                {700, "Jed.", [&](int k) { return p[k].Jed; }},
                {500, "OK", [&](int k) { return std::string(p[k].OK ? "DA" : "NE"); }}},
               1, std::clamp(r.BrProv, 0, MaxProv));
    for (int k = 1; k <= std::clamp(r.BrNap, 0, MaxNap); ++k)
        RtfParagraph(rtf, "Napomena: " + r.Nap[k]);
}

// The reinforcement drawing sheet on a page of its own, A3 landscape.
void DrawingPage(TRtf& rtf, const TUlaz& u, const TRez& r, const TModelArm& arm) {
    RtfLandscapeSection(rtf);
    RtfPicture(rtf, NacrtArmature(u, r, arm), "", SheetWidth);
    RtfPortraitSection(rtf);
}

void BarSchedule(TRtf& rtf, const TModelArm& arm) {
    RtfHeading2(rtf, "9.1 Iskaz armature");
    const auto& p = arm.Pozicije;
    WriteTable(rtf,
               {{800, "Poz.", [&](int k) { return Index(p[k].Poz); }},
                {800, "@ [mm]", Number([&](int k) { return p[k].Fi; }, 0)},
                {1500, "Oblik", [&](int k) { return ShapeLabel(p[k].Oblik); }},
                {1500, "a / b [cm]",
                 [&](int k) {
                     return FormatComma(100 * p[k].A, 1) + " / " + FormatComma(100 * p[k].B, 1);
                 }},
                {1200, "L [m]", Number([&](int k) { return p[k].L; }, 2)},
                {900, "kom", [&](int k) { return Index(p[k].Kom); }},
                {1500, "Ukupno [m]", Number([&](int k) { return p[k].Kom * p[k].L; }, 1)},
                {1438, "Masa [kg]",
                 Number([&](int k) { return BarMass(p[k].Fi) * p[k].Kom * p[k].L; }, 1)}},
               0, std::min(arm.BrPoz, static_cast<int>(p.size())) - 1);
}

void DiameterSummary(TRtf& rtf, const TUlaz& u, const TModelArm& arm) {
    RtfHeading2(rtf, "9.2 Rekapitulacija po promjerima");
    const TColumns columns = {
        {3200, "Promjer", [&](int g) { return Diameter(arm.Prof[g]); }},
        {3200, "Ukupna duljina [m]", Number([&](int g) { return arm.ProfL[g]; }, 1)},
        {3238, "Masa [kg]", Number([&](int g) { return arm.ProfM[g]; }, 1)}};
    WriteTable(rtf, columns, 0, std::clamp(arm.BrProf, 0, MaxProf) - 1);
    // The total stands out like a heading row.
    RtfTableRow(rtf, Widths(columns),
                {"UKUPNO " + SteelClassName(u.KlasaC), "", FormatComma(arm.MasaUk, 1)}, true);
}

void ConcreteAndFormwork(TRtf& rtf, const TUlaz& u, const TModelArm& arm) {
    RtfHeading2(rtf, "9.3 Beton i oplata");
    // The floor on the volume keeps the ratio of an empty wall finite.
    const double steelPerM3 = arm.MasaUk / Max(arm.VBeton, 0.000001);
    PlainRows(rtf, {5000, 2500, 2138},
              {{"Beton " + ConcreteClassName(u.Fck), FormatComma(arm.VBeton, 2), "m^{3}"},
               {"Oplata zida (bruto)", FormatComma(arm.Oplata, 2), "m^{2}"},
               {"Armatura po m^{3} betona", FormatComma(steelPerM3, 1), "kg/m^{3}"}});
}

void Chapter9(TRtf& rtf, const TUlaz& u, const TModelArm& arm) {
    RtfHeading1(rtf, "9. Iskaz materijala");
    BarSchedule(rtf, arm);
    RtfParagraph(rtf, "");
    DiameterSummary(rtf, u, arm);
    RtfParagraph(rtf, "");
    ConcreteAndFormwork(rtf, u, arm);
}

// Everything from the prologue to chapter 9, without the closing line.
void ComposeReport(TRtf& rtf, const std::string& path, const TUlaz& u, const TRez& r,
                   const TModelArm& arm, const std::string& datum) {
    RtfBegin(rtf, path, u.Oznaka + " - proračun zida - str. ");
    TitleBlock(rtf, u, r, datum);
    Chapter1(rtf, u, r);
    Chapter2(rtf, u, r);
    Chapter3(rtf, u, r);
    Chapter4(rtf, u, r);
    Chapter5(rtf, u, r);
    Chapter6(rtf, u, r);
    Chapter7(rtf, u, r);
    Chapter8(rtf, r);
    DrawingPage(rtf, u, r, arm);
    Chapter9(rtf, u, arm);
}

} // namespace

std::string ReportDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d.", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    return text;
}

std::string ReportText(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                       const std::string& datum) {
    TRtf rtf;
    ComposeReport(rtf, "", ulaz, rez, arm, datum);
    RtfClose(rtf);
    return RtfText(rtf);
}

void WriteReport(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                 const std::string& path) {
    WriteReport(ulaz, rez, arm, path, ReportDate());
}

void WriteReport(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm, const std::string& path,
                 const std::string& datum) {
    TRtf rtf;
    ComposeReport(rtf, path, ulaz, rez, arm, datum);
    RtfEnd(rtf);
}

} // namespace marvok
