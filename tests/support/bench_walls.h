// The walls of the calculation benchmarks, shared with the tests that compare the fast and the
// reference way of calculating on them.
#pragma once

#include "core/ulaz.h"

namespace marvok::test {

// A forty-storey wall 12 m long with storeys of 3 m and equal loads on every storey.
inline TUlaz TallWall(double bw, double g, double w, double mDod, double agR) {
    TUlaz u;
    FillExample(u);
    u.N = 40;
    u.Lw = 12;
    u.Bw = bw;
    for (TEtaza& e : u.Etaze) {
        e.H = 3.0;
        e.G = g;
        e.Q = 5;
        e.W = w;
        e.MDod = mDod;
    }
    u.AgR = agR;
    return u;
}

// B2: two zones, both found.
inline TUlaz FortyStoreysTwoZones() {
    return TallWall(0.50, 15, 8, 5, 0.08);
}

// B3: thinner and heavier, so that the critical zone searches the whole catalogue in vain.
inline TUlaz CriticalZoneNotFound() {
    return TallWall(0.40, 20, 10, 10, 0.10);
}

} // namespace marvok::test
