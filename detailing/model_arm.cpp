// Builds the bar model of the wall storey by storey, gathers identical bars under marks, sorts
// and renumbers the marks and totals the steel per diameter.
#include "detailing/model_arm.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "calc/layout.h"
#include "calc/ultimate.h"
#include "core/assert.h"
#include "core/numbers.h"
#include "detailing/vektor.h"

namespace marvok {

namespace {

// Tolerances of mark matching: diameters [mm] and dimensions [m] (1,5 mm).
constexpr double FiTolerancija = 0.01;
constexpr double MjeraTolerancija = 0.0015;
// Foot of a starter bar in the foundation [m].
constexpr double StopaL = 0.3;
// Tolerance of a count of rows, as in every round-up.
constexpr double TolerancijaBroja = 1e-9;
// EN 1992-1-1, 8.7.2 (3): laps of neighbouring rows count as staggered when their centres lie
// at least 1,3 l0 apart.
constexpr double RazmakPreklopa = 1.3;

// Hook of 10 bar diameters [m] for a diameter d [mm].
double Kuka(double d) {
    return 10 * d / 1000;
}

// One bar before it gets its mark: shape, diameter, dimensions and axis points.
struct TNovaSipka {
    int Oblik = 0;
    int Etaza = 0;
    double Fi = 0;
    double A = 0;
    double B = 0;
    double L = 0;
    std::initializer_list<TPt3> Toc;
};

// The axis of a placed vertical bar [m]: its plan position, the heights it spans and its radius.
// The hooks and cross-ties placed after it keep clear of it.
struct TStup {
    double X = 0, Y = 0, Z0 = 0, Z1 = 0, R = 0;
};

// The model being built, and the last bar of each shape with its mark. The mark of a bar is
// the first mark in creation order that matches it; marks are only appended and their values
// never change, so a bar with exactly the values of an earlier one gets that bar's mark.
struct TGradnja {
    TModelArm& M;
    struct TZadnja {
        double Fi = -1, A = 0, B = 0, L = 0;
        int Idx = -1;
    };
    std::array<TZadnja, OblikKuka + 1> Zadnje{};
    // Horizontal rows placed so far, counting up the wall: the laps of successive rows
    // alternate between two places.
    int RedoviHorizontalnih = 0;
    // The vertical bars of each storey (0: the starter bars), for the hoops and cross-ties of
    // the storey and of the storey above, into which they lap.
    std::vector<std::vector<TStup>> Stupovi;
    // Height [m] of the last horizontal row placed; 0 (the foot of the wall) before the first.
    double ZadnjiHorizontalni = 0;
};

// Index of the first mark with the same shape and diameter and dimensions within 1,5 mm, or of
// a new mark; a mark keeps the values of the first bar that created it.
int NadjiIliDodajPoz(TModelArm& m, const TNovaSipka& s) {
    for (int p = 0; p < m.BrPoz; ++p) {
        const TPozicija& poz = m.Pozicije[static_cast<size_t>(p)];
        if (std::fabs(poz.Fi - s.Fi) < FiTolerancija && poz.Oblik == s.Oblik &&
            std::fabs(poz.A - s.A) < MjeraTolerancija &&
            std::fabs(poz.B - s.B) < MjeraTolerancija && std::fabs(poz.L - s.L) < MjeraTolerancija)
            return p;
    }
    m.Pozicije.push_back({m.BrPoz + 1, s.Oblik, 0, s.Fi, s.A, s.B, s.L});
    return m.BrPoz++;
}

int PozicijaSipke(TGradnja& g, const TNovaSipka& s) {
    TGradnja::TZadnja& z = g.Zadnje[static_cast<size_t>(s.Oblik)];
    if (z.Fi != s.Fi || z.A != s.A || z.B != s.B || z.L != s.L)
        z = {s.Fi, s.A, s.B, s.L, NadjiIliDodajPoz(g.M, s)};
    return z.Idx;
}

void DodajSipku(TGradnja& g, const TNovaSipka& s) {
    TModelArm& m = g.M;
    const int idx = PozicijaSipke(g, s);
    TPozicija& poz = m.Pozicije[static_cast<size_t>(idx)];
    ++poz.Kom;
    TSipka& sipka = m.Sipke.emplace_back();
    sipka.IdxPoz = idx;
    sipka.Fi = poz.Fi;
    sipka.L = poz.L;
    sipka.Oblik = s.Oblik;
    sipka.Etaza = s.Etaza;
    MARVOK_ASSERT(s.Toc.size() <= sipka.Toc.size());
    for (const TPt3& t : s.Toc) sipka.Toc[static_cast<size_t>(sipka.BrToc++)] = t;
    ++m.BrSipki;
}

const TZona& ZapisZone(const TRez& rez, int i) {
    return rez.Zona[static_cast<size_t>(ZonaEtaze(rez, i))];
}

// Lap length of the vertical bars of storey i into storey i + 1; across a zone change the
// larger of the two zones' lap lengths.
double Preklop(const TRez& rez, int i) {
    if (ZonaEtaze(rez, i) == ZonaEtaze(rez, i + 1)) return ZapisZone(rez, i).L0;
    return Max(ZapisZone(rez, i).L0, ZapisZone(rez, i + 1).L0);
}

// The zones whose hoops and horizontal bars meet the vertical bars of storey i: its own and,
// where the bars lap into the storey above, that storey's.
std::array<const TZona*, 2> ZoneSipki(const TUlaz& u, const TRez& rez, int i) {
    const TZona& vlastita = ZapisZone(rez, i);
    return {&vlastita, i < u.N ? &ZapisZone(rez, i + 1) : &vlastita};
}

// The largest diameter [mm] of the hoops or horizontal bars over the zones of storey i's bars.
double NajveciFi(const std::array<const TZona*, 2>& zone, double TZona::*polje) {
    return Max(zone[0]->*polje, zone[1]->*polje);
}

// Distance [mm] along each leg from the axis corner of a bent bar of diameter fi [mm] to the
// axis of a bar of diameter d [mm] that sits in the bend: it touches both legs when the bend is
// tighter than the bar, otherwise the arc of the mandrel (EN 1992-1-1, 8.3) pushes it in
// along the bisector.
double PomakUKutu(double fi, double d) {
    const double a = (fi + d) / 2;
    const double r = PolumjerSavijanja(fi) * 1000;
    return Max(a, r - (r - a) / std::sqrt(2.0));
}

// Depth [m] below a face (and from the wall end) of the axis of a corner bar of diameter d
// [mm] inside the hoops and horizontal bars of the zones.
double DubinaKutneSipke(const TUlaz& u, const std::array<const TZona*, 2>& zone, double d) {
    double dubina = 0;
    for (const TZona* z : zone)
        for (double fi : {z->Dw, z->Dh}) dubina = Max(dubina, fi / 2 + PomakUKutu(fi, d));
    return u.Cnom + dubina / 1000;
}

// Bars of a lapped storey lie beside those of the storey below: every other storey is moved by
// one bar diameter, so bars never drift up the wall. Across a zone change the lower zone's top
// storey is moved and the upper zone's first storey is not, so that the bars lapping across the
// change lie inside the upper zone's bars, clear of the bends of its hoops and cross-ties. The
// starter bars (storey 0) are moved when storey 1 is not.
bool PomaknutaEtaza(const TRez& rez, int i) {
    if (i == 0) return !PomaknutaEtaza(rez, 1);
    if (rez.BrZona < 2) return i % 2 == 0;
    const int promjena = rez.Zona[2].EtOd; // first storey of the upper zone
    return i < promjena ? (promjena - 1 - i) % 2 == 0 : (i - promjena) % 2 == 1;
}

// Place of the bars of storey i beside the bars they lap, in bar diameters (0: unmoved, 1:
// moved): the alternation of PomaknutaEtaza, except where the bars of storey i - 2 still reach
// storey i (a lap longer than the storey between) and the alternation would put storey i's
// bars on theirs; there storey i takes the place neither neighbour uses (two diameters).
int PolozajEtaze(const TRez& rez, int i) {
    std::vector<int> polozaj;
    for (int e = 0; e <= i; ++e) {
        const int osnovni = PomaknutaEtaza(rez, e) ? 1 : 0;
        const int z = ZonaEtaze(rez, e);
        const bool obicna = e >= 2 && ZonaEtaze(rez, e - 2) == z && ZonaEtaze(rez, e - 1) == z &&
                            !(rez.BrZona == 2 && e + 1 == rez.Zona[2].EtOd);
        const size_t e2 = static_cast<size_t>(Max(e - 2, 0));
        const double vrh = e2 == 0 ? ZapisZone(rez, 1).L0 : rez.Z[e2] + Preklop(rez, e - 2);
        const bool dosize = obicna && vrh > rez.Z[e2 + 1] + 1e-9 && osnovni == polozaj[e2];
        polozaj.push_back(dosize ? 3 - osnovni - polozaj.back() : osnovni);
    }
    return polozaj.back();
}

// One vertical bar of storey i at (x, y), the bar diameter d [mm]; in storey 1 also its
// starter bar at (xs, ys), whose foot points away from the mid-plane into the foundation, so
// that no foot crosses another starter bar.
void DodajVertSipku(TGradnja& m, const TUlaz& u, const TRez& rez, double d, double x, double y,
                    int i, double xs, double ys) {
    const double zb = rez.Z[static_cast<size_t>(i - 1)];
    // A bar laps into the storey above; the bars of the top storey end one cover below the top.
    const double top = i < u.N ? rez.Z[static_cast<size_t>(i)] + Preklop(rez, i)
                               : rez.Z[static_cast<size_t>(u.N)] - u.Cnom;
    DodajSipku(m, {OblikRavna, i, d, 0, top - zb, top - zb, {{x, y, zb}, {x, y, top}}});
    m.Stupovi[static_cast<size_t>(i)].push_back({x, y, zb, top, d / 2000});
    if (i != 1) return;
    const double l0 = ZapisZone(rez, 1).L0;
    const double t = u.Hf - u.Cnom; // depth of the foot below the top of the foundation
    const double stopa = ys < 0 ? -StopaL : StopaL;
    DodajSipku(m, {OblikL,
                   0,
                   d,
                   StopaL,
                   t + l0,
                   StopaL + t + l0,
                   {{xs, ys + stopa, -t}, {xs, ys, -t}, {xs, ys, l0}}});
    m.Stupovi[0].push_back({xs, ys, -t, l0, d / 2000});
}

// Position [m] of boundary bar row j from the wall end: the corner rows sit in the bends of the
// hoops and horizontal bars (`kut` from the end and from the face), the inner corner row as far
// from the hoop's inner leg as from its face leg, so that the hoop's hooks, bent at that corner
// of the right end's hoops, turn round it; the rows between them evenly spaced.
double PolozajReda(const TUlaz& u, const TZona& z, double kut, int j) {
    if (z.NbRed < 2) return kut;
    const double zadnji = HoopAxisFrom(z.Lc, u.Cnom, z.Dw) - (kut - HoopAxisDepth(u.Cnom, z.Dw));
    return kut + (zadnji - kut) * j / (z.NbRed - 1);
}

// Depth [m] of the corner bars of storey i's boundary elements.
double KutRubnih(const TUlaz& u, const TRez& rez, int i) {
    return DubinaKutneSipke(u, ZoneSipki(u, rez, i), ZapisZone(rez, i).Db);
}

// Depth [m] of the corner bars whose rows storey i's cross-ties hold: in a moved storey the
// outer bars are those lapping from the storey below (of the same zone), which may sit
// elsewhere where that storey's bars meet other hoops or horizontal bars.
double KutVeza(const TUlaz& u, const TRez& rez, int i) {
    return KutRubnih(u, rez, i > 1 && PomaknutaEtaza(rez, i) ? i - 1 : i);
}

// Depth [m] below the face of the axes of storey i's boundary bars between the corners, and of
// its web bars: inside the outermost hoops and horizontal bars of the zones they meet.
double DubinaRubnih(const TUlaz& u, const TRez& rez, int i) {
    const auto zone = ZoneSipki(u, rez, i);
    const double vanjske = Max(NajveciFi(zone, &TZona::Dw), NajveciFi(zone, &TZona::Dh));
    return u.Bw / 2 - AxisFrom(u.Bw / 2, u.Cnom, vanjske, ZapisZone(rez, i).Db);
}
double DubinaHrpta(const TUlaz& u, const TRez& rez, int i) {
    const double dh = NajveciFi(ZoneSipki(u, rez, i), &TZona::Dh);
    return u.Bw / 2 - AxisFrom(u.Bw / 2, u.Cnom, dh, ZapisZone(rez, i).Dv);
}

// Whether the bars of storey i lap into a storey of the other zone.
bool IspodPromjeneZone(const TUlaz& u, const TRez& rez, int i) {
    return i >= 1 && i < u.N && ZonaEtaze(rez, i) != ZonaEtaze(rez, i + 1);
}

// How far [m] a moved bar of diameter d [mm] goes: one diameter beside the bar it laps; below a
// zone change also clear of the upper zone's bar of diameter dg [mm] (unmoved) whose axis lies
// `razlika` [m] nearer the face along the same line.
double Pomak(double d, double dg, double razlika, bool promjena) {
    return promjena ? Max(d / 1000, (d + dg) / 2000 - razlika) : d / 1000;
}

// The move [m] of the bar of boundary row j in a lapped storey, along the wall towards the
// middle of its boundary element and inwards from the face: a corner bar moves by one bar
// diameter along the bisector of its corner, clear of the hooks that turn round the corner;
// a bar between them moves inwards, so that the cross-tie hooked round the outer bar holds both.
struct TPomak {
    double X = 0, Y = 0;
};
TPomak PomakRubne(const TUlaz& u, const TRez& rez, const TZona& z, int j, int i) {
    const int polozaj = PolozajEtaze(rez, i);
    if (polozaj == 0) return {};
    const bool promjena = IspodPromjeneZone(u, rez, i);
    const double dg = promjena ? ZapisZone(rez, i + 1).Db : 0;
    if (j > 0 && j < z.NbRed - 1) {
        const double razlika = promjena ? DubinaRubnih(u, rez, i) - DubinaRubnih(u, rez, i + 1) : 0;
        return {0, polozaj * Pomak(z.Db, dg, razlika, promjena)};
    }
    const double razlika =
        promjena ? std::sqrt(2.0) * (KutRubnih(u, rez, i) - KutRubnih(u, rez, i + 1)) : 0;
    const double d = polozaj * Pomak(z.Db, dg, razlika, promjena) / std::sqrt(2.0);
    return {(j == 0 ? 1.0 : -1.0) * d, d};
}

// Position [m] from the wall end of a bar of storey i nearest x, y [m] from the mid-plane, whose
// bars lap into the other zone: clear of the legs that run across the wall in the upper zone's
// boundary element, where the zones' elements differ (the leg closing its hoops, and its
// cross-ties, one bend radius beside their bars towards the middle of the element), and of the
// hooks of the right end's hoops, bent at the closing leg on the -Y face, whose tails run at
// 45° from one bend beyond the corner along either leg; and clear of the upper zone's bars and
// of the rows `susjedi` placed before it.
struct TTlocrt {
    double X = 0, Y = 0, R = 0; // [m] from the wall end and the mid-plane; radius [m]
};
double KlirOdNoguGornje(const TUlaz& u, const TRez& rez, const TZona& z, int i, double x, double y,
                        std::vector<TTlocrt> susjedi) {
    if (!IspodPromjeneZone(u, rez, i)) return x;
    const TZona& gornja = ZapisZone(rez, i + 1);
    const double noga = HoopAxisFrom(gornja.Lc, u.Cnom, gornja.Dw);
    const double rs = PolumjerSavijanja(gornja.Dw);
    const double razmak = (z.Db + gornja.Dw) / 2000;
    std::vector<double> noge{noga};
    const double kut = KutRubnih(u, rez, i + 1);
    for (int j = 1; j <= gornja.NbRed - 2; ++j) noge.push_back(PolozajReda(u, gornja, kut, j) + rs);
    const double kutVeza = KutVeza(u, rez, i); // and the storey's own cross-ties
    for (int j = 1; j <= z.NbRed - 2; ++j)
        noge.push_back(PolozajReda(u, z, kutVeza, j) + PolumjerSavijanja(z.Dw));
    for (int j = 0; j < gornja.NbRed; ++j) {
        const bool kutna = j == 0 || j == gornja.NbRed - 1;
        const double dubina = kutna ? kut : DubinaRubnih(u, rez, i + 1);
        susjedi.push_back({PolozajReda(u, gornja, kut, j), u.Bw / 2 - dubina, gornja.Db / 2000});
    }
    const double s = std::sqrt(2.0) * rs;
    const double y4 = HoopAxisFrom(u.Bw / 2, u.Cnom, gornja.Dw);
    const std::array<double, 2> repovi{noga + s - y4, noga - s - y4};
    const double doseg = s + (1 + std::sqrt(2.0)) * rs + Kuka(gornja.Dw) + razmak; // of a tail
    auto slobodno = [&](double xk) {
        for (double n : noge)
            if (std::fabs(xk - n) < razmak - 1e-12) return false;
        for (const TTlocrt& t : susjedi)
            if (std::hypot(xk - t.X, y - t.Y) < t.R + z.Db / 2000 - 1e-12) return false;
        if (std::fabs(xk - noga) > doseg) return true;
        for (double rep : repovi)
            if (std::fabs(xk - y - rep) < std::sqrt(2.0) * razmak - 1e-12) return false;
        return true;
    };
    if (slobodno(x)) return x;
    std::vector<double> kandidati;
    for (double n : noge) kandidati.insert(kandidati.end(), {n - razmak, n + razmak});
    for (double rep : repovi)
        kandidati.insert(kandidati.end(),
                         {rep + y - std::sqrt(2.0) * razmak, rep + y + std::sqrt(2.0) * razmak});
    double najbliza = x;
    for (double k : kandidati)
        if (slobodno(k) && (najbliza == x || std::fabs(k - x) < std::fabs(najbliza - x)))
            najbliza = k;
    return najbliza;
}

// Depth [m] by which a moved bar at dx [m] along the wall from the bar of diameter d [mm] it
// laps moves inwards from it so that the two keep clear: at least `pomak` [m].
double DubinaPomaknute(double d, double dx, double pomak) {
    const double dd = d / 1000;
    return std::fabs(dx) >= dd ? pomak : Max(pomak, std::sqrt(dd * dd - dx * dx));
}

// Vertical bars of both boundary elements, the right end the mirror of the left.
void DodajRubneSipke(TGradnja& m, const TUlaz& u, const TRez& rez, const TZona& z, int i) {
    const double kut = KutRubnih(u, rez, i);
    const double y1 = u.Bw / 2 - DubinaRubnih(u, rez, i);
    std::vector<TTlocrt> redovi;
    for (int j = 0; j < z.NbRed; ++j) {
        const bool kutna = j == 0 || j == z.NbRed - 1;
        const double xj = PolozajReda(u, z, kut, j);
        const double yj = kutna ? u.Bw / 2 - kut : y1;
        const TPomak p = PomakRubne(u, rez, z, j, i), ps = PomakRubne(u, rez, z, j, 0);
        const double x = KlirOdNoguGornje(u, rez, z, i, xj + p.X, yj - p.Y, redovi);
        const double y = p.Y > 0 ? yj - DubinaPomaknute(z.Db, x - xj, p.Y) : yj;
        redovi.push_back({x, y, z.Db / 2000});
        const double xs = xj + ps.X, ys = yj - ps.Y;
        DodajVertSipku(m, u, rez, z.Db, x, -y, i, xs, -ys);
        DodajVertSipku(m, u, rez, z.Db, x, +y, i, xs, +ys);
        DodajVertSipku(m, u, rez, z.Db, u.Lw - x, -y, i, u.Lw - xs, -ys);
        DodajVertSipku(m, u, rez, z.Db, u.Lw - x, +y, i, u.Lw - xs, +ys);
    }
}

// Vertical web bars on both faces, centred between the boundary elements; a lapped storey's
// bars move towards the middle of the wall. Below a zone change, where the upper zone's web
// bars stand elsewhere along the wall, they move inwards instead, clear of those.
void DodajSipkeHrpta(TGradnja& m, const TUlaz& u, const TRez& rez, const TZona& z, int i) {
    const bool promjena = PomaknutaEtaza(rez, i) && IspodPromjeneZone(u, rez, i);
    const double ys = u.Bw / 2 - DubinaHrpta(u, rez, i); // the starter bars are never moved in
    const double y2 =
        ys - (promjena ? Pomak(z.Dv, ZapisZone(rez, i + 1).Dv,
                               DubinaHrpta(u, rez, i) - DubinaHrpta(u, rez, i + 1), true)
                       : 0);
    for (int k = 0; k < z.Nv; ++k) {
        const double xk = WebBarPosition(u, z, k);
        const double pomak = (2 * xk <= u.Lw ? 1.0 : -1.0) * z.Dv / 1000;
        const double x = xk + (promjena ? 0 : PolozajEtaze(rez, i) * pomak);
        const double xs = xk + (PomaknutaEtaza(rez, 0) ? pomak : 0);
        DodajVertSipku(m, u, rez, z.Dv, x, -y2, i, xs, -ys);
        DodajVertSipku(m, u, rez, z.Dv, x, +y2, i, xs, +ys);
    }
}

// The highest a row may lie [m]: bars of diameter d [mm] whose axes reach `debljina` [m] above
// the row's height keep the cover below the top of the wall.
double NajvisiRed(const TUlaz& u, const TRez& rez, double debljina, double d) {
    return rez.Z[static_cast<size_t>(u.N)] - u.Cnom - d / 2000 - debljina;
}

// Heights [m] of the hoop rows of storey i (none outside the wall), kept below the top cover.
std::vector<double> VisineSpona(const TUlaz& u, const TRez& rez, int i) {
    std::vector<double> z;
    if (i < 1 || i > u.N) return z;
    const TZona& zona = ZapisZone(rez, i);
    const double zb = rez.Z[static_cast<size_t>(i - 1)];
    const double h = u.Etaze[static_cast<size_t>(i)].H;
    const double gornja = NajvisiRed(u, rez, zona.Dw / 1000, zona.Dw);
    const int n = BrojRedova(h, zona.Sw / 1000);
    for (int k = 0; k < n; ++k) z.push_back(Min(zb + VisinaReda(h, n, k), gornja));
    return z;
}

// Height [m] of a horizontal row near `z`: the horizontal bars pass between the hoop rows of
// the storey and of its neighbours, whose legs lie at the same depth. A row whose axes reach
// `visina` [m] above its height clears a hoop row (the hoop at zs, its closing leg one hoop
// diameter higher and the cross-ties one or two lower) by the two radii; a row that would meet
// one moves to the nearest clear height between `dolje` and `gore` [m] (above the row below, at
// most the spacing verified above it). Where hoop rows so dense leave no clear height there, it
// passes above the hoop row at `gore`, and where they leave none at all, it keeps the spacing.
double SlobodnaVisina(const TUlaz& u, const TRez& rez, int i, double z, double visina, double dh,
                      double dolje, double gore) {
    std::vector<std::pair<double, double>> zabranjeno; // open intervals of the row's height
    double pojas = 0;                                  // the widest of them
    for (int e = i - 1; e <= i + 1; ++e) {
        if (e < 1 || e > u.N) continue;
        const double dw = ZapisZone(rez, e).Dw;
        const double razmak = (dw + dh) / 2000;
        for (double zs : VisineSpona(u, rez, e))
            zabranjeno.push_back({zs - 2 * dw / 1000 - razmak - visina, zs + dw / 1000 + razmak});
        pojas = Max(pojas, 3 * dw / 1000 + 2 * razmak + visina);
    }
    const double gornja = NajvisiRed(u, rez, visina, dh);
    auto slobodna = [&](double kandidat) {
        if (kandidat > gornja + 1e-12) return false;
        for (const auto& [od, doz] : zabranjeno)
            if (kandidat > od + 1e-12 && kandidat < doz - 1e-12) return false;
        return true;
    };
    std::vector<double> kandidati{Min(z, gornja), dolje, Min(gore, gornja)};
    for (const auto& [od, doz] : zabranjeno) {
        kandidati.push_back(od);
        kandidati.push_back(doz);
    }
    std::stable_sort(kandidati.begin(), kandidati.end(),
                     [&](double a, double b) { return std::fabs(a - z) < std::fabs(b - z); });
    for (double k : kandidati)
        if (slobodna(k) && k >= dolje - 1e-12 && k <= gore + 1e-12) return k;
    std::sort(kandidati.begin(), kandidati.end());
    for (double k : kandidati)
        if (slobodna(k) && k > gore && k <= gore + pojas + 1e-12) return k;
    return Min(Max(z, dolje), Min(gore, gornja));
}

// One straight stretch of a horizontal row [m along the wall].
struct TKomad {
    double Od = 0, Do = 0;
};

// The pieces of a horizontal row whose hook legs lie at x1 and x2 [m]: the fewest no longer
// than the stock length, lapped by l0 [m], the laps moved by `pomak` [m] from the equal split.
std::vector<TKomad> KomadiReda(double x1, double x2, double l0, double pomak, double kuka) {
    const double raspon = x2 - x1;
    int n = 1;
    while ((raspon + (n - 1) * (l0 + std::fabs(pomak))) / n + 2 * kuka >
           DuljinaSipkeNaSkladistu + 1e-9)
        ++n;
    if (n == 1) return {{x1, x2}};
    std::vector<TKomad> komadi;
    double od = x1;
    for (int p = 1; p < n; ++p) {
        const double srediste = x1 + p * raspon / n + pomak;
        komadi.push_back({od, srediste + l0 / 2});
        od = srediste - l0 / 2;
    }
    komadi.push_back({od, x2});
    return komadi;
}

// Horizontal web bars, one on each face per row; the +Y bar lies one diameter higher so that
// the two layers do not cross, and their 90° hooks keep the cover at the wall ends. A row
// longer than the stock length is made of pieces lapped by the lap length of their diameter,
// the laps of successive rows staggered by 1,3 l0 (EN 1992-1-1, 8.7.2 (3)), each piece one
// bar diameter above the piece it laps.
void DodajHorizontalne(TGradnja& m, const TUlaz& u, const TRez& rez, const TZona& z, int i,
                       double zb, double h) {
    const double dh = z.Dh / 1000;
    const double y3 = HoopAxisFrom(u.Bw / 2, u.Cnom, z.Dh);
    const double kuka = Kuka(z.Dh);
    const double x1 = HoopAxisDepth(u.Cnom, z.Dh);
    const double x2 = u.Lw - x1;
    const double l0 = LapOf(rez, z.Dh).L0;
    const double sh = z.Sh / 1000;
    const int broj = BrojRedova(h, sh);
    const double vrh = rez.Z[static_cast<size_t>(i)];
    // The rows at the storey's pitch, each moved clear of the hoop rows no farther than the
    // spacing above the row below; where the hoop rows are so dense that the rows drift down,
    // rows are added until the storey's top lies within the spacing of the last.
    for (int k = 0; k < broj || (broj > 0 && vrh - m.ZadnjiHorizontalni > sh + 1e-9); ++k) {
        const double pomak = (m.RedoviHorizontalnih++ % 2 == 0 ? -0.5 : 0.5) * RazmakPreklopa * l0;
        const std::vector<TKomad> komadi = KomadiReda(x1, x2, l0, pomak, kuka);
        const double visina = dh * (komadi.size() > 1 ? 2 : 1); // axes above the row's height
        const double dolje = m.ZadnjiHorizontalni + (k == 0 && i == 1 ? 0 : visina + dh);
        const double gore = m.ZadnjiHorizontalni + sh;
        const double nazivna = k < broj ? zb + VisinaReda(h, broj, k) : gore;
        const double zr = SlobodnaVisina(u, rez, i, nazivna, visina, z.Dh, dolje, gore);
        if (k >= broj && zr < dolje - 1e-12) break; // no room for another row below the top
        m.ZadnjiHorizontalni = zr;
        for (double strana : {-1.0, +1.0}) {
            const double y = strana * y3;
            const double yKuka = strana * (y3 - kuka); // the hooks point into the wall
            const double zk = zr + (strana > 0 ? dh : 0);
            if (komadi.size() == 1) {
                DodajSipku(m, {OblikC,
                               i,
                               z.Dh,
                               kuka,
                               x2 - x1,
                               x2 - x1 + 2 * kuka,
                               {{x1, yKuka, zk}, {x1, y, zk}, {x2, y, zk}, {x2, yKuka, zk}}});
                continue;
            }
            for (size_t p = 0; p < komadi.size(); ++p) {
                const TKomad& kd = komadi[p];
                const double zp = zk + (p % 2 == 1 ? dh : 0);
                const double b = kd.Do - kd.Od;
                if (p == 0)
                    DodajSipku(m, {OblikKuka,
                                   i,
                                   z.Dh,
                                   kuka,
                                   b,
                                   b + kuka,
                                   {{x1, yKuka, zp}, {x1, y, zp}, {kd.Do, y, zp}}});
                else if (p + 1 == komadi.size())
                    DodajSipku(m, {OblikKuka,
                                   i,
                                   z.Dh,
                                   kuka,
                                   b,
                                   b + kuka,
                                   {{x2, yKuka, zp}, {x2, y, zp}, {kd.Od, y, zp}}});
                else
                    DodajSipku(m, {OblikKuka, i, z.Dh, 0, b, b, {{kd.Od, y, zp}, {kd.Do, y, zp}}});
            }
        }
    }
}

// The vertical bars of storeys i - 1 and i that pass the heights zOd..zDo [m] within xOd..xDo
// [m] along the wall: those the hoops and cross-ties of a row of storey i must keep clear of.
std::vector<TStup> Prepreke(const TGradnja& m, int i, double zOd, double zDo, double xOd,
                            double xDo) {
    std::vector<TStup> prepreke;
    for (int e : {i - 1, i})
        for (const TStup& s : m.Stupovi[static_cast<size_t>(e)])
            if (s.Z0 < zDo && s.Z1 > zOd && s.X > xOd && s.X < xDo) prepreke.push_back(s);
    return prepreke;
}

// Whether a bar of diameter fi [mm] whose axis lies at height z [m] reaches the height of the
// vertical bar s, whose ends are counted rounded, as a clash check measures them.
bool NaVisini(const TStup& s, double z, double fi) {
    const double dz = z < s.Z0 ? s.Z0 - z : (z > s.Z1 ? z - s.Z1 : 0.0);
    return dz < s.R + fi / 2000;
}

// The longest a straight tail of a bar of diameter fi [mm] may run [m] from the point p in the
// plan direction (dx, dy) before it touches one of the vertical bars; a bar it starts against
// and moves away from (the bar in its own bend) does not stop it.
double SlobodanRep(const std::vector<TStup>& prepreke, const TPt3& p, double dx, double dy,
                   double fi) {
    double rep = 1e9;
    for (const TStup& s : prepreke) {
        if (!NaVisini(s, p.Z, fi)) continue;
        const double wx = p.X - s.X, wy = p.Y - s.Y;
        const double rr = s.R + fi / 2000;
        const double b = wx * dx + wy * dy;
        const double c = wx * wx + wy * wy - rr * rr;
        if (b >= 0) continue; // moving away
        if (c <= 0) return 0;
        const double d = b * b - c;
        if (d > 0) rep = Min(rep, -b - std::sqrt(d));
    }
    return rep;
}

// Whether the bent axis of a bar lying at one height (that of its first point) keeps clear of the
// vertical bars, to a tolerance well inside the 1 mm that a clash check allows.
bool SlobodnaSipka(const std::vector<TStup>& prepreke, const TSipka& sipka) {
    constexpr double Tolerancija = 0.0005;
    constexpr double Korak = 5.0 * Pi / 180; // chords of the bends, as a clash check reads them
    const std::vector<TPt3> os = SavijenaOs(sipka, Korak);
    for (const TStup& s : prepreke) {
        if (!NaVisini(s, sipka.Toc[0].Z, sipka.Fi)) continue;
        const double rr = s.R + sipka.Fi / 2000 - Tolerancija;
        for (size_t k = 0; k + 1 < os.size(); ++k) {
            const double ex = os[k + 1].X - os[k].X, ey = os[k + 1].Y - os[k].Y;
            const double l2 = ex * ex + ey * ey;
            const double wx = s.X - os[k].X, wy = s.Y - os[k].Y;
            const double t = l2 > 0 ? std::clamp((wx * ex + wy * ey) / l2, 0.0, 1.0) : 0.0;
            const double px = wx - t * ex, py = wy - t * ey;
            if (px * px + py * py < rr * rr) return false;
        }
    }
    return true;
}

// A 135° hook of a hoop or cross-tie, bent round the mandrel: a leg arriving in direction
// (ux, uy) at the corner (cx, cy) of the legs' axes turns into a tail in direction (tx, ty)
// (unit vectors). Leg and tail are tangent to the bend, so the axis point of the hook lies
// sqrt(2) r beyond the corner along the leg; the straight tail of 10 fi ends at least one
// diameter inside the far leg at |y| = `granica` [m] in thin walls, reaches at most `doseg` [m]
// along the wall from the leg, and stops where it would meet one of the vertical bars.
struct TKuka {
    TPt3 Kut, Kraj;
};
struct TSmjerKuke {
    double Ux = 0, Uy = 0, Tx = 0, Ty = 0;
};
TKuka Kuka135(const std::vector<TStup>& prepreke, double cx, double cy, const TSmjerKuke& smjer,
              double fi, double z, double granica, double doseg) {
    const double r = PolumjerSavijanja(fi);
    const double s = std::sqrt(2.0) * r;
    const TPt3 kut{cx + smjer.Ux * s, cy + smjer.Uy * s, z};
    const double pocetak = (1 + std::sqrt(2.0)) * r; // r tan 67,5°: the tail leaves the bend
    const double tx = smjer.Tx, ty = smjer.Ty;
    const double prostorY =
        (granica - fi / 1000 - (ty > 0 ? kut.Y : -kut.Y)) / std::fabs(ty) - pocetak;
    const double prostorX = (doseg - std::fabs(kut.X - cx)) / std::fabs(tx) - pocetak;
    const TPt3 izlaz{kut.X + tx * pocetak, kut.Y + ty * pocetak, z};
    const double prostor = Min(Min(prostorY, prostorX), SlobodanRep(prepreke, izlaz, tx, ty, fi));
    const double rep = Max(Min(Kuka(fi), prostor), 0.0);
    return {kut, {kut.X + tx * (pocetak + rep), kut.Y + ty * (pocetak + rep), z}};
}

// The axis of a cross-tie of diameter fi [mm] at height z whose leg runs across the wall at x
// between |y| = y4, its hooks turning towards -X (strana = +1) or +X (strana = -1).
TSipka Veza(const std::vector<TStup>& prepreke, double x, double y4, double strana, double fi,
            double z, double doseg) {
    const double r2 = 1 / std::sqrt(2.0);
    const TKuka dolje = Kuka135(prepreke, x, -y4, {0, -1, -strana * r2, r2}, fi, z, y4, doseg);
    const TKuka gore = Kuka135(prepreke, x, y4, {0, 1, -strana * r2, -r2}, fi, z, y4, doseg);
    TSipka veza;
    veza.Fi = fi;
    veza.BrToc = 4;
    veza.Toc = {dolje.Kraj, dolje.Kut, gore.Kut, gore.Kraj};
    return veza;
}

// Hoops of one boundary element, each row followed by the cross-ties of its inner bar rows.
// Both ends are built alike: the 135° hooks sit at the corner nearer the left wall end, round
// the corner bar, and point into the hoop; the closing leg lies one hoop diameter higher, on
// top of the first. A cross-tie lies under the hoop, its hooks round the bar it restrains, on
// the side of that bar towards the middle of the element unless a bar lapping from the storey
// below stands there (where the zones' boundary elements differ): then on the other side.
// Hook tails stop at the bars they would meet.
void DodajSponeKraja(TGradnja& m, const TUlaz& u, const TRez& rez, const TZona& z, int i,
                     bool desniKraj) {
    const double xa = HoopAxisDepth(u.Cnom, z.Dw);
    const double xb = HoopAxisFrom(z.Lc, u.Cnom, z.Dw);
    const double x1 = desniKraj ? u.Lw - xb : xa;
    const double x2 = desniKraj ? u.Lw - xa : xb;
    const double kuka = Kuka(z.Dw);
    const double dw = z.Dw / 1000;
    const double y4 = HoopAxisFrom(u.Bw / 2, u.Cnom, z.Dw);
    const double a = x2 - x1;
    const double b = 2 * y4;
    const double r2 = 1 / std::sqrt(2.0);
    const double rs = PolumjerSavijanja(z.Dw);
    const double kut = KutVeza(u, rez, i);
    for (double zk : VisineSpona(u, rez, i)) {
        const double zg = zk + dw;
        // The row's bars lie between two hoop diameters below the hoop and one above it; a
        // vertical bar reaches them within its radius and theirs.
        constexpr double NajveciDoseg = 0.05;
        const std::vector<TStup> prepreke = Prepreke(
            m, i, zk - 2 * dw - NajveciDoseg, zg + NajveciDoseg, x1 - kuka - rs, x2 + kuka + rs);
        const TKuka prva = Kuka135(prepreke, x1, -y4, {-1, 0, r2, r2}, z.Dw, zk, y4, a);
        const TKuka druga = Kuka135(prepreke, x1, -y4, {0, -1, r2, r2}, z.Dw, zg, y4, a);
        DodajSipku(m, {OblikSpona,
                       i,
                       z.Dw,
                       a,
                       b,
                       2 * (a + b) + 2 * kuka,
                       {prva.Kraj,
                        prva.Kut,
                        {x2, -y4, zk},
                        {x2, y4, zk},
                        {x1, y4, zk},
                        druga.Kut,
                        druga.Kraj}});
        for (int j = 1; j <= z.NbRed - 2; ++j) {
            // The tie's leg lies one bend radius beside the outer bar of row j, so that its
            // hooks turn round that bar; their tails stop one bar short of the next row.
            const double xj = PolozajReda(u, z, kut, j);
            const double razmak = PolozajReda(u, z, kut, j) - PolozajReda(u, z, kut, j - 1);
            const double doseg = razmak + rs - (z.Db + z.Dw) / 2000;
            // Under the hoop, clear of its hooks; neighbouring ties, whose tails may cross,
            // one diameter apart.
            const double zv = zk - dw * (j % 2 == 1 ? 1 : 2);
            const double xs = desniKraj ? u.Lw - xj : xj;
            const double strana = desniKraj ? -1 : 1;
            TSipka veza = Veza(prepreke, xs + strana * rs, y4, strana, z.Dw, zv, doseg);
            if (!SlobodnaSipka(prepreke, veza)) {
                const TSipka obrnuta =
                    Veza(prepreke, xs - strana * rs, y4, -strana, z.Dw, zv, doseg);
                if (SlobodnaSipka(prepreke, obrnuta)) veza = obrnuta;
            }
            const auto& t = veza.Toc;
            DodajSipku(m, {OblikVeza, i, z.Dw, 0, b, b + 2 * kuka, {t[0], t[1], t[2], t[3]}});
        }
    }
}

// All bars of storey i in placement order.
void DodajEtazu(TGradnja& m, const TUlaz& u, const TRez& rez, int i) {
    const TZona& z = ZapisZone(rez, i);
    const double zb = rez.Z[static_cast<size_t>(i - 1)];
    const double h = u.Etaze[static_cast<size_t>(i)].H;
    DodajRubneSipke(m, u, rez, z, i);
    DodajSipkeHrpta(m, u, rez, z, i);
    DodajHorizontalne(m, u, rez, z, i, zb, h);
    DodajSponeKraja(m, u, rez, z, i, false);
    DodajSponeKraja(m, u, rez, z, i, true);
}

// Schedule order: shape ascending, within a shape diameter descending; equal keys keep the
// creation order.
bool IdePrije(const TPozicija& p, const TPozicija& ranija) {
    return ranija.Oblik > p.Oblik || (ranija.Oblik == p.Oblik && p.Fi - ranija.Fi > FiTolerancija);
}

// Stable insertion sort of the marks, then every placement re-pointed at its mark's new
// position and the marks renumbered 1..BrPoz.
void SortirajPozicije(TModelArm& m) {
    auto& poz = m.Pozicije;
    for (size_t i = 1; i < poz.size(); ++i) {
        const TPozicija p = poz[i];
        size_t j = i;
        for (; j > 0 && IdePrije(p, poz[j - 1]); --j) poz[j] = poz[j - 1];
        poz[j] = p;
    }
    // Until renumbered, Poz is the creation index + 1, which is what IdxPoz still holds.
    std::vector<int> novi(poz.size());
    for (size_t p = 0; p < poz.size(); ++p)
        novi[static_cast<size_t>(poz[p].Poz - 1)] = static_cast<int>(p);
    for (TSipka& s : m.Sipke) s.IdxPoz = novi[static_cast<size_t>(s.IdxPoz)];
    for (size_t p = 0; p < poz.size(); ++p) poz[p].Poz = static_cast<int>(p) + 1;
}

// Steel mass in total and per diameter, groups in the order their diameter first occurs.
void ZbrojiCelik(TModelArm& m) {
    for (const TPozicija& p : m.Pozicije) {
        const double duljina = p.Kom * p.L;
        const double masa = duljina * BarMass(p.Fi);
        m.MasaUk += masa;
        int g = 0;
        while (g < m.BrProf && std::fabs(m.Prof[static_cast<size_t>(g)] - p.Fi) >= FiTolerancija)
            ++g;
        if (g == m.BrProf) {
            m.Prof[static_cast<size_t>(g)] = p.Fi;
            ++m.BrProf;
        }
        m.ProfL[static_cast<size_t>(g)] += duljina;
        m.ProfM[static_cast<size_t>(g)] += masa;
    }
}

} // namespace

int BarCount(const TModelArm& model) {
    MARVOK_ASSERT(model.BrSipki >= 0 && model.BrSipki == static_cast<int>(model.Sipke.size()));
    return model.BrSipki;
}

int MarkCount(const TModelArm& model) {
    MARVOK_ASSERT(model.BrPoz >= 0 && model.BrPoz == static_cast<int>(model.Pozicije.size()));
    return model.BrPoz;
}

int ProfileCount(const TModelArm& model) {
    MARVOK_ASSERT(model.BrProf >= 0 && model.BrProf <= MaxProf);
    return model.BrProf;
}

int BrojRedova(double h, double s) {
    if (!(s > 0) || !(h > 0)) return 0;
    // The tolerance keeps an exact multiple from gaining a row from rounding noise.
    return static_cast<int>(std::ceil(h / s - TolerancijaBroja));
}

double VisinaReda(double h, int n, int k) {
    return (k + 0.5) * h / n;
}

double PromjerTrna(double fi) {
    return (fi <= 16 ? 4 : 7) * fi;
}

double PolumjerSavijanja(double fi) {
    return (PromjerTrna(fi) + fi) / 2000;
}

int ZonaEtaze(const TRez& rez, int i) {
    return rez.BrZona == 2 && i >= rez.Zona[2].EtOd ? 2 : 1;
}

void GradiModelArm(const TUlaz& ulaz, const TRez& rez, TModelArm& model) {
    MARVOK_ASSERT(ZoneCount(rez) >= 1); // a calculation that found the reinforcement
    model = TModelArm{};
    TGradnja gradnja{model, {}, 0, {}, 0};
    gradnja.Stupovi.resize(static_cast<size_t>(ulaz.N) + 1);
    for (int i = 1; i <= ulaz.N; ++i) DodajEtazu(gradnja, ulaz, rez, i);
    model.Sipke.shrink_to_fit();
    SortirajPozicije(model);
    ZbrojiCelik(model);
    model.VBeton = ulaz.Lw * ulaz.Bw * rez.Hw;
    model.Oplata = 2 * (ulaz.Lw + ulaz.Bw) * rez.Hw;
}

std::vector<TPt3> SavijenaOs(const TSipka& s, double korak) {
    std::vector<TPt3> os;
    const double r = PolumjerSavijanja(s.Fi);
    const int n = s.BrToc;
    os.push_back(s.Toc[0]);
    for (int k = 1; k + 1 < n; ++k) {
        const TPt3& p = s.Toc[static_cast<size_t>(k)];
        const TVek du = Od(s.Toc[static_cast<size_t>(k - 1)], p);
        const TVek dv = Od(p, s.Toc[static_cast<size_t>(k + 1)]);
        if (Skalar(du, du) < 1e-24 || Skalar(dv, dv) < 1e-24) continue;
        const TVek u = Jedinicni(du), v = Jedinicni(dv);
        const double kut = std::acos(std::clamp(Skalar(u, v), -1.0, 1.0)); // turn angle
        if (kut < 1e-6) {
            os.push_back(p);
            continue;
        }
        const double t = r * std::tan(kut / 2); // tangent length
        const TPt3 a = Plus(p, u, -t), b = Plus(p, v, t);
        // Centre on the bisector, r from both legs.
        const TVek w = Jedinicni({v.X - u.X, v.Y - u.Y, v.Z - u.Z});
        const TPt3 c = Plus(p, w, r / std::cos(kut / 2));
        const TVek ca = Od(c, a), cb = Od(c, b);
        const int dijelova = static_cast<int>(std::ceil(kut / korak));
        for (int j = 0; j <= dijelova; ++j) {
            // Spherical interpolation between the radii to a and b.
            const double f = static_cast<double>(j) / dijelova;
            const double sa = std::sin((1 - f) * kut) / std::sin(kut);
            const double sb = std::sin(f * kut) / std::sin(kut);
            os.push_back({c.X + ca.X * sa + cb.X * sb, c.Y + ca.Y * sa + cb.Y * sb,
                          c.Z + ca.Z * sa + cb.Z * sb});
        }
    }
    if (n > 1) os.push_back(s.Toc[static_cast<size_t>(n - 1)]);
    return os;
}

int BrojPozicije(const TModelArm& model, int etaza, int oblik, double fi) {
    for (int k = 0; k < model.BrSipki; ++k) {
        const TSipka& s = model.Sipke[static_cast<size_t>(k)];
        if (s.Etaza == etaza && s.Oblik == oblik && std::fabs(s.Fi - fi) < FiTolerancija)
            return model.Pozicije[static_cast<size_t>(s.IdxPoz)].Poz;
    }
    return 0;
}

std::string MjerePoz(const TPozicija& poz) {
    auto cm = [](double m) { return FormatComma(m * 100, 0); };
    switch (poz.Oblik) {
    case OblikRavna:
        return cm(poz.L);
    case OblikVeza:
        return cm(poz.B);
    default:
        return cm(poz.A) + "/" + cm(poz.B);
    }
}

std::string NazivOblika(int oblik) {
    switch (oblik) {
    case OblikRavna:
        return "ravna";
    case OblikL:
        return "L";
    case OblikC:
        return "C";
    case OblikSpona:
        return "spona";
    case OblikVeza:
        return "poprečna veza";
    case OblikKuka:
        return "L";
    default:
        return "";
    }
}

} // namespace marvok
