// The IFC4 model of the wall: project, site, building, one storey per storey of the wall with
// its wall part, and every bar of the bar model as a swept disk along its axis; the wall placed
// at its position in the building's plan. The model of a building holds many walls in one
// file, written wall by wall so that only one wall's model is held at a time.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "ifc/step.h"

namespace marvok {

// A moment in UTC, as IfcOwnerHistory.CreationDate counts it (seconds since 1970-01-01 UTC).
using TIfcVrijeme = std::chrono::sys_time<std::chrono::microseconds>;

// The system clock now.
TIfcVrijeme IfcVrijemeSada();

// The text of the IFC file (ISO 10303-21, lines ending in CR LF) with the date of the header
// and the creation time of the owner history taken from `sada`.
std::string IfcBytes(const TUlaz& ulaz, const TRez& rez, const TModelArm& model, TIfcVrijeme sada);

// Writes the IFC file to `path`, replacing an existing file only once the new one is complete.
// Throws FileError.
void WriteIfc(const TUlaz& ulaz, const TRez& rez, const TModelArm& model, const std::string& path,
              TIfcVrijeme sada);
// The same with the system clock.
void WriteIfc(const TUlaz& ulaz, const TRez& rez, const TModelArm& model, const std::string& path);

// The path that names a wall's objects in every identifier: by the project's identity and the
// label when the project has one, else by project, building and label.
std::string PutZida(const TUlaz& ulaz);

// The IFC model of a building being written: the state of the export and the storeys shared by
// the walls.
struct TEtazaZgrade {
    double Z = 0;    // level of the storey's base [m]
    int Entitet = 0; // its IfcBuildingStorey
};
struct TIfcZgrada {
    TIfcStanje Stanje;
    std::string PutZgrade;
    std::vector<TEtazaZgrade> Etaze; // by rising level
    int BrZidova = 0;
};

// Levels of a wall [m]: the base of storey 1 to N, then its top.
std::vector<double> RazineEtaza(const TUlaz& ulaz);

// Starts the file of a building: header, project, site, building and the storeys. The first
// wall names project, building and designer; `razine` holds every wall's storey levels, so that
// walls whose levels lie within 1 cm of each other share a storey: the storeys of the tallest
// wall first, then one for every other level. `ime` is the file's name for the header.
TIfcZgrada PocniIfcZgrade(const TUlaz& prvi, const std::vector<std::vector<double>>& razine,
                          const std::string& ime, TIfcVrijeme sada);

// Appends one wall with its bars at its plan position; `datoteka` (the project file's name)
// and the wall's own path name its identifiers, so that they are unique across the building.
void DodajZidIfc(TIfcZgrada& zgrada, const std::string& datoteka, const TUlaz& ulaz,
                 const TRez& rez, const TModelArm& model);

// Writes the trailer.
void ZavrsiIfcZgrade(TIfcZgrada& zgrada);

// The text written since the last call, handed over (the state keeps none of it).
std::string UzmiTekst(TIfcZgrada& zgrada);

} // namespace marvok
