// The appenders of the check list and the notes.
#include "calc/rez.h"

#include <cmath>

#include "core/assert.h"

namespace marvok {

int ZoneCount(const TRez& rez) {
    MARVOK_ASSERT(rez.BrZona >= 0 && rez.BrZona < static_cast<int>(rez.Zona.size()));
    return rez.BrZona;
}

int CheckCount(const TRez& rez) {
    MARVOK_ASSERT(rez.BrProv >= 0 && rez.BrProv <= MaxProv);
    return rez.BrProv;
}

int NoteCount(const TRez& rez) {
    MARVOK_ASSERT(rez.BrNap >= 0 && rez.BrNap <= MaxNap);
    return rez.BrNap;
}

int CombinationCount(const TRez& rez, int i) {
    MARVOK_ASSERT(i >= 0 && i <= MaxEtaza);
    MARVOK_ASSERT(rez.BrKomb[i] >= 0 && rez.BrKomb[i] <= BrKombinacija);
    return rez.BrKomb[i];
}

void AddCheck(TRez& rez, const std::string& grupa, const std::string& opis, const std::string& jed,
              double ed, double rd, bool ok) {
    if (rez.BrProv >= MaxProv) return;
    TProvjera& p = rez.Prov[++rez.BrProv];
    // A value that is no number cannot show that a rule holds.
    ok = ok && std::isfinite(ed) && std::isfinite(rd);
    p = TProvjera{grupa, opis, jed, ed, rd, ok};
    if (!ok) rez.Uspjeh = false;
}

void AddNote(TRez& rez, const std::string& text) {
    if (rez.BrNap >= MaxNap) return;
    rez.Nap[++rez.BrNap] = text;
}

} // namespace marvok
