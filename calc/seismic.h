// Actions on the wall as a vertical cantilever: design spectrum, masses, period, lateral, modal
// or manual seismic forces, displacements, second-order factor, moment envelope, shear
// magnification, critical height (EN 1998-1), and the design combinations (EN 1990).
#pragma once

#include "calc/rez.h"
#include "core/ulaz.h"

namespace marvok {

// S, TB, TC, TD of the ground type and spectrum type (EN 1998-1, Tables 3.2 and 3.3).
void SpectrumParameters(const TUlaz& ulaz, TRez& rez);

// Design spectrum Sd(T) [m/s2] (EN 1998-1, 3.2.2.5, (3.13)-(3.16)); uses Ag, S, TB, TC, TD, Qf.
double DesignSpectrum(const TUlaz& ulaz, const TRez& rez, double T);

// Shears V and moments M at the storey bottoms from forces F at the storey tops [kN, kNm].
void StoreyShearMoment(const TUlaz& ulaz, const TRez& rez, const TEtazniNiz& F, TEtazniNiz& V,
                       TEtazniNiz& M);

// Cracked stiffnesses, halved (EN 1998-1, 4.3.1(7)): 0,5 Ecm Ig [kNm2] and 0,5 G Av [kN] with
// G = Ecm/(2(1 + nu)) = Ecm/2,4 for nu = 0,2 and the shear area Av = 5/6 A = A/1,2.
double BendingStiffness(const TUlaz& ulaz, const TRez& rez);
double ShearStiffness(const TUlaz& ulaz, const TRez& rez);

// Displacements [m] at the storey tops of the cracked cantilever (0,5 EI and 0,5 GA).
void CantileverDisplacement(const TUlaz& ulaz, const TRez& rez, const TEtazniNiz& M,
                            const TEtazniNiz& V, TEtazniNiz& u);

// EN 1998-1, 4.4.2.2(2): the total gravity load at and above storey i in the seismic design
// situation, P_tot = NG + psi2 NQ + g sum(MDod) [kN] (the added masses weigh as much as their
// inertia acts), and the storey shear V_tot of the first-order analysis [kN].
double GravityLoad(const TUlaz& ulaz, const TRez& rez, int i);
double ShearBeforeSecondOrder(const TRez& rez, int i);

// Factor 1/(1 - theta) on the seismic effects when 0,1 < theta <= 0,2, otherwise 1
// (EN 1998-1, 4.4.2.2(3); from 0,2 to 0,3 the P-Delta iteration takes the effects into account,
// above 0,3 the wall fails the second-order check).
double SecondOrderFactor(double thetaMax);

// True when theta calls for the P-Delta iteration: 0,2 < theta <= 0,3.
bool NeedsPDeltaIteration(double thetaMax);

// The seismic fields of the result record.
void SeismicAnalysis(const TUlaz& ulaz, TRez& rez);

// The five combinations at the bottom of every storey (EN 1990, 6.10 and 6.12b); moments by
// their magnitude, the wall and its reinforcement being symmetric.
void DesignCombinations(const TUlaz& ulaz, TRez& rez);

} // namespace marvok
