// A rectangular reinforced-concrete section with bars: ultimate forces for a neutral-axis
// depth, the resisting moment for an axial force, service stresses and crack width.
//
// Depths y run from the compressed edge (0) to the opposite edge (H); N is positive in
// compression [kN]; M [kNm] is taken about H/2 and is positive when it compresses y = 0.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/materials.h"

namespace marvok {

// One bar entry: several bars at one depth, or a smeared layer per metre.
struct TSipPr {
    double Y = 0;  // distance from the compressed edge [m]
    double As = 0; // area [m2]
};

struct TPresjek {
    double B = 0; // width, parallel to the neutral axis [m]
    double H = 0; // depth [m]
    int BrSip = 0;
    std::vector<TSipPr> Sip; // the first BrSip entries are used
};

struct TNaprezanje {
    double SigC = 0; // largest concrete compressive stress [MPa]
    double SigS = 0; // largest bar tensile stress [MPa], 0 when no bar is in tension
    double X = 0;    // neutral-axis depth [m], H when not cracked
    bool Raspucan = false;
    double EpsC = 0; // concrete strain at the compressed edge
};

struct TSile {
    double N = 0; // [kN]
    double M = 0; // [kNm]
};

struct TOtpornost {
    bool Uspjeh = false;
    double MRd = 0; // [kNm]
};

// How the operations on a readied section evaluate their sums and roots. Referentno: the strip
// and bar sums term by term and the bisections and scans as defined. Brzo: the same sums in
// closed form over runs of strips and bars, and a root search that brackets the same root with
// fewer evaluations; it gives the numbers of Referentno to rounding (about 1e-14 relative).
enum class TIntegracija { Brzo, Referentno };

// A section readied for many evaluations with one set of material values.
struct TPripremljeniPresjek {
    TPresjek P;
    TMaterijal Mat;
    TIntegracija Integracija = TIntegracija::Brzo;
    // The bars in ascending depth, and running sums over the first j of them of As, As Y,
    // As Y2 and As Y3 (index 0 holds 0): a sum over a run of bars is a difference of two.
    std::vector<TSipPr> Sortirane;
    std::vector<double> S0, S1, S2, S3;
    // Forces at the ends of the depth range of the resistance search: nearly pure tension
    // (x = 1e-5 H) and nearly uniform compression (x = 1e4 H).
    TSile Vlak;
    TSile Tlak;
    // What the fast way remembers between resistance searches of the section (so a readied
    // section serves one thread at a time): the forces at the depths of the first six bisection
    // steps, which all axial forces share (node k of a binary tree, root 1, children 2k and
    // 2k + 1; bit k of Izracunati marks a node computed), and the last resistance found with
    // the axial force it was found for. Their key is the readied section itself: PripremiPresjek
    // clears them, and nothing else changes P, Mat or Integracija of a readied section.
    mutable std::array<TSile, 64> Stablo{};
    mutable std::uint64_t Izracunati = 0;
    mutable double ZadnjiNEd = std::numeric_limits<double>::quiet_NaN();
    mutable TOtpornost Zadnja;
};

// Readies `s` with the material values `mat` for evaluation in the way `nacin`; `s` may be p.P
// itself. The vectors of `p` are reused, so a workspace readied again allocates nothing.
void PripremiPresjek(const TPresjek& s, const TMaterijal& mat, TIntegracija nacin,
                     TPripremljeniPresjek& p);

// Parabola-rectangle diagram, eps_c2 = 0,002 (EN 1992-1-1, 3.1.7).
double ConcreteStress(double eps, double fcd);
// Bilinear steel without hardening.
double SteelStress(double eps, double fyd, double Es);

// Axial force and moment of the ultimate strain profile with neutral-axis depth x [m]
// (EN 1992-1-1, Figure 6.1); 40 concrete strips.
TSile SectionForces(const TPresjek& s, const TMaterijal& mat, double x);

// SectionForces of a readied section.
TSile SectionForces(const TPripremljeniPresjek& p, double x);

// Resisting moment under the axial force NEd [kN]; fails outside the axial range.
TOtpornost MomentResistance(const TPripremljeniPresjek& p, double NEd);
TOtpornost MomentResistance(const TPresjek& s, const TMaterijal& mat, double NEd,
                            TIntegracija nacin = TIntegracija::Brzo);

// Force and moment per unit curvature of the elastic cracked section with depth x; 200 strips.
TSile ElasticTerms(const TPresjek& s, double Ec, double Es, double x);
// ElasticTerms of a readied section.
TSile ElasticTerms(const TPripremljeniPresjek& p, double Ec, double Es, double x);

// Stresses of the gross B x H section under N [kN] and M [kNm] while it stays uncracked (the
// bars do not enter); only Raspucan is set when the tension edge exceeds fctm [MPa].
TNaprezanje UncrackedStresses(double B, double H, double Ec, double fctm, double N, double M);

// Service stresses under N [kN] and M [kNm] with the concrete modulus Ec [MPa].
TNaprezanje ServiceStresses(const TPripremljeniPresjek& p, double Ec, double Es, double fctm,
                            double N, double M);
TNaprezanje ServiceStresses(const TPresjek& s, double Ec, double Es, double fctm, double N,
                            double M, TIntegracija nacin = TIntegracija::Brzo);

// Crack width wk [mm] (EN 1992-1-1, 7.3.4); phi [mm] bar diameter, c [m] cover, N [kN].
double CrackWidth(const TPresjek& s, const TMaterijal& mat, const TNaprezanje& st, double phi,
                  double c, double N);

} // namespace marvok
