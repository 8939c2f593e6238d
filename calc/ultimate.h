// Ultimate checks of a zone: horizontal web reinforcement and shear resistances (EN 1992-1-1,
// 6.2.3), in-plane bending per storey with the governing combination and the lap length, and
// the out-of-plane check per metre of wall with second-order effects (5.8.8).
#pragma once

#include "calc/rez.h"
#include "calc/section.h"
#include "core/ulaz.h"

namespace marvok {

// EN 1992-1-1, 6.2.3: lever arm z = 0,8 lw [m] and the strength reduction of cracked
// concrete nu1 = 0,6 (1 - fck/250) (6.6N).
double ShearLeverArm(const TUlaz& ulaz);
double StrutReduction(const TUlaz& ulaz);

// The lap of vertical bars of diameter `Fi` [mm] (EN 1992-1-1, 8.4.2, 8.4.3 and 8.7.3), good bond
// (eta1 = eta2 = 1), the bar stressed to fyd, alpha1..alpha5 = 1 and alpha6 = 1,5 (all bars
// lapped in one section); lengths [m], stresses [MPa].
struct TPreklop {
    double Fi = 0;
    double Fbd = 0;   // 2,25 fctd (8.2)
    double LbRqd = 0; // (Fi/4) fyd/fbd (8.3)
    double LMin = 0;  // max(15 Fi; 200 mm) (8.11)
    double L0 = 0;    // max(1,5 lb,rqd; LMin), rounded up to 50 mm
};
TPreklop LapOf(const TRez& rez, double Fi);

// The lap length of a zone's vertical bars, that of its larger diameter (TZona::L0).
double LapLength(const TRez& rez, const TZona& zona);

// The largest M/MRd of the seismic combinations of storey s with the section (EN 1998-1,
// 5.2.3.4(3): MEd/MRd at the base of the wall in the seismic design situation); 0 without any.
double SeismicRatio(const TRez& rez, const TPripremljeniPresjek& section, int s);

// Chooses Dh, Sh of zone z (least steel per metre that carries VEdZ and meets the least
// ratio) and writes RhoH, VEdZ[z], VRdMax[z], VRds[z].
void ShearReinforcement(const TUlaz& ulaz, TRez& rez, int z);

// Storey results of zone z (OmjerM, MjerKomb, MRd, Izvan), OmjerMax, MRdDno, L0, and the
// recorded serviceability maxima.
void FinishZone(const TUlaz& ulaz, TRez& rez, int z, TIntegracija nacin = TIntegracija::Brzo);

// Out-of-plane check of storey i with horizontal bars Dh and vertical bars Dv at Sv [mm];
// `strip` is working space, evaluated in its own way of integration.
void OutOfPlane(const TUlaz& ulaz, const TRez& rez, int i, double Dh, double Sv, double Dv,
                TIzvan& izvan, TPripremljeniPresjek& strip);

} // namespace marvok
