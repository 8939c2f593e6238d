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

// A check row whose E_d and R_d only gained decimals: the same texts, and values within the
// old rounding of three decimals.
bool OnlyMoreDecimals(const std::string& before, const std::string& after) {
    if (before.rfind("\\trowd", 0) == 0) return before == after;
    const std::vector<std::string> a = Cells(before), b = Cells(after);
    if (a.size() != 6 || b.size() != 6) return false;
    for (int c : {0, 1, 4, 5})
        if (a[c] != b[c]) return false;
    for (int c : {2, 3}) {
        const double difference = ParseNumber(b[c], -1e9) - ParseNumber(a[c], 1e9);
        if (!(std::fabs(difference) <= 0.0005 + 1e-12) || b[c].size() <= a[c].size()) return false;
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
        {"masses with FiE and psi2",
         MarkupToRtf("Metoda bočnih sila"),
         0,
         {"Mase etaža: m_{i} = (G_{i}l_{w} + 25 kN/m^{3}", "`f = 0,80"}},
        {"theta with P_tot and V_tot",
         rowDefinition + "\\trhdr",
         12,
         {"`q = P_{tot}d_{r}/(V_{tot}h)", "P_{tot} [kN]", "V_{tot} [kN]", "1135,0", "452,4"}},
        {"chapter 4 widths", rowDefinition + "\\trhdr", 1, {}},
        {"zone 1: po rubnom elementu, sketch at 1:1",
         rowDefinition,
         3,
         {"10@14 po rubnom elementu", "\\picwgoal9638"}},
        {"zone 2: po rubnom elementu, sketch at 1:1",
         rowDefinition,
         3,
         {"10@14 po rubnom elementu", "\\picwgoal9638"}},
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
         {"h_{0} = 53,2 cm", "`a_{s} = (1 - s/(2b_{0}))(1 - s/(2h_{0})) = 0,689", "V_{w} = "}},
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
        if (inChecks && h.OldCount == h.NewCount) {
            // Ratios with the decimals that show their margin.
            for (size_t k = 0; k < h.OldCount; ++k)
                EXPECT_TRUE(OnlyMoreDecimals(before[h.OldFirst + k], after[h.NewFirst + k]))
                    << where;
            continue;
        }
        if (inChecks && h.OldCount == 0) {
            // Entries the check list has gained since: whole rows of six cells.
            for (size_t k = h.NewFirst; k < h.NewFirst + h.NewCount; ++k)
                EXPECT_TRUE(after[k].rfind(rowDefinition, 0) == 0 || Cells(after[k]).size() == 6)
                    << where;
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
