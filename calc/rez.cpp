// The appenders of the check list and the notes.
#include "calc/rez.h"

namespace marvok {

void AddCheck(TRez& rez, const std::string& grupa, const std::string& opis, const std::string& jed,
              double ed, double rd, bool ok) {
    if (rez.BrProv >= MaxProv) return;
    TProvjera& p = rez.Prov[++rez.BrProv];
    p = TProvjera{grupa, opis, jed, ed, rd, ok};
    if (!ok) rez.Uspjeh = false;
}

void AddNote(TRez& rez, const std::string& text) {
    if (rez.BrNap >= MaxNap) return;
    rez.Nap[++rez.BrNap] = text;
}

} // namespace marvok
