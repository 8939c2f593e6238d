// The storey detail at 1:50: a window of the wall's left end around the floor at the zone
// boundary, with its bars, laps, levels, dimensions and labels.
#include "drawing/storey_detail.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "drawing/elevation.h"
#include "drawing/labels.h"

namespace marvok {

namespace {

constexpr double K = 1000.0 / MjeriloDetaljaEtaze; // sheet mm per metre

// The column: the window's left face leaves room for the levels and the lap dimension; the
// labels end before the bar schedule [mm].
constexpr double StupacX = 175;
constexpr double DesniRub = 290;
constexpr double LijeviRubZida = StupacX + 20;
// Above the window: the title and zone 2's lc dimension; below it zone 1's lc dimension [mm].
constexpr double IznadProzora = 12;
constexpr double IspodProzora = 6;
// Shown of the storey below the floor: half its height, at most this much [m].
constexpr double NajvisePodEtaze = 1.5;
// The least window, both ways [m].
constexpr double NajmanjiProzor = 0.5;
// The web shown beyond the longer boundary element [m].
constexpr double DioHrpta = 0.6;
constexpr double VisinaTeksta = 2.2;
constexpr double RazmakOznaka = 4; // from the window's cut edge to the labels [mm]
constexpr double RazmakRedova = 3.0;
// The upper storey's bars are drawn this far aside, so that the laps show as two lines [mm].
constexpr double PomakGornjih = 0.5;

// The storey below the floor shown: the last of zone 1, or the first of a wall of one zone.
int DonjaEtaza(const TUlaz& u, const TRez& rez) {
    const int e = rez.BrZona == 2 ? rez.Zona[1].EtDo : 1;
    return std::clamp(e, 1, StoreyCount(u) - 1);
}

double Razina(const TRez& rez, int i) {
    return rez.Z[static_cast<size_t>(i)];
}

double VisinaEtaze(const TUlaz& u, int i) {
    return u.Etaze[static_cast<size_t>(i)].H;
}

const TZona& ZonaOd(const TRez& rez, int i) {
    return rez.Zona[static_cast<size_t>(ZonaEtaze(rez, i))];
}

// The window of the wall [m]: X from its left end, Z from the top of the foundation.
struct TProzor {
    int Etaza = 0; // the storey below the floor
    double Sirina = 0;
    double ZOd = 0;
    double ZDo = 0;
    double ZPod = 0;       // the floor between the two storeys
    bool Prerezan = false; // the upper storey cut short
};

// The window at most `najvisaVisina` high and `najvecaSirina` long [m].
TProzor Prozor(const TUlaz& u, const TRez& rez, double najvisaVisina, double najvecaSirina) {
    TProzor p;
    p.Etaza = DonjaEtaza(u, rez);
    p.ZPod = Razina(rez, p.Etaza);
    p.ZOd = p.ZPod - Min(VisinaEtaze(u, p.Etaza) / 2, NajvisePodEtaze);
    const double lc = Max(ZonaOd(rez, p.Etaza).Lc, ZonaOd(rez, p.Etaza + 1).Lc);
    // However long the labels, a window of some size (they then run past the column).
    p.Sirina = Max(Min(Min(lc + DioHrpta, u.Lw / 2), najvecaSirina), NajmanjiProzor);
    const double vrh = Razina(rez, p.Etaza + 1);
    p.ZDo = Min(vrh, p.ZOd + Max(najvisaVisina, NajmanjiProzor));
    p.Prerezan = p.ZDo < vrh - 1e-9;
    return p;
}

// The edge from a to b with a break in its middle, its points appended (b is not).
void RubSLomom(std::vector<TPt>& t, TPt a, TPt b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double d = std::hypot(dx, dy);
    const double ux = dx / d, uy = dy / d;
    const double m = d / 2, s = Min(1.5, d / 4), h = 1.5;
    auto tocka = [&](double uz, double preko) {
        return Pt(a.X + ux * uz - uy * preko, a.Y + uy * uz + ux * preko);
    };
    for (const TPt& p :
         {a, tocka(m - s, 0), tocka(m - s / 3, h), tocka(m + s / 3, -h), tocka(m + s, 0)})
        t.push_back(p);
}

// The concrete: the wall's end face whole, the other three edges cut.
void Obris(TCrtez& c, double x0, double y0, double x1, double y1) {
    std::vector<TPt> t;
    RubSLomom(t, Pt(x0, y0), Pt(x1, y0));
    RubSLomom(t, Pt(x1, y0), Pt(x1, y1));
    RubSLomom(t, Pt(x1, y1), Pt(x0, y1));
    t.push_back(Pt(x0, y1)); // the end face closes it
    c.AddPolyline(LayerBeton, t, false, true);
}

// The rows of one shape and spacing s [mm] of storey i inside the window, as sheet heights.
std::vector<double> Redovi(const TUlaz& u, const TRez& rez, const TProzor& p, int i, double s,
                           double y0) {
    std::vector<double> y;
    const double h = VisinaEtaze(u, i);
    const int n = BrojRedova(h, s / 1000);
    for (int r = 0; r < n; ++r) {
        const double z = Razina(rez, i - 1) + VisinaReda(h, n, r);
        if (z >= p.ZOd && z <= p.ZDo) y.push_back(y0 + K * (z - p.ZOd));
    }
    return y;
}

// Lap length [m] of the bars of storey i at the floor above it: how far its boundary bars reach
// past the floor in the bar model.
double PreklopNaPodu(const TModelArm& arm, const TRez& rez, int i) {
    double vrh = Razina(rez, i);
    for (const TSipka& b : arm.Sipke)
        if (b.Etaza == i && b.Oblik == OblikRavna && b.BrToc >= 2) vrh = Max(vrh, b.Toc[1].Z);
    return vrh - Razina(rez, i);
}

// A storey's label block: which zone and storey, then its four bar labels.
std::vector<std::string> RedoviOznaka(const TRez& rez, const TModelArm& arm, int i) {
    std::vector<std::string> redovi = OznakeEtaze(rez, arm, i);
    redovi.insert(redovi.begin(),
                  "zona " + std::to_string(ZonaEtaze(rez, i)) + ", etaža " + std::to_string(i));
    return redovi;
}

// The label block centred on yc.
void Oznake(TCrtez& c, const std::vector<std::string>& redovi, double x, double yc) {
    const double vrh = yc + RazmakRedova * static_cast<double>(redovi.size() - 1) / 2;
    for (size_t j = 0; j < redovi.size(); ++j)
        c.AddText(j == 0 ? LayerKote : LayerTekst, redovi[j], x,
                  vrh - RazmakRedova * static_cast<double>(j) - VisinaTeksta / 2, VisinaTeksta,
                  AlignLeft, 0);
}

} // namespace

bool ImaDetaljEtaze(const TUlaz& ulaz, int mjeriloPogleda) {
    return mjeriloPogleda >= PogledBezEtaza && StoreyCount(ulaz) >= 2;
}

double VisinaDetaljaEtaze(const TUlaz& ulaz, const TRez& rez) {
    const TProzor p = Prozor(ulaz, rez, HUGE_VAL, HUGE_VAL);
    return IznadProzora + K * (p.ZDo - p.ZOd) + IspodProzora;
}

void DetaljEtaze(TCrtez& c, const TUlaz& u, const TRez& rez, const TModelArm& arm, double vrh,
                 double dno) {
    const int e = DonjaEtaza(u, rez);
    const std::vector<std::string> dolje = RedoviOznaka(rez, arm, e);
    const std::vector<std::string> gore = RedoviOznaka(rez, arm, e + 1);
    double sirinaOznaka = 0;
    for (const auto* blok : {&dolje, &gore})
        for (const std::string& r : *blok)
            sirinaOznaka = Max(sirinaOznaka, SirinaUCadu(r, VisinaTeksta));
    const double xOznaka = DesniRub - sirinaOznaka; // the labels' left edge at the latest
    const TProzor p = Prozor(u, rez, (vrh - IznadProzora - IspodProzora - dno) / K,
                             (xOznaka - RazmakOznaka - LijeviRubZida) / K);
    const double x0 = LijeviRubZida;
    const double y0 = vrh - IznadProzora - K * (p.ZDo - p.ZOd);
    const double x1 = x0 + K * p.Sirina;
    const double y1 = y0 + K * (p.ZDo - p.ZOd);
    auto y = [&](double z) { return y0 + K * (z - p.ZOd); };
    c.AddText(
        LayerTekst,
        std::string(rez.BrZona == 2 ? "DETALJ ETAŽE NA GRANICI ZONA" : "DETALJ TIPIČNE ETAŽE") +
            "  (etaže " + std::to_string(e) + "-" + std::to_string(e + 1) +
            ")  M 1:" + std::to_string(MjeriloDetaljaEtaze),
        StupacX, vrh, 3.2, AlignLeft, 0);
    Obris(c, x0, y0, x1, y1);

    // Vertical bars of the -Y face within the window.
    for (const TSipka& b : arm.Sipke) {
        if (b.Oblik != OblikRavna || !(b.Toc[0].Y < 0) || b.Toc[0].X > p.Sirina) continue;
        const double za = Max(b.Toc[0].Z, p.ZOd), zb = Min(b.Toc[1].Z, p.ZDo);
        if (!(zb > za)) continue;
        const double x = x0 + K * b.Toc[0].X + (b.Etaza > e ? PomakGornjih : 0);
        c.AddLine(LayerArmatura, x, y(za), x, y(zb));
    }
    // Hoops across each boundary element, horizontal bars across the web.
    for (int i : {e, e + 1}) {
        const TZona& z = ZonaOd(rez, i);
        for (double yr : Redovi(u, rez, p, i, z.Sw, y0))
            c.AddLine(LayerArmatura, x0 + K * u.Cnom, yr, x0 + K * (z.Lc - u.Cnom), yr);
        for (double yr : Redovi(u, rez, p, i, z.Sh, y0))
            c.AddLine(LayerArmatura, x0 + K * z.Lc, yr, x1, yr);
    }

    // The floor: the zone boundary dashed, its level; the floor above when it is shown.
    const double yPod = y(p.ZPod);
    if (rez.BrZona == 2)
        CrtkanaLinija(c, x0 - 7, x1 + 2, yPod);
    else
        c.AddLine(LayerPomocno, x0 - 7, yPod, x1 + 2, yPod);
    c.AddText(LayerKote, TekstKote(p.ZPod), x0 - 8, yPod + 0.8, VisinaTeksta, AlignRight, 0);
    if (!p.Prerezan) {
        c.AddLine(LayerPomocno, x0 - 7, y1, x1 + 2, y1);
        c.AddText(LayerKote, TekstKote(p.ZDo), x0 - 8, y1 - 0.8 - VisinaTeksta, VisinaTeksta,
                  AlignRight, 0);
    }
    // The lap of the lower storey's bars above the floor.
    const double l0 = Min(PreklopNaPodu(arm, rez, e), p.ZDo - p.ZPod);
    c.AddDimV("l0 = " + FormatComma(l0 * 100, 0), x0 - 3, yPod, y(p.ZPod + l0));
    // Each zone's boundary element: the lower one's below the window, the upper one's above
    // when it changes.
    const double lcDolje = ZonaOd(rez, e).Lc, lcGore = ZonaOd(rez, e + 1).Lc;
    c.AddDimH("lc = " + FormatComma(lcDolje * 100, 0), x0, x0 + K * lcDolje, y0 - 4.5);
    if (std::abs(lcGore - lcDolje) > 1e-9)
        c.AddDimH("lc = " + FormatComma(lcGore * 100, 0), x0, x0 + K * lcGore, y1 + 3);

    // The labels of both storeys beside them.
    Oznake(c, dolje, x1 + RazmakOznaka, (y0 + yPod) / 2);
    Oznake(c, gore, x1 + RazmakOznaka, (yPod + y1) / 2);
}

} // namespace marvok
