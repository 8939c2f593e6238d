// The terms behind the printed values, evaluated with the calculation's own functions (calc/).
#include "report/trace.h"

#include "calc/layout.h"
#include "calc/section.h"
#include "calc/serviceability.h"
#include "core/numbers.h"

namespace marvok {
namespace {

// The running maximum of one serviceability value.
void Raise(TMjerodavno& m, double value, int storey, const char* label, bool cracked) {
    // This stands before the early return because a cracked storey clears the flag even when its
    // value does not govern.
    if (cracked) m.Neraspucan = false;
    // Storey 0 means that nothing is recorded yet, so the first value is taken even if it is 0.
    // After that only a strictly larger value replaces it: 5,2 in storey 1 stays when storey 2
    // also gives 5,2.
    if (m.Etaza != 0 && !(value > m.Value)) return;
    m.Value = value;
    m.Etaza = storey;
    m.Kombinacija = label;
}

// The in-plane section of storey s under the analyses of the serviceability check.
void InPlaneStorey(const TUlaz& u, const TRez& r, const TPripremljeniPresjek& section,
                   const TZona& zona, int s, TUporabaTrag& t) {
    const TMaterijal& mat = r.Mat;
    for (const TAnaliza& a : InPlaneAnalyses(u, r, s)) {
        const TNaprezanje st = ServiceStresses(section, a.Ec, mat.Es, mat.Fctm, a.N, a.M);
        if (a.SigC) Raise(t.SigC, st.SigC, s, a.Kombinacija, st.Raspucan);
        if (a.SigS) Raise(t.SigS, st.SigS, s, a.Kombinacija, st.Raspucan);
        // The flags SigC and SigS of the analysis select the characteristic maxima above; the two
        // below take quasi-permanent analyses only.
        if (!a.Kvazistalna) continue;
        Raise(t.SigCqp, st.SigC, s, a.Kombinacija, st.Raspucan);
        Raise(t.WkU, CrackWidth(section.P, mat, st, zona.Db, BarCover(u.Cnom, zona.Dw), a.N), s,
              a.Kombinacija, st.Raspucan);
    }
}

// The 1 m strip of storey s out of the plane under the quasi-permanent slab moment.
void OutOfPlaneStorey(const TUlaz& u, const TRez& r, const TZona& zona, int s,
                      const TPripremljeniPresjek& strip, TUporabaTrag& t) {
    const TMaterijal& mat = r.Mat;
    const TAnaliza a = OutOfPlaneAnalysis(u, r, s);
    const TNaprezanje st = ServiceStresses(strip, a.Ec, mat.Es, mat.Fctm, a.N, a.M);
    // The cover here rests on the constant AssumedHorizontalBar, not on the zone's own Dh, whereas
    // the in-plane check uses the zone's hoop diameter Dw.
    Raise(t.WkI, CrackWidth(strip.P, mat, st, zona.Dv, BarCover(u.Cnom, AssumedHorizontalBar), a.N),
          s, a.Kombinacija, st.Raspucan);
}

} // namespace

TOvijanjeTrag ConfinementTrace(const TUlaz& u, const TZona& zona) {
    const TJezgra core = ConfinedCore(u, zona, zona.Dw);
    TOvijanjeTrag t;
    t.B0 = core.B0;
    t.H0 = core.H0;
    t.Bi = core.Bi;
    // NbRed counts the bars along one long face, and the core has two such faces.
    t.BrSipki = 2 * zona.NbRed;
    t.SumBi2 = core.SumBi2;
    t.VSpona = HoopSetVolume(core, zona.NbRed, zona.Dw);
    t.RhoW = HoopRatio(core, t.VSpona, zona.Sw);
    return t;
}

TUporabaTrag ServiceabilityTrace(const TUlaz& u, const TRez& r) {
    TUporabaTrag t;
    // Raise only ever clears this flag, so it has to start as true; the default in the struct is
    // false.
    for (TMjerodavno* m : {&t.SigC, &t.SigCqp, &t.SigS, &t.WkU, &t.WkI}) m->Neraspucan = true;
    TPripremljeniPresjek section, strip;
    for (int z = 1; z <= ZoneCount(r); ++z) {
        const TZona& zona = r.Zona[z];
        InPlaneSection(u, zona, section.P);
        // The section is filled and prepared once per zone and then serves all its storeys. The
        // same two objects are reused for the next zone, so filling P must come before
        // PripremiPresjek.
        PripremiPresjek(section.P, r.Mat, section.Integracija, section);
        WebStrip(u, zona, strip.P);
        PripremiPresjek(strip.P, r.Mat, strip.Integracija, strip);
        for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
            InPlaneStorey(u, r, section, zona, s, t);
            OutOfPlaneStorey(u, r, zona, s, strip, t);
        }
    }
    return t;
}

} // namespace marvok
