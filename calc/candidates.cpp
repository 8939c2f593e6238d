// Reinforcement catalogue of the vertical bars and the evaluation of one candidate.
#include "calc/candidates.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "calc/ductility.h"
#include "calc/layout.h"
#include "calc/limits.h"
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
bool CombinationHolds(const TRez& rez, const TPripremljeniPresjek& section, int s, int k,
                      double& ratio) {
    const TKomb& c = rez.Komb[s][k];
    const TOtpornost res = MomentResistance(section, c.N);
    if (!res.Uspjeh || res.MRd <= 0) return false;
    ratio = c.M / res.MRd;
    return ratio <= 1;
}

// M/MRd of every combination of every storey of the zone.
struct TOtpornostZone {
    bool OK = true;                // every combination has a resistance and keeps within it
    double Largest = 0;            // the largest M/MRd
    double LargestSeismicBase = 0; // the largest of the seismic combinations of the lowest storey
    int Kat = 0;                   // the storey and combination that failed
    int Komb = 0;
};

TOtpornostZone ResistsAllCombinations(const TRez& rez, const TZona& zona,
                                      const TPripremljeniPresjek& section) {
    TOtpornostZone r;
    double ratio = 0;
    for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
        for (int k = 1; k <= rez.BrKomb[s]; ++k) {
            if (!CombinationHolds(rez, section, s, k, ratio)) return {false, 0, 0, s, k};
            r.Largest = Max(r.Largest, ratio);
            if (s == zona.EtOd && rez.Komb[s][k].Potres)
                r.LargestSeismicBase = Max(r.LargestSeismicBase, ratio);
        }
    }
    return r;
}

// Tests of the bar arrangement for the current Lc, and the web bar count (steps that need no
// section integration).
bool ArrangementFits(const TUlaz& u, TZona& zona) {
    if (u.Lw - 0.1 <= 2 * zona.Lc) return false; // at least 0,1 m of web
    if (zona.NbRed <= 1) return false;
    const double sb = BoundaryRowSpacing(u, zona, zona.Dw);
    // EN 1992-1-1, 8.2(2): clear distance, plus one bar diameter for the centre distance.
    const double sMin = Max(Max(20, zona.Db), u.Dg + 5) / 1000 + zona.Db / 1000;
    if (sb > LargestRestrainedBarDistance || sb < sMin) return false;
    zona.Nv = WebBarCount(u, zona);
    return true;
}

// Least boundary-element ratio (EN 1998-1, 5.4.3.4.2(8) and (12)): the confined one in the
// critical region of a DCM wall and wherever the seismic concrete strain exceeds 0,2 %.
double BoundaryRatioNeeded(const TUlaz& u, const TRez& rez, const TZona& zona,
                           const TPripremljeniPresjek& section) {
    if (!u.Dukt) return LeastBoundaryRatio;
    if (zona.Kriticna) return LeastConfinedBoundaryRatio;
    const TMaterijal& mat = rez.Mat;
    for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
        const TKomb& c = rez.Komb[s][SeismicCombination];
        if (ServiceStresses(section, mat.Ecm, mat.Es, mat.Fctm, c.N, c.M).EpsC >
            ConfiningConcreteStrain)
            return LeastConfinedBoundaryRatio;
    }
    return LeastBoundaryRatio;
}

// The rules of the web, which need no section: spacing and ratio (EN 1992-1-1, 9.6.2) and not
// less than the zone above; writes RhoV. ab, av: areas of a boundary and a web bar [m2].
bool WebRulesHold(const TUlaz& u, TZona& zona, double ab, double av) {
    if (zona.Sv > LargestVerticalSpacing(u)) return false;
    zona.RhoV = 2 * av / (zona.Sv / 1000 * u.Bw);
    if (zona.RhoV < LeastVerticalRatio || zona.RhoV > LargestVerticalRatio) return false;
    return !(zona.RhoVMin - 1e-9 > zona.RhoV || zona.AsbMin - 1e-9 > zona.Nb * ab);
}

// The boundary elements of the first pass: the bar rows, the least length, hoops of a quarter
// of the bar diameter (at least 8 mm, rounded up to 10 or 12 mm) at 150 mm, and nu_d.
void StartBoundaryElements(const TUlaz& u, const TRez& rez, TZona& zona) {
    zona.NbRed = zona.Nb / 2;
    zona.Lc = RoundUpTo(LeastBoundaryLength(u), 0.05);
    const double dw = Max(std::ceil(zona.Db / 4), 8);
    zona.Dw = dw > 10 ? 12 : dw > 8 ? 10 : dw;
    zona.Sw = 150;
    zona.NiD = NormalisedAxialForce(u, rez, zona.EtOd);
}

// Hoops outside a critical DCM zone (EN 1992-1-1, 9.5.3 and 9.6.2).
void DetailingHoops(const TUlaz& u, TZona& zona) {
    double dw = Max(zona.Db / 4, 8);
    zona.Dw = dw > 8 ? 10 : dw;
    const double s = Min(Min(20 * zona.Db, 1000 * u.Bw), 400);
    zona.Sw = std::floor(s / 25 + 1e-9) * 25;
}

// The out-of-plane check of every storey of the zone with web bars Dv at Sv and horizontal bars
// dh [mm].
bool OutOfPlaneHolds(const TUlaz& u, const TRez& rez, const TZona& zona, double dh,
                     TPripremljeniPresjek& strip) {
    TIzvan o;
    for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
        OutOfPlane(u, rez, s, dh, zona.Sv, zona.Dv, o, strip);
        if (o.OmjerI > 1) return false;
    }
    return true;
}

void ReadyInPlaneSection(const TUlaz& u, const TRez& rez, const TZona& zona,
                         TPripremljeniPresjek& section) {
    InPlaneSection(u, zona, section.P);
    PripremiPresjek(section.P, rez.Mat, section.Integracija, section);
}

// Passes of a confined zone's evaluation: each may lengthen the boundary element to the
// confined length the last one required.
constexpr int LcPasses = 8;

} // namespace

// --- The definition ------------------------------------------------------------------------

bool CandidateAcceptable(const TUlaz& u, const TRez& rez, TZona& zona, TIntegracija nacin) {
    const double ab = BarArea(zona.Db);
    const double av = BarArea(zona.Dv);
    if (!WebRulesHold(u, zona, ab, av)) return false;
    StartBoundaryElements(u, rez, zona);

    // The boundary element grows to the confined length it needs (EN 1998-1, 5.4.3.4.2(6)).
    const bool confined = zona.Kriticna && u.Dukt;
    TPripremljeniPresjek zid;
    zid.Integracija = nacin;
    for (int pass = 1;; ++pass) {
        if (!ArrangementFits(u, zona)) return false;
        ReadyInPlaneSection(u, rez, zona, zid);
        const TOtpornostZone r = ResistsAllCombinations(rez, zona, zid);
        if (!r.OK) return false;
        zona.OmjerMax = r.Largest;
        if (!confined) break;
        if (!ConfinementDesign(u, rez, zona, r.LargestSeismicBase)) return false;
        if (zona.Lc + 1e-6 >= zona.LcPotr) break;
        if (pass >= LcPasses) break;
        zona.Lc = RoundUpTo(zona.LcPotr, 0.05);
    }
    if (confined && zona.Lc + 1e-6 < zona.LcPotr) return false;

    zona.RhoB = zona.Nb * ab / (zona.Lc * u.Bw);
    if (zona.RhoB > LargestBoundaryRatio || zona.RhoB < BoundaryRatioNeeded(u, rez, zona, zid))
        return false;
    if (!confined) DetailingHoops(u, zona);
    zona.AsUk = 2 * zona.Nb * ab + 2 * zona.Nv * av;
    ReadyInPlaneSection(u, rez, zona, zid);
    if (!ResistsAllCombinations(rez, zona, zid).OK) return false;
    TPripremljeniPresjek traka;
    traka.Integracija = nacin;
    if (!OutOfPlaneHolds(u, rez, zona, AssumedHorizontalBar, traka)) return false;
    return ZoneServiceability(u, rez, zid, zona, traka).OK;
}

namespace {

// The search as defined: the first acceptable candidate of the catalogue.
bool DefinedSearch(const TUlaz& u, TRez& rez, int z, TIntegracija nacin) {
    TZona rad = rez.Zona[z];
    TKatalog katalog(u);
    for (TKand k; katalog.Sljedeci(k);) {
        rad.Dv = k.Dv;
        rad.Sv = k.Sv;
        rad.Db = k.Db;
        rad.Nb = k.Nb;
        if (CandidateAcceptable(u, rez, rad, nacin)) {
            rez.Zona[z] = rad;
            return true;
        }
    }
    return false;
}

// --- The fast search ------------------------------------------------------------------------
// The same outcome as DefinedSearch, sooner: each shortcut below says why it changes no
// outcome, each cache is keyed by every input its value depends on, and the comparison tests
// run both searches on thousands of walls.

// The rejecting combination remembered by the workspace is tried first: neighbouring
// candidates tend to fail on the same combination.
bool ResistsAllCombinations(const TRez& rez, const TZona& zona, const TPripremljeniPresjek& section,
                            TRadniPresjeci& rad, double& largest, double& largestSeismicBase) {
    double ratio = 0;
    if (rad.KatOdbijanja >= zona.EtOd && rad.KatOdbijanja <= zona.EtDo &&
        !CombinationHolds(rez, section, rad.KatOdbijanja, rad.KombOdbijanja, ratio))
        return false;
    const TOtpornostZone r = ResistsAllCombinations(rez, zona, section);
    if (!r.OK) {
        rad.KatOdbijanja = r.Kat;
        rad.KombOdbijanja = r.Komb;
        return false;
    }
    largest = r.Largest;
    largestSeismicBase = r.LargestSeismicBase;
    return true;
}

// The boundary-element ratio within its limits. The least ratio is 0,002 or 0,005; the service
// stresses that choose between them are computed only for a ratio between the two.
bool BoundaryRatioHolds(const TUlaz& u, const TRez& rez, const TZona& zona,
                        const TRadniPresjeci& rad) {
    if (zona.RhoB > LargestBoundaryRatio || zona.RhoB < LeastBoundaryRatio) return false;
    if (zona.RhoB >= LeastConfinedBoundaryRatio) return true;
    return !(zona.RhoB < BoundaryRatioNeeded(u, rez, zona, rad.Zid));
}

// The key of a candidate's web in the cache: every input of the out-of-plane verdict and crack
// width that changes between the candidates of one search.
TRadniPresjeci::TMreza WebOf(const TZona& zona) {
    return {zona.EtOd, zona.EtDo, zona.Dv, zona.Sv, AssumedHorizontalBar};
}

TRadniPresjeci::TIzvanRavnine* KnownOutOfPlane(TRadniPresjeci& rad, const TZona& zona) {
    const TRadniPresjeci::TMreza web = WebOf(zona);
    for (auto& known : rad.IzvanRavnine)
        if (known.Mreza == web) return &known;
    return nullptr;
}

// The zone record that the cached values are computed from: the key's inputs and nothing else.
TZona ZoneOf(const TRadniPresjeci::TMreza& web) {
    TZona z;
    z.EtOd = web.EtOd;
    z.EtDo = web.EtDo;
    z.Dv = web.Dv;
    z.Sv = web.Sv;
    return z;
}

// A web known to fail, out of plane or in the out-of-plane crack width of the serviceability
// test, rejects the candidate before any integration. Every field a later evaluation reads it
// writes first, so the outcome of the search is the same as with the checks in their places.
bool WebKnownToFail(const TUlaz& u, TRadniPresjeci& rad, const TZona& zona) {
    const auto* known = KnownOutOfPlane(rad, zona);
    return known && (!known->OK || (known->ImaWkI && known->WkI > u.Wmax));
}

bool OutOfPlaneHoldsOnce(const TUlaz& u, const TRez& rez, const TZona& zona, TRadniPresjeci& rad) {
    if (const auto* known = KnownOutOfPlane(rad, zona)) return known->OK;
    const TRadniPresjeci::TMreza web = WebOf(zona);
    const bool ok = OutOfPlaneHolds(u, rez, ZoneOf(web), web.Dh, rad.Traka);
    rad.IzvanRavnine.push_back({web, ok});
    return ok;
}

// The serviceability test of the section in rad.Zid: the out-of-plane crack width comes from
// the web's entry, and the in-plane storeys stop at the first failure.
bool ServiceabilityHolds(const TUlaz& u, const TRez& rez, const TZona& zona, TRadniPresjeci& rad) {
    auto* known = KnownOutOfPlane(rad, zona);
    double wkI = 0;
    if (known && known->ImaWkI) {
        wkI = known->WkI;
    } else {
        wkI = OutOfPlaneCrackWidth(u, rez, ZoneOf(WebOf(zona)), rad.Traka);
        if (known) {
            known->WkI = wkI;
            known->ImaWkI = true;
        }
    }
    const bool ok = ZoneServiceabilityHolds(u, rez, rad.Zid, zona, wkI);
    rad.UporabaOdbija = !ok;
    return ok;
}

// Outside a confined zone the final section is that of the first pass when the detailing hoops
// keep its hoop diameter; a search whose last candidate failed in service then tests service
// first, since its outcome does not depend on the order of the tests.
bool ServiceFirst(const TUlaz& u, const TZona& zona, const TRadniPresjeci& rad, bool confined) {
    if (confined || !rad.UporabaOdbija) return false;
    TZona detailed = zona;
    DetailingHoops(u, detailed);
    return detailed.Dw == zona.Dw;
}

// The test of the boundary-element ratio before any integration, where its outcome is already
// certain: Lc grows only in a confined zone, and a longer element has a smaller ratio; the least
// ratio is the confined one in a confined zone and never below the plain one elsewhere.
bool BoundaryRatioMustFail(const TZona& zona, const TUlaz& u, double ab, bool confined) {
    const double rhoB = zona.Nb * ab / (zona.Lc * u.Bw);
    if (confined) return rhoB < LeastConfinedBoundaryRatio;
    return rhoB < LeastBoundaryRatio || rhoB > LargestBoundaryRatio;
}

bool SameSection(const TPresjek& a, const TPresjek& b) {
    if (a.B != b.B || a.H != b.H || a.BrSip != b.BrSip) return false;
    for (int j = 0; j < a.BrSip; ++j)
        if (a.Sip[j].Y != b.Sip[j].Y || a.Sip[j].As != b.Sip[j].As) return false;
    return true;
}

// The test of every combination with the final Lc and hoops. The section of the last pass
// has just passed it; it is repeated only when the layout has changed since.
bool FinalSectionResists(const TUlaz& u, const TRez& rez, const TZona& zona, TRadniPresjeci& rad) {
    InPlaneSection(u, zona, rad.Novi);
    if (SameSection(rad.Novi, rad.Zid.P)) return true;
    ReadyInPlaneSection(u, rez, zona, rad.Zid);
    double largest = 0, seismicBase = 0;
    return ResistsAllCombinations(rez, zona, rad.Zid, rad, largest, seismicBase);
}

// One thread's share of a search: its own working record and workspace, and the first
// candidate it accepted (its catalogue index, or none).
struct TDioPretrage {
    TZona Rad;
    TRadniPresjeci Presjeci;
    size_t Prihvacen = SIZE_MAX;
    TZona Prihvaceni;
};

// A search shared by threads. The candidates are handed out in blocks in catalogue order. A
// thread that accepts a candidate lowers the bound of the search to it: no block or candidate
// beyond the bound is started, and every candidate before the bound is evaluated by some
// thread, so the first acceptable candidate of the catalogue wins as in a search by one
// thread. Every field that an evaluation reads it writes first (except the five that the
// search starts with), so a candidate's record does not depend on which candidates its thread
// evaluated before it.
struct TPretraga {
    static constexpr size_t Blok = 8;
    TPretraga(const TUlaz& u, const TRez& rez) : Ulaz(u), Rez(rez), Katalog(u) {}
    const TUlaz& Ulaz;
    const TRez& Rez;
    std::vector<TDioPretrage> Dijelovi;
    std::mutex Red; // guards the catalogue and the count of candidates handed out
    TKatalog Katalog;
    size_t Izdano = 0;
    std::atomic<size_t> Granica{SIZE_MAX};
    // Helpers in the middle of a block, and whether the search has been closed: a helper that
    // has not started a block before the close leaves without touching the inputs.
    std::atomic<int> Zauzeti{0};
    std::atomic<bool> Zatvorena{false};

    // The next block of up to Blok candidates into `blok`, none beyond the bound; returns the
    // catalogue index of its first candidate.
    size_t Uzmi(std::array<TKand, Blok>& blok, size_t& n) {
        std::lock_guard<std::mutex> lock(Red);
        n = 0;
        const size_t prvi = Izdano;
        while (n < Blok && prvi + n < Granica.load() && Katalog.Sljedeci(blok[n])) ++n;
        Izdano += n;
        return prvi;
    }

    // Evaluates one block; false when the thread has nothing more to do.
    bool Blok1(TDioPretrage& dio) {
        if (dio.Prihvacen != SIZE_MAX) return false;
        std::array<TKand, Blok> blok;
        size_t n = 0;
        const size_t prvi = Uzmi(blok, n);
        if (n == 0) return false;
        for (size_t i = prvi; i < prvi + n && i < Granica.load(); ++i) {
            const TKand& c = blok[i - prvi];
            dio.Rad.Dv = c.Dv;
            dio.Rad.Sv = c.Sv;
            dio.Rad.Db = c.Db;
            dio.Rad.Nb = c.Nb;
            if (EvaluateCandidate(Ulaz, Rez, dio.Rad, dio.Presjeci)) {
                dio.Prihvacen = i;
                dio.Prihvaceni = dio.Rad;
                LowerBound(i);
                return false;
            }
        }
        return true;
    }

    void LowerBound(size_t i) {
        size_t g = Granica.load();
        while (i < g && !Granica.compare_exchange_weak(g, i)) {
        }
    }

    // A helper thread: blocks until there are none, or until the search is closed.
    static void Pomaze(const std::shared_ptr<TPretraga>& p, size_t t) {
        for (bool dalje = true; dalje;) {
            ++p->Zauzeti;
            dalje = !p->Zatvorena && p->Blok1(p->Dijelovi[t]);
            --p->Zauzeti;
            p->Zauzeti.notify_all();
        }
    }

    // Closes the search and waits for the helpers that are in the middle of a block.
    void Zatvori() {
        Zatvorena = true;
        for (int n = Zauzeti.load(); n > 0; n = Zauzeti.load()) Zauzeti.wait(n);
    }
};

} // namespace

TKatalog::TKatalog(const TUlaz& u) : Lw(u.Lw) {
    for (double db : BoundaryDiameters)
        for (int nb = 4; nb <= 26; nb += 2) Rubovi.push_back({db, nb});
    std::stable_sort(Rubovi.begin(), Rubovi.end(), [](const TRub& a, const TRub& b) {
        return a.Db * a.Db * 2 * a.Nb < b.Db * b.Db * 2 * b.Nb;
    });
    for (double dv : WebDiameters)
        for (double sv : WebSpacings) Nizovi.push_back({dv, sv, 0});
    TKand k;
    for (size_t w = 0; w < Nizovi.size(); ++w) Glave.push_back({RunHead(w, k).Kljuc, w});
    std::make_heap(Glave.begin(), Glave.end(), std::greater<>());
}

const TKand& TKatalog::RunHead(size_t w, TKand& k) const {
    const TNiz& n = Nizovi[w];
    const TRub& r = Rubovi[n.Sljedeci];
    k = {n.Dv, n.Sv, r.Db, r.Nb, r.Db * r.Db * 2 * r.Nb + n.Dv * n.Dv * (Lw * 1000 / n.Sv) * 2 * 2};
    return k;
}

bool TKatalog::Sljedeci(TKand& k) {
    if (Glave.empty()) return false;
    std::pop_heap(Glave.begin(), Glave.end(), std::greater<>());
    const size_t w = Glave.back().second;
    RunHead(w, k);
    if (++Nizovi[w].Sljedeci == Rubovi.size()) {
        Glave.pop_back();
        return true;
    }
    TKand next;
    Glave.back().first = RunHead(w, next).Kljuc;
    std::push_heap(Glave.begin(), Glave.end(), std::greater<>());
    return true;
}

TKandArr CandidateCatalogue(const TUlaz& u) {
    TKatalog katalog(u);
    TKandArr cat;
    cat.reserve(std::size(WebDiameters) * std::size(WebSpacings) * katalog.Rubovi.size());
    for (TKand k; katalog.Sljedeci(k);) cat.push_back(k);
    return cat;
}

// CandidateAcceptable with the shortcuts of the workspace: the same verdict and the same fields
// written, sooner.
bool EvaluateCandidate(const TUlaz& u, const TRez& rez, TZona& zona, TRadniPresjeci& rad) {
    const double ab = BarArea(zona.Db);
    const double av = BarArea(zona.Dv);
    if (!WebRulesHold(u, zona, ab, av)) return false;
    if (WebKnownToFail(u, rad, zona)) return false;
    StartBoundaryElements(u, rez, zona);

    const bool confined = zona.Kriticna && u.Dukt;
    if (BoundaryRatioMustFail(zona, u, ab, confined)) return false;
    const bool serviceFirst = ServiceFirst(u, zona, rad, confined);
    for (int pass = 1;; ++pass) {
        if (!ArrangementFits(u, zona)) return false;
        ReadyInPlaneSection(u, rez, zona, rad.Zid);
        if (serviceFirst && !ServiceabilityHolds(u, rez, zona, rad)) return false;
        double largest = 0, seismicBase = 0;
        if (!ResistsAllCombinations(rez, zona, rad.Zid, rad, largest, seismicBase)) return false;
        zona.OmjerMax = largest;
        if (!confined) break;
        if (!ConfinementDesign(u, rez, zona, seismicBase)) return false;
        if (zona.Lc + 1e-6 >= zona.LcPotr) break;
        // Lengthen the boundary element only when another pass checks the new length.
        if (pass >= LcPasses) break;
        zona.Lc = RoundUpTo(zona.LcPotr, 0.05);
    }
    if (confined && zona.Lc + 1e-6 < zona.LcPotr) return false;

    zona.RhoB = zona.Nb * ab / (zona.Lc * u.Bw);
    if (!BoundaryRatioHolds(u, rez, zona, rad)) return false;
    if (!confined) DetailingHoops(u, zona);
    zona.AsUk = 2 * zona.Nb * ab + 2 * zona.Nv * av;
    if (!FinalSectionResists(u, rez, zona, rad)) return false;
    if (!OutOfPlaneHoldsOnce(u, rez, zona, rad)) return false;
    return serviceFirst || ServiceabilityHolds(u, rez, zona, rad);
}

namespace {

TProvjera Entry(const std::string& grupa, const std::string& opis, const std::string& jed,
                double ed, double rd) {
    return {grupa, opis, jed, ed, rd, ed <= rd};
}

// The largest M/MRd of the zone's storeys and combinations, and its storey.
std::pair<double, int> LargestBendingRatio(const TRez& rez, const TZona& zona,
                                           const TPripremljeniPresjek& section) {
    std::pair<double, int> largest{0, zona.EtOd};
    for (int s = zona.EtOd; s <= zona.EtDo; ++s)
        for (int k = 1; k <= rez.BrKomb[s]; ++k) {
            const TOtpornost res = MomentResistance(section, rez.Komb[s][k].N);
            const double ratio =
                res.Uspjeh && res.MRd > 0 ? rez.Komb[s][k].M / res.MRd : NoResistance;
            if (ratio > largest.first) largest = {ratio, s};
        }
    return largest;
}

std::pair<double, int> LargestOutOfPlaneRatio(const TUlaz& u, const TRez& rez, const TZona& zona,
                                              TPripremljeniPresjek& strip) {
    std::pair<double, int> largest{0, zona.EtOd};
    TIzvan o;
    for (int s = zona.EtOd; s <= zona.EtDo; ++s) {
        OutOfPlane(u, rez, s, AssumedHorizontalBar, zona.Sv, zona.Dv, o, strip);
        if (o.OmjerI > largest.first) largest = {o.OmjerI, s};
    }
    return largest;
}

// EN 1998-1, 5.4.3.4.2: the confinement the strongest candidate needs, against the hoops that
// give it (or the densest, Ø12 at 50 mm, when none does); false when no hoops give it.
bool ConfinementDiagnosis(const TUlaz& u, const TRez& rez, TZona& zona, double m,
                          std::vector<TProvjera>& p) {
    const std::string g = "Potres DCM";
    const std::string text = "Ovijanje " + Zahtjev(ConfinementRule);
    if (ConfinementDesign(u, rez, zona, m)) {
        p.push_back(Entry(g, text, "-", zona.AlfaOmegaPotr, zona.Alfa * zona.OmegaWd));
        return true;
    }
    TZona c = zona;
    c.Dw = 12;
    ConfinementRequirement(u, rez, c, m);
    const TSpone densest = HoopArrangement(u, rez, c, 12, 50);
    p.push_back(Entry(g, text + ", najgušće spone @12/5,0 cm", "-", c.AlfaOmegaPotr,
                      densest.Alfa * densest.OmegaWd));
    return false;
}

std::string AtStorey(int s) {
    return ", etaža " + std::to_string(s);
}

} // namespace

TDijagnozaZone StrongestCandidateDiagnosis(const TUlaz& u, const TRez& rez, int z) {
    TDijagnozaZone d;
    TZona& zona = d.Zona;
    zona = rez.Zona[z];
    const TKand strongest = CandidateCatalogue(u).back();
    zona.Dv = strongest.Dv;
    zona.Sv = strongest.Sv;
    zona.Db = strongest.Db;
    zona.Nb = strongest.Nb;
    zona.NbRed = zona.Nb / 2;
    zona.Lc = RoundUpTo(LeastBoundaryLength(u), 0.05);
    zona.Dw = 12;
    zona.Sw = 150;
    zona.RhoV = 2 * BarArea(zona.Dv) / (zona.Sv / 1000 * u.Bw);
    zona.NiD = NormalisedAxialForce(u, rez, zona.EtOd);
    auto& p = d.Provjere;
    const bool confined = zona.Kriticna && u.Dukt;
    if (confined)
        p.push_back(Entry("Potres DCM",
                          "Normalizirana uzdužna sila " + Zahtjev(NormalisedAxialForceRule), "-",
                          zona.NiD, LargestNormalisedAxialForce));
    TPripremljeniPresjek section, strip;
    // The passes of the search: a confined element too short is lengthened to the required
    // length and the candidate checked again.
    for (int pass = 1;; ++pass) {
        if (!ArrangementFits(u, zona)) {
            p.push_back(Entry("Raspored", "Rubni elementi i hrbat: 2l_{c} + 0,1 m `< l_{w}", "m",
                              2 * zona.Lc + 0.1, u.Lw));
            p.push_back(Entry(
                "Raspored", "Razmak obuhvaćenih rubnih šipki " + Zahtjev(RestrainedBarDistanceRule),
                "m", BoundaryRowSpacing(u, zona, zona.Dw), LargestRestrainedBarDistance));
            return d;
        }
        ReadyInPlaneSection(u, rez, zona, section);
        if (!confined || pass >= LcPasses) break;
        TZona c = zona;
        if (!ConfinementDesign(u, rez, c, SeismicRatio(rez, section, zona.EtOd))) break;
        if (zona.Lc + 1e-6 >= c.LcPotr) break;
        zona.Lc = RoundUpTo(c.LcPotr, 0.05);
    }
    const auto bending = LargestBendingRatio(rez, zona, section);
    p.push_back(Entry("GSN", "Savijanje s uzdužnom silom M_{Ed}/M_{Rd}" + AtStorey(bending.second),
                      "-", bending.first, 1));
    if (confined) {
        if (!ConfinementDiagnosis(u, rez, zona, SeismicRatio(rez, section, zona.EtOd), p)) return d;
        p.push_back(Entry("Potres DCM", "Duljina ovijenog rubnog elementa l_{c}", "m",
                          Max(zona.LcPotr, LeastBoundaryLength(u)), zona.Lc));
    }
    zona.RhoB = zona.Nb * BarArea(zona.Db) / (zona.Lc * u.Bw);
    const TPravilo& leastRatio = confined ? ConfinedBoundaryRatioRule : BoundaryRatioRule;
    p.push_back(Entry("GSN", "Armatura rubnog elementa " + Zahtjev(leastRatio), "-",
                      leastRatio.Granica, zona.RhoB));
    p.push_back(Entry("GSN", "Armatura rubnog elementa " + Zahtjev(LargestBoundaryRatioRule), "-",
                      zona.RhoB, LargestBoundaryRatio));
    const auto outOfPlane = LargestOutOfPlaneRatio(u, rez, zona, strip);
    p.push_back(Entry("GSN", "Izvan ravnine M_{Ed}/M_{Rd}" + AtStorey(outOfPlane.second), "-",
                      outOfPlane.first, 1));
    const TUporabljivost service = ZoneServiceability(u, rez, section, zona, strip);
    p.push_back(Entry(
        "GSU", "Tlačno naprezanje betona, karakt. " + Zahtjev(CharacteristicConcreteStressRule),
        "MPa", service.SigC, CharacteristicConcreteStressLimit(u)));
    p.push_back(
        Entry("GSU",
              "Tlačno naprezanje betona, nazovistalna " + Zahtjev(QuasiPermanentConcreteStressRule),
              "MPa", service.SigCqp, QuasiPermanentConcreteStressLimit(u)));
    p.push_back(Entry("GSU", "Naprezanje armature, karakt. " + Zahtjev(SteelStressRule), "MPa",
                      service.SigS, SteelStressLimit(u)));
    p.push_back(Entry("GSU", "Širina pukotine u ravnini w_{k}", "mm", service.WkU, u.Wmax));
    p.push_back(Entry("GSU", "Širina pukotine izvan ravnine w_{k}", "mm", service.WkI, u.Wmax));
    return d;
}

bool SearchZone(const TUlaz& u, TRez& rez, int z, const TNacinProracuna& nacin) {
    if (!nacin.Precaci) return DefinedSearch(u, rez, z, nacin.Integracija);
    // A zone whose serviceability no bars can satisfy is not searched.
    if (ServiceabilityFailsWithAnyBars(u, rez, rez.Zona[z])) return false;
    // Shared with the helper threads, which may outlive the search by a moment.
    auto pretraga = std::make_shared<TPretraga>(u, rez);
    pretraga->Dijelovi.resize(static_cast<size_t>(std::max(1, nacin.Niti)));
    for (TDioPretrage& dio : pretraga->Dijelovi) {
        dio.Rad = rez.Zona[z];
        dio.Presjeci.Zid.Integracija = nacin.Integracija;
        dio.Presjeci.Traka.Integracija = nacin.Integracija;
        dio.Presjeci.IzvanRavnine.reserve(std::size(WebDiameters) * std::size(WebSpacings));
    }
    // The first candidates are evaluated by this thread alone (no helper has started yet).
    TDioPretrage& glavni = pretraga->Dijelovi[0];
    bool dalje = true;
    while (dalje && pretraga->Izdano < static_cast<size_t>(std::max(0, nacin.SamaPretraga)))
        dalje = pretraga->Blok1(glavni);
    for (size_t t = 1; dalje && t < pretraga->Dijelovi.size(); ++t) {
        try {
            std::thread(TPretraga::Pomaze, pretraga, t).detach();
        } catch (const std::system_error&) {
            break; // no thread to be had: the search goes on in this one
        }
    }
    while (dalje) dalje = pretraga->Blok1(glavni);
    pretraga->Zatvori();
    // The first acceptable candidate of the catalogue, whichever thread found it.
    const TDioPretrage* prvi = nullptr;
    for (const TDioPretrage& dio : pretraga->Dijelovi)
        if (dio.Prihvacen != SIZE_MAX && (!prvi || dio.Prihvacen < prvi->Prihvacen)) prvi = &dio;
    if (!prvi) return false;
    rez.Zona[z] = prvi->Prihvaceni;
    return true;
}

} // namespace marvok
