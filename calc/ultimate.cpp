// Shear reinforcement, storey bending results, lap length and the out-of-plane check.
#include "calc/ultimate.h"

#include <cmath>
#include <string>

#include "calc/layout.h"
#include "calc/limits.h"
#include "calc/serviceability.h"
#include "core/materials.h"
#include "core/numbers.h"

namespace marvok {

namespace {

constexpr double HorizontalDiameters[] = {8, 10, 12, 14, 16};
// Slenderness of a rectangle of depth h is l0/i with i = h/sqrt(12); sqrt(12) to four places.
constexpr double SlendernessFactor = 3.4641;
constexpr double HorizontalSpacings[] = {75, 100, 125, 150, 175, 200, 250, 300};

double LargestShear(const TRez& rez, const TZona& zona) {
    double v = 0;
    for (int s = zona.EtOd; s <= zona.EtDo; ++s)
        for (int k = 1; k <= rez.BrKomb[s]; ++k) v = Max(v, std::fabs(rez.Komb[s][k].V));
    return v;
}

// The lap length of the zone's vertical bars, those of the larger diameter.
double LapLength(const TRez& rez, const TZona& zona) {
    return BarLapLength(rez.Mat, Max(zona.Dv, zona.Db));
}

// The governing combination of storey s: the largest M/MRd, the first one kept on ties;
// NoResistance where there is no resistance.
void StoreyBending(const TRez& rez, const TPripremljeniPresjek& section, int s, double& omjer,
                   int& komb, double& mrd) {
    for (int k = 1; k <= rez.BrKomb[s]; ++k) {
        const TKomb& c = rez.Komb[s][k];
        TOtpornost res = MomentResistance(section, c.N);
        double r = res.Uspjeh && res.MRd > 0 ? c.M / res.MRd : NoResistance;
        double m = res.Uspjeh ? res.MRd : 0;
        if (k == 1 || r > omjer) {
            omjer = r;
            komb = k;
            mrd = m;
        }
    }
}

} // namespace

double BarLapLength(const TMaterijal& mat, double phi) {
    const double fbd = 2.25 * mat.Fctd;
    return RoundUpTo(Max(phi / 4 * mat.Fyd / fbd * 1.5 / 1000, Max(15 * phi / 1000, 0.2)), 0.05);
}

double ShearLeverArm(const TUlaz& u) {
    return 0.8 * u.Lw;
}

double StrutReduction(const TUlaz& u) {
    return 0.6 * (1 - u.Fck / 250);
}

void ShearReinforcement(const TUlaz& u, TRez& rez, int z) {
    TZona& zona = rez.Zona[z];
    rez.VEdZ[z] = LargestShear(rez, zona);
    // EN 1992-1-1, 6.2.3 with alpha_cw = 1.
    const double zLever = ShearLeverArm(u);
    const double nu1 = StrutReduction(u);
    const double cot = u.KotTheta;
    const double fcd = rez.Mat.Fcd * 1000;
    rez.VRdMax[z] = u.Bw * zLever * nu1 * fcd / (cot + 1 / cot);
    double best = 1e30;
    bool found = false;
    for (double dh : HorizontalDiameters) {
        if (dh < zona.Dv / 4) continue;
        for (double sh : HorizontalSpacings) {
            double asw = 2 * BarArea(dh) / (sh / 1000); // two legs [m2/m]
            double rhoH = asw / u.Bw;
            if (LeastHorizontalRatio(zona.RhoV) > rhoH) continue;
            double vRds = asw * zLever * rez.Mat.Fyd * 1000 * cot; // (6.8)
            if (vRds < rez.VEdZ[z]) continue;
            if (asw >= best) continue;
            best = asw;
            zona.Dh = dh;
            zona.Sh = sh;
            zona.RhoH = rhoH;
            rez.VRds[z] = vRds;
            found = true;
        }
    }
    if (found) return;
    AddNote(rez, "Nije pronađena horizontalna armatura za poprečnu silu u zoni " +
                     std::to_string(z) + ".");
    rez.Uspjeh = false;
    zona.Dh = 16;
    zona.Sh = 75;
    zona.RhoH = 2 * BarArea(16) / 0.075 / u.Bw;
    rez.VRds[z] = 2 * BarArea(16) / 0.075 * zLever * rez.Mat.Fyd * 1000 * cot;
}

void FinishZone(const TUlaz& u, TRez& rez, int z, TIntegracija nacin) {
    TZona& zona = rez.Zona[z];
    zona.L0 = LapLength(rez, zona);
    TPripremljeniPresjek section, strip;
    strip.Integracija = nacin;
    InPlaneSection(u, zona, section.P);
    PripremiPresjek(section.P, rez.Mat, nacin, section);
    for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
        StoreyBending(rez, section, s, rez.OmjerM[s], rez.MjerKomb[s], rez.MRd[s]);
        OutOfPlane(u, rez, s, zona.Dh, zona.Sv, zona.Dv, rez.Izvan[s], strip);
    }
    zona.OmjerMax = rez.OmjerM[zona.EtOd];
    for (int s = zona.EtOd + 1; s <= zona.EtDo; ++s)
        zona.OmjerMax = Max(zona.OmjerMax, rez.OmjerM[s]);
    zona.MRdDno = rez.MRd[zona.EtOd];
    // The verdict is the check list's business; here only the maxima are recorded.
    RecordServiceability(rez, ZoneServiceability(u, rez, section, zona, strip));
}

void OutOfPlane(const TUlaz& u, const TRez& rez, int i, double Dh, double Sv, double Dv, TIzvan& o,
                TPripremljeniPresjek& strip) {
    const TEtaza& e = u.Etaze[i];
    const TMaterijal& mat = rez.Mat;
    const double fcd = mat.Fcd * 1000;
    // The horizontal bars lie outside the vertical ones.
    const double d1 = AxisDepth(u.Cnom, Dh, Dv);
    const double as = BarArea(Dv) / (Sv / 1000);
    OutOfPlaneStrip(u, as, d1, strip.P);
    PripremiPresjek(strip.P, mat, strip.Integracija, strip);
    o.D = u.Bw - d1;
    o.NEd = (GammaG * rez.NG[i] + GammaQ * rez.NQ[i]) / u.Lw;
    // The slab moment is shared by the storeys above and below; at the top it acts in full.
    const double f = i == u.N ? 1.0 : 0.5;
    o.M02 = f * (GammaG * e.G + GammaQ * e.Q) * e.Ekc;
    o.As = as;
    const double n = o.NEd / (u.Bw * fcd);
    o.NRel = n;
    const double omega = 2 * as * mat.Fyd * 1000 / (u.Bw * fcd);
    o.Omega = omega;
    const double l0 = u.BetaL * e.H;
    o.L0 = l0;
    o.LambdaI = SlendernessFactor * l0 / u.Bw;
    const double phiEf =
        u.Puzanje * Min(((rez.NG[i] + u.Psi2Q * rez.NQ[i]) / u.Lw) / Max(1e-6, o.NEd), 1);
    o.PhiEf = phiEf;
    // EN 1992-1-1, 5.8.3.1 (5.13N) with C = 0,7.
    o.A = 1 / (1 + 0.2 * phiEf);
    o.B = std::sqrt(1 + 2 * omega);
    o.C = 0.7;
    o.LambdaLim = 20 * o.A * o.B * o.C / std::sqrt(Max(1e-4, n));
    o.VitakI = o.LambdaI > o.LambdaLim;
    o.M2 = o.Kr = o.KPhi = o.E2 = 0;
    if (o.VitakI) {
        // EN 1992-1-1, 5.8.8.3: nominal curvature with Kr (5.34) and K_phi (5.37).
        double kr = Min((1 + omega - n) / (1 + omega - 0.4), 1);
        if (kr < 0) kr = 0;
        const double beta = 0.35 + u.Fck / 200 - o.LambdaI / 150;
        const double kPhi = Max(1 + beta * phiEf, 1);
        const double curvature = kr * kPhi * (mat.Fyd / mat.Es) / (0.45 * o.D);
        o.Kr = kr;
        o.KPhi = kPhi;
        o.E2 = l0 * l0 * curvature / 10;
        o.M2 = o.NEd * o.E2;
    }
    // EN 1992-1-1, 5.2(7) imperfection l0/400 and 6.1(4) least eccentricity.
    o.Ei = l0 / 400;
    o.E0 = Max(u.Bw / 30, 0.02);
    const double m1 = o.M02 + o.NEd * o.Ei;
    const double m2 = 0.6 * o.M02 + o.NEd * o.Ei + o.M2;
    const double m3 = o.NEd * o.E0;
    o.MEdI = Max(Max(m1, m2), m3);
    // Max keeps its second argument on ties.
    o.Izraz = !(Max(m1, m2) > m3) ? 3 : m1 > m2 ? 1 : 2;
    const TOtpornost res = MomentResistance(strip, o.NEd);
    o.MRdI = res.Uspjeh ? res.MRd : 0;
    o.OmjerI = res.Uspjeh && o.MRdI > 0 ? o.MEdI / o.MRdI : NoResistance;
}

} // namespace marvok
