// Texts and labels of the reinforcement sheet: spacings with the decimals they have, lists of
// bar marks, circled marks with leaders, and blocks of labels set side by side without overlap.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/crtez.h"

namespace marvok {

// A length [mm] in centimetres with the decimals it has, one rule for every spacing and size:
// 200 -> "20", 125 -> "12,5", 87,5 -> "8,75".
std::string Centimetri(double mm);

// One circled bar mark: its number and the point of the bar its leader ends at [mm]. A run of
// marks (the same bar, storey by storey) names its last mark too: two circles joined by a dash.
struct TOznakaPozicije {
    std::string Tekst;
    TPt Cilj;
    std::string Do; // the run's last mark; empty for a single mark
};

// Radius of the circle of a mark [mm].
inline constexpr double PolumjerOznake = 2.2;

// The marks in a row centred at height y, each as near above its bar as the row xMin .. xMax
// and its neighbours allow: a circle on layer TEKST with the number centred in it (smaller when
// it would not fit; a run two circles and a dash between them) and a leader to the bar. Marks
// without text are left out.
void OznakePozicija(TCrtez& crtez, const std::vector<TOznakaPozicije>& oznake, double y,
                    double xMin, double xMax);

// Centres of blocks of the given lengths along one axis, in the order of their wished centres
// (ascending), each as near its wish as the range lo .. hi allows with at least `gap` between
// neighbours; blocks are pushed down (to lower values) before they are pushed up. Empty when
// the blocks do not fit the range.
std::optional<std::vector<double>> SlozeniBlokovi(const std::vector<double>& wishes,
                                                  const std::vector<double>& lengths, double lo,
                                                  double hi, double gap);

// Width [mm] that the display-list text at height h [mm] may take in a CAD program, which draws
// it in Arial at the same character height (the DXF writer gives the capitals' height): Arial's
// widest letters (O, Q, G) run 1,15 times the TextWidth estimate. Layouts that must hold in the
// DXF drawing as well as in the metafile and the PDF measure texts with this.
double SirinaUCadu(std::string_view text, double h);

// Which of a column of level texts of height h [mm] are written, the levels at heights y
// ascending [sheet mm]: the first, then each that keeps 0,5 mm clear of the last one written;
// the top one always, in place of the one just below it when they would come closer.
std::vector<bool> TekstoviRazina(const std::vector<double>& y, double h);

// The text height, at most h, at which the display-list text is at most `width` long in a
// CAD program [mm].
double VisinaUSirinu(std::string_view text, double h, double width);

} // namespace marvok
