// The diagrams of the calculation report, each a new drawing 170 mm wide: load scheme, force
// diagrams, design spectrum, N-M interaction diagram and section sketch of a zone.
#pragma once

#include "calc/rez.h"
#include "core/ulaz.h"
#include "drawing/crtez.h"

namespace marvok {

// The wall with the slab loads, levels and lateral forces of every storey (170 x 110 mm).
TCrtez ShemaOpterecenja(const TUlaz& ulaz, const TRez& rez);
// Axial force, design shear and design moment over the height (170 x 100 mm).
TCrtez DijagramSila(const TUlaz& ulaz, const TRez& rez);
// Design spectrum from 0 to 3 s with the fundamental period marked (170 x 75 mm).
TCrtez DijagramSpektra(const TUlaz& ulaz, const TRez& rez);
// Resistance curve of zone z with the design points of its storeys (170 x 95 mm).
TCrtez InterakcijskiDijagram(const TUlaz& ulaz, const TRez& rez, int z);
// Plan section of zone z with hoops and cross-ties (170 x 30 mm).
TCrtez SkicaPresjeka(const TUlaz& ulaz, const TRez& rez, int z);

} // namespace marvok
