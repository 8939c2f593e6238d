// The vertical reinforcement of a zone, chosen from a fixed catalogue cheapest first: the
// catalogue, the bar layout of the in-plane section and the evaluation of one candidate.
#pragma once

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

// Position [m] of boundary bar row j from the wall end.
double BoundaryRowPosition(const TUlaz& ulaz, const TZona& zona, int j);

// Fills the in-plane section of a zone (B = Bw, H = Lw): boundary rows and their mirrors,
// then the web positions.
void InPlaneSection(const TUlaz& ulaz, const TZona& zona, TPresjek& section);

// Sections reused by the candidates of one search, so that the search allocates nothing.
struct TRadniPresjeci {
    TPresjek Zid;   // in-plane section
    TPresjek Traka; // 1 m strip out of the plane
};

// Evaluates the candidate whose Dv, Sv, Db, Nb are set in `zona`; writes the other fields.
bool EvaluateCandidate(const TUlaz& ulaz, const TRez& rez, TZona& zona, TRadniPresjeci& rad);

// Searches the reinforcement of zone z; on success Zona[z] holds the accepted candidate.
bool SearchZone(const TUlaz& ulaz, TRez& rez, int z);

} // namespace marvok
