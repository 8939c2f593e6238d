// Reinforcement catalogue of the vertical bars and the evaluation of one candidate.
#include "calc/candidates.h"

#include <algorithm>
#include <cmath>

#include "calc/ductility.h"
#include "calc/serviceability.h"
#include "calc/ultimate.h"
#include "core/numbers.h"

namespace marvok {

namespace {

constexpr double WebDiameters[] = {8, 10, 12, 14, 16};
constexpr double WebSpacings[] = {100, 125, 150, 175, 200, 250, 300};
constexpr double BoundaryDiameters[] = {12, 14, 16, 20, 25, 28};

// Largest N/(lw bw fcd) of the seismic combinations of storey s; 0 when there are none.
double NormalisedAxialForce(const TUlaz& u, const TRez& rez, int s) {
    const double fcd = rez.Mat.Fcd * 1000;
    double nd = 0;
    bool any = false;
    for (int k = 1; k <= rez.BrKomb[s]; ++k) {
        if (!rez.Komb[s][k].Potres) continue;
        double v = rez.Komb[s][k].N / (u.Lw * u.Bw * fcd);
        if (!any || v > nd) nd = v;
        any = true;
    }
    return nd;
}

// M/MRd of combination k of storey s; false when it has no resistance or exceeds it.
bool CombinationHolds(const TRez& rez, const TPresjek& section, int s, int k, double& ratio) {
    const TKomb& c = rez.Komb[s][k];
    const TOtpornost res = MomentResistance(section, rez.Mat, c.N);
    if (!res.Uspjeh || res.MRd <= 0) return false;
    ratio = c.M / res.MRd;
    return ratio <= 1;
}

// M/MRd of every combination of every storey of the zone; false when one has no resistance
// or exceeds it. `largest` gets the largest ratio, `largestSeismicBase` the largest of the
// seismic combinations of the zone's lowest storey.
bool ResistsAllCombinations(const TRez& rez, const TZona& zona, const TPresjek& section,
                            TRadniPresjeci& rad, double& largest, double& largestSeismicBase) {
    double ratio = 0;
    if (rad.KatOdbijanja >= zona.EtOd && rad.KatOdbijanja <= zona.EtDo &&
        !CombinationHolds(rez, section, rad.KatOdbijanja, rad.KombOdbijanja, ratio))
        return false;
    largest = 0;
    largestSeismicBase = 0;
    for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
        for (int k = 1; k <= rez.BrKomb[s]; ++k) {
            if (!CombinationHolds(rez, section, s, k, ratio)) {
                rad.KatOdbijanja = s;
                rad.KombOdbijanja = k;
                return false;
            }
            largest = Max(largest, ratio);
            if (s == zona.EtOd && rez.Komb[s][k].Potres)
                largestSeismicBase = Max(largestSeismicBase, ratio);
        }
    }
    return true;
}

// Tests of the bar arrangement for the current Lc, and the web bar count (steps that need no
// section integration).
bool ArrangementFits(const TUlaz& u, TZona& zona) {
    if (u.Lw - 0.1 <= 2 * zona.Lc) return false; // at least 0,1 m of web
    const double a = zona.Dw / 1000 + u.Cnom + zona.Db / 2000;
    if (zona.NbRed <= 1) return false;
    const double sb = (zona.Lc - 2 * a) / (zona.NbRed - 1);
    // EN 1992-1-1, 8.2(2): clear distance, plus one bar diameter for the centre distance;
    // EN 1998-1, 5.4.3.4.2: at most 200 mm between restrained bars.
    const double sMin = Max(Max(20, zona.Db), u.Dg + 5) / 1000 + zona.Db / 1000;
    if (sb > 0.2001 || sb < sMin) return false;
    zona.Nv = static_cast<int>(std::floor((u.Lw - 2 * zona.Lc) / (zona.Sv / 1000) + 1e-6));
    if (zona.Nv < 1) zona.Nv = 1;
    return true;
}

// Least boundary-element ratio (EN 1998-1, 5.4.3.4.2(8) and (12)).
double LeastBoundaryRatio(const TUlaz& u, const TRez& rez, const TZona& zona,
                          const TPresjek& section) {
    if (!u.Dukt) return 0.002;
    if (zona.Kriticna) return 0.005;
    const TMaterijal& mat = rez.Mat;
    for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
        const TKomb& c = rez.Komb[s][4];
        if (ServiceStresses(section, mat.Ecm, mat.Es, mat.Fctm, c.N, c.M).EpsC > 0.002)
            return 0.005;
    }
    return 0.002;
}

// Hoops outside a critical DCM zone (EN 1992-1-1, 9.5.3 and 9.6.2).
void DetailingHoops(const TUlaz& u, TZona& zona) {
    double dw = Max(zona.Db / 4, 8);
    zona.Dw = dw > 8 ? 10 : dw;
    const double s = Min(Min(20 * zona.Db, 1000 * u.Bw), 400);
    zona.Sw = std::floor(s / 25 + 1e-9) * 25;
}

bool OutOfPlaneHolds(const TUlaz& u, const TRez& rez, const TZona& zona, TPresjek& strip) {
    TIzvan o;
    for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
        OutOfPlane(u, rez, s, 12, zona.Sv, zona.Dv, o, strip);
        if (o.OmjerI > 1) return false;
    }
    return true;
}

const TRadniPresjeci::TIzvanRavnine* KnownOutOfPlane(const TRadniPresjeci& rad, const TZona& zona) {
    for (const auto& known : rad.IzvanRavnine)
        if (known.Dv == zona.Dv && known.Sv == zona.Sv) return &known;
    return nullptr;
}

bool OutOfPlaneHoldsOnce(const TUlaz& u, const TRez& rez, const TZona& zona, TRadniPresjeci& rad) {
    if (const auto* known = KnownOutOfPlane(rad, zona)) return known->OK;
    const bool ok = OutOfPlaneHolds(u, rez, zona, rad.Traka);
    rad.IzvanRavnine.push_back({zona.Dv, zona.Sv, ok});
    return ok;
}

} // namespace

TKandArr CandidateCatalogue(const TUlaz& u) {
    TKandArr cat;
    cat.reserve(5 * 7 * 6 * 12);
    for (double dv : WebDiameters)
        for (double sv : WebSpacings)
            for (double db : BoundaryDiameters)
                for (int nb = 4; nb <= 26; nb += 2)
                    cat.push_back(
                        {dv, sv, db, nb, db * db * 2 * nb + dv * dv * (u.Lw * 1000 / sv) * 2 * 2});
    // Stable: equal keys keep the generation order.
    std::stable_sort(cat.begin(), cat.end(),
                     [](const TKand& a, const TKand& b) { return a.Kljuc < b.Kljuc; });
    return cat;
}

double BoundaryRowPosition(const TUlaz& u, const TZona& z, int j) {
    // Cover, hoop and half a bar from the wall end.
    const double a = z.Dw / 1000 + u.Cnom + z.Db / 2000;
    if (z.NbRed <= 1) return a;
    return a + (z.Lc - 2 * a) * j / (z.NbRed - 1);
}

double WebBarPosition(const TUlaz& u, const TZona& z, int k) {
    return (u.Lw - 2 * z.Lc - (z.Nv - 1) * z.Sv / 1000) / 2 + z.Lc + k * z.Sv / 1000;
}

void InPlaneSection(const TUlaz& u, const TZona& z, TPresjek& s) {
    s.B = u.Bw;
    s.H = u.Lw;
    s.BrSip = 2 * z.NbRed + z.Nv;
    if (static_cast<int>(s.Sip.size()) < s.BrSip) s.Sip.resize(static_cast<size_t>(s.BrSip));
    int n = 0;
    // Each row holds one bar at each face: one entry with twice the area.
    const double asRow = 2 * BarArea(z.Db);
    for (int j = 0; j < z.NbRed; ++j) {
        double y = BoundaryRowPosition(u, z, j);
        s.Sip[n++] = {y, asRow};
        s.Sip[n++] = {u.Lw - y, asRow};
    }
    const double asWeb = 2 * BarArea(z.Dv);
    for (int k = 0; k < z.Nv; ++k) s.Sip[n++] = {WebBarPosition(u, z, k), asWeb};
}
bool EvaluateCandidate(const TUlaz& u, const TRez& rez, TZona& zona, TRadniPresjeci& rad) {
    const double ab = BarArea(zona.Db);
    const double av = BarArea(zona.Dv);
    // EN 1992-1-1, 9.6.2: web spacing and ratio limits.
    if (zona.Sv / 1000 > Min(3 * u.Bw, 0.4)) return false;
    zona.RhoV = 2 * av / (zona.Sv / 1000 * u.Bw);
    if (zona.RhoV < 0.002 || zona.RhoV > 0.04) return false;
    // Not less than the zone above.
    if (zona.RhoVMin - 1e-9 > zona.RhoV || zona.AsbMin - 1e-9 > zona.Nb * ab) return false;
    // A web already known to fail out of plane rejects the candidate before any integration;
    // every field a later evaluation reads it writes first, so the outcome of the search is
    // the same as with the check in its place below.
    if (const auto* known = KnownOutOfPlane(rad, zona); known && !known->OK) return false;
    zona.NbRed = zona.Nb / 2;
    // EN 1998-1, 5.4.3.4.2(6): lc at least 0,15 lw and 1,5 bw.
    zona.Lc = RoundUpTo(Max(0.15 * u.Lw, 1.5 * u.Bw), 0.05);
    const double dw = Max(std::ceil(zona.Db / 4), 8);
    zona.Dw = dw > 10 ? 12 : dw > 8 ? 10 : dw;
    zona.Sw = 150;
    zona.NiD = NormalisedAxialForce(u, rez, zona.EtOd);

    const bool confined = zona.Kriticna && u.Dukt;
    for (int pass = 1;; ++pass) {
        if (!ArrangementFits(u, zona)) return false;
        InPlaneSection(u, zona, rad.Zid);
        double largest = 0, seismicBase = 0;
        if (!ResistsAllCombinations(rez, zona, rad.Zid, rad, largest, seismicBase)) return false;
        zona.OmjerMax = largest;
        if (!confined) break;
        if (!ConfinementDesign(u, rez, zona, seismicBase)) return false;
        if (zona.Lc + 1e-6 >= zona.LcPotr) break;
        // Lengthen the boundary element only when another pass checks the new length.
        if (pass >= 8) break;
        zona.Lc = RoundUpTo(zona.LcPotr, 0.05);
    }
    if (confined && zona.Lc + 1e-6 < zona.LcPotr) return false;

    zona.RhoB = zona.Nb * ab / (zona.Lc * u.Bw);
    if (zona.RhoB < LeastBoundaryRatio(u, rez, zona, rad.Zid) || zona.RhoB > 0.04) return false;
    if (!confined) DetailingHoops(u, zona);
    zona.AsUk = 2 * zona.Nb * ab + 2 * zona.Nv * av;
    InPlaneSection(u, zona, rad.Zid);
    double largest = 0, seismicBase = 0;
    if (!ResistsAllCombinations(rez, zona, rad.Zid, rad, largest, seismicBase)) return false;
    if (!OutOfPlaneHoldsOnce(u, rez, zona, rad)) return false;
    return ZoneServiceability(u, rez, rad.Zid, zona, rad.Traka).OK;
}

bool SearchZone(const TUlaz& u, TRez& rez, int z) {
    const TKandArr catalogue = CandidateCatalogue(u);
    TZona work = rez.Zona[z];
    TRadniPresjeci rad;
    rad.IzvanRavnine.reserve(std::size(WebDiameters) * std::size(WebSpacings));
    for (const TKand& c : catalogue) {
        // Fields written by one evaluation stay in the working record for the next.
        work.Dv = c.Dv;
        work.Sv = c.Sv;
        work.Db = c.Db;
        work.Nb = c.Nb;
        if (EvaluateCandidate(u, rez, work, rad)) {
            rez.Zona[z] = work;
            return true;
        }
    }
    return false;
}

} // namespace marvok
