// Valid walls drawn at random over the ranges engineers use.
#include "random_wall.h"

#include <algorithm>
#include <array>

namespace marvok::test {

// Draws one wall from the caller's generator, starting from the worked example so that fields not
// drawn keep its values. Each draw advances the generator, so adding, removing or reordering one
// changes the later values for the same seed.
TUlaz RandomWall(std::mt19937& gen) {
    auto uni = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(gen);
    };
    // Both bounds are inclusive, so pick(0, 7) reaches all eight entries of an array; a changed
    // list needs its bound changed too.
    auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    TUlaz u;
    FillExample(u);
    u.Lw = uni(1.0, 12.0);
    // Needs Lw drawn first: the thickness stays within a quarter of the length. Lw = 1 m caps it
    // at 0.25 m, still above the lower bound.
    u.Bw = uni(0.15, std::min(0.50, u.Lw / 4));
    u.Cnom = uni(0.02, 0.05);
    u.Hf = uni(0.3, 1.5);
    u.Fck = std::array{16, 20, 25, 30, 35, 40, 45, 50}[static_cast<size_t>(pick(0, 7))];
    u.KlasaC = TRazredCelika{pick(0, 1)};
    u.Dg = std::array{8, 16, 22, 32}[static_cast<size_t>(pick(0, 3))];
    u.Psi0Q = uni(0.5, 1.0);
    u.Psi2Q = uni(0.0, 0.8);
    u.Psi0W = uni(0.5, 0.7);
    u.FiE = uni(0.5, 1.0);
    u.Wmax = uni(0.2, 0.4);
    u.Puzanje = uni(0.0, 3.0);
    u.ProgibN = uni(250, 1000);
    u.KotTheta = uni(1.0, 2.5);
    u.BetaL = uni(0.5, 2.0);
    u.MetodaPotres = TMetodaPotresa{pick(0, 2)};
    u.Dukt = pick(0, 1) == 1;
    u.AgR = uni(0.02, 0.4);
    u.GamaI = std::array{0.8, 1.0, 1.2, 1.4}[static_cast<size_t>(pick(0, 3))];
    u.BetaSp = 0.2;
    u.Tlo = TTlo{pick(0, 4)};
    u.TipSp = TTipSpektra{pick(1, 2)};
    u.Sustav = TSustav{pick(0, 1)};
    u.AuA1 = uni(1.0, 1.2);
    u.Delta = uni(1.0, 1.3);
    u.RegVis = pick(0, 1) == 1;
    u.TMetoda = TMetodaPerioda{pick(0, 2)};
    u.T1Rucno = uni(0.05, 4.0);
    u.Ni = uni(0.4, 0.5);
    u.DriftLim = std::array{0.005, 0.0075, 0.01}[static_cast<size_t>(pick(0, 2))];
    u.N = pick(1, 40);
    // Chances are 20 % none, 0.8 x 0.2 = 16 % very heavy and 64 % usual.
    const double loads = uni(0, 1) < 0.2 ? 0 : uni(0, 1) < 0.2 ? 5 : 1; // none, very heavy, usual
    // Fills storeys above N as well, so the number of draws here does not depend on N.
    for (int i = 1; i <= MaxEtaza; ++i) {
        TEtaza& e = u.Etaze[i];
        e.H = uni(2.0, 6.0);
        e.G = loads * uni(0, 60);
        e.Q = loads * uni(0, 20);
        e.Ekc = uni(-0.1, 0.15);
        e.MDod = loads * uni(0, 50);
        e.W = loads * uni(0, 30);
        // Manual forces of either sign, never all zero (that input is refused).
        e.VEr = (loads == 0 ? 1 : loads) * uni(-800, 800);
        e.MEr = (loads == 0 ? 1 : loads) * uni(-8000, 8000);
        e.NEr = loads * uni(-500, 500);
    }
    return u;
}

} // namespace marvok::test
