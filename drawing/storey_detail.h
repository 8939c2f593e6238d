// The detail of a typical storey at the zone boundary at 1:50, for walls whose elevation is
// drawn at so small a scale that no storey can be read in it: hoops, horizontal bars, the laps
// of the vertical bars at the floor and the change of the bars from one zone to the next.
#pragma once

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"

namespace marvok {

// Scale 1:M of the storey detail.
inline constexpr int MjeriloDetaljaEtaze = 50;
// The elevation scale 1:M from which on the sheet carries the storey detail.
inline constexpr int PogledBezEtaza = 200;

// True when a wall whose elevation is drawn at 1:`mjeriloPogleda` gets the storey detail: at
// 1:200 or smaller, with a floor between two storeys to show.
bool ImaDetaljEtaze(const TUlaz& ulaz, int mjeriloPogleda);

// Sheet height [mm] the detail takes with its title and dimensions when it shows its whole
// upper storey.
double VisinaDetaljaEtaze(const TUlaz& ulaz, const TRez& rez);

// The detail in the column of the zone sections (x = 175 .. 290), its title's baseline at
// `vrh` and nothing of it below `dno` [sheet mm]: the storey below the zone boundary (the last
// of zone 1; the first storey of a wall of one zone) from half its height, the floor and the
// storey above, cut by a break line where the column ends. Vertical bars of the -Y face as the
// bar model places them, with the upper storey's drawn 0,5 mm aside so that the laps show;
// hoops; horizontal bars in the web; the lap length, the levels, each zone's lc and the bar
// labels of both storeys.
void DetaljEtaze(TCrtez& crtez, const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                 double vrh, double dno);

} // namespace marvok
