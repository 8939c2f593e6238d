// The reinforcement drawing (A3 landscape sheets): elevation of the wall (elevation.cpp); plan
// section and boundary-element detail of every zone with their bar marks; title block; bar
// schedule; the sheets side by side.
#include "drawing/sheet.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "calc/layout.h"
#include "core/assert.h"
#include "core/materials.h"
#include "core/numbers.h"
#include "drawing/elevation.h"
#include "drawing/labels.h"
#include "drawing/schedule.h"
#include "drawing/storey_detail.h"
#include "drawing/title_block.h"

namespace marvok {

namespace {

// Zone sections: left edge, top edge of the first one, the widest section, the right edge of
// their column and its lowest point [mm].
constexpr double PresjekX = 175;
constexpr double PresjekY = 262;
constexpr double SirinaPresjeka = 115;
constexpr double DesniRubPresjeka = 290;
constexpr double DnoPresjeka = 12;
// The detail (boundary element, 10 cm of web) and 2 mm more stay under this width, so that it
// ends, 6 mm indented, clear of the schedule [mm].
constexpr double SirinaDetalja = 110;
// Marks in circles sit this far above the section or detail they name [mm].
constexpr double OznakeIznad = 4.5;

constexpr double VisinaOpisa = 2.6;   // section texts
constexpr double VisinaNaslova = 3.2; // section titles

// The bar schedule in the right-hand column; the notes, the verdict and the title block below it.
constexpr double IskazX = 295;
constexpr double IskazVrh = 280;
constexpr double IskazDno = VrhPodnozja + 4;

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
    m.a = k * HoopAxisDepth(u.Cnom, z.Dw);
    m.b = k * HoopAxisFrom(z.Lc, u.Cnom, z.Dw);
    m.c = k * u.Bw - m.a;
    m.cb = k * AxisDepth(u.Cnom, z.Dw, z.Db);
    return m;
}

// Offset of the web bars from the faces at k sheet millimetres per metre.
double OdmakHrpta(const TUlaz& u, const TZona& z, double k) {
    return k * AxisDepth(u.Cnom, z.Dh, z.Dv);
}

// Offset of the horizontal bars from the faces.
double OdmakHorizontalnih(const TUlaz& u, const TZona& z, double k) {
    return k * HoopAxisDepth(u.Cnom, z.Dh);
}

// A sheet is drawn for a calculation with a check list, which has one or two zones.
int BrojZona(const TRez& rez) {
    MARVOK_ASSERT(ZoneCount(rez) >= 1);
    return ZoneCount(rez);
}

// The circled marks of a zone's bars of one shape and diameter (the horizontal bars: of the
// pieces of a lapped row too), over all its storeys, each mark once (a run of three or more as
// its first and last) with its leader to the bar at `cilj`.
void DodajOznake(std::vector<TOznakaPozicije>& oznake, const TUlaz& u, const TModelArm& arm,
                 const TZona& z, int oblik, double fi, TPt cilj) {
    std::vector<int> marks;
    for (int s = std::max(z.EtOd, 1); s <= std::min(z.EtDo, StoreyCount(u)); ++s)
        for (int mark : oblik == OblikC ? PozicijeHorizontalnih(arm, s, fi)
                                        : PozicijeEtaze(arm, s, {oblik}, fi))
            marks.push_back(mark);
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    // Runs of three or more marks as their first and last.
    for (size_t i = 0; i < marks.size();) {
        size_t j = i;
        while (j + 1 < marks.size() && marks[j + 1] == marks[j] + 1) ++j;
        if (j >= i + 2) {
            oznake.push_back({std::to_string(marks[i]), cilj, std::to_string(marks[j])});
            i = j + 1;
        } else {
            oznake.push_back({std::to_string(marks[i]), cilj, ""});
            ++i;
        }
    }
}

// The scales of the zone sections and of each zone's detail.
struct TMjerilaPresjeka {
    int Presjek = 0;
    std::array<int, 3> Detalj{}; // [z] for zone z
};

// The section of a zone: its top edge, the top of its detail and its detail's lower edge.
struct TMjestoZone {
    double Sy = 0;
    double Ys = 0; // 8 mm below the section, where its texts start
    double Yd = 0; // the detail's lower edge
};

// Where each zone goes in the column at these scales, from the top down.
std::array<TMjestoZone, 3> MjestaZona(const TUlaz& u, const TRez& rez, const TMjerilaPresjeka& m) {
    std::array<TMjestoZone, 3> mjesta{};
    double sy = PresjekY;
    for (int zi = 1; zi <= BrojZona(rez); ++zi) {
        TMjestoZone& z = mjesta[static_cast<size_t>(zi)];
        z.Sy = sy;
        z.Ys = sy - u.Bw * 1000 / m.Presjek - 8;
        z.Yd = z.Ys - 26 - u.Bw * 1000 / m.Detalj[static_cast<size_t>(zi)];
        sy = z.Yd - 26;
    }
    return mjesta;
}

// The next smaller scale of the series; the smallest stays.
int ManjeMjerilo(int m) {
    const auto it = std::upper_bound(Mjerila.begin(), Mjerila.end(), m);
    return it == Mjerila.end() ? m : *it;
}

// The largest scales at which the sections fit the column's width, each detail its own; a
// column that then runs below its lowest point takes smaller details, the thickest first, and
// last a smaller section.
TMjerilaPresjeka MjerilaPresjeka(const TUlaz& u, const TRez& rez) {
    TMjerilaPresjeka m;
    m.Presjek = PrvoMjerilo(Mjerila, Mjerila.back(),
                            [&](int mj) { return Stane(u.Lw, mj, SirinaPresjeka); });
    for (int zi = 1; zi <= BrojZona(rez); ++zi) {
        const double lc = rez.Zona[static_cast<size_t>(zi)].Lc;
        m.Detalj[static_cast<size_t>(zi)] = PrvoMjerilo(Mjerila, Mjerila.back(), [&](int mj) {
            return (lc + 0.1) * 1000 / mj + 2 < SirinaDetalja;
        });
    }
    const int zadnja = BrojZona(rez);
    for (int korak = 0; korak < 2 * static_cast<int>(Mjerila.size()); ++korak) {
        const double yd = MjestaZona(u, rez, m)[static_cast<size_t>(zadnja)].Yd;
        // The detail's dimension runs 5 mm below it, its ticks 0,8 mm further.
        if (yd - 5.8 >= DnoPresjeka) break;
        int& najveci = m.Detalj[1] <= m.Detalj[static_cast<size_t>(zadnja)]
                           ? m.Detalj[1]
                           : m.Detalj[static_cast<size_t>(zadnja)];
        if (najveci < Mjerila.back())
            najveci = ManjeMjerilo(najveci);
        else
            m.Presjek = ManjeMjerilo(m.Presjek);
    }
    return m;
}

// The marks of a zone's section above it: boundary bars at the left end, web bars in the
// middle, horizontal bars between the last web bar and the right boundary element.
void OznakePresjeka(TCrtez& c, const TUlaz& u, const TModelArm& arm, const TZona& z, double sx,
                    double sy, int m) {
    const double k = 1000.0 / m;
    const double gore = sy; // the section's top face
    const double xh = (WebBarPosition(u, z, z.Nv - 1) + u.Lw - z.Lc) / 2;
    std::vector<TOznakaPozicije> oznake;
    DodajOznake(oznake, u, arm, z, OblikRavna, z.Db,
                Pt(sx + k * BoundaryRowPosition(u, z, 0), gore - MjereSpone(u, z, k).cb));
    DodajOznake(oznake, u, arm, z, OblikRavna, z.Dv,
                Pt(sx + k * WebBarPosition(u, z, z.Nv / 2), gore - OdmakHrpta(u, z, k)));
    DodajOznake(oznake, u, arm, z, OblikC, z.Dh,
                Pt(sx + k * xh, gore - OdmakHorizontalnih(u, z, k)));
    OznakePozicija(c, oznake, sy + OznakeIznad, PresjekX, DesniRubPresjeka);
}

// The marks of a zone's detail above it: boundary bars, hoop and cross-tie.
void OznakeDetalja(TCrtez& c, const TUlaz& u, const TModelArm& arm, const TZona& z, double x0,
                   double yd, int m) {
    const double k = 1000.0 / m;
    const double bw = k * u.Bw;
    const TMjereSpone s = MjereSpone(u, z, k);
    const double x1 = BoundaryRowPosition(u, z, 0);
    const double x2 = z.NbRed >= 2 ? BoundaryRowPosition(u, z, 1) : z.Lc - x1;
    std::vector<TOznakaPozicije> oznake;
    DodajOznake(oznake, u, arm, z, OblikRavna, z.Db, Pt(x0 + k * x1, yd + bw - s.cb));
    DodajOznake(oznake, u, arm, z, OblikSpona, z.Dw, Pt(x0 + k * (x1 + x2) / 2, yd + s.c));
    if (z.NbRed > 2) DodajOznake(oznake, u, arm, z, OblikVeza, z.Dw, Pt(x0 + k * x2, yd + bw / 2));
    OznakePozicija(c, oznake, yd + bw + OznakeIznad, PresjekX, DesniRubPresjeka);
}

// Section, description and boundary-element detail of every zone, from the top of the column
// downwards, with the bar marks.
void PresjeciZona(TCrtez& c, const TUlaz& u, const TRez& rez, const TModelArm& arm) {
    const TMjerilaPresjeka m = MjerilaPresjeka(u, rez);
    const std::array<TMjestoZone, 3> mjesta = MjestaZona(u, rez, m);
    const double debljina = u.Bw * 1000 / m.Presjek;
    const double sx = PresjekX;
    for (int zi = 1; zi <= BrojZona(rez); ++zi) {
        const TZona& z = rez.Zona[static_cast<size_t>(zi)];
        const TMjestoZone& mj = mjesta[static_cast<size_t>(zi)];
        const int md = m.Detalj[static_cast<size_t>(zi)];
        c.AddText(LayerTekst,
                  "PRESJEK ZONE " + std::to_string(zi) + "  (etaže " + std::to_string(z.EtOd) +
                      "-" + std::to_string(z.EtDo) + ")  M 1:" + std::to_string(m.Presjek),
                  sx, mj.Sy + 10, VisinaNaslova, AlignLeft, 0);
        PresjekZone(c, u, z, sx, mj.Sy - debljina, m.Presjek, true);
        OznakePresjeka(c, u, arm, z, sx, mj.Sy, m.Presjek);
        c.AddText(LayerTekst,
                  "Rubni element: " + std::to_string(z.Nb) + "@" + FormatComma(z.Db, 0) +
                      ", spone @" + FormatComma(z.Dw, 0) + "/" + Centimetri(z.Sw) +
                      " cm, lc = " + FormatComma(z.Lc, 2) + " m",
                  sx, mj.Ys - 3, VisinaOpisa, AlignLeft, 0);
        c.AddText(LayerTekst,
                  "Hrbat: vert. @" + FormatComma(z.Dv, 0) + "/" + Centimetri(z.Sv) +
                      " cm, horiz. @" + FormatComma(z.Dh, 0) + "/" + Centimetri(z.Sh) +
                      " cm obostrano",
                  sx, mj.Ys - 7, VisinaOpisa, AlignLeft, 0);
        c.AddText(LayerTekst, "Preklop l0 = " + FormatComma(z.L0 * 100, 0) + " cm", sx, mj.Ys - 11,
                  VisinaOpisa, AlignLeft, 0);
        c.AddText(LayerTekst, "Detalj rubnog elementa M 1:" + std::to_string(md), sx, mj.Ys - 17,
                  VisinaOpisa, AlignLeft, 0);
        DetaljRubnog(c, u, z, sx + 6, mj.Yd, md);
        OznakeDetalja(c, u, arm, z, sx + 6, mj.Yd, md);
    }
}

// The scales of the views for the title block: "pogled 1:75, presjeci 1:50, detalji 1:10".
std::string TekstMjerila(const TRez& rez, const TPogledZida& pogled, const TMjerilaPresjeka& m,
                         bool detaljEtaze) {
    auto mjerilo = [](int v) { return "1:" + std::to_string(v); };
    std::vector<int> detalji;
    for (int zi = 1; zi <= BrojZona(rez); ++zi)
        detalji.push_back(m.Detalj[static_cast<size_t>(zi)]);
    std::sort(detalji.begin(), detalji.end());
    detalji.erase(std::unique(detalji.begin(), detalji.end()), detalji.end());
    std::string t = "pogled " + mjerilo(pogled.M) + ", presjeci " + mjerilo(m.Presjek) +
                    (detalji.size() > 1 ? ", detalji " : ", detalj ");
    for (size_t i = 0; i < detalji.size(); ++i) t += (i > 0 ? " i " : "") + mjerilo(detalji[i]);
    if (detaljEtaze) t += ", detalj etaže " + mjerilo(MjeriloDetaljaEtaze);
    return t;
}

// Where the storey detail goes: the sheet (from 0; -1 for none) and its title's baseline.
struct TMjestoDetalja {
    int List = -1;
    double Vrh = 0;
};

// Below the zone sections of the first sheet when it fits there, else at the top of the
// column of the second sheet (which the drawing then has).
TMjestoDetalja MjestoDetaljaEtaze(const TUlaz& u, const TRez& rez, const TPogledZida& pogled,
                                  const TMjerilaPresjeka& m) {
    if (!ImaDetaljEtaze(u, pogled.M)) return {};
    // As the title of a further zone would sit.
    const double ispodZona = MjestaZona(u, rez, m)[static_cast<size_t>(BrojZona(rez))].Yd - 16;
    if (ispodZona - DnoPresjeka >= VisinaDetaljaEtaze(u, rez)) return {0, ispodZona};
    return {1, PresjekY + 10};
}

} // namespace

std::vector<TCrtez> ListoviNacrta(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                                  std::string_view datum) {
    const TPogledZida pogled = PogledZida(ulaz, rez, arm);
    const std::vector<TDioIskaza> iskaz = DijeloviIskaza(arm, IskazVrh, IskazDno);
    const int brPogleda = static_cast<int>(pogled.Dijelovi.size());
    const int brIskaza = static_cast<int>(iskaz.size());
    const TMjerilaPresjeka mjerilaPresjeka = MjerilaPresjeka(ulaz, rez);
    const TMjestoDetalja detalj = MjestoDetaljaEtaze(ulaz, rez, pogled, mjerilaPresjeka);
    const int brListova = std::max({brPogleda, brIskaza, detalj.List + 1});
    const std::string mjerila = TekstMjerila(rez, pogled, mjerilaPresjeka, detalj.List >= 0);
    std::vector<TCrtez> listovi;
    for (int p = 0; p < brListova; ++p) {
        TCrtez& c = listovi.emplace_back(SirinaLista, VisinaLista);
        c.AddRect(LayerOkvir, 20, 10, 410, 287);
        if (p < brPogleda) CrtajPogled(c, ulaz, rez, arm, pogled, p);
        if (p == 0) PresjeciZona(c, ulaz, rez, arm);
        if (p == detalj.List) DetaljEtaze(c, ulaz, rez, arm, detalj.Vrh, DnoPresjeka);
        Zaglavlje(c, ulaz, {mjerila, std::string(datum), p + 1, brListova});
        PresudaNacrta(c, rez);
        OpceNapomene(c, ulaz, rez, arm);
        if (p < brIskaza)
            IskazArmatureDio(c, ulaz, arm, iskaz[static_cast<size_t>(p)], IskazX, IskazVrh);
    }
    return listovi;
}

TCrtez NacrtArmature(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                     std::string_view datum) {
    std::vector<TCrtez> listovi = ListoviNacrta(ulaz, rez, arm, datum);
    if (listovi.size() == 1) return std::move(listovi[0]);
    TCrtez c(SirinaLista * static_cast<double>(listovi.size()), VisinaLista);
    for (size_t p = 0; p < listovi.size(); ++p)
        c.AddCrtez(listovi[p], SirinaLista * static_cast<double>(p), 0);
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

    const double cw = OdmakHrpta(ulaz, zona, k);
    for (int n = 0; n < zona.Nv; ++n) {
        const double x = x0 + k * WebBarPosition(ulaz, zona, n);
        crtez.AddCircle(LayerArmatura, true, x, y0 + cw, rw);
        crtez.AddCircle(LayerArmatura, true, x, y0 + bw - cw, rw);
    }
    const double ch = OdmakHorizontalnih(ulaz, zona, k);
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

int PrvoMjerilo(std::span<const int> mjerila, int inace, const std::function<bool(int)>& stane) {
    for (int m : mjerila)
        if (stane(m)) return m;
    return inace;
}

bool Stane(double duljina, int m, double granica) {
    constexpr double Tolerancija = 1e-6; // [mm]
    return duljina * 1000 / m <= granica + Tolerancija;
}

} // namespace marvok
