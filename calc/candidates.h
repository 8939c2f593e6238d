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

// Working space of one search, reused by its candidates so that the search allocates nothing.
// Its sections are evaluated in the way of integration set in them.
struct TRadniPresjeci {
    TPripremljeniPresjek Zid;   // in-plane section
    TPripremljeniPresjek Traka; // 1 m strip out of the plane
    TPresjek Novi;              // in-plane section after the last change of Lc or hoops
    // Shortcuts that leave every outcome as it is: an evaluation that would repeat exactly is
    // not repeated, a test whose outcome is already certain is decided before the section
    // integration, and after a failure in service the service test of the next candidate goes
    // first.
    bool Precaci = true;
    bool UporabaOdbija = false; // the last candidate that reached the service test failed it
    // The storey and combination that rejected the last candidate: the next candidate tests it
    // first, since neighbouring candidates tend to fail on the same combination. Only the time
    // to a rejection changes, never its outcome.
    int KatOdbijanja = 0;
    int KombOdbijanja = 0;
    // Out-of-plane verdicts by web bars: the check depends on Dv and Sv alone (horizontal bars
    // of 12 mm assumed), so a search computes it once per pair; with shortcuts, so does the
    // out-of-plane crack width of the serviceability test.
    struct TIzvanRavnine {
        double Dv, Sv;
        bool OK;
        bool ImaWkI = false;
        double WkI = 0; // [mm]
    };
    std::vector<TIzvanRavnine> IzvanRavnine;
};

// Evaluates the candidate whose Dv, Sv, Db, Nb are set in `zona`; writes the other fields.
bool EvaluateCandidate(const TUlaz& ulaz, const TRez& rez, TZona& zona, TRadniPresjeci& rad);

// How a calculation runs. The fast way of integration gives the numbers of the reference way to
// rounding and takes the same decisions; threads and shortcuts change no bit of the result.
struct TNacinProracuna {
    TIntegracija Integracija = TIntegracija::Brzo;
    int Niti = 2;        // threads that evaluate the candidates of a search
    bool Precaci = true; // the shortcuts of TRadniPresjeci
};

// Why zone z has no reinforcement: the strongest candidate of the catalogue (its last, the most
// steel) laid out as the search starts it, and its checks with their values, failed or not.
struct TDijagnozaZone {
    TZona Zona;
    std::vector<TProvjera> Provjere;
};
TDijagnozaZone StrongestCandidateDiagnosis(const TUlaz& ulaz, const TRez& rez, int z);

// Searches the reinforcement of zone z; on success Zona[z] holds the accepted candidate.
bool SearchZone(const TUlaz& ulaz, TRez& rez, int z, const TNacinProracuna& nacin = {});

} // namespace marvok
