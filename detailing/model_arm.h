// The bar model of the whole wall: every bar placed in wall coordinates, identical bars
// gathered under sorted bar marks, and the material totals of the bar schedule.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/rez.h"
#include "core/ulaz.h"

namespace marvok {

// Shape codes of the bar schedule.
inline constexpr int OblikRavna = 0; // straight vertical bar of one storey
inline constexpr int OblikL = 1;     // starter bar anchored in the foundation
inline constexpr int OblikC = 2;     // horizontal web bar with a 90° hook at each end
inline constexpr int OblikSpona = 3; // closed hoop of a boundary element, 135° hooks
inline constexpr int OblikVeza = 4;  // cross-tie with 135° hooks
inline constexpr int OblikKuka = 5;  // horizontal web bar of a lapped row, a 90° hook at one end

// Longest bar a fabricator stocks [m]: a longer horizontal bar is made of lapped pieces.
inline constexpr double DuljinaSipkeNaSkladistu = 12.0;

// Summary groups per diameter: two zones with four bar diameters each need at most 8.
inline constexpr int MaxProf = 16;

// A point in wall coordinates [m]: X along the wall from its left end, Y across the thickness
// from the mid-plane, Z up from the top of the foundation.
struct TPt3 {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// One placed bar.
struct TSipka {
    int IdxPoz = 0; // 0-based index of its mark in Pozicije
    double Fi = 0;  // [mm], copy of the mark's
    double L = 0;   // cut length [m], copy of the mark's
    int Oblik = 0;
    int Etaza = 0; // storey 1..N; 0 for a foundation starter bar
    int BrToc = 0; // axis points used: 2, 3, 4 or 7
    // Every bend between two straight legs of the axis is bent on the mandrel of EN 1992-1-1,
    // 8.3: the axis follows an arc of PolumjerSavijanja(Fi) tangent to both legs, so a corner
    // point of a hook lies outside the bar itself.
    std::array<TPt3, 8> Toc{};
};

// One bar mark.
struct TPozicija {
    int Poz = 0; // 1-based; after building, position in Pozicije + 1
    int Oblik = 0;
    int Kom = 0;   // number of placements of this mark
    double Fi = 0; // [mm]
    double A = 0;  // dimension a [m], meaning per shape
    double B = 0;  // dimension b [m], meaning per shape
    double L = 0;  // cut length of one piece [m]
};

struct TModelArm;
// The counts of a model, asserted within its containers: placed bars, marks, summary groups.
int BarCount(const TModelArm& model);
int MarkCount(const TModelArm& model);
int ProfileCount(const TModelArm& model);

struct TModelArm {
    int BrSipki = 0; // = Sipke.size()
    int BrPoz = 0;   // = Pozicije.size()
    std::vector<TSipka> Sipke;
    std::vector<TPozicija> Pozicije;
    double VBeton = 0; // concrete volume [m3]
    double Oplata = 0; // formwork area [m2]
    double MasaUk = 0; // steel mass [kg]
    int BrProf = 0;
    std::array<double, MaxProf> Prof{};  // diameter of summary group g [mm]
    std::array<double, MaxProf> ProfL{}; // total bar length of group g [m]
    std::array<double, MaxProf> ProfM{}; // total mass of group g [kg]
};

// Number of rows of bars at spacing s [m] in a storey of height h [m]: ceil(h/s), so that
// the rows at the equal pitch h/n are never farther apart than s, floors included; none for a
// spacing that is not positive.
int BrojRedova(double h, double s);
// Height [m] of row k (0-based) of n rows above the storey's floor: half a pitch h/n above it.
double VisinaReda(double h, int n, int k);

// Mandrel diameter [mm] of a bend of a bar of diameter fi [mm] (EN 1992-1-1, 8.3, Table 8.1N:
// 4 fi for fi <= 16 mm, 7 fi above).
double PromjerTrna(double fi);
// Radius [m] of the bent bar's axis: half the mandrel plus half the bar.
double PolumjerSavijanja(double fi);

// Replaces the whole model with the bars of the reinforcement chosen in `rez`.
void GradiModelArm(const TUlaz& ulaz, const TRez& rez, TModelArm& model);

// The axis of a bar as bent: each corner of its polyline replaced by the arc of
// PolumjerSavijanja (Fi) tangent to both legs, as chords of at most `korak` [rad].
std::vector<TPt3> SavijenaOs(const TSipka& sipka, double korak);

// Zone (1 or 2) of storey i.
int ZonaEtaze(const TRez& rez, int i);

// Mark number of the first placement with that storey, shape and diameter [mm]; 0 if none.
int BrojPozicije(const TModelArm& model, int etaza, int oblik, double fi);

// Dimensions of a mark in whole centimetres for the bar schedule: L; a/b; or b of a cross-tie.
std::string MjerePoz(const TPozicija& poz);

// The schedule's name of a shape code ("ravna", "L", "C", "spona", "poprečna veza", and "L"
// for the piece of a lapped horizontal row).
std::string NazivOblika(int oblik);

} // namespace marvok
