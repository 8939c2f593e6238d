// Stress limits (EN 1992-1-1, 7.2) and crack widths (7.3.4) of a zone.
#include "calc/serviceability.h"

#include <array>
#include <cmath>

#include "calc/layout.h"
#include "calc/limits.h"
#include "core/numbers.h"

namespace marvok {

namespace {

bool ConcreteStressesHold(const TUlaz& u, double sigC, double sigCqp) {
    return CharacteristicConcreteStressLimit(u) >= sigC &&
           QuasiPermanentConcreteStressLimit(u) >= sigCqp;
}

// Reads the maxima and both crack widths but not r.OK, so it can also judge a record that is still
// being filled. A value equal to its limit passes.
bool LimitsHold(const TUlaz& u, const TUporabljivost& r) {
    return ConcreteStressesHold(u, r.SigC, r.SigCqp) && SteelStressLimit(u) >= r.SigS &&
           r.WkU <= u.Wmax && r.WkI <= u.Wmax;
}

// Stresses and crack width of the in-plane section over the zone's storeys; with `zaustavi`
// only until a storey exceeds a limit (the maxima only grow, so the verdict is then known).
void InPlaneValues(const TUlaz& u, const TRez& rez, const TPripremljeniPresjek& section,
                   const TZona& zona, bool zaustavi, TUporabljivost& v) {
    const TMaterijal& mat = rez.Mat;
    // The limits are tested before each storey, so a stop leaves the later storeys out of v: in a
    // zone of storeys 1 to 4 that first fails at storey 2, storeys 3 and 4 are not evaluated. WkI
    // must be set beforehand, since it counts in the test; if it already exceeds Wmax, no storey
    // is evaluated.
    for (int s = zona.EtOd; s <= zona.EtDo && !(zaustavi && !LimitsHold(u, v)); ++s) {
        for (const TAnaliza& a : InPlaneAnalyses(u, rez, s)) {
            const TNaprezanje st = ServiceStresses(section, a.Ec, mat.Es, mat.Fctm, a.N, a.M);
            if (a.SigC) v.SigC = Max(v.SigC, st.SigC);
            if (a.SigS) v.SigS = Max(v.SigS, st.SigS);
            // Crack width and the quasi-permanent concrete stress come from the quasi-permanent
            // analysis alone; the wind analyses end here.
            if (!a.Kvazistalna) continue;
            v.SigCqp = Max(v.SigCqp, st.SigC);
            const double wk =
                CrackWidth(section.P, mat, st, zona.Db, BarCover(u.Cnom, zona.Dw), a.N);
            v.WkU = Max(v.WkU, wk);
        }
    }
}

} // namespace

std::array<TAnaliza, 4> InPlaneAnalyses(const TUlaz& u, const TRez& rez, int s) {
    const TMaterijal& mat = rez.Mat;
    // Creep lowers the modulus: with Puzanje = 2 the long-term analyses use a third of Ecm.
    const double ecEff = mat.Ecm / (1 + u.Puzanje);
    const double ng = rez.NG[s], nq = rez.NQ[s], mw = rez.MW[s];
    const double nW = ng + u.Psi0Q * nq;
    return {{
        {"G + Q + `y_{0,W}W", ng + nq, u.Psi0W * mw, mat.Ecm, true, true, false},
        {"G + `y_{0,Q}Q + W", nW, mw, mat.Ecm, true, true, false},
        {"G + `y_{0,Q}Q + W, E_{c,eff}", nW, mw, ecEff, false, true, false},
        {QuasiPermanent, ng + u.Psi2Q * nq, 0, ecEff, false, false, true},
    }};
}

// Sv is in mm, hence the division by 1000 to get steel area per metre: 10 mm bars at 200 mm give
// about 393 mm2/m. The axis depth uses the assumed horizontal bar and not zona.Dh, so the result
// holds whatever horizontal bars are chosen later.
void WebStrip(const TUlaz& u, const TZona& zona, TPresjek& strip) {
    OutOfPlaneStrip(u, BarArea(zona.Dv) / (zona.Sv / 1000),
                    AxisDepth(u.Cnom, AssumedHorizontalBar, zona.Dv), strip);
}

TAnaliza OutOfPlaneAnalysis(const TUlaz& u, const TRez& rez, int s) {
    const TEtaza& e = u.Etaze[s];
    // The slab moment is shared by the storeys above and below; at the top it acts in full; the
    // eccentricity acts by its magnitude.
    double mQp = (e.G + u.Psi2Q * e.Q) * std::fabs(e.Ekc) * 0.5;
    if (s == u.N) mQp = mQp * 2;
    // The axial force is for the whole wall and is divided by its length; the moment is already
    // per metre, because G and Q are loads per metre of wall.
    return {QuasiPermanent,
            (rez.NG[s] + u.Psi2Q * rez.NQ[s]) / u.Lw,
            mQp,
            rez.Mat.Ecm / (1 + u.Puzanje),
            false,
            false,
            true};
}

double OutOfPlaneCrackWidth(const TUlaz& u, const TRez& rez, const TZona& zona,
                            TPripremljeniPresjek& strip) {
    const TMaterijal& mat = rez.Mat;
    // The strip's section must be filled before it is prepared, and strip.Integracija must be set
    // by the caller. Whatever section the strip held before is overwritten.
    WebStrip(u, zona, strip.P);
    PripremiPresjek(strip.P, mat, strip.Integracija, strip);
    double wk = 0;
    for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
        const TAnaliza a = OutOfPlaneAnalysis(u, rez, s);
        TNaprezanje st = ServiceStresses(strip, a.Ec, mat.Es, mat.Fctm, a.N, a.M);
        wk = Max(
            wk, CrackWidth(strip.P, mat, st, zona.Dv, BarCover(u.Cnom, AssumedHorizontalBar), a.N));
    }
    return wk;
}

TUporabljivost ZoneServiceability(const TUlaz& u, const TRez& rez,
                                  const TPripremljeniPresjek& inPlane, const TZona& zona,
                                  TPripremljeniPresjek& strip) {
    return ZoneServiceability(u, rez, inPlane, zona, OutOfPlaneCrackWidth(u, rez, zona, strip));
}

TUporabljivost ZoneServiceability(const TUlaz& u, const TRez& rez,
                                  const TPripremljeniPresjek& inPlane, const TZona& zona,
                                  double wkI) {
    TUporabljivost r;
    r.WkI = wkI;
    // Without the early stop every storey is evaluated, so the maxima are complete and fit for
    // RecordServiceability.
    InPlaneValues(u, rez, inPlane, zona, false, r);
    r.OK = LimitsHold(u, r);
    return r;
}

// After an early stop the values in r are partial, so only the verdict is returned.
bool ZoneServiceabilityHolds(const TUlaz& u, const TRez& rez, const TPripremljeniPresjek& inPlane,
                             const TZona& zona, double wkI) {
    TUporabljivost r;
    r.WkI = wkI;
    InPlaneValues(u, rez, inPlane, zona, true, r);
    return LimitsHold(u, r);
}

bool ServiceabilityFailsWithAnyBars(const TUlaz& u, const TRez& rez, const TZona& zona) {
    const TMaterijal& mat = rez.Mat;
    for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
        for (const TAnaliza& a : InPlaneAnalyses(u, rez, s)) {
            const TNaprezanje st = UncrackedStresses(u.Bw, u.Lw, a.Ec, mat.Fctm, a.N, a.M);
            // A cracked section's stresses depend on its bars, so such a storey proves nothing
            // here and is passed over.
            if (st.Raspucan) continue;
            // Zero stands in for a stress this analysis does not feed, so each stress meets only
            // its own limit.
            if (!ConcreteStressesHold(u, a.SigC ? st.SigC : 0, a.Kvazistalna ? st.SigC : 0))
                return true;
        }
    }
    // False means undecided, not satisfied: the zone still needs the full test with its actual
    // bars.
    return false;
}

// Values accumulate over the calls, one for each zone, in any order; the zone's verdict OK is not
// carried over.
void RecordServiceability(TRez& rez, const TUporabljivost& z) {
    rez.SigC = Max(z.SigC, rez.SigC);
    rez.SigS = Max(z.SigS, rez.SigS);
    rez.SigCqp = Max(z.SigCqp, rez.SigCqp);
    rez.WkU = Max(z.WkU, rez.WkU);
    rez.WkI = Max(z.WkI, rez.WkI);
}

} // namespace marvok
