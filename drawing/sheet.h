// The reinforcement drawing of the whole wall on A3 landscape sheets: elevation with bars and
// bar labels, a plan section and a boundary-element detail of every zone with their bar marks,
// the bar schedule and the title block.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"

namespace marvok {

// Width and height of one sheet, A3 landscape [mm].
inline constexpr double SirinaLista = 420;
inline constexpr double VisinaLista = 297;

// The sheets of the drawing, composed afresh, each a list of its own 420 x 297 mm with its
// origin at its lower-left corner, as the report embeds them one picture per sheet. The first
// sheet carries the elevation, the zone sections, the bar schedule and the title block; a wall
// whose elevation does not fit one sheet even at 1:500 continues on further sheets, and a bar
// schedule too long for its column continues on them too; every sheet has its own frame and
// title block, which then names the sheet ("list 2/3"). `datum` is the run's date as the report
// writes it (ReportDate); empty leaves the title block's date field to be filled in by hand.
std::vector<TCrtez> ListoviNacrta(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                                  std::string_view datum = {});

// The whole drawing as one list, as the window shows it and the DXF file holds it: the sheets of
// ListoviNacrta side by side, sheet p (from 0) shifted by p x 420 mm to the right.
TCrtez NacrtArmature(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                     std::string_view datum = {});

// Plan section of one zone at scale 1:m with its lower-left corner at (x0, y0) [sheet mm];
// without hoops and cross-ties when `saSponama` is false.
void PresjekZone(TCrtez& crtez, const TUlaz& ulaz, const TZona& zona, double x0, double y0,
                 double m, bool saSponama);

// Detail of the left boundary element of a zone at scale 1:m.
void DetaljRubnog(TCrtez& crtez, const TUlaz& ulaz, const TZona& zona, double x0, double y0,
                  double m);

// The drawing scales 1:M of the sheet, largest first.
inline constexpr std::array<int, 12> Mjerila = {10,  20,  25,  50,  75,  100,
                                                150, 200, 250, 300, 400, 500};

// The first drawing scale 1:M of `mjerila` for which `stane`(M) holds; `inace` when none does.
int PrvoMjerilo(std::span<const int> mjerila, int inace, const std::function<bool(int)>& stane);
// True when a length of `duljina` metres drawn at 1:M measures at most `granica` sheet
// millimetres (to within 1e-6 mm, so that an exact fit is not lost to rounding).
bool Stane(double duljina, int m, double granica);

} // namespace marvok
