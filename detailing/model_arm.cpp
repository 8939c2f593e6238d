// Builds the bar model of the wall storey by storey, gathers identical bars under marks, sorts
// and renumbers the marks and totals the steel per diameter.
#include "detailing/model_arm.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "calc/layout.h"
#include "core/assert.h"
#include "core/numbers.h"

namespace marvok {

namespace {

// Tolerances of mark matching: diameters [mm] and dimensions [m] (1,5 mm).
constexpr double FiTolerancija = 0.01;
constexpr double MjeraTolerancija = 0.0015;
// Foot of a starter bar in the foundation [m].
constexpr double StopaL = 0.3;
// The 135° hooks point into the hoop by 0,7 of the hook length in X and in Y.
constexpr double KukUnutra = 0.7;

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

// The model being built, and the last bar of each shape with its mark. The mark of a bar is
// the first mark in creation order that matches it; marks are only appended and their values
// never change, so a bar with exactly the values of an earlier one gets that bar's mark.
struct TGradnja {
    TModelArm& M;
    struct TZadnja {
        double Fi = -1, A = 0, B = 0, L = 0;
        int Idx = -1;
    };
    std::array<TZadnja, OblikVeza + 1> Zadnje{};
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

// One vertical bar of storey i at (x, y) and, in storey 1, its starter bar whose foot points
// along X in the direction `foot` (+1 or -1).
void DodajVertSipku(TGradnja& m, const TUlaz& u, const TRez& rez, double d, double x, double y,
                    int i, double foot) {
    const double zb = rez.Z[static_cast<size_t>(i - 1)];
    // A bar laps into the storey above; the bars of the top storey end one cover below the top.
    const double top = i < u.N ? rez.Z[static_cast<size_t>(i)] + Preklop(rez, i)
                               : rez.Z[static_cast<size_t>(u.N)] - u.Cnom;
    DodajSipku(m, {OblikRavna, i, d, 0, top - zb, top - zb, {{x, y, zb}, {x, y, top}}});
    if (i != 1) return;
    const double l0 = ZapisZone(rez, 1).L0;
    const double t = u.Hf - u.Cnom; // depth of the foot below the top of the foundation
    DodajSipku(m, {OblikL,
                   0,
                   d,
                   StopaL,
                   t + l0,
                   StopaL + t + l0,
                   {{x + StopaL * foot, y, -t}, {x, y, -t}, {x, y, l0}}});
}

// Vertical bars of both boundary elements: four per row, the left end's starter feet pointing
// to +X and the right end's to -X, both into the wall.
void DodajRubneSipke(TGradnja& m, const TUlaz& u, const TRez& rez, const TZona& z, int i) {
    const double y1 = AxisFrom(u.Bw / 2, u.Cnom, z.Dw, z.Db);
    for (int j = 0; j < z.NbRed; ++j) {
        const double xj = BoundaryRowPosition(u, z, j);
        DodajVertSipku(m, u, rez, z.Db, xj, -y1, i, +1);
        DodajVertSipku(m, u, rez, z.Db, xj, +y1, i, +1);
        DodajVertSipku(m, u, rez, z.Db, u.Lw - xj, -y1, i, -1);
        DodajVertSipku(m, u, rez, z.Db, u.Lw - xj, +y1, i, -1);
    }
}

// Vertical web bars on both faces, centred between the boundary elements.
void DodajSipkeHrpta(TGradnja& m, const TUlaz& u, const TRez& rez, const TZona& z, int i) {
    const double y2 = AxisFrom(u.Bw / 2, u.Cnom, z.Dh, z.Dv);
    for (int k = 0; k < z.Nv; ++k) {
        const double xk = WebBarPosition(u, z, k);
        DodajVertSipku(m, u, rez, z.Dv, xk, -y2, i, +1);
        DodajVertSipku(m, u, rez, z.Dv, xk, +y2, i, +1);
    }
}

// Horizontal web bars with a 90° hook at each end, one on each face per level; the +Y bar lies
// one diameter higher so that the two layers do not cross.
void DodajHorizontalne(TGradnja& m, const TUlaz& u, const TZona& z, int i, double zb, double h) {
    const double s = z.Sh / 1000;
    const double y3 = HoopAxisFrom(u.Bw / 2, u.Cnom, z.Dh);
    const double kuka = Kuka(z.Dh);
    const double raspon = u.Lw - 2 * u.Cnom;
    const double x2 = u.Lw - u.Cnom;
    const int broj = BrojRazina(h - 0.05, s);
    for (int k = 0; k < broj; ++k) {
        for (double strana : {-1.0, +1.0}) {
            const double zk = zb + s / 2 + k * s + (strana > 0 ? z.Dh / 1000 : 0);
            const double y = strana * y3;
            const double yKuka = strana * (y3 - kuka); // the hooks point into the wall
            DodajSipku(m, {OblikC,
                           i,
                           z.Dh,
                           kuka,
                           raspon,
                           raspon + 2 * kuka,
                           {{u.Cnom, yKuka, zk}, {u.Cnom, y, zk}, {x2, y, zk}, {x2, yKuka, zk}}});
        }
    }
}

// Hoops of one boundary element, each level followed by the cross-ties of its inner bar rows.
// Both ends are built alike: the 135° hooks sit at the corner nearer the left wall end and
// point into the hoop.
void DodajSponeKraja(TGradnja& m, const TUlaz& u, const TZona& z, int i, double zb, double h,
                     bool desniKraj) {
    const double xa = HoopAxisDepth(u.Cnom, z.Dw);
    const double xb = HoopAxisFrom(z.Lc, u.Cnom, z.Dw);
    const double x1 = desniKraj ? u.Lw - xb : xa;
    const double x2 = desniKraj ? u.Lw - xa : xb;
    const double s = z.Sw / 1000;
    const double kuka = Kuka(z.Dw);
    const double k7 = KukUnutra * kuka;
    const double y4 = HoopAxisFrom(u.Bw / 2, u.Cnom, z.Dw);
    const double a = x2 - x1;
    const double b = 2 * y4;
    const int broj = BrojRazina(h - 0.02, s);
    for (int k = 0; k < broj; ++k) {
        const double zk = zb + s / 2 + k * s;
        // The closing leg lies one hoop diameter higher, on top of the first leg.
        const double zg = zk + z.Dw / 1000;
        DodajSipku(m, {OblikSpona,
                       i,
                       z.Dw,
                       a,
                       b,
                       2 * (a + b) + 2 * kuka,
                       {{x1 + k7, -y4 + k7, zk},
                        {x1, -y4, zk},
                        {x2, -y4, zk},
                        {x2, y4, zk},
                        {x1, y4, zk},
                        {x1, -y4, zg},
                        {x1 + k7, -y4 + k7, zg}}});
        for (int j = 1; j <= z.NbRed - 2; ++j) {
            const double xj = BoundaryRowPosition(u, z, j);
            const double x = desniKraj ? u.Lw - xj : xj;
            DodajSipku(
                m, {OblikVeza,
                    i,
                    z.Dw,
                    0,
                    b,
                    b + 2 * kuka,
                    {{x + k7, -y4 + k7, zk}, {x, -y4, zk}, {x, y4, zk}, {x + k7, y4 - k7, zk}}});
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
    DodajHorizontalne(m, u, z, i, zb, h);
    DodajSponeKraja(m, u, z, i, zb, h, false);
    DodajSponeKraja(m, u, z, i, zb, h, true);
}

// Number of bars that DodajEtazu places in storey i, so that the model holds exactly the bars
// it places: per boundary row four vertical bars, per web position two, each with a starter
// bar in storey 1; two horizontal bars per level; per hoop level at each end one hoop and one
// cross-tie per inner bar row.
size_t BrojSipkiEtaze(const TUlaz& u, const TRez& rez, int i) {
    const TZona& z = ZapisZone(rez, i);
    const double h = u.Etaze[static_cast<size_t>(i)].H;
    const int vertikalne = (4 * z.NbRed + 2 * z.Nv) * (i == 1 ? 2 : 1);
    const int horizontalne = 2 * BrojRazina(h - 0.05, z.Sh / 1000);
    const int spone = 2 * BrojRazina(h - 0.02, z.Sw / 1000) * (1 + std::max(0, z.NbRed - 2));
    return static_cast<size_t>(vertikalne + horizontalne + spone);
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

int BrojRazina(double duljina, double s) {
    if (!(s > 0) || !(duljina > 0)) return 0;
    // The 1e-9 keeps an exact multiple from losing its last level to rounding noise.
    return static_cast<int>(std::floor(duljina / s + 1e-9));
}

int ZonaEtaze(const TRez& rez, int i) {
    return rez.BrZona == 2 && i >= rez.Zona[2].EtOd ? 2 : 1;
}

void GradiModelArm(const TUlaz& ulaz, const TRez& rez, TModelArm& model) {
    MARVOK_ASSERT(ZoneCount(rez) >= 1); // a calculation that found the reinforcement
    model = TModelArm{};
    size_t broj = 0;
    for (int i = 1; i <= ulaz.N; ++i) broj += BrojSipkiEtaze(ulaz, rez, i);
    model.Sipke.reserve(broj);
    TGradnja gradnja{model, {}};
    for (int i = 1; i <= ulaz.N; ++i) DodajEtazu(gradnja, ulaz, rez, i);
    SortirajPozicije(model);
    ZbrojiCelik(model);
    model.VBeton = ulaz.Lw * ulaz.Bw * rez.Hw;
    model.Oplata = 2 * (ulaz.Lw + ulaz.Bw) * rez.Hw;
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
    default:
        return "";
    }
}

} // namespace marvok
