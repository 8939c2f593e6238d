// The result record of one calculation, its check list and notes, and the appenders every
// stage reports through.
#pragma once

#include <array>
#include <string>

#include "core/materials.h"
#include "core/ulaz.h"

namespace marvok {

inline constexpr int MaxProv = 200;
inline constexpr int MaxNap = 60;
inline constexpr int BrKombinacija = 5;
// The design combinations of a storey: 1 to 3 persistent (EN 1990, 6.10), 4 and 5 seismic with
// the axial force raised and lowered by NE (6.12b).
inline constexpr int SeismicCombination = 4;
// M/MRd, and MEd/MRd out of the plane, where the section has no resistance at all.
inline constexpr double NoResistance = 99;

// Storey array, 1-based (index 0 unused, except for Z where it is the foundation level).
using TEtazniNiz = std::array<double, MaxEtaza + 1>;

// One check-list entry; Opis is in the inline markup of the report.
struct TProvjera {
    std::string Grupa;
    std::string Opis;
    std::string Jed;
    double Ed = 0;
    double Rd = 0;
    bool OK = false;
};

// One design combination at the bottom of a storey.
struct TKomb {
    double N = 0; // [kN], compression positive
    double M = 0; // in-plane moment [kNm]
    double V = 0; // [kN]
    bool Potres = false;
};

// One reinforcement zone.
struct TZona {
    int EtOd = 0;
    int EtDo = 0;
    bool Kriticna = false;
    double Dv = 0; // vertical web bars [mm]
    double Sv = 0; // [mm]
    double Dh = 0; // horizontal web bars [mm]
    double Sh = 0; // [mm]
    double Db = 0; // boundary-element bars [mm]
    double Dw = 0; // hoops [mm]
    double Sw = 0; // [mm]
    int Nb = 0;    // bars in one boundary element
    double Lc = 0; // boundary-element length [m]
    int NbRed = 0; // bars per face row of a boundary element
    int Nv = 0;    // web bar positions per face
    double NiD = 0;
    double OmegaV = 0;
    double MiFi = 0;
    double Alfa = 0;
    double AlfaN = 0;
    double AlfaS = 0;
    double OmegaWd = 0;
    double AlfaOmegaPotr = 0;
    double Xu = 0;     // [m]
    double LcPotr = 0; // [m]
    double RhoB = 0;
    double RhoV = 0;
    double RhoH = 0;
    double EpsCu2c = 0;
    double OmjerMax = 0;
    double MRdDno = 0;  // [kNm]
    double AsUk = 0;    // [m2]
    double L0 = 0;      // lap length [m]
    double AsbMin = 0;  // least boundary-element steel handed down from the zone above [m2]
    double RhoVMin = 0; // least web ratio handed down from the zone above
};

// One natural mode of the wall, for the modal response spectrum analysis; the mode shape is
// mass-normalised (phi^T M phi = 1) with a positive top entry.
struct TMod {
    double T = 0;       // period [s]
    double Gama = 0;    // participation factor phi^T M 1 [t^0,5]
    double MasaEff = 0; // effective mass Gama^2 [t]
    double Udio = 0;    // MasaEff / MasaSum
    double Sd = 0;      // design spectrum at T [m/s2]
};

// The out-of-plane check of one storey, per metre of wall, with the terms behind it
// (EN 1992-1-1, 5.8.3.1, 5.8.8, 6.1(4)) for the report.
struct TIzvan {
    double NEd = 0;  // [kN/m]
    double M02 = 0;  // [kNm/m]
    double MEdI = 0; // [kNm/m]
    double MRdI = 0; // [kNm/m]
    double LambdaI = 0;
    double LambdaLim = 0;
    double M2 = 0;     // [kNm/m]
    double OmjerI = 0; // NoResistance where no resistance exists
    double D = 0;      // effective depth [m]
    bool VitakI = false;
    double As = 0;    // vertical bars of one face [m2/m]
    double NRel = 0;  // relative axial force n = NEd/(bw fcd)
    double Omega = 0; // mechanical reinforcement ratio 2 As fyd/(bw fcd)
    double L0 = 0;    // buckling length beta h [m]
    double PhiEf = 0; // effective creep ratio
    double A = 0;     // 1/(1 + 0,2 phi_ef)
    double B = 0;     // sqrt(1 + 2 omega)
    double C = 0;     // 0,7
    double Kr = 0;    // (5.36), slender storeys only
    double KPhi = 0;  // (5.37), slender storeys only
    double E2 = 0;    // second-order eccentricity [m], slender storeys only
    double Ei = 0;    // imperfection l0/400 [m]
    double E0 = 0;    // least eccentricity max(bw/30; 20 mm) [m]
    int Izraz = 0;    // which of the three expressions gives MEd: 1, 2 or 3
};

struct TRez {
    TMaterijal Mat;
    bool Uspjeh = false;
    double Hw = 0;
    TEtazniNiz Z{}; // Z[0] = 0 is the top of the foundation
    TEtazniNiz NG{};
    TEtazniNiz NQ{};
    TEtazniNiz MW{};
    TEtazniNiz VW{};
    TEtazniNiz Masa{};
    TEtazniNiz FE{};
    TEtazniNiz VE{};
    TEtazniNiz
        VE1{}; // seismic shear of the first-order analysis, before any second-order effect [kN]
    TEtazniNiz ME{};
    TEtazniNiz NE{};
    TEtazniNiz MEd{};
    TEtazniNiz VEd{};
    TEtazniNiz De{};
    TEtazniNiz Ds{};
    TEtazniNiz Dr{};
    TEtazniNiz Theta{};
    std::array<std::array<TKomb, BrKombinacija + 1>, MaxEtaza + 1> Komb{}; // [i][1..5]
    std::array<int, MaxEtaza + 1> BrKomb{};
    TEtazniNiz MRd{};
    TEtazniNiz OmjerM{};
    std::array<int, MaxEtaza + 1> MjerKomb{};
    std::array<TIzvan, MaxEtaza + 1> Izvan{};
    double Ag = 0;
    double S = 0;
    double TB = 0;
    double TC = 0;
    double TD = 0;
    double Qf = 0;
    double Q0 = 0;
    double Kw = 0;
    double T1 = 0;
    double SdT1 = 0;
    double Fb = 0;
    double Lambda = 0;
    double MasaSum = 0;
    double F2Red = 0;
    double ThetaMax = 0;
    double EpsV = 0;
    bool Vitki = false;
    double Hcr = 0;
    int BrModova = 0;                        // modes of the modal analysis; 0 with other methods
    std::array<TMod, MaxEtaza + 1> Modovi{}; // 1-based, from the longest period
    int BrZona = 0;
    std::array<TZona, 3> Zona{}; // 1-based
    std::array<double, 3> VRdMax{};
    std::array<double, 3> VRds{};
    std::array<double, 3> VEdZ{};
    double SigC = 0;
    double SigS = 0;
    double SigCqp = 0;
    double WkU = 0;
    double WkI = 0;
    double UVjetar = 0;
    double UDop = 0;
    int BrProv = 0;
    std::array<TProvjera, MaxProv + 1> Prov{}; // 1-based
    int BrNap = 0;
    std::array<std::string, MaxNap + 1> Nap{}; // 1-based
};

// The counts of the record, asserted within their arrays: zones 0..2, check-list entries,
// notes, and the combinations of storey i.
int ZoneCount(const TRez& rez);
int CheckCount(const TRez& rez);
int NoteCount(const TRez& rez);
int CombinationCount(const TRez& rez, int i);

// Appends a check-list entry (ignored once 200 are held); a failed entry clears Uspjeh.
void AddCheck(TRez& rez, const std::string& grupa, const std::string& opis, const std::string& jed,
              double ed, double rd, bool ok);
// Appends a note (ignored once 60 are held).
void AddNote(TRez& rez, const std::string& text);

} // namespace marvok
