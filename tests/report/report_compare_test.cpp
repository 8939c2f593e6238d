// The RTF report of the worked example compared with the one written before the report became
// a document model (primjer_ranije.rtf, opened in LibreOffice when it was kept): every line is
// the same except where an item was mended on purpose, and each difference is accounted for
// below. The pictures are compared by their header lines only; their metafiles belong to the
// drawing code.
//
// Rows of check-list entries the calculation has gained since are accepted as they are; any
// other change of the calculation that alters the worked example is brought into the kept
// report by hand, line for line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "report/markup.h"
#include "report/report.h"
#include "report_walls.h"
#include "test_support.h"

namespace marvok {
namespace {

// The lines of an RTF text, each picture cut down to its header line.
std::vector<std::string> WithoutPictureData(const std::string& rtf) {
    const std::vector<std::string> lines = test::CrLfLines(rtf);
    std::vector<std::string> kept;
    for (size_t k = 0; k < lines.size(); ++k) {
        kept.push_back(lines[k]);
        if (lines[k].find("{\\pict") == std::string::npos) continue;
        while (k < lines.size() && lines[k].find("}\\par") == std::string::npos) ++k;
    }
    return kept;
}

// A run of lines that differ: old[OldFirst, OldFirst + OldCount) became
// new[NewFirst, NewFirst + NewCount).
struct THunk {
    size_t OldFirst = 0, OldCount = 0, NewFirst = 0, NewCount = 0;
};

// The differences of two line sequences along a longest common subsequence.
std::vector<THunk> Hunks(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1
                                        : std::max(common[i + 1][j], common[i][j + 1]);
    std::vector<THunk> hunks;
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i;
            ++j;
            continue;
        }
        THunk h{i, 0, j, 0};
        while ((i < a.size() || j < b.size()) && !(i < a.size() && j < b.size() && a[i] == b[j])) {
            if (j == b.size() || (i < a.size() && common[i + 1][j] >= common[i][j + 1]))
                ++i, ++h.OldCount;
            else
                ++j, ++h.NewCount;
        }
        hunks.push_back(h);
    }
    return hunks;
}

std::string Joined(const std::vector<std::string>& lines, size_t first, size_t count) {
    std::string text;
    for (size_t k = first; k < first + count && k < lines.size(); ++k) text += lines[k] + "\n";
    return text;
}

// The cells of a table row's content line.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    const std::string prefix = "\\pard\\intbl\\fs17 ";
    if (line.rfind(prefix, 0) != 0) return cells;
    size_t start = prefix.size();
    for (size_t end; (end = line.find("\\cell ", start)) != std::string::npos; start = end + 6)
        cells.push_back(line.substr(start, end - start));
    return cells;
}

// A check row that kept its group, text, unit and verdict, whose E_d and R_d are now written with
// the decimals of their unit (within the old rounding of three decimals and the new one) and
// that gained the utilisation E_d/R_d as a fifth cell.
bool SameCheck(const std::string& before, const std::string& after) {
    const std::vector<std::string> a = Cells(before), b = Cells(after);
    if (a.size() != 6 || b.size() != 7) return false;
    if (a[0] != b[0] || a[1] != b[1] || a[4] != b[5] || a[5] != b[6]) return false;
    if (a[0] == "\\b Grupa") return true; // the header row, checked by the report tests
    for (int c : {2, 3}) {
        const size_t comma = b[c].find(',');
        const size_t decimals = comma == std::string::npos ? 0 : b[c].size() - comma - 1;
        const double difference = ParseNumber(b[c], -1e9) - ParseNumber(a[c], 1e9);
        if (!(std::fabs(difference) <= 0.0005 + 0.5 * std::pow(10.0, -double(decimals)) + 1e-12))
            return false;
    }
    return true;
}

// One mended item: the old line it starts at (or, for an insertion, follows) holds `Anchor`, it
// replaces `OldCount` lines, and its new lines hold every text of `Holds` (markup).
struct TMended {
    std::string Item;
    std::string Anchor; // RTF
    size_t OldCount;
    std::vector<std::string> Holds;
};

TEST(ReportComparedWithEarlier, OnlyTheMendedItemsDiffer) {
    const test::TWall w = test::CalculatedWall({});
    const std::vector<std::string> before =
        WithoutPictureData(test::ReadBytes(test::SourcePath("report/primjer_ranije.rtf")));
    const std::vector<std::string> after =
        WithoutPictureData(ReportText(w.ulaz, w.rez, w.arm, "01.02.2025."));
    const std::string rowDefinition = "\\trowd\\trgaph60\\trleft0";
    const std::vector<TMended> mended = {
        {"footer: stranica N od M", "{\\footer", 1, {"stranica", "NUMPAGES"}},
        {"every input echoed as the input pages hold it",
         "\\pard\\intbl\\fs17 5\\cell 3,00",
         0,
         {"1.3 Unos, stranica „Zid i materijali“", "Sidrenje u temelj [m]", "0,60",
          "Najveće zrno agregata [mm]", "1.4 Unos, stranica „Potres“",
          "Konstrukcija pravilna po visini", "Ct = 0,05"}},
        {"a_g with its inputs",
         MarkupToRtf("Referentno ubrzanje"),
         1,
         {"a_{g} = a_{gR}g`g_{I} = 0,220 `* 9,81 `* 1,00 = 2,158"}},
        {"q0, kw, q, the stiffnesses, T1 and lambda derived",
         MarkupToRtf("Razred duktilnosti: DCM"),
         2,
         {"q_{0} = 3,0`a_{u}/`a_{1} = 3,0 `* 1,10 = 3,30", "k_{w} = (1 + `a_{0})/3 = 1,583",
          "`n = 0,2, A_{v} = 5/6`xA", "T_{1} = C_{t}H^{3/4} = 0,05 `* 15,00^{3/4} = 0,381 s",
          "`l = 0,85"}},
        {"masses with FiE and psi2",
         MarkupToRtf("Metoda bočnih sila"),
         0,
         {"Mase etaža: m_{i} = (G_{i}l_{w} + 25 kN/m^{3}", "`f = 0,80"}},
        {"h_cr derived",
         "\\pard\\intbl\\fs17 5\\cell 44,3",
         0,
         {"h_{cr} = max(l_{w}; h_{w}/6) = max(4,00; 2,50) = 4,00 m"}},
        {"theta with P_tot and V_tot",
         rowDefinition + "\\trhdr",
         12,
         {"`q = P_{tot}d_{r}/(V_{tot}h)", "P_{tot} [kN]", "V_{tot} [kN]", "2361,2", "452,4"}},
        {"chapter 4 widths", rowDefinition + "\\trhdr", 1, {}},
        {"zone 1: po rubnom elementu, sketch at 1:1",
         rowDefinition,
         3,
         {"10@14 po rubnom elementu", "\\picwgoal9638"}},
        {"zone 2: po rubnom elementu, sketch at 1:1",
         rowDefinition,
         3,
         {"10@14 po rubnom elementu", "\\picwgoal9638"}},
        {"laps and anchorage per diameter",
         MarkupToRtf("Presjek zone 2"),
         0,
         {"4.1 Preklopi i sidrenje vertikalnih šipki", "f_{bd} = 2,25η_{1}η_{2}f_{ctd}",
          "\\cell 14\\cell 3,04\\cell 50,0\\cell 75,1\\cell 21,0\\cell 80\\cell ",
          "H_{f} - c_{nom} = 57,0 cm"}},
        {"shear inputs",
         MarkupToRtf("Doprinos betona V_{Rd,c} se zanemaruje."),
         0,
         {"`n_{1} = 0,6(1 - f_{ck}/250) = 0,528"}},
        {"out-of-plane inputs",
         MarkupToRtf("Imperfekcija e_{i}"),
         0,
         {"e_{0} = max(b_{w}/30; 20 mm) = 20,0 mm", "`b = 1,00", "`l_{lim} = 20ABC/`vn",
          "K_{r} = 1,000"}},
        {"out-of-plane units",
         "\\b Eta\\'9ea\\cell N{\\sub Ed} [kN/m]",
         1,
         {"M_{Ed} [kNm/m]", "M_{Rd} [kNm/m]"}},
        {"out-of-plane terms per storey",
         "\\pard\\intbl\\fs17 5\\cell ",
         0,
         {"Ulazne veličine vitkosti", "e_{i} [mm]", "(2)", "(1)"}},
        {"confined core and hoops",
         "b{\\sub 0} = 18,2 cm",
         1,
         {"M_{Ed}/M_{Rd} = 0,901", "`m_{`f} = 1 + 2(q_{0}M_{Ed}/M_{Rd} - 1)T_{C}/T_{1}",
          "h_{0} = 53,2 cm", "`a_{s} = (1 - s/(2b_{0}))(1 - s/(2h_{0})) = 0,689", "V_{w} = "}},
        {"serviceability: where each value governs, uncracked",
         rowDefinition + "\\trhdr",
         14,
         {"Mjerodavno", "etaža 1, G + `y_{0,Q}Q + W", "presjek ostaje neraspucan"}},
        {"drawing sheet at 1:1",
         "\\sect\\sectd\\lndscpsxn",
         2,
         {"\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0\\titlepg",
          "\\picwgoal23811\\pichgoal16838"}},
    };
    const auto firstOf = [&](const std::string& line) {
        return std::find(before.begin(), before.end(), line) - before.begin();
    };
    const size_t checksFrom = static_cast<size_t>(firstOf(
        "\\pard\\keepn\\sb240\\sa100\\outlinelevel0\\b\\fs26 8. Pregled provjera\\b0\\fs20\\par"));
    // The bar schedule follows the detailing rules set since: ceil(h/s) rows per storey, the
    // horizontal bars' hook legs inside the cover. Its rows keep their places, counts and
    // masses change.
    const size_t scheduleFrom = static_cast<size_t>(firstOf(
        "\\pard\\keepn\\sb240\\sa100\\outlinelevel0\\b\\fs26 9. Iskaz materijala\\b0\\fs20\\par"));
    size_t next = 0;
    for (const THunk& h : Hunks(before, after)) {
        if (h.OldFirst > scheduleFrom && h.OldCount == h.NewCount) continue;
        const std::string old = Joined(before, h.OldFirst, h.OldCount);
        const std::string now = Joined(after, h.NewFirst, h.NewCount);
        const std::string where =
            "old line " + std::to_string(h.OldFirst + 1) + ":\n-" + old + "+" + now;
        const bool inChecks = h.OldFirst > checksFrom && h.NewCount > 0 &&
                              after[h.NewFirst].find("\\sect") == std::string::npos;
        if (inChecks) {
            // Every old entry is there with its values, now with the decimals of its unit and
            // the utilisation beside them; entries gained since are whole rows of seven cells;
            // one paragraph says what E_d and R_d are.
            std::vector<std::string> rows;
            for (size_t k = h.NewFirst; k < h.NewFirst + h.NewCount; ++k)
                if (after[k].find("E{\\sub d} je zahtjev ili djelovanje") == std::string::npos &&
                    after[k].rfind(rowDefinition, 0) != 0)
                    rows.push_back(after[k]);
            for (const std::string& row : rows) EXPECT_EQ(Cells(row).size(), 7u) << where;
            for (size_t k = h.OldFirst; k < h.OldFirst + h.OldCount; ++k) {
                if (before[k].rfind(rowDefinition, 0) == 0) continue;
                const std::vector<std::string> was = Cells(before[k]);
                const auto same = std::find_if(rows.begin(), rows.end(), [&](const std::string& r) {
                    const std::vector<std::string> is = Cells(r);
                    return is.size() == 7 && was.size() == 6 && is[0] == was[0] && is[1] == was[1];
                });
                ASSERT_NE(same, rows.end()) << before[k] << ", " << where;
                EXPECT_TRUE(SameCheck(before[k], *same)) << before[k] << "\n" << *same;
            }
            continue;
        }
        ASSERT_LT(next, mended.size()) << "a difference no mended item explains, " << where;
        const TMended& m = mended[next++];
        const size_t anchor = h.OldCount > 0 ? h.OldFirst : h.OldFirst - 1;
        EXPECT_NE(before[anchor].find(m.Anchor), std::string::npos) << m.Item << ", " << where;
        EXPECT_EQ(h.OldCount, m.OldCount) << m.Item << ", " << where;
        for (const std::string& text : m.Holds) {
            const std::string rtf = text.rfind("\\", 0) == 0 ? text : MarkupToRtf(text);
            EXPECT_NE(now.find(rtf), std::string::npos)
                << m.Item << " lacks " << text << ", " << where;
        }
    }
    EXPECT_EQ(next, mended.size()) << "a mended item is missing";
}

} // namespace
} // namespace marvok
