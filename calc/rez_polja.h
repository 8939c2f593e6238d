// Every field of the result record and of its parts, once, with its name: the batch tool's JSON
// and the comparisons of two calculations walk these tables, so that a field added to the record
// and to its table appears in both at once (as the input fields come from UlazPolja).
#pragma once

#include <array>
#include <span>
#include <string>
#include <variant>

#include "calc/rez.h"
#include "core/materials.h"

namespace marvok {

// A field of a part of the record (a zone, a combination, a mode ...). `Izbor` marks a number
// that is chosen rather than computed (a catalogue value, a rounded length), which two ways of
// calculating one input must give exactly; `UJson` false keeps a field out of the batch tool's
// JSON, whose fields stay as they were published (the report terms of the out-of-plane check).
template <class R> struct TPoljeDijela {
    const char* Ime;
    std::variant<double R::*, int R::*, bool R::*, std::string R::*> Clan;
    bool Izbor = false;
    bool UJson = true;
};

// The fields of each part, in the order of the JSON.
std::span<const TPoljeDijela<TMaterijal>> Polja(const TMaterijal&);
std::span<const TPoljeDijela<TKomb>> Polja(const TKomb&);
std::span<const TPoljeDijela<TIzvan>> Polja(const TIzvan&);
std::span<const TPoljeDijela<TMod>> Polja(const TMod&);
std::span<const TPoljeDijela<TZona>> Polja(const TZona&);
std::span<const TPoljeDijela<TProvjera>> Polja(const TProvjera&);

// Which entries of an array field hold values.
enum class TRaspon {
    Jedno,     // not an array
    OdTemelja, // storeys 0..N (the levels, 0 the foundation)
    Etaze,     // storeys 1..N; Komb[i] holds combinations 1..BrKombinacija
    Modovi,    // 1..BrModova
    Zone,      // 1..BrZona
    Provjere,  // 1..BrProv
    Napomene,  // 1..BrNap
};

// A field of TRez.
struct TPoljeRez {
    const char* Ime;
    std::variant<double TRez::*, int TRez::*, bool TRez::*, TMaterijal TRez::*, TEtazniNiz TRez::*,
                 std::array<int, MaxEtaza + 1> TRez::*, decltype(TRez::Komb) TRez::*,
                 decltype(TRez::Izvan) TRez::*, decltype(TRez::Modovi) TRez::*,
                 decltype(TRez::Zona) TRez::*, std::array<double, 3> TRez::*,
                 decltype(TRez::Prov) TRez::*, decltype(TRez::Nap) TRez::*>
        Clan;
    TRaspon Raspon = TRaspon::Jedno;
    bool UJson = true; // BrModova stays out: the JSON gives the modes as a list
};

// Every field of TRez, in the order of the JSON.
extern const std::array<TPoljeRez, 63> RezPolja;

} // namespace marvok
