// The terms behind the printed values, recomputed with the rules of the calculation (calc/).
#include "report/trace.h"

#include <cmath>
#include <vector>

#include "calc/layout.h"
#include "calc/section.h"
#include "calc/ultimate.h"
#include "core/numbers.h"

namespace marvok {
namespace {

// The zone that holds storey i; zone 1 when none does.
const TZona& ZoneOfStorey(const TRez& r, int i) {
    for (int z = 1; z <= r.BrZona && z < static_cast<int>(r.Zona.size()); ++z)
        if (r.Zona[z].EtOd <= i && i <= r.Zona[z].EtDo) return r.Zona[z];
    return r.Zona[1];
}

// Which of MEd = max(max(m1, m2), m3) governs, as Max keeps its second argument on ties.
int GoverningExpression(double m1, double m2, double m3) {
    if (!(Max(m1, m2) > m3)) return 3;
    return m1 > m2 ? 1 : 2;
}

// One characteristic combination at the bottom of a storey: N [kN], M [kNm], concrete modulus
// [MPa]; the concrete stress is limited under the short-term ones only.
struct TServiceCombination {
    const char* Label;
    double N;
    double M;
    double Ec;
    bool ShortTerm;
};

// The running maximum of one serviceability value.
void Raise(TMjerodavno& m, double value, int storey, const char* label, bool cracked) {
    if (cracked) m.Neraspucan = false;
    if (m.Etaza != 0 && !(value > m.Value)) return;
    m.Value = value;
    m.Etaza = storey;
    m.Kombinacija = label;
}

// The in-plane section of storey s under the characteristic and quasi-permanent combinations
// (EN 1990, 6.5.3), as the serviceability check evaluates them.
void InPlaneStorey(const TUlaz& u, const TRez& r, const TPresjek& section, const TZona& zona, int s,
                   TUporabaTrag& t) {
    const TMaterijal& mat = r.Mat;
    const double ecEff = mat.Ecm / (1 + u.Puzanje);
    const double ng = r.NG[s], nq = r.NQ[s], mw = r.MW[s];
    const TServiceCombination leadingQ = {"G + Q + `y_{0,W}W", ng + nq, u.Psi0W * mw, mat.Ecm,
                                          true};
    const TServiceCombination leadingW = {"G + `y_{0,Q}Q + W", ng + u.Psi0Q * nq, mw, mat.Ecm,
                                          true};
    const TServiceCombination leadingWLong = {"G + `y_{0,Q}Q + W, E_{c,eff}", leadingW.N,
                                              leadingW.M, ecEff, false};
    for (const TServiceCombination& c : {leadingQ, leadingW, leadingWLong}) {
        const TNaprezanje st = ServiceStresses(section, c.Ec, mat.Es, mat.Fctm, c.N, c.M);
        if (c.ShortTerm) Raise(t.SigC, st.SigC, s, c.Label, st.Raspucan);
        Raise(t.SigS, st.SigS, s, c.Label, st.Raspucan);
    }
    const double nQp = ng + u.Psi2Q * nq;
    const TNaprezanje st = ServiceStresses(section, ecEff, mat.Es, mat.Fctm, nQp, 0);
    const char* quasiPermanent = "G + `y_{2}Q";
    Raise(t.SigCqp, st.SigC, s, quasiPermanent, st.Raspucan);
    Raise(t.WkU, CrackWidth(section, mat, st, zona.Db, zona.Dw / 1000 + u.Cnom, nQp), s,
          quasiPermanent, st.Raspucan);
}

// A 1 m strip out of the plane under the quasi-permanent slab moment, horizontal bars of 12 mm
// assumed outside the vertical ones.
void OutOfPlaneStorey(const TUlaz& u, const TRez& r, const TZona& zona, int s, TPresjek& strip,
                      TUporabaTrag& t) {
    const TMaterijal& mat = r.Mat;
    const double cover = 0.012 + u.Cnom;
    OutOfPlaneStrip(u, BarArea(zona.Dv) / (zona.Sv / 1000), cover + zona.Dv / 2000, strip);
    const TEtaza& e = u.Etaze[s];
    const double nQp = (r.NG[s] + u.Psi2Q * r.NQ[s]) / u.Lw;
    // The slab moment is shared by the storeys above and below; at the top it acts in full.
    const double mQp = (e.G + u.Psi2Q * e.Q) * e.Ekc * (s == u.N ? 1.0 : 0.5);
    const TNaprezanje st =
        ServiceStresses(strip, mat.Ecm / (1 + u.Puzanje), mat.Es, mat.Fctm, nQp, mQp);
    Raise(t.WkI, CrackWidth(strip, mat, st, zona.Dv, cover, nQp), s, "G + `y_{2}Q", st.Raspucan);
}

} // namespace

TIzvanTrag OutOfPlaneTrace(const TUlaz& u, const TRez& r, int i) {
    const TZona& zona = ZoneOfStorey(r, i);
    const TIzvan& o = r.Izvan[i];
    const TMaterijal& mat = r.Mat;
    const double fcd = mat.Fcd * 1000; // [kN/m2]
    TIzvanTrag t;
    t.As = BarArea(zona.Dv) / (zona.Sv / 1000);
    t.NRel = o.NEd / (u.Bw * fcd);
    t.Omega = 2 * t.As * mat.Fyd * 1000 / (u.Bw * fcd);
    t.L0 = u.BetaL * u.Etaze[i].H;
    t.PhiEf = u.Puzanje * Min(((r.NG[i] + u.Psi2Q * r.NQ[i]) / u.Lw) / Max(1e-6, o.NEd), 1);
    // EN 1992-1-1, 5.8.3.1 (5.13N).
    t.A = 1 / (1 + 0.2 * t.PhiEf);
    t.B = std::sqrt(1 + 2 * t.Omega);
    t.C = 0.7;
    if (o.VitakI) {
        // EN 1992-1-1, 5.8.8.3 (5.36), (5.37) and 5.8.8.2 (5.33).
        t.Kr = Max(Min((1 + t.Omega - t.NRel) / (1 + t.Omega - 0.4), 1), 0);
        const double beta = 0.35 + u.Fck / 200 - o.LambdaI / 150;
        t.KPhi = Max(1 + beta * t.PhiEf, 1);
        t.E2 = t.L0 * t.L0 * (t.Kr * t.KPhi * (mat.Fyd / mat.Es) / (0.45 * o.D)) / 10;
    }
    // EN 1992-1-1, 5.2(7) and 6.1(4).
    t.Ei = t.L0 / 400;
    t.E0 = Max(u.Bw / 30, 0.02);
    t.Izraz =
        GoverningExpression(o.M02 + o.NEd * t.Ei, 0.6 * o.M02 + o.NEd * t.Ei + o.M2, o.NEd * t.E0);
    return t;
}

TOvijanjeTrag ConfinementTrace(const TUlaz& u, const TZona& zona) {
    TOvijanjeTrag t;
    const double dw = zona.Dw / 1000;
    t.B0 = u.Bw - 2 * u.Cnom - dw;
    t.H0 = zona.Lc - 2 * u.Cnom - dw;
    t.Bi = zona.NbRed > 1 ? (zona.Lc - 2 * (dw + u.Cnom + zona.Db / 2000)) / (zona.NbRed - 1) : 0;
    t.BrSipki = 2 * zona.NbRed;
    // EN 1998-1, (5.16a): NbRed - 1 gaps along each long face, one gap b0 on each short side.
    t.SumBi2 = 2 * (zona.NbRed - 1) * t.Bi * t.Bi + 2 * t.B0 * t.B0;
    // One closed hoop around the core and one cross-tie at every intermediate row.
    t.VSpona = (2 * (t.B0 + t.H0) + (zona.NbRed - 2) * t.B0) * BarArea(zona.Dw);
    t.RhoW = t.VSpona / (t.B0 * t.H0 * zona.Sw / 1000);
    return t;
}

TThetaTrag ThetaTrace(const TUlaz& u, const TRez& r, int i) {
    // The stored shear carries the factor 1/(1 - theta) that theta itself decided on.
    const double factor = r.F2Red > 0 ? r.F2Red : 1;
    return {r.NG[i] + u.Psi2Q * r.NQ[i], r.VE[i] / factor};
}

TUporabaTrag ServiceabilityTrace(const TUlaz& u, const TRez& r) {
    TUporabaTrag t;
    for (TMjerodavno* m : {&t.SigC, &t.SigCqp, &t.SigS, &t.WkU, &t.WkI}) m->Neraspucan = true;
    TPresjek section, strip;
    for (int z = 1; z <= r.BrZona && z < static_cast<int>(r.Zona.size()); ++z) {
        const TZona& zona = r.Zona[z];
        InPlaneSection(u, zona, section);
        for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
            InPlaneStorey(u, r, section, zona, s, t);
            OutOfPlaneStorey(u, r, zona, s, strip, t);
        }
    }
    return t;
}

} // namespace marvok
