// Bar positions, cover offsets, the confined core and the out-of-plane strip.
#include "calc/layout.h"

#include <cmath>

#include "core/numbers.h"

namespace marvok {

// Places the bars of a wall zone and derives from them the sections and the confined core used
// elsewhere. The axis depths are the base: the boundary rows are spread between them, the web bars
// are centred in what remains, and InPlaneSection collects both into one bar list. Positions are
// in metres and diameters in millimetres, so a diameter is divided by 1000 and a radius taken as
// fi / 2000.
double BarCover(double cnom, double outside) {
    return outside / 1000 + cnom;
}

double AxisDepth(double cnom, double outside, double fi) {
    return BarCover(cnom, outside) + fi / 2000;
}

double HoopAxisDepth(double cnom, double fi) {
    return fi / 2000 + cnom;
}

double AxisFrom(double face, double cnom, double outside, double fi) {
    return face - cnom - outside / 1000 - fi / 2000;
}

double HoopAxisFrom(double face, double cnom, double fi) {
    return face - cnom - fi / 2000;
}

double BoundaryRowSpacing(const TUlaz& u, const TZona& z, double dw) {
    if (z.NbRed <= 1) return 0;
    return (z.Lc - 2 * AxisDepth(u.Cnom, dw, z.Db)) / (z.NbRed - 1);
}

double BoundaryRowPosition(const TUlaz& u, const TZona& z, int j) {
    const double a = AxisDepth(u.Cnom, z.Dw, z.Db);
    if (z.NbRed <= 1) return a;
    // Rows run from one axis depth to the other: Lc = 0.6, a = 0.05 and three rows give 0.05, 0.30
    // and 0.55 m. A single row returns earlier, since the divisor would be zero.
    return a + (z.Lc - 2 * a) * j / (z.NbRed - 1);
}

int WebBarCount(const TUlaz& u, const TZona& z) {
    // The 1e-6 keeps a whole quotient from being rounded down: 3 m at 200 mm has to give 15 even
    // if the division yields slightly less.
    const int n = static_cast<int>(std::floor((u.Lw - 2 * z.Lc) / (z.Sv / 1000) + 1e-6));
    return n < 1 ? 1 : n;
}

double WebBarPosition(const TUlaz& u, const TZona& z, int k) {
    // Nv is read from the zone, so it must be set first. With Lw = 4, Lc = 0.5 and 15 bars at 200
    // mm, 0.1 m is left at each side and the first bar lies at 0.6 m.
    return (u.Lw - 2 * z.Lc - (z.Nv - 1) * z.Sv / 1000) / 2 + z.Lc + k * z.Sv / 1000;
}

void InPlaneSection(const TUlaz& u, const TZona& z, TPresjek& s) {
    s.B = u.Bw;
    s.H = u.Lw;
    s.BrSip = 2 * z.NbRed + z.Nv;
    // The array grows but never shrinks, so a reused section may hold old bars at its end; BrSip,
    // not the array size, tells how many count.
    if (static_cast<int>(s.Sip.size()) < s.BrSip) s.Sip.resize(static_cast<size_t>(s.BrSip));
    int n = 0;
    // Each row holds one bar at each face: one entry with twice the area.
    const double asRow = 2 * BarArea(z.Db);
    for (int j = 0; j < z.NbRed; ++j) {
        double y = BoundaryRowPosition(u, z, j);
        s.Sip[n++] = {y, asRow};
        s.Sip[n++] = {u.Lw - y, asRow};
    }
    const double asWeb = 2 * BarArea(z.Dv);
    for (int k = 0; k < z.Nv; ++k) s.Sip[n++] = {WebBarPosition(u, z, k), asWeb};
}

void OutOfPlaneStrip(const TUlaz& u, double as, double d1, TPresjek& strip) {
    strip.B = 1.0;
    strip.H = u.Bw;
    strip.BrSip = 2;
    if (strip.Sip.size() < 2) strip.Sip.resize(2);
    strip.Sip[0] = {d1, as};
    strip.Sip[1] = {u.Bw - d1, as};
}

TJezgra ConfinedCore(const TUlaz& u, const TZona& z, double dw) {
    TJezgra c;
    // Subtracting one full diameter removes half a hoop at each face. The result can be zero or
    // negative in a thin wall, so callers must test it before dividing.
    c.B0 = u.Bw - 2 * u.Cnom - dw / 1000;
    c.H0 = z.Lc - 2 * u.Cnom - dw / 1000;
    c.Bi = BoundaryRowSpacing(u, z, dw);
    c.SumBi2 = 2 * (z.NbRed - 1) * c.Bi * c.Bi + 2 * c.B0 * c.B0;
    return c;
}

double HoopSetVolume(const TJezgra& c, int nbRed, double dw) {
    return (2 * (c.B0 + c.H0) + (nbRed - 2) * c.B0) * BarArea(dw);
}

double HoopRatio(const TJezgra& c, double volume, double s) {
    return volume / (c.B0 * c.H0 * s / 1000);
}

} // namespace marvok
