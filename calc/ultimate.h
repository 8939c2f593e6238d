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

// EN 1992-1-1, 8.7.3 and 8.4: lap length l0 [m] of bars of diameter phi [mm], 1,5 lb,rqd with
// fbd = 2,25 fctd, at least 15 phi and 200 mm, rounded up to 5 cm.
double BarLapLength(const TMaterijal& mat, double phi);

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
