// Stress limits (EN 1992-1-1, 7.2) and crack widths (7.3.4) of a zone.
#include "calc/serviceability.h"

#include "calc/ultimate.h"
#include "core/numbers.h"

namespace marvok {

namespace {

// Stresses and crack width of the in-plane section over the zone's storeys.
void InPlaneValues(const TUlaz& u, const TRez& rez, const TPripremljeniPresjek& section,
                   const TZona& zona, TUporabljivost& v) {
    const TMaterijal& mat = rez.Mat;
    const double ecEff = mat.Ecm / (1 + u.Puzanje);
    for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
        const double ng = rez.NG[s], nq = rez.NQ[s], mw = rez.MW[s];
        // Characteristic, imposed load leading.
        TNaprezanje st = ServiceStresses(section, mat.Ecm, mat.Es, mat.Fctm, ng + nq, u.Psi0W * mw);
        v.SigC = Max(v.SigC, st.SigC);
        v.SigS = Max(v.SigS, st.SigS);
        // Characteristic, wind leading, short and long term.
        const double nW = ng + u.Psi0Q * nq;
        st = ServiceStresses(section, mat.Ecm, mat.Es, mat.Fctm, nW, mw);
        v.SigC = Max(v.SigC, st.SigC);
        v.SigS = Max(v.SigS, st.SigS);
        st = ServiceStresses(section, ecEff, mat.Es, mat.Fctm, nW, mw);
        v.SigS = Max(v.SigS, st.SigS);
        // Quasi-permanent.
        const double nQp = ng + u.Psi2Q * nq;
        st = ServiceStresses(section, ecEff, mat.Es, mat.Fctm, nQp, 0);
        v.SigCqp = Max(v.SigCqp, st.SigC);
        v.WkU = Max(v.WkU, CrackWidth(section.P, mat, st, zona.Db, zona.Dw / 1000 + u.Cnom, nQp));
    }
}

// Crack width of a 1 m strip out of the plane under the quasi-permanent slab moment;
// horizontal bars of 12 mm are assumed outside the vertical ones.
double OutOfPlaneCrackWidth(const TUlaz& u, const TRez& rez, const TZona& zona,
                            TPripremljeniPresjek& strip) {
    const TMaterijal& mat = rez.Mat;
    const double ecEff = mat.Ecm / (1 + u.Puzanje);
    OutOfPlaneStrip(u, BarArea(zona.Dv) / (zona.Sv / 1000), 0.012 + u.Cnom + zona.Dv / 2000,
                    strip.P);
    PripremiPresjek(strip.P, mat, strip.Integracija, strip);
    double wk = 0;
    for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
        const TEtaza& e = u.Etaze[s];
        const double nQp = (rez.NG[s] + u.Psi2Q * rez.NQ[s]) / u.Lw;
        double mQp = (e.G + u.Psi2Q * e.Q) * e.Ekc * 0.5;
        if (s == u.N) mQp = mQp * 2;
        TNaprezanje st = ServiceStresses(strip, ecEff, mat.Es, mat.Fctm, nQp, mQp);
        wk = Max(wk, CrackWidth(strip.P, mat, st, zona.Dv, 0.012 + u.Cnom, nQp));
    }
    return wk;
}

} // namespace

TUporabljivost ZoneServiceability(const TUlaz& u, const TRez& rez,
                                  const TPripremljeniPresjek& inPlane, const TZona& zona,
                                  TPripremljeniPresjek& strip) {
    TUporabljivost r;
    InPlaneValues(u, rez, inPlane, zona, r);
    r.WkI = OutOfPlaneCrackWidth(u, rez, zona, strip);
    r.OK = 0.6 * u.Fck >= r.SigC && 0.45 * u.Fck >= r.SigCqp && 0.8 * u.Fyk >= r.SigS &&
           r.WkU <= u.Wmax && r.WkI <= u.Wmax;
    return r;
}

void RecordServiceability(TRez& rez, const TUporabljivost& z) {
    rez.SigC = Max(z.SigC, rez.SigC);
    rez.SigS = Max(z.SigS, rez.SigS);
    rez.SigCqp = Max(z.SigCqp, rez.SigCqp);
    rez.WkU = Max(z.WkU, rez.WkU);
    rez.WkI = Max(z.WkI, rez.WkI);
}

} // namespace marvok
