// The vertical reinforcement of a zone, chosen from a fixed catalogue cheapest first: the
// catalogue and the evaluation of one candidate.
#pragma once

#include <utility>
#include <vector>

#include "calc/rez.h"
#include "calc/section.h"
#include "core/ulaz.h"

namespace marvok {

struct TKand {
    double Dv = 0; // [mm]
    double Sv = 0; // [mm]
    double Db = 0; // [mm]
    int Nb = 0;
    double Kljuc = 0; // ordering key, a measure of the steel quantity
};
using TKandArr = std::vector<TKand>;

// The 2520 candidates sorted by ascending key; equal keys keep generation order.
TKandArr CandidateCatalogue(const TUlaz& ulaz);

// The same catalogue produced one candidate at a time, so that a search that ends early does
// not order all of it. The key is a boundary part Db2 2 Nb plus a web part Dv2 (Lw 1000/Sv) 2 2;
// the candidates of one web with their boundary parts in ascending order (equal parts in
// generation order) form a run of ascending keys, since the boundary parts are even whole
// numbers, further apart than any rounding of the sum. The runs of the 35 webs are merged, on
// equal keys the earlier web first: the order of a stable sort of the whole catalogue.
struct TKatalog {
    explicit TKatalog(const TUlaz& ulaz);
    // The next candidate into `k`; false after the last one.
    bool Sljedeci(TKand& k);
    // The candidate at the head of the run of web w, into `k`.
    const TKand& RunHead(size_t w, TKand& k) const;

    struct TRub {
        double Db = 0;
        int Nb = 0;
    };
    struct TNiz {
        double Dv = 0;
        double Sv = 0;
        size_t Sljedeci = 0; // next boundary arrangement of the web's run
    };
    double Lw = 0;
    std::vector<TRub> Rubovi; // boundary arrangements by ascending boundary part
    std::vector<TNiz> Nizovi; // the webs in generation order
    std::vector<std::pair<double, size_t>> Glave; // heap of (key, web) of the runs' heads
};

// --- The definition ----------------------------------------------------------------------------

// Whether the candidate whose Dv, Sv, Db, Nb are set in `zona` is acceptable: every rule in its
// order, each evaluated afresh, the sections integrated in the way `nacin`. Writes the zone's
// other fields. This function says which candidate a search accepts; the fast search below gives
// the same outcome sooner, and the comparison tests prove it.
bool CandidateAcceptable(const TUlaz& ulaz, const TRez& rez, TZona& zona, TIntegracija nacin);

// --- The fast search ---------------------------------------------------------------------------

// Working space of one search, reused by its candidates so that the search allocates nothing.
// Its sections are evaluated in the way of integration set in them. It lives for one search of
// one zone, in which the input, the results so far and the zone's storeys stay the same.
// Shortcuts that leave every outcome as it is: an evaluation that would repeat exactly is not
// repeated, a test whose outcome is already certain is decided before the section integration,
// and after a failure in service the service test of the next candidate goes first.
struct TRadniPresjeci {
    TPripremljeniPresjek Zid;   // in-plane section
    TPripremljeniPresjek Traka; // 1 m strip out of the plane
    TPresjek Novi;              // in-plane section after the last change of Lc or hoops
    bool UporabaOdbija = false; // the last candidate that reached the service test failed it
    // The storey and combination that rejected the last candidate: the next candidate tests it
    // first, since neighbouring candidates tend to fail on the same combination. Only the time
    // to a rejection changes, never its outcome.
    int KatOdbijanja = 0;
    int KombOdbijanja = 0;
    // Out-of-plane verdicts and crack widths by web: the check and the crack width depend on the
    // zone's storeys, the vertical web bars and the horizontal bars outside them alone, so a
    // search computes them once per web. The key holds every one of these inputs, and the
    // values are computed from the key.
    struct TMreza {
        int EtOd = 0;
        int EtDo = 0;
        double Dv = 0; // vertical web bars [mm]
        double Sv = 0; // [mm]
        double Dh = 0; // horizontal bars assumed outside them [mm]
        bool operator==(const TMreza&) const = default;
    };
    struct TIzvanRavnine {
        TMreza Mreza;
        bool OK = false;
        bool ImaWkI = false;
        double WkI = 0; // [mm]
    };
    std::vector<TIzvanRavnine> IzvanRavnine;
};

// CandidateAcceptable with the shortcuts and caches of `rad`: the same verdict and fields.
bool EvaluateCandidate(const TUlaz& ulaz, const TRez& rez, TZona& zona, TRadniPresjeci& rad);

// --- The seam ----------------------------------------------------------------------------------

// How a calculation runs. The fast way of integration gives the numbers of the reference way to
// rounding and takes the same decisions; the fast search, with any number of threads, gives
// the search as defined to the last bit.
struct TNacinProracuna {
    TIntegracija Integracija = TIntegracija::Brzo;
    int Niti = 2; // threads of the fast search
    // Candidates the fast search evaluates on one thread before the helpers join it: a short
    // search gains less from a second thread than starting one costs. A count, not a time, so
    // that a wall always takes the same path; the tests set 0 to run the helpers every time.
    int SamaPretraga = 128;
    bool Precaci = true; // the fast search; false: the search as defined, one plain loop
};

// Why zone z has no reinforcement: the strongest candidate of the catalogue (its last, the most
// steel) laid out as the search starts it, and its checks with their values, failed or not.
struct TDijagnozaZone {
    TZona Zona;
    std::vector<TProvjera> Provjere;
};
TDijagnozaZone StrongestCandidateDiagnosis(const TUlaz& ulaz, const TRez& rez, int z);

// Searches the reinforcement of zone z: the first candidate of the catalogue that
// CandidateAcceptable accepts; on success Zona[z] holds it.
bool SearchZone(const TUlaz& ulaz, TRez& rez, int z, const TNacinProracuna& nacin = {});

} // namespace marvok
