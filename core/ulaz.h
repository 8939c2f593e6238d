// The input record of one wall: texts, geometry, materials, design and seismic parameters and
// the storey table. Field names are the keys of the project file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace marvok {

inline constexpr int MaxEtaza = 40;
// The longest text field (project, building, label, designer) in characters: room for any real
// name, and a bound on the work of every writer.
inline constexpr size_t MaxDuljinaTeksta = 200;

// One storey; storey i spans from level z(i-1) to z(i).
struct TEtaza {
    double H = 0;    // storey height [m]
    double G = 0;    // permanent slab reaction at the top of the storey [kN/m]
    double Q = 0;    // imposed slab reaction at the top of the storey [kN/m]
    double Ekc = 0;  // eccentricity of the slab reaction out of the wall plane [m]
    double MDod = 0; // additional mass at the storey level [t]
    double W = 0;    // characteristic wind force at the top of the storey [kN]
    double VEr = 0;  // manual seismic shear at the bottom of the storey [kN]
    double MEr = 0;  // manual seismic in-plane moment at the bottom of the storey [kNm]
    double NEr = 0;  // manual seismic axial force at the bottom of the storey [kN]
};

// The choices of the input. The project file writes each as its code, the number beside it;
// a file's code outside the list is brought into it when the file is read.
enum class TRazredCelika : std::int32_t { B500B = 0, B500C = 1 }; // steel ductility class
enum class TMetodaPotresa : std::int32_t { BocneSile = 0, Rucno = 1, Modalna = 2 };
enum class TSustav : std::int32_t { NepovezaniZidovi = 0, PovezaniZidovi = 1 }; // or dual
enum class TTlo : std::int32_t { A = 0, B = 1, C = 2, D = 3, E = 4 };           // EN 1998-1, 3.1.2
enum class TTipSpektra : std::int32_t { Tip1 = 1, Tip2 = 2 }; // EN 1998-1, 3.2.2.2
enum class TMetodaPerioda : std::int32_t { Ct = 0, Rayleigh = 1, Rucno = 2 };

// The code of a choice as the project file writes it.
template <typename T> constexpr std::int32_t Code(T choice) {
    return static_cast<std::int32_t>(choice);
}

struct TUlaz {
    std::string Projekt;    // project name
    std::string Gradjevina; // building
    std::string Oznaka;     // wall label
    std::string Projektant; // designer
    double Lw = 0;          // wall length [m]
    double Bw = 0;          // wall thickness [m]
    double Cnom = 0;        // nominal cover [m]
    double Hf = 0;          // anchorage length of the starter bars into the foundation [m]
    double Fck = 0;         // [MPa]
    double Fyk = 0;         // [MPa]
    TRazredCelika KlasaC = TRazredCelika::B500B; // steel ductility class
    double Dg = 0;                               // largest aggregate size [mm]
    double Psi0Q = 0;
    double Psi2Q = 0;
    double Psi0W = 0;
    double FiE = 0;      // phi of the seismic mass below the top storey (EN 1998-1, Table 4.2)
    double Wmax = 0;     // admissible crack width [mm]
    double Puzanje = 0;  // creep coefficient
    double ProgibN = 0;  // n of the top displacement limit H/n
    double KotTheta = 0; // cot theta of the shear truss
    double BetaL = 0;    // buckling length factor, l0 = beta h
    TMetodaPotresa MetodaPotres = TMetodaPotresa::BocneSile;
    bool Dukt = false;                          // ductility class: false = DCL, true = DCM
    TSustav Sustav = TSustav::NepovezaniZidovi; // structural system
    double AgR = 0;                             // reference peak ground acceleration [g]
    double GamaI = 0;                           // importance factor
    double BetaSp = 0;                          // lower bound factor of the design spectrum
    TTlo Tlo = TTlo::A;                         // ground type
    TTipSpektra TipSp = TTipSpektra::Tip1;
    double AuA1 = 0;                             // alpha_u / alpha_1
    double Delta = 0;                            // accidental torsion factor
    bool RegVis = false;                         // regular in elevation
    TMetodaPerioda TMetoda = TMetodaPerioda::Ct; // how the fundamental period is found
    double T1Rucno = 0;                          // manual fundamental period [s]
    double Ni = 0;                               // displacement reduction factor
    double DriftLim = 0;                         // limit of dr nu / h
    std::int32_t N = 1;                          // number of storeys, 1..40
    std::string Id;      // the project's identity, a UUID made at its first save; empty before
    double PolozajX = 0; // start point of the wall in the building's plan [m]
    double PolozajY = 0; // [m]
    double Kut = 0;      // direction of the wall in the plan, counter-clockwise from X [deg]
    std::array<TEtaza, MaxEtaza + 1> Etaze{}; // 1-based, index 0 unused; rows above N keep values
};

// The record-level fields in project-file order, with their kind and, for numbers and whole
// numbers, the physically meaningful range that a calculation accepts (bounds included); one
// table serves the project file, the batch tool's JSON, the input pages and the validation.
enum class TVrstaPolja { Text, Number, Whole, Flag };
struct TPoljeUlaza {
    const char* Name;
    TVrstaPolja Kind;
    std::string TUlaz::*Text;
    double TUlaz::*Number;
    std::int32_t (*GetCode)(const TUlaz&); // a whole number or a choice's code, read
    void (*SetCode)(TUlaz&, std::int32_t); // and written
    bool TUlaz::*Flag;
    double Min; // in the field's unit
    double Max;
    bool Optional; // a file without the key loads without a warning (older files lack it)
};
extern const std::array<TPoljeUlaza, 41> UlazPolja;

// The nine storey fields in project-file order, with their ranges.
struct TPoljeEtaze {
    const char* Name;
    double TEtaza::*Field;
    double Min;
    double Max;
};
extern const std::array<TPoljeEtaze, 9> EtazaPolja;

// The record-level field of a project-file key (exact spelling), or null.
const TPoljeUlaza* FindField(std::string_view name);

// The number of storeys N, which the storey-count command and the project file keep within
// 1..MaxEtaza (asserted).
int StoreyCount(const TUlaz& ulaz);

// Overwrites every field, all 40 storeys included, with the worked example (no identity, the
// wall at the plan's origin along X).
void FillExample(TUlaz& ulaz);

// Gives the record a new identity (a random UUID in its written form) when it has none; a
// record that has one keeps it.
void DodijeliId(TUlaz& ulaz);

} // namespace marvok
