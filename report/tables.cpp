// Table columns, cell texts and number formats of the report.
#include "report/tables.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numbers.h"

namespace marvok {

namespace {
// Beyond six decimals a value is zero for every check the report shows.
constexpr int MostDecimals = 6;
} // namespace

std::string Index(int k) {
    return std::to_string(k);
}

TCell Number(std::function<double(int)> value, int decimals) {
    // The closure owns `value` and runs it only when BodyRow asks for a cell, so anything `value`
    // captures by reference must live until the table's rows are built.
    return [value = std::move(value), decimals](int k) { return FormatComma(value(k), decimals); };
}

int MarginDecimals(double x) {
    // Zero and non-finite values have no usable order of magnitude: log10(0) is minus infinity,
    // which must not reach the cast to int.
    if (!std::isfinite(x) || x == 0) return 3;
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    // For 0,00201 the magnitude is -3, which gives 5 decimals. For 15,2 it is 1, and the result 1
    // is raised to 3. For 0,00000012 it is -7, and 9 is cut to 6.
    return std::clamp(2 - magnitude, 3, MostDecimals);
}

int CheckDecimals(const std::string& jed) {
    if (jed == "kN" || jed == "kNm" || jed == "%") return 1;
    if (jed == "MPa" || jed == "mm") return 2;
    if (jed == "m" || jed == "s") return 3;
    return 4;
}

std::string Utilisation(double ed, double rd) {
    if (!std::isfinite(ed) || !std::isfinite(rd) || rd == 0) return "-";
    return FormatComma(ed / rd, 3);
}

std::string CheckValues(double ed, double rd, const std::string& jed) {
    const int decimals = CheckDecimals(jed);
    // The unit "-" marks a dimensionless check and is not printed: 0,5 against 0,8 becomes "0,5000
    // / 0,8000 (0,625)".
    return FormatComma(ed, decimals) + " / " + FormatComma(rd, decimals) +
           (jed == "-" ? "" : " " + jed) + " (" + Utilisation(ed, rd) + ")";
}

std::string Ratio(double x) {
    return FormatComma(x, MarginDecimals(x));
}

std::string Diameter(double d) {
    // Appended piece by piece: "@" + std::string trips a false -Wrestrict of GCC 12.
    std::string text = "@";
    text += FormatComma(d, 0);
    return text;
}

std::string BarsAtSpacing(double d, double s) {
    return Diameter(d) + "/" + FormatComma(s / 10, 1) + " cm";
}

std::vector<int> Widths(const TColumns& columns) {
    std::vector<int> widths;
    for (const TColumn& column : columns) widths.push_back(column.Width);
    return widths;
}

TRow HeaderRow(const TColumns& columns) {
    TRow row{{}, TRowStyle::Header};
    for (const TColumn& column : columns) row.Cells.push_back(column.Heading);
    return row;
}

TRow BodyRow(const TColumns& columns, int k, const TFailed& failed) {
    // `failed` is empty by default, and calling an empty std::function throws, so it is tested
    // before the call.
    TRow row{{}, failed && failed(k) ? TRowStyle::Failed : TRowStyle::Body};
    for (const TColumn& column : columns) row.Cells.push_back(column.Cell(k));
    return row;
}

void AddColumnsTable(TDocument& doc, const TColumns& columns, int first, int last,
                     const TFailed& failed) {
    std::vector<TRow> rows = {HeaderRow(columns)};
    // Both ends are included; with `last` below `first` the table keeps its header row alone.
    for (int k = first; k <= last; ++k) rows.push_back(BodyRow(columns, k, failed));
    AddTable(doc, Widths(columns), std::move(rows));
}

void AddPlainRows(TDocument& doc, const std::vector<int>& widths,
                  const std::vector<std::vector<std::string>>& rows) {
    std::vector<TRow> body;
    for (const auto& cells : rows) body.push_back({cells, TRowStyle::Body});
    AddTable(doc, widths, std::move(body));
}

} // namespace marvok
