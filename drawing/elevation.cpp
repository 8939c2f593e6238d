// The elevation of the wall: its scale and parts, and the drawing of a part with bars, levels,
// dimensions, bar labels, critical region and zone boundary.
#include "drawing/elevation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "core/assert.h"
#include "core/numbers.h"
#include "drawing/labels.h"
#include "drawing/sheet.h"

namespace marvok {

namespace {

// The wall is centred in the band x = 52 .. 132 and stands on the foundation at y = 30. Its
// top stays 3 mm below the title's baseline with the level text above it, and 3 mm more below
// a note that the wall continues on the next sheet.
constexpr double PojasX = 52;
constexpr double SirinaPojasa = 80;
constexpr double DnoTemelja = 30;
constexpr double VrhZida = 274;
constexpr double VrhPrijeNastavka = 271;
// The column of the elevation: the wall no further left than this (the critical region's turned
// text lies 29,2 mm left of it, inside the frame), the labels ending 1 mm before the sections.
constexpr double NajljevijiZid = 50;
constexpr double DesniRub = 174;
// Bar labels stay above the frame's bottom and below the title [mm].
constexpr double OznakeOd = 12;
constexpr double OznakeDo = 277;
constexpr double RazmakBlokova = 0.8;
// Bar labels start this far right of the wall: beyond the storey heights and the overall
// dimension, and, for labels of groups of storeys, beyond their brackets and leaders.
constexpr double OznakeEtaza = 19;
constexpr double ZagradaGrupe = 19;
constexpr double OznakeGrupa = 26;
constexpr double VisinaOznake = 2.2; // bar labels, levels, notes
constexpr double RazmakRedova = 3.0;
// Bars of odd storeys are shifted by this much, so that laps show side by side [mm].
constexpr double PomakNeparnih = 0.35;
// The vertical leg of a starter bar leans this much to the right at its top, so that it stays
// visible beside the straight bar it laps with [mm].
constexpr double PomakVrhaStartera = 0.2;
// Horizontal bars are drawn only across the middle of the wall.
constexpr double HorizOd = 0.32;
constexpr double HorizDo = 0.68;
// Levels, the critical region and the zone boundary, measured from the wall's left face.
constexpr double KotaX = 13;
constexpr double KriticnoX = 26;
// Storey heights and the overall height, measured from the wall's right face.
constexpr double EtazeX = 7;
constexpr double VisinaX = 16;
// Dashes of the zone boundary [mm].
constexpr double Crtica = 2;
constexpr double Praznina = 1;

const char* const TekstNastavka = "nastavak na listu ";
const char* const TekstPocetka = "nastavak s lista ";

// How the bar labels of a part are set: one block per storey beside it (when every storey has
// room for its own), one block per run of storeys with the same labels beside a bracket over
// the run, or the same with each block on one line.
enum class TNacin { PoEtazama, Grupe, GrupeURedu };

// A block of bar labels: the sheet heights of what it labels, its lines, where it is wished
// (its centre) and where it went.
struct TBlok {
    double Od = 0;
    double Do = 0;
    std::vector<std::string> Redovi;
    double Zelja = 0;
    double Centar = 0;
    bool Etaza = false; // a storey's own block, which may not move
};

// Where a part of the elevation sits on its sheet and how its labels are set.
struct TRaspored {
    TDioPogleda Dio;
    double k = 0; // sheet millimetres per metre
    double lw = 0;
    double hf = 0; // drawn foundation depth; 0 on a continuation part
    double x0 = 0; // the wall's left face
    double yBaza = 0;
    double zBaza = 0; // the part's lowest level [m], drawn at yBaza
    TNacin Nacin = TNacin::PoEtazama;
    std::vector<TBlok> Blokovi;

    double Y(double z) const { return yBaza + (z - zBaza) * k; }
};

double Razina(const TRez& rez, int i) {
    MARVOK_ASSERT(i >= 0 && i <= MaxEtaza);
    return rez.Z[static_cast<size_t>(i)];
}

// The placements of the model.
std::span<const TSipka> Sipke(const TModelArm& arm) {
    return std::span(arm.Sipke).first(static_cast<size_t>(BarCount(arm)));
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

// "P3" for one mark, "P3, P4" for the pieces of a lapped row.
std::string TekstPozicija(const std::vector<int>& marks) {
    std::string t;
    for (int m : marks) {
        if (!t.empty()) t += ", ";
        t += "P";
        t += Cijeli(m);
    }
    return t;
}

// The label of the starter bars, with zone 1's diameters.
std::string TekstStartera(const TRez& rez, const TModelArm& arm) {
    const TZona& z1 = rez.Zona[1];
    return Oznaka(arm, 0, OblikL, z1.Db) + ", " + Oznaka(arm, 0, OblikL, z1.Dv) + " iz temelja";
}

// The label lines of every storey and of the starter bars, worked out once.
struct TOznake {
    std::vector<std::vector<std::string>> Etaze; // [i] for storey i; [0] unused
    std::string Starteri;
};

TOznake SveOznake(const TUlaz& u, const TRez& rez, const TModelArm& arm) {
    TOznake o;
    o.Etaze.resize(static_cast<size_t>(StoreyCount(u)) + 1);
    for (int i = 1; i <= StoreyCount(u); ++i)
        o.Etaze[static_cast<size_t>(i)] = OznakeEtaze(rez, arm, i);
    o.Starteri = TekstStartera(rez, arm);
    return o;
}

// Height of a block of n lines: line pitch 3 mm, the last line 2,2 mm high.
double DuljinaBloka(size_t n) {
    return RazmakRedova * static_cast<double>(n - 1) + VisinaOznake;
}

// The baseline of line j of a block.
double Osnovica(const TBlok& b, size_t j) {
    return b.Centar + DuljinaBloka(b.Redovi.size()) / 2 - VisinaOznake -
           RazmakRedova * static_cast<double>(j);
}

// The label blocks of the part: the starter bars beside the foundation (on the first part),
// then the storeys, each alone or joined with its neighbours of the same labels. A storey's own
// block is wished where today's sheet sets it, its first line 3,6 mm above the storey's middle;
// a joined block at the middle of its run; the starter bars' line halfway down the foundation.
std::vector<TBlok> Blokovi(const TOznake& oznake, const TRaspored& r, const TRez& rez,
                           TNacin nacin) {
    std::vector<TBlok> blokovi;
    if (r.Dio.Od == 1) {
        const double sredina = r.yBaza - r.hf / 2;
        blokovi.push_back(
            {r.yBaza - r.hf, r.yBaza, {oznake.Starteri}, sredina + DuljinaBloka(1) / 2, 0, false});
    }
    const size_t prviEtaze = blokovi.size();
    for (int i = r.Dio.Od; i <= r.Dio.Do; ++i) {
        const std::vector<std::string>& redovi = oznake.Etaze[static_cast<size_t>(i)];
        const double yb = r.Y(Razina(rez, i - 1));
        const double yt = r.Y(Razina(rez, i));
        if (nacin == TNacin::PoEtazama) {
            blokovi.push_back({yb, yt, redovi, (yb + yt) / 2 + 0.2, 0, true});
        } else if (blokovi.size() > prviEtaze && blokovi.back().Redovi == redovi) {
            blokovi.back().Do = yt;
            blokovi.back().Zelja = (blokovi.back().Od + yt) / 2;
        } else {
            blokovi.push_back({yb, yt, redovi, (yb + yt) / 2, 0, false});
        }
    }
    if (nacin == TNacin::GrupeURedu)
        for (TBlok& b : blokovi) {
            std::string red;
            for (const std::string& s : b.Redovi) red += (red.empty() ? "" : "; ") + s;
            b.Redovi = {red};
        }
    return blokovi;
}

// Sets the blocks side by side within the label band; false when they do not fit, or when a
// storey's own block would have to leave its storey.
bool Slozi(std::vector<TBlok>& blokovi) {
    std::vector<double> zelje, duljine;
    for (const TBlok& b : blokovi) {
        zelje.push_back(b.Zelja);
        duljine.push_back(DuljinaBloka(b.Redovi.size()));
    }
    const auto centri = SlozeniBlokovi(zelje, duljine, OznakeOd, OznakeDo, RazmakBlokova);
    if (!centri) return false;
    for (size_t i = 0; i < blokovi.size(); ++i) {
        blokovi[i].Centar = (*centri)[i];
        if (blokovi[i].Etaza && std::abs(blokovi[i].Centar - blokovi[i].Zelja) > 1e-6) return false;
    }
    return true;
}

double SirinaOznaka(const std::vector<TBlok>& blokovi) {
    double w = 0;
    for (const TBlok& b : blokovi)
        for (const std::string& s : b.Redovi) w = Max(w, SirinaUCadu(s, VisinaOznake));
    return w;
}

double OdmakOznaka(TNacin nacin) {
    return nacin == TNacin::PoEtazama ? OznakeEtaza : OznakeGrupa;
}

// The part at scale 1:m with the first way of setting its labels that fits the column; none
// when the part or its labels do not fit. A forced layout takes the last way as it comes.
std::optional<TRaspored> Rasporedi(const TUlaz& u, const TRez& rez, const TOznake& oznake, int m,
                                   TDioPogleda dio, bool prisilno) {
    TRaspored r;
    r.Dio = dio;
    r.k = 1000.0 / m;
    r.lw = u.Lw * r.k;
    r.hf = dio.Od == 1 ? u.Hf * r.k : 0;
    r.zBaza = Razina(rez, dio.Od - 1);
    r.yBaza = DnoTemelja + r.hf;
    const double vrh = dio.Do < StoreyCount(u) ? VrhPrijeNastavka : VrhZida;
    const double visina = Razina(rez, dio.Do) - r.zBaza + (dio.Od == 1 ? u.Hf : 0);
    const bool stane = Stane(visina, m, vrh - DnoTemelja) && Stane(u.Lw, m, SirinaPojasa);
    if (!stane && !prisilno) return std::nullopt;
    const double uSredini = (SirinaPojasa - r.lw) / 2 + PojasX;
    for (TNacin nacin : {TNacin::PoEtazama, TNacin::Grupe, TNacin::GrupeURedu}) {
        r.Nacin = nacin;
        r.Blokovi = Blokovi(oznake, r, rez, nacin);
        const bool slozeni = Slozi(r.Blokovi);
        r.x0 = Min(uSredini, DesniRub - OdmakOznaka(nacin) - SirinaOznaka(r.Blokovi) - r.lw);
        if (slozeni && r.x0 >= NajljevijiZid - 1e-9) return r;
    }
    if (!prisilno) return std::nullopt;
    for (TBlok& b : r.Blokovi) b.Centar = b.Zelja;
    r.x0 = uSredini;
    return r;
}

TRaspored RasporedDijela(const TUlaz& u, const TRez& rez, const TOznake& oznake,
                         const TPogledZida& p, int dio) {
    return *Rasporedi(u, rez, oznake, p.M, p.Dijelovi[static_cast<size_t>(dio)], true);
}

// The outline of the wall between two levels; an edge where the part is cut from the rest of
// the wall shows a break in its middle.
void ObrisZida(TCrtez& c, const TRaspored& r, double yt, bool lomDolje, bool lomGore) {
    std::vector<TPt> t;
    auto rub = [&](double xa, double xb, double y, bool lom) {
        t.push_back(Pt(xa, y));
        if (lom) {
            const double xm = (xa + xb) / 2;
            const double d = Min(1.5, std::abs(xb - xa) / 4) * (xb > xa ? 1 : -1);
            const double a = 1.5;
            for (const TPt& p :
                 {Pt(xm - d, y), Pt(xm - d / 3, y + a), Pt(xm + d / 3, y - a), Pt(xm + d, y)})
                t.push_back(p);
        }
        t.push_back(Pt(xb, y));
    };
    rub(r.x0, r.x0 + r.lw, r.yBaza, lomDolje);
    rub(r.x0 + r.lw, r.x0, yt, lomGore);
    c.AddPolyline(LayerBeton, t, false, true);
}

// The level of the zone boundary (top of zone 1) when there are two zones; -1 otherwise.
int GranicaZona(const TUlaz& u, const TRez& rez) {
    const int e = rez.Zona[1].EtDo;
    return rez.BrZona == 2 && e >= 1 && e < StoreyCount(u) ? e : -1;
}

// Which of the part's levels Od - 1 .. Do have their texts written.
std::vector<bool> RazineSTekstom(const TRez& rez, const TRaspored& r) {
    std::vector<double> y;
    for (int i = r.Dio.Od - 1; i <= r.Dio.Do; ++i) y.push_back(r.Y(Razina(rez, i)));
    return TekstoviRazina(y, VisinaOznake);
}

// Wall, foundation, storey levels with their texts, the zone boundary and the dimensions.
void ZidIKote(TCrtez& c, const TUlaz& u, const TRez& rez, const TRaspored& r, bool prvi,
              bool zadnji) {
    const double yt = r.Y(Razina(rez, r.Dio.Do));
    ObrisZida(c, r, yt, !prvi, !zadnji);
    if (r.Dio.Od == 1) c.AddRect(LayerBeton, r.x0 - 8, r.yBaza - r.hf, r.x0 + r.lw + 8, r.yBaza);
    const std::vector<bool> pise = RazineSTekstom(rez, r);
    const int granica = GranicaZona(u, rez);
    auto tekst = [&](int i) {
        if (pise[static_cast<size_t>(i - r.Dio.Od + 1)])
            c.AddText(LayerKote, TekstKote(Razina(rez, i)), r.x0 - KotaX, r.Y(Razina(rez, i)) + 0.8,
                      VisinaOznake, AlignRight, 0);
    };
    for (int i = r.Dio.Od; i <= r.Dio.Do; ++i) {
        const double yi = r.Y(Razina(rez, i));
        if (i == granica)
            CrtkanaLinija(c, r.x0 - 12, r.x0 + r.lw + 12, yi);
        else
            c.AddLine(LayerPomocno, r.x0 - 12, yi, r.x0 + r.lw + 12, yi);
        tekst(i);
    }
    tekst(r.Dio.Od - 1);
    if (r.Dio.Od == 1) c.AddDimH(FormatComma(u.Lw * 100, 0), r.x0, r.x0 + r.lw, r.yBaza - r.hf - 5);
    c.AddDimV(FormatComma((Razina(rez, r.Dio.Do) - r.zBaza) * 100, 0), r.x0 + r.lw + VisinaX,
              r.yBaza, yt);
    // Storey heights, each written where it fits its storey.
    for (int i = r.Dio.Od; i <= r.Dio.Do; ++i) {
        const double yb = r.Y(Razina(rez, i - 1));
        const double ytE = r.Y(Razina(rez, i));
        const std::string h = Centimetri((Razina(rez, i) - Razina(rez, i - 1)) * 1000);
        const bool stane = SirinaUCadu(h, VisinaOznake) <= ytE - yb - 0.6;
        c.AddDimV(stane ? h : "", r.x0 + r.lw + EtazeX, yb, ytE);
    }
}

// The bars of storey i seen from the -Y face; on a part cut above, the bars end at the cut.
void SipkeEtaze(TCrtez& c, const TUlaz& u, const TRez& rez, const TModelArm& arm,
                const TRaspored& r, int i, double zRez) {
    const TZona& z = rez.Zona[static_cast<size_t>(ZonaEtaze(rez, i))];
    const double yb = r.Y(Razina(rez, i - 1));
    const double h = u.Etaze[static_cast<size_t>(i)].H;

    const double s = i % 2 == 1 ? PomakNeparnih : 0;
    for (const TSipka& b : Sipke(arm)) {
        if (b.Etaza != i || b.Oblik != OblikRavna || !(b.Toc[0].Y < 0)) continue;
        const double x = r.x0 + r.k * b.Toc[0].X + s;
        c.AddLine(LayerArmatura, x, r.Y(b.Toc[0].Z), x, r.Y(Min(b.Toc[1].Z, zRez)));
    }
    const int brHoriz = BrojRedova(h, z.Sh / 1000);
    for (int n = 0; n < brHoriz; ++n) {
        const double y = yb + r.k * VisinaReda(h, brHoriz, n);
        c.AddLine(LayerArmatura, r.x0 + HorizOd * r.lw, y, r.x0 + HorizDo * r.lw, y);
    }
    const int brSpona = BrojRedova(h, z.Sw / 1000);
    for (int n = 0; n < brSpona; ++n) {
        const double y = yb + r.k * VisinaReda(h, brSpona, n);
        c.AddLine(LayerArmatura, r.x0 + r.k * u.Cnom, y, r.x0 + r.k * (z.Lc - u.Cnom), y);
        c.AddLine(LayerArmatura, r.x0 + r.lw - r.k * (z.Lc - u.Cnom), y, r.x0 + r.lw - r.k * u.Cnom,
                  y);
    }
}

// Starter bars of the -Y face: foot, corner, top of the vertical leg.
void Starteri(TCrtez& c, const TModelArm& arm, const TRaspored& r) {
    for (const TSipka& b : Sipke(arm)) {
        if (b.Oblik != OblikL || !(b.Toc[0].Y < 0)) continue;
        const TPt tocke[] = {
            Pt(r.x0 + r.k * b.Toc[0].X, r.Y(b.Toc[0].Z)),
            Pt(r.x0 + r.k * b.Toc[1].X, r.Y(b.Toc[1].Z)),
            Pt(r.x0 + r.k * b.Toc[1].X + PomakVrhaStartera, r.Y(b.Toc[2].Z)),
        };
        c.AddPolyline(LayerArmatura, tocke, false, false);
    }
}

// The bar labels: beside their storeys, or beside a bracket over their run of storeys with a
// leader; a block moved from its place gets a leader too.
void CrtajOznake(TCrtez& c, const TRaspored& r) {
    const double xz = r.x0 + r.lw + ZagradaGrupe;
    const double xt = r.x0 + r.lw + OdmakOznaka(r.Nacin);
    for (const TBlok& b : r.Blokovi) {
        const double sredina = (b.Od + b.Do) / 2;
        if (r.Nacin != TNacin::PoEtazama) {
            c.AddLine(LayerKote, xz, b.Od, xz, b.Do);
            for (double y : {b.Od, b.Do}) c.AddLine(LayerKote, xz - 1, y, xz + 1, y);
            c.AddLine(LayerKote, xz, sredina, xt - 0.8, b.Centar);
        } else if (std::abs(b.Centar - b.Zelja) > 1e-6) {
            // Only the starter bars' label moves: its leader comes from the foundation.
            c.AddLine(LayerKote, r.x0 + r.lw + 8, sredina, xt - 0.8, b.Centar);
        }
        for (size_t j = 0; j < b.Redovi.size(); ++j)
            c.AddText(LayerTekst, b.Redovi[j], xt, Osnovica(b, j), VisinaOznake, AlignLeft, 0);
    }
}

// The critical region hcr from the base, marked left of the levels; its text, turned by 90°,
// starts at the base when it is longer than the region.
void KriticnoPodrucje(TCrtez& c, const TRez& rez, const TRaspored& r) {
    const double hcr = std::clamp(rez.Hcr, 0.0, rez.Hw);
    if (r.Dio.Od != 1 || !(hcr > 0)) return;
    const double yh = r.Y(Min(hcr, Razina(rez, r.Dio.Do)));
    const double x = r.x0 - KriticnoX;
    c.AddLine(LayerKote, x, r.yBaza, x, yh);
    // Its ends marked towards the wall, clear of the text beside the line.
    for (double y : {r.yBaza, yh}) c.AddLine(LayerKote, x, y, x + 2, y);
    const std::string tekst = "kritično područje h_cr = " + FormatComma(rez.Hcr, 2) + " m";
    const double w = SirinaUCadu(tekst, VisinaOznake);
    c.AddText(LayerKote, tekst, x - 1, Max((r.yBaza + yh) / 2, r.yBaza + w / 2), VisinaOznake,
              AlignCenter, 90);
}

// "zona 1" below and "zona 2" above the dashed zone boundary, between the wall and the levels.
void OznakeZona(TCrtez& c, const TUlaz& u, const TRez& rez, const TRaspored& r) {
    const int granica = GranicaZona(u, rez);
    if (granica < r.Dio.Od || granica > r.Dio.Do) return;
    const double y = r.Y(Razina(rez, granica));
    c.AddText(LayerKote, "zona 1", r.x0 - 1, y - 0.8 - VisinaOznake, VisinaOznake, AlignRight, 0);
    c.AddText(LayerKote, "zona 2", r.x0 - 1, y + 0.8, VisinaOznake, AlignRight, 0);
}

// Where the part continues: above its top on the next sheet, below its bottom on the previous.
void Nastavci(TCrtez& c, const TRez& rez, const TRaspored& r, int dio, int brDijelova) {
    const double xm = r.x0 + r.lw / 2;
    if (dio + 1 < brDijelova)
        c.AddText(LayerTekst, TekstNastavka + Cijeli(dio + 2), xm, r.Y(Razina(rez, r.Dio.Do)) + 3.5,
                  VisinaOznake, AlignCenter, 0);
    if (dio > 0)
        c.AddText(LayerTekst, TekstPocetka + Cijeli(dio), xm, r.yBaza - 5, VisinaOznake,
                  AlignCenter, 0);
}

} // namespace

std::string TekstKote(double z) {
    std::string t = "+";
    t += FormatComma(z, 2);
    return t;
}

std::vector<int> PozicijeEtaze(const TModelArm& arm, int i, std::initializer_list<int> oblici,
                               double fi) {
    std::vector<int> marks;
    for (int oblik : oblici)
        for (const TSipka& b : Sipke(arm))
            if (b.Etaza == i && b.Oblik == oblik && std::abs(b.Fi - fi) < 1e-6)
                marks.push_back(arm.Pozicije[static_cast<size_t>(b.IdxPoz)].Poz);
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    return marks;
}

std::vector<int> PozicijeHorizontalnih(const TModelArm& arm, int i, double fi) {
    return PozicijeEtaze(arm, i, {OblikC, OblikKuka}, fi);
}

std::vector<std::string> OznakeEtaze(const TRez& rez, const TModelArm& arm, int i) {
    const TZona& z = rez.Zona[static_cast<size_t>(ZonaEtaze(rez, i))];
    return {
        Oznaka(arm, i, OblikRavna, z.Db) + " " + Cijeli(2 * z.Nb) + "@" + FormatComma(z.Db, 0),
        Oznaka(arm, i, OblikRavna, z.Dv) + " @" + FormatComma(z.Dv, 0) + "/" + Centimetri(z.Sv),
        TekstPozicija(PozicijeHorizontalnih(arm, i, z.Dh)) + " @" + FormatComma(z.Dh, 0) + "/" +
            Centimetri(z.Sh),
        Oznaka(arm, i, OblikSpona, z.Dw) + " @" + FormatComma(z.Dw, 0) + "/" + Centimetri(z.Sw),
    };
}

void CrtkanaLinija(TCrtez& c, double x1, double x2, double y) {
    const double crtica = RoundHalfEven((x2 - x1 + Praznina) / (Crtica + Praznina));
    const int n = std::isfinite(crtica) ? static_cast<int>(std::clamp(crtica, 1.0, 1000.0)) : 1;
    const double korak = (x2 - x1 + Praznina) / n;
    for (int i = 0; i < n; ++i) {
        const double x = x1 + i * korak;
        c.AddLine(LayerKote, x, y, x + korak - Praznina, y);
    }
}

TPogledZida PogledZida(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm) {
    const TOznake oznake = SveOznake(ulaz, rez, arm);
    const int n = StoreyCount(ulaz);
    const TDioPogleda cijeli{1, n};
    for (int m : std::span(Mjerila).subspan(1))
        if (Rasporedi(ulaz, rez, oznake, m, cijeli, false)) return {m, {cijeli}};
    // At the smallest scale the storeys continue on further sheets: as few as taking each part
    // as tall as fits gives (one storey at least, so that the split always ends), the parts
    // then evened out, each ending at the level nearest its share of the height.
    const int m = Mjerila.back();
    auto stane = [&](int od, int doEt) {
        return Rasporedi(ulaz, rez, oznake, m, {od, doEt}, false).has_value();
    };
    auto podijeli = [&](int brDijelova) {
        std::vector<TDioPogleda> dijelovi;
        for (int od = 1; od <= n;) {
            const int j = static_cast<int>(dijelovi.size());
            const double cilj = rez.Hw * (j + 1) / std::max(brDijelova, 1);
            int doEt = od;
            while (doEt < n && stane(od, doEt + 1) &&
                   (brDijelova == 0 || j + 1 == brDijelova ||
                    Razina(rez, doEt + 1) - cilj <= cilj - Razina(rez, doEt)))
                ++doEt;
            dijelovi.push_back({od, doEt});
            od = doEt + 1;
        }
        return dijelovi;
    };
    TPogledZida p{m, podijeli(0)};
    const std::vector<TDioPogleda> jednaki = podijeli(static_cast<int>(p.Dijelovi.size()));
    if (jednaki.size() == p.Dijelovi.size() && stane(jednaki.back().Od, jednaki.back().Do))
        p.Dijelovi = jednaki;
    if (p.Dijelovi.empty()) p.Dijelovi.push_back(cijeli);
    return p;
}

void CrtajPogled(TCrtez& crtez, const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                 const TPogledZida& pogled, int dio) {
    const int brDijelova = static_cast<int>(pogled.Dijelovi.size());
    const TRaspored r = RasporedDijela(ulaz, rez, SveOznake(ulaz, rez, arm), pogled, dio);
    const std::string naslov =
        "POGLED ZIDA " + DoslovniTekst(ulaz.Oznaka) + "  M 1:" + Cijeli(pogled.M);
    crtez.AddText(LayerTekst, naslov, 26, 280, VisinaUSirinu(naslov, 3.5, 264), AlignLeft, 0);
    ZidIKote(crtez, ulaz, rez, r, dio == 0, dio + 1 == brDijelova);
    const double zRez = r.Dio.Do < StoreyCount(ulaz) ? Razina(rez, r.Dio.Do) : HUGE_VAL;
    for (int i = r.Dio.Od; i <= r.Dio.Do; ++i) SipkeEtaze(crtez, ulaz, rez, arm, r, i, zRez);
    if (r.Dio.Od == 1) Starteri(crtez, arm, r);
    CrtajOznake(crtez, r);
    KriticnoPodrucje(crtez, rez, r);
    OznakeZona(crtez, ulaz, rez, r);
    Nastavci(crtez, rez, r, dio, brDijelova);
}

} // namespace marvok
