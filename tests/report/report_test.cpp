// The calculation report on real calculations: document order, the branches of the chapters,
// the tables (their rows apart from the column widths, which one test checks for every table),
// the figures and the file.
#include "report/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/file_io.h"
#include "core/input_pages.h"
#include "core/numbers.h"
#include "report/markup.h"
#include "report/rtf.h"
#include "report/tables.h"
#include "report_walls.h"
#include "test_support.h"

namespace marvok {
namespace {

using test::CrLfLines;

// A fixed date for the reports, so that expected rows can name it and two reports of one wall are
// the same text.
const std::string Datum = "01.02.2025.";

using test::DclManual;
using test::DriftFails;
using test::TWall;

// The worked example with the change `edit`; the report needs a check list.
TWall Calculated(const std::function<void(TUlaz&)>& edit = {}) {
    // The check below does not stop the test; the wall is returned either way.
    // NoReinforcementReportNamesItsZone calls test::CalculatedWall itself because it wants a wall
    // whose check list is empty.
    TWall w = test::CalculatedWall(edit);
    EXPECT_GT(w.rez.BrProv, 0) << "the wall has no check list";
    return w;
}

// The report is built from the input, results and bar model as they stand in `w`. Several tests
// use this to overwrite single results after the calculation and see how the report words them.
std::string Report(const TWall& w) {
    return ReportText(w.ulaz, w.rez, w.arm, Datum);
}

// Manual forces with a small shear for their moment: theta between 0,1 and 0,2 raises them by
// 1/(1 - theta).
void SecondOrder(TUlaz& u) {
    // The forces fall linearly with height. With the five storeys of the worked example the shear
    // goes from 30 kN in storey 1 to 6 kN in storey 5, and the moment from 2000 to 400 kNm.
    // Storeys are counted from 1.
    u.MetodaPotres = TMetodaPotresa::Rucno;
    for (int i = 1; i <= u.N; ++i) {
        u.Etaze[i].VEr = 30.0 * (6 - i) / 5;
        u.Etaze[i].MEr = 2000.0 * (6 - i) / 5;
    }
}

// The lines that a writer operation produces, with their CR LF.
std::string Written(const std::function<void(TRtf&)>& write) {
    // A fresh document already holds the RTF prologue after RtfBegin. Its length is taken before
    // `write` runs and cut off afterwards, which leaves exactly what the operation added.
    TRtf rtf;
    RtfBegin(rtf, "", "");
    const size_t prologue = RtfText(rtf).size();
    write(rtf);
    return RtfText(rtf).substr(prologue);
}

// The column widths are layout: the tests below compare rows without them (Holds), and
// EveryTableFillsTheTextWidth checks the widths of every table at once.
std::vector<int> AnyWidths(const std::vector<std::string>& cells) {
    // The value is arbitrary but the count is not: one \cellx stays per column after the digits
    // are stripped, so a row with a wrong number of columns still fails to match.
    return std::vector<int>(cells.size(), 1000);
}

// Expected rows are made by the writer's own row function. The tests thus fix the content and
// style of a row and need not spell out its RTF.
std::string Row(const std::vector<std::string>& cells, bool header = false) {
    return Written([&](TRtf& rtf) { RtfTableRow(rtf, AnyWidths(cells), cells, header); });
}

// A row of a failed check: red and bold.
std::string FailedRow(const std::vector<std::string>& cells) {
    return Written([&](TRtf& rtf) {
        RtfTableRow(rtf, AnyWidths(cells), TRow{cells, TRowStyle::Failed});
    });
}

std::string Paragraph(const std::string& text) {
    return Written([&](TRtf& rtf) { RtfParagraph(rtf, text); });
}

// RTF with the right edges of the table cells left out.
std::string WithoutWidths(const std::string& rtf) {
    // The digits after each \cellx are dropped and the control word itself stays, so "\cellx9638"
    // becomes "\cellx".
    std::string kept;
    kept.reserve(rtf.size());
    for (size_t k = 0; k < rtf.size();) {
        kept += rtf[k];
        if (rtf.compare(k, 6, "\\cellx") == 0) {
            // The backslash has been copied above, so only the rest of the word is added before
            // its digits are skipped.
            kept += "cellx";
            for (k += 6; k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]));) ++k;
        } else {
            ++k;
        }
    }
    return kept;
}

// Whole lines of the document, the column widths aside: `lines` follows a line end.
bool Holds(const std::string& report, const std::string& lines) {
    // The line end put in front ties the match to the start of a line. The ends are whole too when
    // `lines` closes with CR LF, as the output of Row and Paragraph does. Joining several rows
    // into one argument also demands that they follow each other with nothing between them.
    return WithoutWidths(report).find("\r\n" + WithoutWidths(lines)) != std::string::npos;
}

// RTF anywhere inside the lines.
bool Contains(const std::string& report, const std::string& rtf) {
    // Unlike Holds, this compares the raw text, so a search that spans a row definition would have
    // to include the column widths.
    return report.find(rtf) != std::string::npos;
}

// The content of a markup text as RTF, for a search inside a line.
bool HoldsText(const std::string& report, const std::string& markup) {
    // The text is given as markup and converted before the search, so a test can write "č" where
    // the document has \'e8. RTF control words must go to Contains instead, since the conversion
    // would escape their backslash.
    return Contains(report, MarkupToRtf(markup));
}

// Figures recognises a picture by the start of its paragraph. An ordinary figure is centred and
// kept with the next paragraph, its caption; the sheet below stands at the left edge without
// spacing. Both end in \picw, right before the natural width.
const std::string PictureStart = "\\pard\\qc\\sb80\\sa40\\keepn{\\pict\\wmetafile8\\picw";
const std::string SheetStart = "\\pard\\ql\\sb0\\sa0\\sl0{\\pict\\wmetafile8\\picw";
// The start of the drawing page: the section of the A3 sheet.
const std::string SheetSection = "\\sect\\sectd\\lndscpsxn\\pgwsxn23811\\pghsxn16838";
// Font sizes in RTF are in half points, so captions are 9 pt, centred and italic.
const std::string CaptionStart = "\\pard\\qc\\sa120\\i\\fs18 ";

// One picture of the document: natural width [0.01 mm], width on paper [twip], caption (RTF).
struct TFigure {
    // The comparison of all three fields lets a test compare whole lists of figures, their order
    // and number included.
    int picw = 0;
    int picwgoal = 0;
    std::string caption;
    bool operator==(const TFigure&) const = default;
};

// The key must be in the line. The first match is used and std::stoi stops at the first character
// that is not a digit. "\picw" is also the beginning of "\picwgoal", but a picture line has the
// plain one first, so the search for it finds the natural width.
int NumberAfter(const std::string& line, const std::string& key) {
    return std::stoi(line.substr(line.find(key) + key.size()));
}

// One pass over the lines: a picture's header line gives the two widths, its data is skipped up to
// the closing line, and the line after that is looked at for a caption.
std::vector<TFigure> Figures(const std::string& report) {
    const std::vector<std::string> lines = CrLfLines(report);
    std::vector<TFigure> figures;
    for (size_t k = 0; k < lines.size(); ++k) {
        // Searching backwards from position 0 can match only at the very start of the line, so
        // this is a prefix test.
        if (lines[k].rfind(PictureStart, 0) != 0 && lines[k].rfind(SheetStart, 0) != 0) continue;
        TFigure f{NumberAfter(lines[k], "\\picw"), NumberAfter(lines[k], "\\picwgoal"), ""};
        while (k < lines.size() && lines[k].find("}\\par") == std::string::npos) ++k;
        // The caption must follow the picture directly. The drawing sheet has none and keeps an
        // empty string; what is stored runs to the end of the line, closing control words
        // included, as Figure expects.
        if (k + 1 < lines.size() && lines[k + 1].rfind(CaptionStart, 0) == 0)
            f.caption = lines[k + 1].substr(CaptionStart.size());
        figures.push_back(f);
    }
    return figures;
}

// A figure 170 mm wide at `mm` on paper, with its caption paragraph.
TFigure Figure(int mm, const std::string& caption) {
    // The natural width is in hundredths of a millimetre, hence 17000 for 170 mm. Twips come from
    // 1440 / 25,4 = 56,6929 per millimetre, so 160 mm on paper is 9071 twips. The added control
    // words end the caption's italics and its paragraph.
    return {17000, RoundToInt(56.6929 * mm), MarkupToRtf(caption) + "\\i0\\fs20\\par"};
}

// The texts of the headings written with `prefix`, as RTF.
std::vector<std::string> Headings(const std::string& report, const std::string& prefix) {
    // Only the length of this ending is used: it is cut off without being compared, so a heading
    // that closed differently would show up as a wrong text.
    const std::string suffix = "\\b0\\fs20\\par";
    std::vector<std::string> headings;
    for (const std::string& line : CrLfLines(report))
        if (line.rfind(prefix, 0) == 0)
            headings.push_back(
                line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()));
    // The headings come in document order, which lets a test check order and completeness with one
    // comparison.
    return headings;
}

// Chapter and section headings are told apart by the full formatting in front of them, outline
// level included, and each list must match exactly. An extra, missing or moved heading fails.
TEST(Report, ChaptersInOrderWithTheDrawingPageBeforeChapter9) {
    const std::string report = Report(Calculated());
    std::vector<std::string> expected;
    for (const char* h :
         {"1. Ulazni podaci", "2. Karakteristični učinci", "3. Potresni proračun (HRN EN 1998-1)",
          "4. Odabrana armatura", "5. Granično stanje nosivosti",
          "6. Lokalna duktilnost rubnih elemenata", "7. Granično stanje uporabljivosti",
          "8. Pregled provjera", "9. Iskaz materijala"})
        expected.push_back(MarkupToRtf(h));
    EXPECT_EQ(Headings(report, "\\pard\\keepn\\sb240\\sa100\\outlinelevel0\\b\\fs26 "), expected);

    std::vector<std::string> sections;
    for (const char* h :
         {"1.1 Geometrija i materijali", "1.2 Reakcije ploča i ostala opterećenja po etažama",
          "1.3 Unos, stranica „Zid i materijali“", "1.4 Unos, stranica „Potres“", "3.1 Parametri",
          "3.2 Potresne sile", "3.3 Pomaci i učinci drugog reda",
          "4.1 Preklopi i sidrenje vertikalnih šipki", "5.1 Savijanje s uzdužnom silom",
          "5.2 Poprečna sila", "5.3 Izvan ravnine zida (po m' duljine)", "9.1 Iskaz armature",
          "9.2 Rekapitulacija po promjerima", "9.3 Beton i oplata"})
        sections.push_back(MarkupToRtf(h));
    EXPECT_EQ(Headings(report, "\\pard\\keepn\\sb140\\sa60\\outlinelevel1\\b\\fs22 "), sections);

    // Footer, title block first; the landscape page between chapters 8 and 9; closed at the end.
    EXPECT_NE(report.find("{\\footer\\pard\\qc\\f0\\fs16 Z1 - prora\\'e8un zida - stranica {"),
              std::string::npos);
    // The order is tested by comparing positions. A text missing on the left of a comparison gives
    // npos, the largest value, and fails it.
    EXPECT_LT(report.find("PRORA\\'c8UN ARMIRANOBETONSKOG ZIDA"), report.find("1. Ulazni"));
    const size_t landscape = report.find(SheetSection);
    EXPECT_LT(report.find("8. Pregled provjera"), landscape);
    EXPECT_LT(landscape, report.find(Written(RtfPortraitSection)));
    // The portrait section has to be reopened before chapter 9, or the schedule of materials would
    // be set on the landscape page.
    EXPECT_LT(report.find(Written(RtfPortraitSection)), report.find("9. Iskaz materijala"));
    // The last brace closes the RTF document group, so the file ends complete and with a line end.
    EXPECT_EQ(report.substr(report.size() - 3), "}\r\n");
}

// Title, identification table, verdict and the closing sentence are searched for as one block,
// which fixes their order and rules out anything in between.
TEST(Report, TitleBlock) {
    const std::string report = Report(Calculated());
    EXPECT_TRUE(
        Holds(report, Written([](TRtf& rtf) {
                          RtfTitle(rtf, "PRORAČUN ARMIRANOBETONSKOG ZIDA");
                          RtfSubtitle(rtf, "Zid Z1");
                          RtfParagraph(rtf, "");
                      }) + Row({"Projekt", "Stambena zgrada"}) +
                          Row({"Građevina", "Primjer"}) + Row({"Projektant", ""}) +
                          Row({"Datum", Datum}) + Row({"Rezultat", "Sve provjere zadovoljavaju."}) +
                          Paragraph("") +
                          Paragraph("Proračun je izrađen prema HRN EN 1990, HRN EN 1992-1-1 i "
                                    "HRN EN 1998-1 s nacionalnim dodacima. Izvještaj treba "
                                    "provjeriti odgovorni projektant.")));
    // The empty designer is an empty right cell.
    EXPECT_TRUE(Holds(report, "\\pard\\intbl\\fs17 Projektant\\cell \\cell \\row\\pard\\fs20\r\n"));
}

// The failed checks of a wall, in list order.
std::vector<const TProvjera*> FailedChecks(const TRez& r) {
    // The list of checks is counted from 1 to BrProv. The pointers lead into `r`, so the wall it
    // belongs to must outlive the returned vector.
    std::vector<const TProvjera*> failed;
    for (int k = 1; k <= r.BrProv; ++k)
        if (!r.Prov[k].OK) failed.push_back(&r.Prov[k]);
    return failed;
}

// The verdict counts the failed checks and names the first five, red and bold, with their
// values; the others are left to chapter 8.
TEST(Report, FailedChecksAreCountedAndNamedInTheTitleBlock) {
    const TWall w = Calculated(test::FortyStoreys);
    const std::vector<const TProvjera*> failed = FailedChecks(w.rez);
    // The loop below reads the first five entries without a further test, so a wrong count has to
    // end the test here. It also fixes the closing row: 27 - 5 = 22 checks left to chapter 8.
    ASSERT_EQ(failed.size(), 27u); // with the height of the period formula, 120 m > 40 m
    std::string rows =
        FailedRow({"Rezultat", "NEKE PROVJERE NE ZADOVOLJAVAJU - broj neispunjenih "
                               "provjera: 27 od " +
                                   std::to_string(w.rez.BrProv) + ", vidjeti poglavlje 8."});
    // Only the first of the five rows carries the label; the other four leave the left cell empty.
    for (size_t k = 0; k < 5; ++k) {
        // Drifts of some millimetres with two decimals; the utilisation shows the margin.
        ASSERT_EQ(failed[k]->Jed, "mm");
        rows += FailedRow(
            {k == 0 ? "Neispunjeno" : "", failed[k]->Opis + ": " + FormatComma(failed[k]->Ed, 2) +
                                              " / " + FormatComma(failed[k]->Rd, 2) + " mm (" +
                                              FormatComma(failed[k]->Ed / failed[k]->Rd, 3) + ")"});
    }
    rows += FailedRow({"", "Ostale neispunjene provjere (još 22): poglavlje 8."});
    // The empty paragraph after the last row shows that the table ends there and no sixth check is
    // listed.
    EXPECT_TRUE(Holds(Report(w), rows + Paragraph("")));

    // Five failures or fewer: no closing row.
    const TWall few = Calculated(DriftFails);
    // Five is the boundary: all failures fit in the title block, and the row about the remaining
    // ones must not appear.
    ASSERT_EQ(FailedChecks(few.rez).size(), 5u);
    const std::string report = Report(few);
    EXPECT_TRUE(HoldsText(report, "broj neispunjenih provjera: 5 od " +
                                      std::to_string(few.rez.BrProv) + ", vidjeti poglavlje 8."));
    EXPECT_FALSE(HoldsText(report, "Ostale neispunjene provjere"));
}

TEST(Report, FailedReportStaysComplete) {
    const TWall w = Calculated(DriftFails);
    ASSERT_FALSE(w.rez.Uspjeh);
    const std::string report = Report(w);
    EXPECT_FALSE(HoldsText(report, "Sve provjere zadovoljavaju."));
    // Eight are the three general figures, a section sketch and an interaction diagram for each of
    // the two zones, and the drawing sheet.
    EXPECT_EQ(Figures(report).size(), 8u); // the drawing page included
    EXPECT_TRUE(Holds(report, SheetSection));
    EXPECT_NE(report.find("9.3 Beton i oplata"), std::string::npos);
}

// Braces typed by the user have to come out as escaped characters. If the name were taken as
// markup, or put into the RTF untouched, "Z{2}" would lose them or open a group.
TEST(Report, UserTextsGoThroughTheMarkup) {
    const std::string report = Report(Calculated([](TUlaz& u) {
        u.Projektant = "Ana Perić, dipl. ing.";
        u.Oznaka = "Z{2}";
    }));
    EXPECT_TRUE(Holds(report, Row({"Projektant", "Ana Perić, dipl. ing."})));
    EXPECT_TRUE(Holds(report, "\\pard\\qc\\sa120\\fs28 Zid Z\\{2\\}\\fs20\\par\r\n"));
}

// The values are written out as literals, so units and decimals are tested along with the numbers:
// the length in metres, the thickness in centimetres and the cover in millimetres.
TEST(Report, GeometryAndMaterialsOfTheWorkedExample) {
    const std::string report = Report(Calculated());
    EXPECT_TRUE(Holds(report, Row({"Duljina zida l_{w}", "4,00 m"}) +
                                  Row({"Debljina zida b_{w}", "25,0 cm"}) +
                                  Row({"Ukupna visina H", "15,00 m"}) + Row({"Broj etaža", "5"}) +
                                  Row({"Zaštitni sloj c_{nom}", "30 mm"})));
    // The design strength follows from the factors in the same table: 1,00 x 30 / 1,50 = 20,00
    // MPa. The cell is searched for as RTF because the text begins inside a row.
    EXPECT_NE(report.find("\\pard\\intbl\\fs17 Beton\\cell C30/37;  f{\\sub cd} = 20,00 MPa;  "
                          "f{\\sub ctm} = 2,90 MPa;  E{\\sub cm} = 32837 MPa\\cell "),
              std::string::npos);
    // The steel strength is 500 / 1,15 = 434,8 MPa.
    EXPECT_TRUE(Holds(report, Row({"Armatura", "B500B;  f_{yd} = 434,8 MPa;  E_{s} = 200000 "
                                               "MPa"}) +
                                  Row({"`g_{c} / `g_{s} / `a_{cc}", "1,50 / 1,15 / 1,00"}) +
                                  Row({"Dopuštena širina pukotine w_{max}", "0,30 mm"}) +
                                  Row({"Koeficijent puzanja `f", "2,00"}) +
                                  Row({"`y_{0,Q} / `y_{2,Q} / `y_{0,W}", "0,70 / 0,30 / 0,60"})));
}

TEST(Report, StoreyLoadsShowTheEccentricityInCentimetres) {
    const std::string report = Report(Calculated());
    // Header and first storey are tested together, so the table must begin with storey 1. The last
    // column is the height above the base, 15,00 m for storey 5.
    EXPECT_TRUE(
        Holds(report, Row({"Etaža", "h [m]", "G [kN/m]", "Q [kN/m]", "e [cm]", "Dod. masa [t]",
                           "W [kN]", "z [m]"},
                          true) +
                          Row({"1", "3,00", "35,0", "10,0", "5,0", "25,0", "12,0", "3,00"})));
    EXPECT_TRUE(Holds(report, Row({"5", "3,00", "35,0", "10,0", "5,0", "25,0", "12,0", "15,00"})));
}

// The sentence shows the whole product, 1,880 x 235,9 x 0,85 = 377,0 kN, so the factors and the
// result have to agree as printed. Shears and moments are taken from the results, which leaves
// their calculation to other tests.
TEST(Report, LateralForceMethod) {
    const TWall w = Calculated();
    const TRez& r = w.rez;
    const std::string report = Report(w);
    EXPECT_TRUE(Holds(report, Paragraph("Metoda bočnih sila: F_{b} = S_{d}(T_{1})`x m`x`l = 1,880 "
                                        "`x 235,9 `x 0,85 = 377,0 kN. Raspodjela prema F_{i} = "
                                        "F_{b} z_{i}m_{i}/`S(z_{j}m_{j}), uvećano za slučajnu "
                                        "torziju `d = 1,20.")));
    EXPECT_TRUE(Holds(report, Row({"Etaža", "m_{i} [t]", "F_{i} [kN]", "V_{E} [kN]", "M_{E} [kNm]",
                                   "M_{Ed,ovoj.} [kNm]"},
                                  true) +
                                  Row({"1", "47,9", "30,9", FormatComma(r.VE[1], 1),
                                       FormatComma(r.ME[1], 1), FormatComma(r.MEd[1], 1)})));
    // The two ways of describing the origin of the forces exclude each other; ManualSeismicForces
    // tests the reverse.
    EXPECT_FALSE(HoldsText(report, "Unutarnje sile preuzete"));
}

// The first three numbers are the entered forces, shown unchanged as literals. The design values
// beside them come from the results. This table has a column for the axial force and none for
// storey masses or lateral forces.
TEST(Report, ManualSeismicForces) {
    const TWall w = Calculated(DclManual);
    const TRez& r = w.rez;
    const std::string report = Report(w);
    EXPECT_TRUE(Holds(report, Paragraph("Unutarnje sile preuzete iz vlastitog modela (ručni unos, "
                                        "vrijednosti već reducirane faktorom ponašanja).") +
                                  Row({"Etaža", "V_{E} [kN]", "M_{E} [kNm]", "N_{E} [kN]",
                                       "V_{Ed} [kN]", "M_{Ed,ovoj.} [kNm]"},
                                      true) +
                                  Row({"1", "260,0", "2500,0", "90,0", FormatComma(r.VEd[1], 1),
                                       FormatComma(r.MEd[1], 1)})));
    EXPECT_FALSE(HoldsText(report, "Metoda bočnih sila: F_{b}"));
}

// The modal analysis states its model and the CQC rule and lists its modes with the running share
// of the mass: the worked example's five modes carry 69,1 + 22,3 + 6,3 + 1,9 + 0,4 = 100 %.
TEST(Report, ModalAnalysis) {
    const TWall w = Calculated([](TUlaz& u) { u.MetodaPotres = TMetodaPotresa::Modalna; });
    const TRez& r = w.rez;
    // The rows below read entries 1 and 5 of the modes, so another count must end the test here.
    ASSERT_EQ(r.BrModova, 5);
    const std::string report = Report(w);
    EXPECT_TRUE(HoldsText(report, "Osnovni period: prvi vlastiti oblik modalne analize (3.2), "
                                  "T_{1} = 0,417 s"));
    EXPECT_TRUE(HoldsText(report, "Modalna analiza spektrom odziva (HRN EN 1998-1, 4.3.3.3)"));
    EXPECT_TRUE(HoldsText(report, "Kombinacija CQC (4.3.3.3.2), `k = 5 %"));
    EXPECT_TRUE(HoldsText(report, "F_{b} = V_{E,1} = " + FormatComma(r.Fb, 1) + " kN"));
    // Gamma^2 is the effective mass.
    EXPECT_NEAR(r.Modovi[1].Gama * r.Modovi[1].Gama, r.Modovi[1].MasaEff, 1e-9);
    // The first row is compared together with the header. Its running share equals its own share,
    // 69,1, and the last row must arrive at 100,0.
    EXPECT_TRUE(Holds(report, Row({"Oblik", "T [s]", "S_{d} [m/s^{2}]", "`G_{k} [t^{0,5}]",
                                   "m_{eff} [t]", "Udio [%]", "Kumulativno [%]"},
                                  true) +
                                  Row({"1", "0,417", "1,880", FormatComma(r.Modovi[1].Gama, 3),
                                       FormatComma(r.Modovi[1].MasaEff, 1), "69,1", "69,1"})));
    EXPECT_TRUE(Holds(report, Row({"5", FormatComma(r.Modovi[5].T, 3),
                                   FormatComma(r.Modovi[5].Sd, 3), FormatComma(r.Modovi[5].Gama, 3),
                                   FormatComma(r.Modovi[5].MasaEff, 1), "0,4", "100,0"})));
    // Shapes and shears of the first three modes (69,1 + 22,3 < 90 %, 97,7 % with three), and
    // the CQC coefficients with 1 on the diagonal.
    EXPECT_TRUE(HoldsText(report, "prikazano je 3 od 5 oblika"));
    // The third shape has a column and the fourth has none, which confirms the number stated in
    // the sentence above.
    EXPECT_TRUE(HoldsText(report, "`f_{i3}"));
    EXPECT_FALSE(HoldsText(report, "`f_{i4}"));
    EXPECT_TRUE(HoldsText(report, "V_{i1}"));
    EXPECT_TRUE(Contains(report, "\\cell 1,0000\\cell "));
    // The sentences of the other methods and the empirical formula for the period must be gone,
    // since the modal analysis supplies both the forces and the period.
    EXPECT_FALSE(HoldsText(report, "ručni unos, vrijednosti"));
    EXPECT_FALSE(HoldsText(report, "Metoda bočnih sila: F_{b}"));
    EXPECT_FALSE(HoldsText(report, "C_{t}H^{3/4}"));
    // The period input is echoed, marked as unused.
    EXPECT_TRUE(HoldsText(report, "Ct = 0,05 (ne koristi se)"));
}

TEST(Report, SecondOrderParagraphOnlyAboveOne) {
    const TWall plain = Calculated();
    // Exact equality is meant: without second-order effects the factor is 1 itself and not a value
    // close to it.
    ASSERT_EQ(plain.rez.F2Red, 1.0);
    EXPECT_FALSE(HoldsText(Report(plain), "sile su uvećane za učinke drugog reda"));
    // Worked example: theta_max = 0,0075 in storey 4.
    EXPECT_TRUE(HoldsText(Report(plain), "Koeficijent osjetljivosti `q_{max} = 0,0157 (etaža 4, "
                                         "3.3) `< 0,10: učinci drugog reda se ne uzimaju u obzir"));

    const TWall raised = Calculated(SecondOrder);
    // The wall must really have been raised, otherwise the sentence sought below would be missing
    // for a reason that has nothing to do with the report.
    ASSERT_GT(raised.rez.F2Red, 1.0);
    // theta = 0,176 of the manual forces: 1/(1 - 0,176) = 1,213.
    EXPECT_TRUE(HoldsText(Report(raised), "> 0,10: sile su uvećane za učinke drugog reda faktorom "
                                          "1/(1-`q) = 1/(1 - " +
                                              FormatComma(raised.rez.ThetaMax, 4) + ") = 1,213"));
    // This ties the literal 1,213 in the sentence to the factor the calculation used.
    EXPECT_EQ(FormatComma(raised.rez.F2Red, 3), "1,213");
}

// 0,2 < theta <= 0,3: the shears of the P-Delta iteration beside those of the first order.
TEST(Report, PDeltaShearsBesideTheFirstOrder) {
    const TWall w = Calculated(test::SlenderHeavyWall);
    // The two limits make sure that the wall falls into the branch with the iteration; outside
    // this range the report words the result differently.
    ASSERT_GT(w.rez.ThetaMax, 0.2);
    ASSERT_LE(w.rez.ThetaMax, 0.3);
    const std::string report = Report(w);
    EXPECT_TRUE(HoldsText(report, "učinci drugog reda određeni su iteracijom P-Delta"));
    EXPECT_TRUE(HoldsText(report, "Poprečne sile prvog i drugog reda (iteracija P-Delta):"));
    // Both values of storey 1 have to appear: VE1 is the shear before the iteration and VE the one
    // after it.
    EXPECT_TRUE(HoldsText(report, FormatComma(w.rez.VE1[1], 1)));
    EXPECT_TRUE(HoldsText(report, FormatComma(w.rez.VE[1], 1)));
    EXPECT_FALSE(HoldsText(Report(Calculated()), "Poprečne sile prvog i drugog reda"));
}

// Three walls cover the three outcomes. The worked example is slender with 15 / 4 = 3,75 and gets
// the shifted moment envelope. Two storeys on a length of 8 m are not slender, and the report says
// that the envelope is not applied. The DCL wall must mention neither the critical region nor
// slenderness.
TEST(Report, CriticalRegionParagraphsOnlyForDcm) {
    const std::string dcm = Report(Calculated());
    EXPECT_TRUE(Holds(dcm, Paragraph("Visina kritičnog područja h_{cr} = 3,00 m. Proračunska "
                                     "poprečna sila V_{Ed} = `e `x V'_{Ed}, `e = 1,50 "
                                     "(5.4.2.4(7)).") +
                               Paragraph("Zid je vitak (h_{w}/l_{w} > 2): primijenjena je "
                                         "linearna ovojnica momenata s pomakom a_{1} = h_{cr} "
                                         "(5.4.2.4(5)).")));

    const std::string squat = Report(Calculated([](TUlaz& u) {
        u.N = 2;
        u.Lw = 8;
    }));
    EXPECT_TRUE(Holds(squat, Paragraph("Zid nije vitak (h_{w}/l_{w} `< 2): ovojnica momenata se "
                                       "ne primjenjuje.")));

    const std::string dcl = Report(Calculated(DclManual));
    EXPECT_FALSE(HoldsText(dcl, "Visina kritičnog područja"));
    EXPECT_FALSE(HoldsText(dcl, "vitak"));
    // The spectrum and force figures are in both classes.
    EXPECT_TRUE(HoldsText(dcl, "Slika 2. Proračunski spektar odziva"));
    EXPECT_TRUE(HoldsText(dcl, "Slika 3. Dijagrami sila u potresnoj proračunskoj situaciji"));
}

TEST(Report, SeismicParameters) {
    // Each case is a change of the worked example and a piece of markup its report must contain.
    // Cases with an empty change look at different sentences of the same unchanged wall.
    struct Case {
        std::function<void(TUlaz&)> edit;
        std::string text;
    } const cases[] = {
        {[](TUlaz&) {}, "Tlo: razred C; spektar tip 1; S = 1,15; T_{B} = 0,20 s; T_{C} = 0,60 s; "
                        "T_{D} = 2,00 s; `b = 0,20."},
        {[](TUlaz& u) { u.Tlo = TTlo::A; }, "Tlo: razred A; spektar tip 1;"},
        {[](TUlaz& u) { u.Tlo = TTlo::E; }, "Tlo: razred E; spektar tip 1;"},
        {[](TUlaz& u) { u.TipSp = TTipSpektra::Tip2; }, "Tlo: razred C; spektar tip 2; S = 1,50;"},
        // 0,220 x 9,81 x 1,00 = 2,158 m/s2.
        {[](TUlaz&) {}, "Referentno ubrzanje a_{gR} = 0,220 g; faktor važnosti `g_{I} = 1,00; "
                        "a_{g} = a_{gR}g`g_{I} = 0,220 `* 9,81 `* 1,00 = 2,158 m/s^{2}."},
        // alpha0 = 15/4 = 3,75; kw = 4,75/3 = 1,583, at most 1.
        {[](TUlaz&) {},
         "Razred duktilnosti DCM, sustav povezanih zidova ili dvojni sustav: q_{0} = "
         "3,0`a_{u}/`a_{1} = 3,0 `* 1,10 = 3,30 (HRN EN 1998-1, tablica 5.1); "
         "`a_{0} = h_{w}/l_{w} = "
         "15,00/4,00 = 3,750; k_{w} = (1 + `a_{0})/3 = 1,583, uz 0,5 `< k_{w} `< "
         "1: k_{w} = 1,00 (5.2.2.2(11)). Konstrukcija je pravilna po visini: q = "
         "q_{0}k_{w} = 3,30 `* 1,00 = 3,30; q `> 1,5: q = 3,30."},
        // Not regular in elevation: 0,8 x 3,30 x 1,00 = 2,64.
        {[](TUlaz& u) { u.RegVis = false; },
         "Konstrukcija nije pravilna po visini, q_{0} se smanjuje za 20 % (5.2.2.2(3)): q = "
         "0,8q_{0}k_{w} = 0,8 `* 3,30 `* 1,00 = 2,64; q `> 1,5: q = 2,64."},
        {DclManual, "Razred duktilnosti DCL: q = q_{0} = 1,50 (HRN EN 1998-1, 5.3.3"},
        // Uncoupled walls: q0 = 3,0 whatever au/a1 says.
        {[](TUlaz& u) { u.Sustav = TSustav::NepovezaniZidovi; },
         "Razred duktilnosti DCM, sustav nepovezanih zidova: q_{0} = 3,00 (HRN EN 1998-1, tablica "
         "5.1); "},
        // 0,05 x 15^0,75 = 0,381 s.
        {[](TUlaz&) {}, "Osnovni period: T_{1} = C_{t}H^{3/4} = 0,05 `* 15,00^{3/4} = 0,381 s"},
        {[](TUlaz&) {}, "S_{d}(T_{1}) = 1,880 m/s^{2}."},
        // 0,381 s <= 2 x 0,60 s with five storeys.
        {[](TUlaz&) {}, "Korekcijski faktor `l = 0,85 (T_{1} = 0,381 s `< 2T_{C} = 1,20 s, broj "
                        "etaža 5 > 2; HRN EN 1998-1, 4.3.3.2.2(1))."},
        {[](TUlaz& u) { u.TMetoda = TMetodaPerioda::Rayleigh; },
         "Osnovni period Rayleighovim izrazom: T_{1} = "},
        {[](TUlaz& u) { u.TMetoda = TMetodaPerioda::Rucno; },
         "Osnovni period: ručni unos, T_{1} = 0,500 s;"},
        // Ig = 0,25 x 4^3/12 = 1,3333 m4; Av = 1,000/1,2 = 0,833 m2.
        {[](TUlaz&) {}, "I_{g} = b_{w}l_{w}^{3}/12 = 1,3333 m^{4}"},
        {[](TUlaz&) {}, "`n = 0,2, A_{v} = 5/6`xA = 5/6 `* 1,000 m^{2} = 0,833 m^{2}"},
    };
    // Every case is calculated anew from the worked example, so the changes do not add up. The
    // text is printed on failure to tell the cases apart.
    for (const Case& c : cases)
        EXPECT_TRUE(HoldsText(Report(Calculated(c.edit)), c.text)) << c.text;
}

// Chapter 4 interleaves each zone's row with its sketch; the interaction diagrams follow the
// bending table, one per zone.
TEST(Report, FiguresOfOneAndTwoZones) {
    // The sheet and the section sketches state a scale: they are placed at their own size.
    const TFigure sheet = {42000, RoundToInt(56.6929 * 420), ""};
    // These three come before the figures of the zones and are the same for any number of zones.
    const std::vector<TFigure> common = {
        Figure(160, "Slika 1. Shema zida i opterećenja"),
        Figure(160, "Slika 2. Proračunski spektar odziva"),
        Figure(160, "Slika 3. Dijagrami sila u potresnoj proračunskoj situaciji")};

    // A single storey leaves one zone, so the list has one sketch and one diagram before the
    // sheet.
    const TWall one = Calculated([](TUlaz& u) { u.N = 1; });
    ASSERT_EQ(one.rez.BrZona, 1);
    std::vector<TFigure> expected = common;
    expected.push_back(Figure(170, "Presjek zone 1"));
    expected.push_back(Figure(160, "Interakcijski dijagram N-M, zona 1"));
    expected.push_back(sheet);
    EXPECT_EQ(Figures(Report(one)), expected);

    const TWall two = Calculated();
    ASSERT_EQ(two.rez.BrZona, 2);
    expected = common;
    // All sketches come before all diagrams, because the sketches belong to chapter 4 and the
    // diagrams to chapter 5.
    for (const char* f : {"Presjek zone 1", "Presjek zone 2"}) expected.push_back(Figure(170, f));
    for (const char* f :
         {"Interakcijski dijagram N-M, zona 1", "Interakcijski dijagram N-M, zona 2"})
        expected.push_back(Figure(160, f));
    expected.push_back(sheet);
    // The widths are stripped once, up front, because the positions compared below have to refer
    // to one and the same text.
    const std::string report = WithoutWidths(Report(two));
    EXPECT_EQ(Figures(report), expected);

    // Header, zone 1, its sketch, then zone 2 as a table of its own and its sketch.
    const std::string headerRow = WithoutWidths(
        Row({"Zona", "Etaže", "Rubni el.", "Spone", "Hrbat vert.", "Hrbat horiz."}, true));
    const size_t header = report.find(headerRow);
    const size_t zone1 = report.find(WithoutWidths(
        Row({"1", "1 - 1", "10@14 po rubnom elementu", "@8/9,0 cm", "@8/20,0 cm", "@8/20,0 cm"})));
    const size_t sketch1 = report.find("Presjek zone 1\\i0\\fs20\\par\r\n");
    const size_t zone2 = report.find(WithoutWidths(
        Row({"2", "2 - 5", "10@14 po rubnom elementu", "@8/25,0 cm", "@8/20,0 cm", "@8/20,0 cm"})));
    // The arithmetic on positions below would mean nothing with npos, so missing rows end the test
    // here.
    ASSERT_NE(zone1, std::string::npos);
    ASSERT_NE(zone2, std::string::npos);
    // Zone 1 starts exactly where the header row ends, so nothing stands between them.
    EXPECT_EQ(zone1, header + headerRow.size());
    EXPECT_LT(zone1, sketch1);
    // The search finds the end of the caption line; two characters further the next line begins,
    // and that must already be the row of zone 2.
    EXPECT_EQ(report.find("\r\n", sketch1) + 2, zone2);
    // The first header row after zone 1 is the first one after the heading of section 4.1. The row
    // of zone 2 therefore does not repeat the header of the table.
    EXPECT_EQ(report.find("\\trhdr", zone1), report.find("\\trhdr", report.find("4.1 Preklopi")));
}

// The results are changed after the calculation: storey 2 gets the combination number 0 and storey
// 3 a valid 2. The row of storey 2 must then show the label and the forces of combination 1.
// Storey 1 keeps its calculated number as a control.
TEST(Report, GoverningCombinationBelowOneReadsAsCombination1) {
    TWall w = Calculated();
    w.rez.MjerKomb[2] = 0;
    w.rez.MjerKomb[3] = 2;
    const std::string report = Report(w);
    // The wall is captured by reference, so the expected rows are built from the changed results.
    // Storeys are the first index of Komb and combinations the second.
    const auto row = [&](int i, int k) {
        return Row({std::to_string(i), CombinationLabel(k), FormatComma(w.rez.Komb[i][k].N, 1),
                    FormatComma(w.rez.Komb[i][k].M, 1), FormatComma(w.rez.MRd[i], 1),
                    FormatComma(w.rez.OmjerM[i], 3)});
    };
    EXPECT_TRUE(Holds(report, row(2, 1) + row(3, 2)));
    EXPECT_TRUE(HoldsText(report, "1,35G + 1,5`y Q + 1,5W"));
    EXPECT_TRUE(Holds(report, row(1, w.rez.MjerKomb[1])));
}

TEST(Report, ShearAndOutOfPlaneTables) {
    const TWall w = Calculated();
    const TRez& r = w.rez;
    const std::string report = Report(w);
    EXPECT_TRUE(Holds(report, Paragraph("V_{Rd,s} = (A_{sw}/s) z f_{ywd} cot`q;  V_{Rd,max} = "
                                        "b_{w} z `n_{1} f_{cd}/(cot`q + tan`q);  z = 0,8l_{w}; "
                                        "cot`q = 1,00. Doprinos betona V_{Rd,c} se zanemaruje.")));
    // Only the values come from the results. The header and the spelling of the reinforcement,
    // diameter and spacing in centimetres, are fixed here.
    EXPECT_TRUE(Holds(
        report,
        Row({"Zona", "Horiz. armatura", "V_{Ed} [kN]", "V_{Rd,s} [kN]", "V_{Rd,max} [kN]"}, true) +
            Row({"1", "@8/20,0 cm", FormatComma(r.VEdZ[1], 1), FormatComma(r.VRds[1], 1),
                 FormatComma(r.VRdMax[1], 1)})));
    // Storey 5 is the last row of its table, so the paragraph that introduces the next table can
    // be required directly after it.
    const TIzvan& o = r.Izvan[5];
    EXPECT_TRUE(
        Holds(report, Row({"5", FormatComma(o.NEd, 1), FormatComma(o.M02, 2),
                           FormatComma(o.LambdaI, 1), FormatComma(o.LambdaLim, 1),
                           FormatComma(o.M2, 2), FormatComma(o.MEdI, 2), FormatComma(o.MRdI, 2)}) +
                          Paragraph("Ulazne veličine vitkosti i mjerodavni izraz po etažama:") +
                          Row({"Etaža", "l_{0} [m]", "e_{i} [mm]", "n", "`w", "`f_{ef}", "A", "B",
                               "e_{2} [mm]", "Izraz"},
                              true)));
    // Every moment column with its unit.
    EXPECT_TRUE(Holds(report, Row({"Etaža", "N_{Ed} [kN/m]", "M_{02} [kNm/m]", "`l", "`l_{lim}",
                                   "M_{2} [kNm/m]", "M_{Ed} [kNm/m]", "M_{Rd} [kNm/m]"},
                                  true)));
}

// Zone 1 is the critical zone at the base. The paragraphs are rebuilt from its results with the
// number of decimals the report should use: three for the axial force ratio and four for the
// mechanical ratio of the vertical bars.
TEST(Report, ConfinementOfTheCriticalRegion) {
    const TWall w = Calculated();
    const TZona& z1 = w.rez.Zona[1];
    const std::string report = Report(w);
    EXPECT_TRUE(Holds(
        report, Paragraph("Prema HRN EN 1998-1, 5.4.3.4.2 za kritično područje "
                          "(zona 1):") +
                    Paragraph("`n_{d} = N_{Ed}/(l_{w}b_{w}f_{cd}) = " + FormatComma(z1.NiD, 3) +
                              " `< 0,40") +
                    Paragraph("`w_{v} = `r_{v}f_{yd}/f_{cd} = " + FormatComma(z1.OmegaV, 4))));
    // b0 = 0,25 - 2 x 0,03 - 0,008 m with hoops of 8 mm.
    ASSERT_EQ(z1.Dw, 8);
    // This literal depends on the hoop diameter tested above: 25 - 2 x 3 - 0,8 = 18,2 cm.
    EXPECT_TRUE(HoldsText(report, "b_{0} = 18,2 cm; h_{0} = 53,2 cm; b_{i} = "));
    EXPECT_TRUE(Holds(
        report, Paragraph("Faktor duktilnosti zakrivljenosti `m_{`f} = " + FormatComma(z1.MiFi, 2) +
                          " (q_{0} zamijenjen s q_{0}M_{Ed}/M_{Rd}), uvećano 1,5 "
                          "za čelik razreda B (5.2.3.4(4)).")));
    // The provided value is a product of two results and the required one is a result of its own,
    // so the sentence shows both sides of the comparison.
    EXPECT_TRUE(HoldsText(report, ";  `a`w_{wd} = " + FormatComma(z1.Alfa * z1.OmegaWd, 3) +
                                      " `> 30`m_{`f}(`n_{d}+`w_{v})`e_{sy,d}b_{c}/b_{0}-0,035 "
                                      "= " +
                                      FormatComma(z1.AlfaOmegaPotr, 3) + "."));
    // The ratio is stored as a fraction and printed in percent, hence the factor 100.
    EXPECT_TRUE(Holds(report, Paragraph("Armatura rubnog elementa `r = " +
                                        FormatComma(100 * z1.RhoB, 2) + " % `> 0,5 %.")));
}

// The required length reads max(xu(...); 0,15 lw; 1,5 bw), whichever governs.
TEST(Report, RequiredConfinedLength) {
    // With lw = 4 m and bw = 0,25 m the fixed limits are 0,15 x 4 = 0,600 m and 1,5 x 0,25 = 0,375
    // m. A calculated length of 0,45 m gives way to 0,600, while 0,7234 m governs and is shown as
    // 0,723.
    TWall w = Calculated();
    const struct {
        double lcPotr;
        std::string shown;
    } cases[] = {{0.45, "0,600"}, {0.7234, "0,723"}, {0, "0,600"}};
    for (const auto& c : cases) {
        // Only the result is overwritten and nothing is calculated again, so the maximum must be
        // formed while the report is written.
        w.rez.Zona[1].LcPotr = c.lcPotr;
        EXPECT_TRUE(HoldsText(Report(w), "1,5b_{w}) = " + c.shown + " m;  odabrano l_{c} = " +
                                             FormatComma(w.rez.Zona[1].Lc, 2) + " m."))
            << c.shown;
    }
    // The input is changed without a new calculation. Now 0,15 x 2 = 0,30 m is less than 1,5 x 0,3
    // = 0,45 m, so the thickness decides.
    w.ulaz.Lw = 2;
    w.ulaz.Bw = 0.3;
    w.rez.Zona[1].LcPotr = 0;
    EXPECT_TRUE(HoldsText(Report(w), "1,5b_{w}) = 0,450 m;")); // 1,5 bw governs
}

TEST(Report, SteelClassCDropsTheFactorOfClassB) {
    const std::string report =
        Report(Calculated([](TUlaz& u) { u.KlasaC = TRazredCelika::B500C; }));
    // The full stop straight after the bracket shows that the sentence ends there. The ending is
    // added after the conversion because MarkupToRtf would escape the backslash of \par.
    EXPECT_TRUE(
        Contains(report, MarkupToRtf(" (q_{0} zamijenjen s q_{0}M_{Ed}/M_{Rd})") + ".\\par"));
    EXPECT_FALSE(HoldsText(report, "uvećano 1,5"));
    EXPECT_TRUE(HoldsText(report, "B500C;  f_{yd} = "));
    // The steel class also has to reach the total row of the bar summary, far from the chapter
    // that uses it.
    EXPECT_TRUE(HoldsText(report, "UKUPNO B500C"));
}

TEST(Report, DclChapter6IsOneSentence) {
    const std::string report = Report(Calculated(DclManual));
    // Including the heading of chapter 7 proves that the sentence is all there is in chapter 6.
    EXPECT_TRUE(Holds(report, Written([](TRtf& rtf) {
                          RtfHeading1(rtf, "6. Lokalna duktilnost rubnih elemenata");
                          RtfParagraph(rtf, "Razred DCL: primjenjuju se pravila HRN EN 1992-1-1 "
                                            "bez dodatnih zahtjeva za lokalnu duktilnost.");
                          RtfHeading1(rtf, "7. Granično stanje uporabljivosti");
                      })));
    EXPECT_FALSE(HoldsText(report, "Prema HRN EN 1998-1, 5.4.3.4.2"));
}

// Where each serviceability value governs; the worked example's section stays uncracked, which
// the report says instead of leaving zeros unexplained. By hand, storey 1 with wind leading:
// N = 1075 + 0,7 x 200 = 1215 kN, M = 540 kNm, A = 1,0 m2, W = 0,6667 m3, so the compressed
// edge carries 1215 + 810 = 2025 kN/m2 and the other edge 1215 - 810 = 405 kN/m2 compression.
TEST(Report, Serviceability) {
    const TWall w = Calculated();
    const TRez& r = w.rez;
    // The hand calculation gives 2025 kN/m2, about 2,02 MPa; with another value the literal in the
    // first row could not match.
    ASSERT_EQ(FormatComma(r.SigC, 2), "2,02");
    // The three rows whose value is zero give this reason in place of the storey and combination
    // that govern.
    const std::string uncracked = "presjek ostaje neraspucan (`s_{ct} `< f_{ctm})";
    // The limits follow from the materials: 0,6 x 30 = 18,00 MPa and 0,45 x 30 = 13,50 MPa for the
    // concrete, 0,8 x 500 = 400,0 MPa for the steel.
    EXPECT_TRUE(Holds(
        Report(w),
        Row({"Veličina", "Vrijednost", "Granica", "Jed.", "Mjerodavno"}, true) +
            Row({"Tlak betona, karakteristična", "2,02", "18,00", "MPa",
                 "etaža 1, G + `y_{0,Q}Q + W"}) +
            Row({"Tlak betona, nazovistalna", FormatComma(r.SigCqp, 2), "13,50", "MPa",
                 "etaža 1, G + `y_{2}Q"}) +
            Row({"Vlak armature, karakteristična", "0,0", "400,0", "MPa", uncracked}) +
            Row({"Pukotina u ravnini", "0,000", "0,30", "mm", uncracked}) +
            Row({"Pukotina izvan ravnine", "0,000", "0,30", "mm", uncracked}) +
            Row({"Pomak vrha, vjetar", FormatComma(1000 * r.UVjetar, 2), "30,00", "mm",
                 "karakteristični vjetar, vrh zida"}) +
            Paragraph("Presjek ostaje neraspucan (`s_{ct} `< f_{ctm} = 2,90 MPa) u svim etažama, "
                      "pa su ove vrijednosti jednake nuli: Vlak armature, karakteristična; "
                      "Pukotina u ravnini; Pukotina izvan ravnine.")));
}

// A wall with failing drift checks is used so that both styles of row occur in one list.
TEST(Report, CheckRowsAndNotes) {
    const TWall w = Calculated(DriftFails);
    const std::string report = Report(w);
    EXPECT_TRUE(Holds(report, Row({"Grupa", "Provjera", "E_{d} (zahtjev / djelovanje)",
                                   "R_{d} (otpornost / postojeće)", "E_{d}/R_{d}", "Jed.", "OK"},
                                  true)));
    // The failures are counted so that the last check on them can show that the loop has really
    // met a red row.
    int failed = 0;
    for (int k = 1; k <= w.rez.BrProv; ++k) {
        const TProvjera& p = w.rez.Prov[k];
        failed += p.OK ? 0 : 1;
        // One decimals rule per unit, and the utilisation with three.
        const int decimals = CheckDecimals(p.Jed);
        // The cells repeat the stored check in the order of the header. The unit decides the
        // decimals of demand and resistance, so both always have the same number of them.
        const std::vector<std::string> cells = {p.Grupa,
                                                p.Opis,
                                                FormatComma(p.Ed, decimals),
                                                FormatComma(p.Rd, decimals),
                                                Utilisation(p.Ed, p.Rd),
                                                p.Jed,
                                                p.OK ? "DA" : "NE"};
        EXPECT_TRUE(Holds(report, p.OK ? Row(cells) : FailedRow(cells))) << k;
    }
    EXPECT_GT(failed, 0);
    ASSERT_EQ(w.rez.BrNap, 1);
    // The note is followed directly by the section of the drawing page, which makes it the last
    // paragraph of chapter 8.
    EXPECT_TRUE(Holds(report, Paragraph("Napomena: Metoda bočnih sila pretpostavlja pravilnost po "
                                        "visini i učešće mase u prvom tonu.") +
                                  SheetSection));
}

TEST(Report, NoNotesNoNoteParagraph) {
    const TWall w = Calculated(DclManual);
    // The premise comes first: with a note in the results the missing paragraph would be an error.
    ASSERT_EQ(w.rez.BrNap, 0);
    EXPECT_FALSE(HoldsText(Report(w), "Napomena"));
}

TEST(Report, BarSchedule) {
    TWall w = Calculated();
    const std::string report = Report(w);
    std::string rows = Row(
        {"Poz.", "@ [mm]", "Oblik", "a / b [cm]", "L [m]", "kom", "Ukupno [m]", "Masa [kg]"}, true);
    // The worked example's first mark: 80 straight bars of 14 mm, 3,80 m long.
    const TPozicija& p1 = w.arm.Pozicije[0];
    ASSERT_EQ(p1.Oblik, OblikRavna);
    // Total length is pieces times length, 80 x 3,80 = 304,0 m, and the mass is that length times
    // the mass of a 14 mm bar per metre. A straight bar has no leg a, so the first dimension is
    // 0,0.
    rows += Row({"1", "14", "ravna", "0,0 / " + FormatComma(100 * p1.B, 1), FormatComma(p1.L, 2),
                 std::to_string(p1.Kom), FormatComma(p1.Kom * p1.L, 1),
                 FormatComma(BarMass(14) * p1.Kom * p1.L, 1)});
    EXPECT_TRUE(Holds(report, rows));
    // The same row once more with literal numbers, because the one above is built from the model
    // and would follow it if the model changed.
    EXPECT_TRUE(Contains(report, "\\cell 0,0 / 380,0\\cell 3,80\\cell 80\\cell 304,0\\cell"));
    // The last mark of the example is the cross-tie.
    EXPECT_TRUE(Contains(report, "\\cell " + MarkupToRtf("poprečna veza") + "\\cell "));
}

TEST(Report, ShapeLabels) {
    TWall w = Calculated();
    // Shapes 0 to 3 have labels of their own. Every other number in the table, above or below that
    // range, reads as a cross-tie.
    const struct {
        int oblik;
        std::string label;
    } cases[] = {{0, "ravna"},
                 {1, "L"},
                 {2, "C"},
                 {3, "spona"},
                 {4, "poprečna veza"},
                 {7, "poprečna veza"},
                 {-1, "poprečna veza"}};
    for (const auto& c : cases) {
        w.arm.Pozicije[0].Oblik = c.oblik;
        // Mark number and diameter are part of the search, so the label must stand in the row of
        // the changed mark and not just somewhere in the schedule.
        EXPECT_TRUE(Contains(Report(w), "\\pard\\intbl\\fs17 1\\cell 14\\cell " +
                                            MarkupToRtf(c.label) + "\\cell "))
            << c.oblik;
    }
}

TEST(Report, DiameterSummaryEndsWithTheTotalInHeaderStyle) {
    const TWall w = Calculated();
    const TModelArm& a = w.arm;
    const std::string report = Report(w);
    ASSERT_EQ(a.BrProf, 2);
    // The diameters run from the larger to the smaller, and the total is the sum of the masses
    // shown: 479,5 + 637,0 = 1116,5 kg. Its middle cell stays empty because lengths of different
    // diameters are not added up.
    EXPECT_TRUE(Holds(report, Row({"Promjer", "Ukupna duljina [m]", "Masa [kg]"}, true) +
                                  Row({"@14", "396,8", "479,5"}) + Row({"@8", "1614,4", "637,0"}) +
                                  Row({"UKUPNO B500B", "", "1116,5"}, true) + Paragraph("")));
    // Spelled out in RTF: the total row is bold like a header.
    EXPECT_TRUE(Holds(report, "\\pard\\intbl\\fs17 \\b UKUPNO B500B\\cell \\cell 1116,5\\cell "
                              "\\b0 \\row\\pard\\fs20\r\n"));
}

TEST(Report, ConcreteAndFormwork) {
    TWall w = Calculated();
    // By hand: 4,00 x 0,25 x 15,00 = 15,00 m3 of concrete and 2 x (4,00 + 0,25) x 15,00 = 127,50
    // m2 of formwork. The closing brace after the last row shows that this table ends the
    // document.
    EXPECT_TRUE(Holds(
        Report(w),
        Row({"Beton C30/37", "15,00", "m^{3}"}) + Row({"Oplata zida (bruto)", "127,50", "m^{2}"}) +
            Row({"Armatura po m^{3} betona", FormatComma(w.arm.MasaUk / 15, 1), "kg/m^{3}"}) +
            "}\r\n"));
    // An empty concrete volume is floored at 0,000001 m3.
    w.arm.VBeton = 0;
    // With the floor, 1,5 kg / 0,000001 m3 gives the 1500000,0 expected below instead of a
    // division by zero.
    w.arm.MasaUk = 1.5;
    EXPECT_TRUE(Holds(Report(w), Row({"Armatura po m^{3} betona", "1500000,0", "kg/m^{3}"})));
}

// Every table fills the text width of the A4 page, 11906 - 2 x 1134 twips.
TEST(Report, EveryTableFillsTheTextWidth) {
    // The inputs were chosen to reach different tables: manual forces in class DCL, a single
    // storey with one zone, and the other steel class.
    for (const auto& edit : std::vector<std::function<void(TUlaz&)>>{
             {},
             DclManual,
             [](TUlaz& u) { u.N = 1; },
             [](TUlaz& u) { u.KlasaC = TRazredCelika::B500C; }}) {
        // Counting the rows keeps the test from passing when no line is recognised as a table row.
        int rows = 0;
        for (const std::string& line : CrLfLines(Report(Calculated(edit)))) {
            if (line.rfind("\\trowd", 0) != 0) continue;
            ++rows;
            // The last \cellx of a row is its right edge, 11906 - 2268 = 9638 twips from the left
            // margin.
            EXPECT_EQ(line.substr(line.rfind("\\cellx") + 6), "9638") << line;
            // Every column has a width: the right edges rise.
            int edge = 0;
            // Edges are measured from the left margin, so starting at 0 also requires a positive
            // width of the first column. An equal edge would mean a column of no width and fails
            // too.
            for (size_t at = line.find("\\cellx"); at != std::string::npos;
                 at = line.find("\\cellx", at + 6)) {
                const int next = std::stoi(line.substr(at + 6));
                EXPECT_GT(next, edge) << line;
                edge = next;
            }
        }
        EXPECT_GT(rows, 60);
    }
}

TEST(Report, DateOfTheLocalClock) {
    // Only the pattern can be tested because the value depends on the day: two digits, two digits,
    // four digits, each followed by a full stop.
    EXPECT_TRUE(std::regex_match(ReportDate(), std::regex(R"(\d\d\.\d\d\.\d{4}\.)")))
        << ReportDate();
}

TEST(Report, WrittenFileIsTheDocument) {
    const TWall w = Calculated();
    test::TempDir dir;
    const std::string path = dir.Path("Z1.rtf");
    // With the same date the file must hold the report text byte for byte, line ends included.
    WriteReport(w.ulaz, w.rez, w.arm, path, Datum);
    EXPECT_EQ(test::ReadBytes(path), Report(w));
    // The second call writes over the existing file and leaves out the date, so the current day
    // has to appear in the title block and the fixed one must be gone.
    WriteReport(w.ulaz, w.rez, w.arm, path);
    const std::string today = test::ReadBytes(path);
    EXPECT_TRUE(std::regex_search(today, std::regex(R"(Datum\\cell \d\d\.\d\d\.\d{4}\.\\cell )")));
    EXPECT_EQ(today.find(Datum), std::string::npos);
}

TEST(Report, FailedWriteKeepsTheOldFileAndNamesThePath) {
    const TWall w = Calculated();
    test::TempDir dir;
    const std::string path = dir.Path("Z1.rtf");
    test::WriteBytes(path, "stari izvještaj");
    // A read-only folder: the writer may not create its temporary file beside the old report.
    chmod(dir.path.c_str(), 0555);
    // File permissions do not hold back the superuser, so the write has to run without those
    // rights for the folder to refuse it. The text of the error comes back for the test below.
    const std::string error =
        test::RunUnprivileged([&] { WriteReport(w.ulaz, w.rez, w.arm, path, Datum); });
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // The old report is still whole, so a failed write neither empties nor removes it.
    EXPECT_EQ(test::ReadBytes(path), "stari izvještaj");

    // A folder that does not exist is the second way to fail, and it ends in the same exception
    // type.
    EXPECT_THROW(WriteReport(w.ulaz, w.rez, w.arm, dir.Path("nema/Z1.rtf"), Datum), FileError);
}

// Chapter 1 echoes every field of the input record: the rows of the input pages with the values
// as the pages show them, the steel strength, the regularity and the storey count.
TEST(Report, EveryInputFieldInChapter1) {
    // The second input uses manual forces, which add columns to the storey table and change which
    // inputs are in use.
    for (const auto& edit : std::vector<std::function<void(TUlaz&)>>{{}, DclManual}) {
        const TWall w = Calculated(edit);
        const std::string report = Report(w);
        const size_t chapter2 = report.find(MarkupToRtf("2. Karakteristični učinci"));
        ASSERT_NE(chapter2, std::string::npos);
        // The search is limited to the text before chapter 2; otherwise a value repeated in a
        // later chapter could hide a missing row.
        const std::string chapter1 = report.substr(0, chapter2);
        // The loop runs over the list of input fields and not over the report. A field added to
        // the input without a row in chapter 1 therefore fails here by name.
        for (const TPoljeUlaza& field : UlazPolja) {
            const std::string name = field.Name;
            // Most rows come from the descriptions of the input pages, found by field name. The
            // branches below handle the fields that are not on those pages.
            const auto row = std::find_if(RedciUnosa.begin(), RedciUnosa.end(),
                                          [&](const TRedakUnosa& r) { return r.Field == name; });
            std::vector<std::string> cells;
            if (row != RedciUnosa.end()) {
                // The manual period is printed even when another method supplies the period, but
                // then it carries a remark that it is not used.
                const bool unused = name == "T1Rucno" && w.ulaz.TMetoda != TMetodaPerioda::Rucno;
                // Label and value are taken literally, so characters typed by the user or used in
                // a label cannot act as markup. The remark is added afterwards.
                cells = {MarkupLiteral(row->Label), MarkupLiteral(ShownValue(w.ulaz, *row)) +
                                                        (unused ? " (ne koristi se)" : "")};
            } else if (name == "Fyk") {
                cells = {"Granica tečenja armature f_{yk} [MPa]", "500"};
            } else if (name == "RegVis") {
                cells = {RegVisLabel, w.ulaz.RegVis ? "da" : "ne"};
            } else if (name == "N") {
                cells = {"Broj etaža", "5"};
            } else if (name == "Id") {
                continue; // the project's identity is no input of the calculation
            } else {
                ADD_FAILURE() << name << " has no row in chapter 1";
                continue;
            }
            EXPECT_TRUE(Holds(chapter1, Row(cells))) << name;
        }
        // The storey table holds the manual forces when they are used.
        EXPECT_EQ(HoldsText(chapter1, "V_{E} ručno [kN]"),
                  w.ulaz.MetodaPotres == TMetodaPotresa::Rucno);
    }
}

// A wall without reinforcement (exit 4) has a report: chapters 1 to 3, then the zone, its storeys,
// the strongest candidate with its checks and what to change.
TEST(Report, NoReinforcementReportNamesItsZone) {
    // Calculated is avoided because it reports an empty check list as a failure, and here the list
    // has to be empty.
    const TWall w = test::CalculatedWall(test::NoReinforcement);
    ASSERT_EQ(w.rez.BrProv, 0);
    // The zone is stored by number, and the texts below name zone 1 and its storeys.
    ASSERT_EQ(w.rez.ZonaBezArmature, 1);
    const TZona& z = w.rez.Zona[1];
    const std::string report = Report(w);
    // The explicit std::string gives all entries of the list one type, which the loop needs
    // because one of them is put together from the results.
    for (const std::string& text :
         {std::string("ARMATURA NIJE PRONAĐENA za zonu 1 - vidjeti poglavlje 4."),
          std::string("1. Ulazni podaci"), std::string("3. Potresni proračun (HRN EN 1998-1)"),
          std::string("4. Armatura nije pronađena"),
          "Za zonu 1 (etaže 1 - " + std::to_string(z.EtDo) + ", kritično područje)",
          std::string("Najjači raspored iz kataloga: rubni elementi "),
          std::string("Što promijeniti: povećati debljinu zida")})
        EXPECT_TRUE(HoldsText(report, text)) << text;
    // The chapters that rest on chosen reinforcement, and the drawing, must not appear.
    EXPECT_FALSE(HoldsText(report, "5. Granično stanje nosivosti"));
    EXPECT_FALSE(HoldsText(report, "Nacrt armature"));
    // At least one check of the strongest candidate fails, red.
    EXPECT_NE(report.find("\\b\\cf1 "), std::string::npos);
    // The heading of the utilisation column shows that the candidate's checks are set out as a
    // table.
    EXPECT_TRUE(HoldsText(report, "E_{d}/R_{d}"));
}

} // namespace
} // namespace marvok
