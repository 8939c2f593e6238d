// Pieces shared by the chapters of the report: table columns, cell texts and number formats.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "report/document.h"

namespace marvok {

// The cell of row k of a table column.
using TCell = std::function<std::string(int)>;
// True when row k of a table shows a failed check.
using TFailed = std::function<bool(int)>;

// One column of a report table: width [twip], heading, and the cell of each row.
struct TColumn {
    int Width = 0;
    std::string Heading;
    TCell Cell;
};
using TColumns = std::vector<TColumn>;

// A row number (storey, zone, check) as a plain integer.
std::string Index(int k);
// A cell with value(k) written with `decimals` decimals.
TCell Number(std::function<double(int)> value, int decimals);

// Decimals that show at least three significant digits of x, and never fewer than three:
// 0,00201 rather than 0,002, so that a ratio shows its margin.
int MarginDecimals(double x);
// Decimals of a check-list value by its unit, the same for every entry of that unit, so that a
// column of the check list never mixes 0,113 with 0,0977: forces and moments 1, stresses and
// millimetres 2, metres and seconds 3, ratios 4 (the utilisation beside them shows the margin).
int CheckDecimals(const std::string& jed);
// Ed/Rd with three decimals; "-" where Rd is zero or either value is not a finite number.
std::string Utilisation(double ed, double rd);
// A check's compared values with its unit and utilisation: "12,35 / 15,00 mm (0,823)".
std::string CheckValues(double ed, double rd, const std::string& jed);
// x with MarginDecimals(x) decimals.
std::string Ratio(double x);

// The diameter sign and a bar diameter [mm]: "Ø16".
std::string Diameter(double d);
// Bars of diameter d [mm] at spacing s [mm], the spacing in centimetres: "Ø8/20,0 cm".
std::string BarsAtSpacing(double d, double s);

std::vector<int> Widths(const TColumns& columns);
TRow HeaderRow(const TColumns& columns);
// Row k; red and bold when `failed`(k) holds.
TRow BodyRow(const TColumns& columns, int k, const TFailed& failed = {});
// A table of a header row and the rows first..last.
void AddColumnsTable(TDocument& doc, const TColumns& columns, int first, int last,
                     const TFailed& failed = {});
// Rows without header style, each with one text per column.
void AddPlainRows(TDocument& doc, const std::vector<int>& widths,
                  const std::vector<std::vector<std::string>>& rows);

} // namespace marvok
