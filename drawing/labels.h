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

// Bar marks in ascending order, each once, runs of three or more joined by a dash:
// {2, 1, 5, 6, 7, 2} -> "1, 2, 5-7"; no marks (or only 0, "no such bar") -> "".
std::string PopisPozicija(std::vector<int> marks);

// One circled bar mark: the marks it names and the point of the bar its leader ends at [mm].
struct TOznakaPozicije {
    std::string Tekst;
    TPt Cilj;
};

// Radius of the circle of a mark [mm]; an oval of this half-height holds a longer list.
inline constexpr double PolumjerOznake = 2.2;

// The marks in a row centred at height y, each as near above its bar as the row xMin .. xMax
// and its neighbours allow: a circle on layer TEKST (an oval for a list of marks) with the
// text centred in it and a leader to the bar. Marks without text are left out.
void OznakePozicija(TCrtez& crtez, const std::vector<TOznakaPozicije>& oznake, double y,
                    double xMin, double xMax);

// Centres of blocks of the given lengths along one axis, in the order of their wished centres
// (ascending), each as near its wish as the range lo .. hi allows with at least `gap` between
// neighbours; blocks are pushed down (to lower values) before they are pushed up. Empty when
// the blocks do not fit the range.
std::optional<std::vector<double>> SlozeniBlokovi(const std::vector<double>& wishes,
                                                  const std::vector<double>& lengths, double lo,
                                                  double hi, double gap);

// Width [mm] of the display-list text at height h [mm] in a CAD program, which sets a text's
// height as the height of its capitals, 0,716 of the character height that TextWidth takes
// (Arial): there a text runs 1/0,716 times as long. Layouts that must hold in the DXF drawing
// as well as in the metafile measure texts with this.
double SirinaUCadu(std::string_view text, double h);

// Which of a column of level texts of height h [mm] are written, the levels at heights y
// ascending [sheet mm]: the first, then each that keeps 0,5 mm clear of the last one written;
// the top one always, in place of the one just below it when they would come closer.
std::vector<bool> TekstoviRazina(const std::vector<double>& y, double h);

// The text height, at most h, at which the display-list text is at most `width` long in a
// CAD program [mm].
double VisinaUSirinu(std::string_view text, double h, double width);

} // namespace marvok
