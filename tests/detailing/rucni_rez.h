// Result records built by hand for the bar-model and IFC tests: the storey levels of an input
// record and the reinforcement of the worked example, as an independent calculation chose it.
#pragma once

#include "calc/rez.h"
#include "core/ulaz.h"

namespace marvok::test {

// Z and Hw from the storey heights of the input record; no zones.
TRez RezRazina(const TUlaz& ulaz);

// One zone of the worked example's reinforcement over storeys etOd..etDo, hoops at sw [mm]:
// boundary elements of 10 bars of 14 mm (5 per face row) over 0,60 m, web bars of 8 mm at
// 200 mm on 14 positions, horizontal bars of 8 mm at 200 mm, hoops of 8 mm, lap 0,80 m.
TZona ZonaPrimjera(int etOd, int etDo, double sw);

// The worked example's result for N >= 2 storeys: zone 1 = storey 1 (critical, hoops at
// 90 mm), zone 2 = storeys 2..N (hoops at 250 mm).
TRez RezPrimjera(const TUlaz& ulaz);

} // namespace marvok::test
