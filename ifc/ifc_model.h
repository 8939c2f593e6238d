// The IFC4 model of the wall: project, site, building, one storey per storey of the wall with
// its wall part, and every bar of the bar model as a swept disk along its axis.
#pragma once

#include <chrono>
#include <string>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"

namespace marvok {

// Wall-clock time of the user's computer read as if it were UTC (no time-zone correction).
using TLokalnoVrijeme = std::chrono::local_time<std::chrono::microseconds>;

// The local clock now.
TLokalnoVrijeme LokalnoVrijemeSada();

// The text of the IFC file (ISO 10303-21, lines ending in CR LF) with the date of the header
// and the time of the owner history taken from `sada`.
std::string IfcBytes(const TUlaz& ulaz, const TRez& rez, const TModelArm& model,
                     TLokalnoVrijeme sada);

// Writes the IFC file to `path`, replacing an existing file only once the new one is complete.
// Throws FileError.
void IzveziIfc(const TUlaz& ulaz, const TRez& rez, const TModelArm& model, const std::string& path,
               TLokalnoVrijeme sada);
// The same with the local clock.
void IzveziIfc(const TUlaz& ulaz, const TRez& rez, const TModelArm& model, const std::string& path);

} // namespace marvok
