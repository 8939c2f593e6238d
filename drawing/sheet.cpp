// The reinforcement drawing sheet (A3 landscape): elevation of the wall with its bars, levels,
// dimensions, bar labels and critical region; plan section and boundary-element detail of every
// zone; title block; bar schedule.
#include "drawing/sheet.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "calc/candidates.h"
#include "core/materials.h"
#include "core/numbers.h"
#include "drawing/schedule.h"

namespace marvok {

namespace {

// A3 landscape [mm].
constexpr double SirinaLista = 420;
constexpr double VisinaLista = 297;

// The elevation is centred in the band x = 52 .. 132 and stands on the foundation at y = 30;
// its height with the foundation and 0,8 m of room must stay within 232 mm.
constexpr double PojasX = 52;
constexpr double SirinaPojasa = 80;
constexpr double DnoTemelja = 30;
constexpr double VisinaPogleda = 232;
constexpr double ProstorIznad = 0.8; // [m]
// Bars of odd storeys are shifted by this much, so that laps show side by side [mm].
constexpr double PomakNeparnih = 0.35;
// The vertical leg of a starter bar leans this much to the right at its top, so that it stays
// visible beside the straight bar it laps with [mm].
constexpr double PomakVrhaStartera = 0.2;
// Horizontal bars are drawn only across the middle of the wall.
constexpr double HorizOd = 0.32;
constexpr double HorizDo = 0.68;

// Zone sections: left edge, top edge of the first one, the widest section [mm].
constexpr double PresjekX = 175;
constexpr double PresjekY = 262;
constexpr double SirinaPresjeka = 115;

constexpr double VisinaOznake = 2.2;  // bar labels, levels
constexpr double VisinaOpisa = 2.6;   // section texts
constexpr double VisinaNaslova = 3.2; // section titles

// Hoop, cover and bar offsets of a zone's section at k sheet millimetres per metre: the hoop
// runs from (a, a) to (b, c) and the boundary bars lie cb from the faces.
struct TMjereSpone {
    double a = 0;
    double b = 0;
    double c = 0;
    double cb = 0;
};

TMjereSpone MjereSpone(const TUlaz& u, const TZona& z, double k) {
    TMjereSpone m;
    m.a = k * (z.Dw / 2000 + u.Cnom);
    m.b = k * (z.Lc - u.Cnom - z.Dw / 2000);
    m.c = k * u.Bw - m.a;
    m.cb = k * (z.Dw / 1000 + u.Cnom + z.Db / 2000);
    return m;
}

// The placements of the model that are in use.
std::span<const TSipka> Sipke(const TModelArm& arm) {
    return std::span(arm.Sipke).first(
        static_cast<size_t>(std::clamp(arm.BrSipki, 0, static_cast<int>(arm.Sipke.size()))));
}

std::string Cijeli(int n) {
    return std::to_string(n);
}

// "P" + the mark of the first bar of that storey, shape and diameter. Texts that start with a
// one-letter literal are appended piece by piece: "P" + std::string trips a false -Wrestrict
// of GCC 12.
std::string Oznaka(const TModelArm& arm, int etaza, int oblik, double fi) {
    std::string t = "P";
    t += Cijeli(BrojPozicije(arm, etaza, oblik, fi));
    return t;
}

// A level text: "+" and the level [m] with 2 decimals.
std::string Kota(double z) {
    std::string t = "+";
    t += FormatComma(z, 2);
    return t;
}

// Where the elevation sits: scale, sheet millimetres per metre and the wall's corner.
struct TPogled {
    int M = 0;
    double k = 0;
    double lw = 0;
    double hf = 0;
    double x0 = 0;
    double y0 = 0;
};

TPogled Pogled(const TUlaz& u, const TRez& rez) {
    TPogled p;
    p.M = PrvoMjerilo({20, 25, 50, 75, 100, 150, 200}, 200, [&](int m) {
        return Stane(rez.Hw + u.Hf + ProstorIznad, m, VisinaPogleda) &&
               Stane(u.Lw, m, SirinaPojasa);
    });
    p.k = 1000.0 / p.M;
    p.lw = u.Lw * p.k;
    p.hf = u.Hf * p.k;
    p.x0 = (SirinaPojasa - p.lw) / 2 + PojasX;
    p.y0 = DnoTemelja + p.hf;
    return p;
}

double Razina(const TRez& rez, const TPogled& p, int i) {
    return p.y0 + rez.Z[static_cast<size_t>(i)] * p.k;
}

// Wall, foundation, storey levels with their texts and the two overall dimensions.
void ZidITemelj(TCrtez& c, const TUlaz& u, const TRez& rez, const TPogled& p, int n) {
    const double ht = rez.Hw * p.k;
    c.AddRect(LayerBeton, p.x0, p.y0, p.x0 + p.lw, p.y0 + ht);
    c.AddRect(LayerBeton, p.x0 - 8, p.y0 - p.hf, p.x0 + p.lw + 8, p.y0);
    for (int i = 1; i <= n; ++i) {
        const double yi = Razina(rez, p, i);
        c.AddLine(LayerPomocno, p.x0 - 12, yi, p.x0 + p.lw + 12, yi);
        c.AddText(LayerKote, Kota(rez.Z[static_cast<size_t>(i)]), p.x0 - 13, yi + 0.8, VisinaOznake,
                  AlignRight, 0);
    }
    c.AddText(LayerKote, Kota(0), p.x0 - 13, p.y0 + 0.8, VisinaOznake, AlignRight, 0);
    c.AddDimH(FormatComma(u.Lw * 100, 0), p.x0, p.x0 + p.lw, p.y0 - p.hf - 5);
    c.AddDimV(FormatComma(rez.Hw * 100, 0), p.x0 + p.lw + 16, p.y0, p.y0 + ht);
}

// The bars of storey i seen from the -Y face, and their labels.
void SipkeEtaze(TCrtez& c, const TUlaz& u, const TRez& rez, const TModelArm& arm, const TPogled& p,
                int i) {
    const TZona& z = rez.Zona[static_cast<size_t>(ZonaEtaze(rez, i))];
    const double yb = Razina(rez, p, i - 1);
    const double yt = Razina(rez, p, i);
    const double h = u.Etaze[static_cast<size_t>(i)].H;

    const double s = i % 2 == 1 ? PomakNeparnih : 0;
    for (const TSipka& b : Sipke(arm)) {
        if (b.Etaza != i || b.Oblik != OblikRavna || !(b.Toc[0].Y < 0)) continue;
        const double x = p.x0 + p.k * b.Toc[0].X + s;
        c.AddLine(LayerArmatura, x, p.y0 + p.k * b.Toc[0].Z, x, p.y0 + p.k * b.Toc[1].Z);
    }
    const int brHoriz = BrojRazina(h - 0.05, z.Sh / 1000);
    for (int n = 0; n < brHoriz; ++n) {
        const double y = yb + p.k * (n * z.Sh / 1000 + z.Sh / 2000);
        c.AddLine(LayerArmatura, p.x0 + HorizOd * p.lw, y, p.x0 + HorizDo * p.lw, y);
    }
    const int brSpona = BrojRazina(h - 0.02, z.Sw / 1000);
    for (int n = 0; n < brSpona; ++n) {
        const double y = yb + p.k * (n * z.Sw / 1000 + z.Sw / 2000);
        c.AddLine(LayerArmatura, p.x0 + p.k * u.Cnom, y, p.x0 + p.k * (z.Lc - u.Cnom), y);
        c.AddLine(LayerArmatura, p.x0 + p.lw - p.k * (z.Lc - u.Cnom), y, p.x0 + p.lw - p.k * u.Cnom,
                  y);
    }

    const double x = p.x0 + p.lw + 19;
    const double ym = (yb + yt) / 2;
    const struct {
        double dy;
        std::string text;
    } oznake[] = {
        {3.6,
         Oznaka(arm, i, OblikRavna, z.Db) + " " + Cijeli(2 * z.Nb) + "@" + FormatComma(z.Db, 0)},
        {0.6, Oznaka(arm, i, OblikRavna, z.Dv) + " @" + FormatComma(z.Dv, 0) + "/" +
                  FormatComma(z.Sv / 10, 0)},
        {-2.4, Oznaka(arm, i, OblikC, z.Dh) + " @" + FormatComma(z.Dh, 0) + "/" +
                   FormatComma(z.Sh / 10, 0)},
        {-5.4, Oznaka(arm, i, OblikSpona, z.Dw) + " @" + FormatComma(z.Dw, 0) + "/" +
                   FormatComma(z.Sw / 10, 1)},
    };
    for (const auto& o : oznake)
        c.AddText(LayerTekst, o.text, x, ym + o.dy, VisinaOznake, AlignLeft, 0);
}

// Starter bars of the -Y face (foot, corner, top of the vertical leg) and their label.
void Starteri(TCrtez& c, const TRez& rez, const TModelArm& arm, const TPogled& p) {
    for (const TSipka& b : Sipke(arm)) {
        if (b.Oblik != OblikL || !(b.Toc[0].Y < 0)) continue;
        const TPt tocke[] = {
            Pt(p.x0 + p.k * b.Toc[0].X, p.y0 + p.k * b.Toc[0].Z),
            Pt(p.x0 + p.k * b.Toc[1].X, p.y0 + p.k * b.Toc[1].Z),
            Pt(p.x0 + p.k * b.Toc[1].X + PomakVrhaStartera, p.y0 + p.k * b.Toc[2].Z),
        };
        c.AddPolyline(LayerArmatura, tocke, false, false);
    }
    const TZona& z1 = rez.Zona[1];
    c.AddText(LayerTekst,
              Oznaka(arm, 0, OblikL, z1.Db) + ", " + Oznaka(arm, 0, OblikL, z1.Dv) + " iz temelja",
              p.x0 + p.lw + 19, p.y0 - p.hf / 2, VisinaOznake, AlignLeft, 0);
}

// The critical region (zone 1) marked left of the levels, its text turned by 90°.
void KriticnoPodrucje(TCrtez& c, const TRez& rez, const TPogled& p) {
    const double yh = Razina(rez, p, std::clamp(rez.Zona[1].EtDo, 0, MaxEtaza));
    const double x = p.x0 - 26;
    c.AddLine(LayerKote, x, p.y0, x, yh);
    for (double y : {p.y0, yh}) c.AddLine(LayerKote, p.x0 - 28, y, p.x0 - 24, y);
    c.AddText(LayerKote, "kritično područje (hcr = " + FormatComma(rez.Hcr, 2) + " m)", p.x0 - 27,
              (p.y0 + yh) / 2, VisinaOznake, AlignCenter, 90);
}

// Section, description and boundary-element detail of every zone, from the top of the column
// downwards.
void PresjeciZona(TCrtez& c, const TUlaz& u, const TRez& rez) {
    const int m2 = PrvoMjerilo({10, 20, 25, 50, 75, 100}, 50,
                               [&](int m) { return Stane(u.Lw, m, SirinaPresjeka); });
    const double debljina = u.Bw * 1000 / m2;
    const double sx = PresjekX;
    double sy = PresjekY;
    for (int zi = 1; zi <= std::clamp(rez.BrZona, 1, 2); ++zi) {
        const TZona& z = rez.Zona[static_cast<size_t>(zi)];
        c.AddText(LayerTekst,
                  "PRESJEK ZONE " + Cijeli(zi) + "  (etaže " + Cijeli(z.EtOd) + "-" +
                      Cijeli(z.EtDo) + ")  M 1:" + Cijeli(m2),
                  sx, sy + 10, VisinaNaslova, AlignLeft, 0);
        PresjekZone(c, u, z, sx, sy - debljina, m2, true);
        const double ys = sy - debljina - 8;
        c.AddText(LayerTekst,
                  "Rubni element: " + Cijeli(z.Nb) + "@" + FormatComma(z.Db, 0) + ", spone @" +
                      FormatComma(z.Dw, 0) + "/" + FormatComma(z.Sw / 10, 1) +
                      " cm, lc = " + FormatComma(z.Lc, 2) + " m",
                  sx, ys - 3, VisinaOpisa, AlignLeft, 0);
        c.AddText(LayerTekst,
                  "Hrbat: vert. @" + FormatComma(z.Dv, 0) + "/" + FormatComma(z.Sv / 10, 1) +
                      " cm, horiz. @" + FormatComma(z.Dh, 0) + "/" + FormatComma(z.Sh / 10, 1) +
                      " cm obostrano",
                  sx, ys - 7, VisinaOpisa, AlignLeft, 0);
        c.AddText(LayerTekst, "Preklop l0 = " + FormatComma(z.L0 * 100, 0) + " cm", sx, ys - 11,
                  VisinaOpisa, AlignLeft, 0);
        // At 1:10 the detail (boundary element, 10 cm of web, dimension) takes lc·100 + 12 mm
        // of the column; from 110 mm on it is drawn at 1:20.
        const int md = z.Lc * 100 + 12 >= 110 ? 20 : 10;
        c.AddText(LayerTekst, "Detalj rubnog elementa M 1:" + Cijeli(md), sx, ys - 17, VisinaOpisa,
                  AlignLeft, 0);
        const double yd = ys - 26 - u.Bw * 1000 / md;
        DetaljRubnog(c, u, z, sx + 6, yd, md);
        sy = yd - 26;
    }
}

void Zaglavlje(TCrtez& c, const TUlaz& u) {
    c.AddRect(LayerOkvir, 292, 10, 410, 44);
    for (double y : {24.0, 34.0}) c.AddLine(LayerOkvir, 292, y, 410, y);
    c.AddText(LayerTekst, "NACRT ARMATURE ZIDA " + u.Oznaka, 295, 37, 4.0, AlignLeft, 0);
    c.AddText(LayerTekst, "Građevina: " + u.Gradjevina, 295, 28, 2.8, AlignLeft, 0);
    c.AddText(LayerTekst, "Projekt: " + u.Projekt, 295, 18, 2.8, AlignLeft, 0);
    c.AddText(LayerTekst,
              "Projektant: " + u.Projektant + "   Beton " + ConcreteClassName(u.Fck) + ", " +
                  SteelClassName(u.KlasaC) + ", c = " + FormatComma(u.Cnom * 1000, 0) + " mm",
              295, 13, 2.8, AlignLeft, 0);
}

} // namespace

TCrtez NacrtArmature(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm) {
    TCrtez c(SirinaLista, VisinaLista);
    c.AddRect(LayerOkvir, 20, 10, 410, 287);
    const TPogled p = Pogled(ulaz, rez);
    c.AddText(LayerTekst, "POGLED ZIDA " + ulaz.Oznaka + "  M 1:" + Cijeli(p.M), 26, 280, 3.5,
              AlignLeft, 0);
    const int n = std::clamp(ulaz.N, 0, MaxEtaza);
    ZidITemelj(c, ulaz, rez, p, n);
    for (int i = 1; i <= n; ++i) SipkeEtaze(c, ulaz, rez, arm, p, i);
    Starteri(c, rez, arm, p);
    KriticnoPodrucje(c, rez, p);
    PresjeciZona(c, ulaz, rez);
    Zaglavlje(c, ulaz);
    IskazArmature(c, ulaz, arm, 295, 280, 48);
    return c;
}

void PresjekZone(TCrtez& crtez, const TUlaz& ulaz, const TZona& zona, double x0, double y0,
                 double m, bool saSponama) {
    const double k = 1000 / m;
    const double bw = k * ulaz.Bw;
    const double lw = k * ulaz.Lw;
    crtez.AddRect(LayerBeton, x0, y0, x0 + lw, y0 + bw);

    // Dots never shrink below a visible size at small scales.
    const double rb = Max(k * zona.Db / 2000, 0.25);
    const double rw = Max(k * zona.Dv / 2000, 0.2);
    const TMjereSpone s = MjereSpone(ulaz, zona, k);
    for (int j = 0; j < zona.NbRed; ++j) {
        const double x = k * BoundaryRowPosition(ulaz, zona, j);
        for (double xj : {x0 + x, x0 + lw - x})
            for (double y : {y0 + s.cb, y0 + bw - s.cb})
                crtez.AddCircle(LayerArmatura, true, xj, y, rb);
        if (saSponama && j > 0 && j < zona.NbRed - 1)
            for (double xj : {x0 + x, x0 + lw - x})
                crtez.AddLine(LayerArmatura, xj, y0 + s.cb, xj, y0 + bw - s.cb);
    }
    if (saSponama) {
        crtez.AddRect(LayerArmatura, x0 + s.a, y0 + s.a, x0 + s.b, y0 + s.c);
        crtez.AddRect(LayerArmatura, x0 + lw - s.b, y0 + s.a, x0 + lw - s.a, y0 + s.c);
    }

    const double cw = k * (zona.Dh / 1000 + ulaz.Cnom + zona.Dv / 2000);
    for (int n = 0; n < zona.Nv; ++n) {
        const double x = x0 + k * WebBarPosition(ulaz, zona, n);
        crtez.AddCircle(LayerArmatura, true, x, y0 + cw, rw);
        crtez.AddCircle(LayerArmatura, true, x, y0 + bw - cw, rw);
    }
    const double ch = k * (zona.Dh / 2000 + ulaz.Cnom);
    for (double y : {y0 + ch, y0 + bw - ch})
        crtez.AddLine(LayerArmatura, x0 + k * ulaz.Cnom, y, x0 + k * (ulaz.Lw - ulaz.Cnom), y);
}

void DetaljRubnog(TCrtez& crtez, const TUlaz& ulaz, const TZona& zona, double x0, double y0,
                  double m) {
    const double k = 1000 / m;
    const double bw = k * ulaz.Bw;
    // The boundary element and 10 cm of the web.
    crtez.AddRect(LayerBeton, x0, y0, x0 + k * (zona.Lc + 0.1), y0 + bw);
    const TMjereSpone s = MjereSpone(ulaz, zona, k);
    crtez.AddRect(LayerArmatura, x0 + s.a, y0 + s.a, x0 + s.b, y0 + s.c);
    const double rb = k * zona.Db / 2000;
    for (int j = 0; j < zona.NbRed; ++j) {
        const double x = x0 + k * BoundaryRowPosition(ulaz, zona, j);
        crtez.AddCircle(LayerArmatura, true, x, y0 + s.cb, rb);
        crtez.AddCircle(LayerArmatura, true, x, y0 + bw - s.cb, rb);
        if (j > 0 && j < zona.NbRed - 1) // a cross-tie from hoop leg to hoop leg
            crtez.AddLine(LayerArmatura, x, y0 + s.a, x, y0 + s.c);
    }
    crtez.AddDimH("lc = " + FormatComma(zona.Lc * 100, 0) + " cm", x0, x0 + k * zona.Lc, y0 - 5);
    crtez.AddDimV(FormatComma(ulaz.Bw * 100, 0), x0 - 4, y0, y0 + bw);
}

int PrvoMjerilo(std::initializer_list<int> mjerila, int inace,
                const std::function<bool(int)>& stane) {
    for (int m : mjerila)
        if (stane(m)) return m;
    return inace;
}

bool Stane(double duljina, int m, double granica) {
    constexpr double Tolerancija = 1e-6; // [mm]
    return duljina * 1000 / m <= granica + Tolerancija;
}

} // namespace marvok
