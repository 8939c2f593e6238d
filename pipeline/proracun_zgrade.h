// The walls of a building calculated together: each project file loaded as the window loads it
// after "Otvori...", then the walls calculated on several threads and handed back one by one
// in the order of the files, so that what is made of them does not depend on the threads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ulaz.h"
#include "pipeline/proracun.h"

namespace marvok {

// One project file of a building, loaded and checked.
struct TUcitaniZid {
    std::string Datoteka; // the path as given
    TUlaz Ulaz;           // what the window would hand to the calculation
    std::vector<std::string> Upozorenja;
    std::string Greska;   // the file could not be read: the message naming it
    std::string Odbijeno; // the input failed validation: the message
};

// True when the wall may be calculated: the file was read and its input accepted.
bool ZaProracun(const TUcitaniZid& zid);

// Loads `path` over the worked example, brings it to what the input pages hand on and checks
// it; a file that cannot be read is recorded, not thrown.
TUcitaniZid UcitajZid(const std::string& path);

// Calculates the walls that may be calculated on `poslova` threads (at least 1) and calls
// `primi` with each wall's index and calculation (null for a wall not calculated), in the
// order of `zidovi` and on the calling thread. At most 2 x `poslova` calculations are held at
// once. An exception from `primi` stops the work and is passed on. `datum` goes into the
// sheets' title blocks (IzracunajZid).
void ProracunajZidove(const std::vector<TUcitaniZid>& zidovi, int poslova, const std::string& datum,
                      const std::function<void(size_t, const TProracun*)>& primi);

} // namespace marvok
