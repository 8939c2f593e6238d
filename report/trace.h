// The terms behind printed values that the result record does not keep: the confined core and
// the hoop volume behind alpha and omega_wd, and where each serviceability maximum governs.
// They are evaluated here with the calculation's own functions, so that a checking engineer can
// follow every printed number; the report tests check that they give back the values the
// calculation stored.
#pragma once

#include <string>

#include "calc/rez.h"
#include "core/ulaz.h"

namespace marvok {

// The confined core of a zone's boundary element and its hoops (EN 1998-1, 5.4.3.4.2).
struct TOvijanjeTrag {
    double B0 = 0;     // core width to the hoop centre lines [m]
    double H0 = 0;     // core length to the hoop centre lines [m]
    double Bi = 0;     // spacing of the restrained bars along a long face [m]
    int BrSipki = 0;   // restrained bars of one boundary element
    double SumBi2 = 0; // sum of bi^2 over the core's perimeter [m2]
    double VSpona = 0; // steel volume of one set of hoop and cross-ties [m3]
    double RhoW = 0;   // volumetric ratio of the hoops
};

TOvijanjeTrag ConfinementTrace(const TUlaz& ulaz, const TZona& zona);

// One serviceability maximum and where it governs.
struct TMjerodavno {
    double Value = 0;
    int Etaza = 0;           // the governing storey, the lowest on ties
    std::string Kombinacija; // the governing combination (markup)
    bool Neraspucan = false; // no storey's section cracks under the value's combinations
};

struct TUporabaTrag {
    TMjerodavno SigC;   // characteristic concrete stress [MPa]
    TMjerodavno SigCqp; // quasi-permanent concrete stress [MPa]
    TMjerodavno SigS;   // characteristic steel stress [MPa]
    TMjerodavno WkU;    // crack width in the wall plane [mm]
    TMjerodavno WkI;    // crack width out of the wall plane [mm]
};

TUporabaTrag ServiceabilityTrace(const TUlaz& ulaz, const TRez& rez);

} // namespace marvok
