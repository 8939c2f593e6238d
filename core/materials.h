// Design values of concrete and steel, and the class names shown to users.
#pragma once

#include <string>

#include "core/ulaz.h"

namespace marvok {

// All values in MPa except the two partial factors.
struct TMaterijal {
    double Fck = 0;   // characteristic cylinder strength of the concrete [MPa]
    double Fcd = 0;   // design compressive strength, alpha_cc = 1,00 [MPa]
    double Fyk = 0;   // characteristic yield strength of the steel [MPa]
    double Fyd = 0;   // design yield strength [MPa]
    double Fctm = 0;  // mean axial tensile strength [MPa]
    double Fctk = 0;  // fctk,0.05 [MPa]
    double Fctd = 0;  // design tensile strength [MPa]
    double Ecm = 0;   // secant modulus of the concrete [MPa]
    double Es = 0;    // modulus of the steel [MPa]
    double GamaC = 0; // partial factor of the concrete
    double GamaS = 0; // partial factor of the steel
};

TMaterijal MaterialValues(const TUlaz& ulaz);

// Acceleration of gravity [m/s2].
inline constexpr double Gravity = 9.81;
// Unit weight of reinforced concrete [kN/m3] (EN 1991-1-1, Table A.1).
inline constexpr double UnitWeightConcrete = 25;
// Partial factors of the permanent and the variable actions (EN 1990, Table A1.2(B)).
inline constexpr double GammaG = 1.35;
inline constexpr double GammaQ = 1.5;

// "C" + fck + "/" + cube strength, e.g. "C30/37".
std::string ConcreteClassName(double fck);
// "B500C" for code 1, "B500B" otherwise.
std::string SteelClassName(TRazredCelika klasaC);

} // namespace marvok
