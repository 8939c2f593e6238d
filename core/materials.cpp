// Material values after EN 1992-1-1, Table 3.1, with the partial factors of 2.4.2.4.
#include "core/materials.h"

#include <cmath>

#include "core/numbers.h"

namespace marvok {

TMaterijal MaterialValues(const TUlaz& u) {
    TMaterijal m;
    m.GamaC = 1.5;
    m.GamaS = 1.15;
    m.Fck = u.Fck;
    m.Fcd = 1.0 * m.Fck / m.GamaC;
    m.Fyk = u.Fyk;
    m.Fyd = m.Fyk / m.GamaS;
    m.Fctm = 0.3 * std::pow(m.Fck, 2.0 / 3.0);
    m.Fctk = 0.7 * m.Fctm;
    m.Fctd = m.Fctk / m.GamaC;
    m.Ecm = 22000 * std::pow((m.Fck + 8) / 10, 0.3);
    m.Es = 200000;
    return m;
}

std::string ConcreteClassName(double fck) {
    static constexpr int Cyl[] = {16, 20, 25, 30, 35, 40, 45, 50};
    static constexpr int Cube[] = {20, 25, 30, 37, 45, 50, 55, 60};
    int n = RoundToInt(fck);
    int c = RoundToInt(1.25 * fck);
    for (int k = 0; k < 8; ++k)
        if (Cyl[k] == n) c = Cube[k];
    // Appended piece by piece: "literal" + std::string trips a false -Wrestrict of GCC 12.
    std::string name = "C";
    name += std::to_string(n);
    name += '/';
    name += std::to_string(c);
    return name;
}

std::string SteelClassName(TRazredCelika klasaC) {
    return klasaC == TRazredCelika::B500C ? "B500C" : "B500B";
}

} // namespace marvok
