// The RTF report of the worked example compared with the kept one (primjer.rtf, opened in
// LibreOffice when it was kept): the same content line for line, the pictures by their header
// lines (their metafiles belong to the drawing code) and the tables without their column widths
// (layout, checked by Report.EveryTableFillsTheTextWidth). On a difference the report written
// now goes beside the kept one as primjer.out.rtf: look at it, and when it is right promote it
// by renaming it to primjer.rtf.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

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

// The lines of the report that carry its content: each picture cut down to its header line,
// and the right edges of the table cells left out.
std::vector<std::string> Content(const std::string& rtf) {
    std::vector<std::string> lines = WithoutPictureData(rtf);
    for (std::string& line : lines)
        for (size_t at = line.find("\\cellx"); at != std::string::npos;
             at = line.find("\\cellx", at + 6)) {
            size_t end = at + 6;
            while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
            line.erase(at + 6, end - at - 6);
        }
    return lines;
}

TEST(ReportComparedWithKept, SameContent) {
    const test::TWall w = test::CalculatedWall({});
    const std::string kept = test::SourcePath("report/primjer.rtf");
    const std::string now = ReportText(w.ulaz, w.rez, w.arm, "01.02.2025.");
    const std::vector<std::string> before = Content(test::ReadBytes(kept));
    const std::vector<std::string> after = Content(now);
    const std::vector<THunk> hunks = Hunks(before, after);
    if (hunks.empty()) return;
    const std::string out = test::SourcePath("report/primjer.out.rtf");
    test::WriteBytes(out, now);
    std::string shown;
    // The first differences, a few lines of each.
    for (size_t k = 0; k < hunks.size() && k < 3; ++k) {
        const THunk& h = hunks[k];
        shown += "\nline " + std::to_string(h.OldFirst + 1) + ":\n-" +
                 Joined(before, h.OldFirst, std::min<size_t>(h.OldCount, 4)) + "+" +
                 Joined(after, h.NewFirst, std::min<size_t>(h.NewCount, 4));
    }
    ADD_FAILURE() << hunks.size() << " differences from " << kept << "; the report written now is "
                  << out << shown;
}

} // namespace
} // namespace marvok
