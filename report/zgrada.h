// The summary of a building's walls: one row per wall with its verdict, seismic figures,
// reinforcement and quantities, the building's totals, and the summary as CSV and as a
// document in the report's style. Rows are made one wall at a time, so that a building of any
// size is summarised with one wall's results in memory.
#pragma once

#include <string>
#include <vector>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "report/document.h"

namespace marvok {

// What became of a wall.
enum class TIshodZida {
    Zadovoljava,    // a check list without a failed check
    NeZadovoljava,  // a check list with failed checks
    NemaArmature,   // a zone without any acceptable reinforcement: no check list
    OdbijenUlaz,    // the input failed validation: not calculated
    GreskaDatoteke, // the project file could not be read
};

// One wall of the summary; numbers in the system's units (m, s, kN, kg, m3).
struct TRedakZgrade {
    std::string Datoteka; // the project file as given
    std::string Oznaka;
    TIshodZida Ishod = TIshodZida::Zadovoljava;
    double Lw = 0;
    double Bw = 0;
    int N = 0;
    std::string Metoda; // seismic method, short
    double T1 = 0;      // [s]
    double Fb = 0;      // base shear [kN]
    double Q = 0;       // behaviour factor q
    double ThetaMax = 0;
    int BrNeuspjelih = 0;      // failed checks
    std::string PrvaNeuspjela; // the first failed check, or why there is no check list
    std::string Armatura;      // the zones' reinforcement in words
    double MasaCelika = 0;     // [kg]
    double VolumenBetona = 0;  // [m3]
};

// The row of a calculated wall; `izracunato`: the calculation produced a check list and `arm`
// belongs to it.
TRedakZgrade RedakZgrade(const std::string& datoteka, const TUlaz& ulaz, const TRez& rez,
                         const TModelArm& arm, bool izracunato);
// The row of a wall that was not calculated, with the reason.
TRedakZgrade RedakBezProracuna(const std::string& datoteka, const TUlaz& ulaz, TIshodZida ishod,
                               const std::string& razlog);

// "zadovoljava", "ne zadovoljava", "nema armature", ...
std::string PresudaZida(TIshodZida ishod);
// Steel per cubic metre of concrete [kg/m3]; 0 without concrete.
double CelikPoM3(const TRedakZgrade& redak);

// The building's totals, added up wall by wall.
struct TUkupnoZgrade {
    int BrZidova = 0;
    int BrNeZadovoljava = 0; // walls that fail a check, have no reinforcement or were refused
    int BrNeuspjelih = 0;
    double MasaCelika = 0;
    double VolumenBetona = 0;
};
void Dodaj(TUkupnoZgrade& ukupno, const TRedakZgrade& redak);

// The column headings, the cells of a wall and the cells of the totals, as every form of the
// summary shows them.
const std::vector<std::string>& NasloviZgrade();
std::vector<std::string> CelijeZgrade(const TRedakZgrade& redak);
std::vector<std::string> CelijeUkupno(const TUkupnoZgrade& ukupno);

// The CSV of the summary (UTF-8, ';' between fields, decimal comma, CR LF): the heading line,
// one line per wall and the totals line.
std::string CsvZaglavlje();
std::string CsvRedak(const TRedakZgrade& redak);
std::string CsvUkupno(const TUkupnoZgrade& ukupno);

// The summary as a document in the report's style: A3 landscape pages of at most 40 walls each,
// the totals under the last; failed walls in red.
TDocument DokumentZgrade(const std::vector<TRedakZgrade>& redci, const TUkupnoZgrade& ukupno,
                         const std::string& naslov, const std::string& datum);

} // namespace marvok
