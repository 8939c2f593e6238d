// The terms behind the values the report prints that the result record does not keep: the
// inputs of the out-of-plane design moment and of lambda_lim, the confined core and the hoop
// volume behind alpha and omega_wd, the loads behind theta, and where each serviceability
// maximum governs. They are recomputed here from the records with the rules of the calculation
// so that a checking engineer can follow every printed number; the report tests check that the
// terms give back the values the calculation stored.
#pragma once

#include <string>

#include "calc/rez.h"
#include "core/ulaz.h"

namespace marvok {

// Out of the wall plane, storey i, per metre of wall (EN 1992-1-1, 5.8.3.1, 5.8.8, 6.1(4)).
struct TIzvanTrag {
    double L0 = 0;    // buckling length beta h [m]
    double Ei = 0;    // imperfection l0/400 [m]
    double E0 = 0;    // least eccentricity max(bw/30; 20 mm) [m]
    double NRel = 0;  // relative axial force n = NEd/(bw fcd)
    double Omega = 0; // mechanical reinforcement ratio 2 As fyd/(bw fcd)
    double As = 0;    // vertical bars of one face [m2/m]
    double PhiEf = 0; // effective creep ratio
    double A = 0;     // 1/(1 + 0,2 phi_ef)
    double B = 0;     // sqrt(1 + 2 omega)
    double C = 0;     // 0,7
    double Kr = 0;    // (5.36), slender storeys only
    double KPhi = 0;  // (5.37), slender storeys only
    double E2 = 0;    // second-order eccentricity [m], slender storeys only
    int Izraz = 0;    // which of the three expressions gives MEd: 1, 2 or 3
};

TIzvanTrag OutOfPlaneTrace(const TUlaz& ulaz, const TRez& rez, int i);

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

// The second-order sensitivity theta of storey i (EN 1998-1, 4.4.2.2, (4.4)).
struct TThetaTrag {
    double PTot = 0; // gravity load at and above the storey in the seismic situation [kN]
    double VTot = 0; // seismic storey shear before the second-order factor [kN]
};

TThetaTrag ThetaTrace(const TUlaz& ulaz, const TRez& rez, int i);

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
