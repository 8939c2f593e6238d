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

// Storey array, 1-based: entry i belongs to storey i (storey 1 the lowest) and only 1..N hold
// values; entry 0 is unused, except in Z where it is the foundation level. Every array of the
// record indexed by storey, zone, combination, mode, check or note keeps this 1-based habit with
// an unused entry 0, so that indices read as the numbers the report prints.
using TEtazniNiz = std::array<double, MaxEtaza + 1>;

// One check-list entry; Opis is in the inline markup of the report.
struct TProvjera {
    std::string Grupa; // group: "GSN", "Potres DCM", "GSU", "Potres" or "Geometrija"
    std::string Opis;  // what is checked, in the inline markup
    std::string Jed;   // unit of Ed and Rd as printed ("-", "kN", "mm", "MPa", "m")
    double Ed = 0;     // value the design gives (an action effect, a ratio, a quantity) [Jed]
    double Rd = 0;     // resistance or limit that Ed is compared with [Jed]
    bool OK = false;   // the check is satisfied
};

// One design combination at the bottom of a storey.
struct TKomb {
    double N = 0;        // [kN], compression positive
    double M = 0;        // in-plane moment [kNm]
    double V = 0;        // shear [kN]
    bool Potres = false; // a seismic combination (4 and 5)
};

// One reinforcement zone: storeys EtOd..EtDo with one vertical reinforcement. The search
// (candidates) writes the bars and the boundary elements, the ductility design (ductility) the
// hoops of a confined zone and its factors, the shear design and final evaluation (ultimate)
// the horizontal bars, OmjerMax, MRdDno and L0. Ratios and factors are dimensionless.
struct TZona {
    int EtOd = 0;          // lowest storey of the zone
    int EtDo = 0;          // highest storey of the zone
    bool Kriticna = false; // the zone is the critical region (zone 1)
    double Dv = 0;         // diameter of the vertical web bars [mm]
    double Sv = 0;         // spacing of the vertical web bars [mm]
    double Dh = 0;         // diameter of the horizontal web bars [mm]
    double Sh = 0;         // spacing of the horizontal web bars [mm]
    double Db = 0;         // diameter of the boundary-element bars [mm]
    double Dw = 0;         // diameter of the boundary-element hoops [mm]
    double Sw = 0;         // spacing of the hoops [mm]
    int Nb = 0;            // bars in one boundary element
    double Lc = 0;         // length of each boundary element from the wall end [m]
    int NbRed = 0;         // bar rows across a boundary element, two bars each: Nb div 2
    int Nv = 0;            // vertical web bar positions on each face
    double NiD = 0;       // normalised axial force nu_d of the lowest storey's seismic combinations
    double OmegaV = 0;    // mechanical ratio of the vertical web reinforcement omega_v
    double OmjerMiFi = 0; // seismic MEd/MRd at the zone's base that MiFi is computed for
    double MiFi = 0;      // curvature ductility factor mu_phi (EN 1998-1, 5.2.3.4(3))
    double Alfa = 0;      // confinement effectiveness factor alpha = alpha_n alpha_s
    double AlfaN = 0;     // alpha_n (EN 1998-1, (5.16a))
    double AlfaS = 0;     // alpha_s (EN 1998-1, (5.17a))
    double OmegaWd = 0;   // mechanical volumetric ratio of the hoops omega_wd
    double AlfaOmegaPotr = 0; // alpha omega_wd required by EN 1998-1, (5.20)
    double Xu = 0;            // neutral-axis depth at the ultimate curvature [m]
    double LcPotr = 0;        // confined length required (EN 1998-1, 5.4.3.4.2(6)) [m]
    double RhoB = 0;          // reinforcement ratio of a boundary element
    double RhoV = 0;          // ratio of the vertical web reinforcement
    double RhoH = 0;          // ratio of the horizontal web reinforcement
    double EpsCu2c = 0;       // ultimate strain of the confined concrete
    double OmjerMax = 0;      // largest MEd/MRd over the zone's storeys and combinations
    double MRdDno = 0;        // in-plane MRd of the zone's lowest storey [kNm]
    double AsUk = 0;          // total vertical reinforcement of the section [m2]
    double L0 = 0;            // lap length of the vertical bars [m]
    double AsbMin = 0;  // least steel of one boundary element, handed down from the zone above [m2]
    double RhoVMin = 0; // least vertical web ratio, handed down from the zone above
};

// One natural mode of the wall, for the modal response spectrum analysis; the mode shape is
// mass-normalised (phi^T M phi = 1) with a positive top entry.
struct TMod {
    double T = 0;       // period [s]
    double Gama = 0;    // participation factor phi^T M 1 [t^0,5]
    double MasaEff = 0; // effective mass Gama^2 [t]
    double Udio = 0;    // share of the mass, MasaEff / MasaSum
    double Sd = 0;      // design spectrum at T [m/s2]
};

// The out-of-plane check of one storey, per metre of wall, with the terms behind it
// (EN 1992-1-1, 5.8.3.1, 5.8.8, 6.1(4)) for the report.
struct TIzvan {
    double NEd = 0;       // design axial force [kN/m]
    double M02 = 0;       // first-order moment of the eccentric slab reaction [kNm/m]
    double MEdI = 0;      // design moment [kNm/m]
    double MRdI = 0;      // resisting moment [kNm/m]
    double LambdaI = 0;   // slenderness lambda
    double LambdaLim = 0; // limit slenderness lambda_lim (5.13N)
    double M2 = 0;        // second-order moment [kNm/m]
    double OmjerI = 0;    // MEdI/MRdI; NoResistance where no resistance exists
    double D = 0;         // effective depth [m]
    bool VitakI = false;  // the storey is slender, LambdaI > LambdaLim
    double As = 0;        // vertical bars of one face [m2/m]
    double NRel = 0;      // relative axial force n = NEd/(bw fcd)
    double Omega = 0;     // mechanical reinforcement ratio 2 As fyd/(bw fcd)
    double L0 = 0;        // buckling length beta h [m]
    double PhiEf = 0;     // effective creep ratio
    double A = 0;         // 1/(1 + 0,2 phi_ef)
    double B = 0;         // sqrt(1 + 2 omega)
    double C = 0;         // 0,7
    double Kr = 0;        // (5.36), slender storeys only
    double KPhi = 0;      // (5.37), slender storeys only
    double E2 = 0;        // second-order eccentricity [m], slender storeys only
    double Ei = 0;        // imperfection l0/400 [m]
    double E0 = 0;        // least eccentricity max(bw/30; 20 mm) [m]
    int Izraz = 0;        // which of the three expressions gives MEd: 1, 2 or 3
};

// The result record. Storey arrays are TEtazniNiz (1..N); forces and moments of a storey are
// taken at its bottom, masses, lateral forces and displacements at its top; axial forces are
// positive in compression. Each stage writes its own fields, named after the unit that fills
// them; calc/rez_polja.h lists every field once for the JSON and the comparisons.
struct TRez {
    TMaterijal Mat;      // design values of the materials (core/materials)
    bool Uspjeh = false; // overall verdict: false once a check or a reinforcement search fails
    double Hw = 0;       // total height, the sum of the storey heights [m]
    TEtazniNiz Z{};      // level of the top of storey i [m]; Z[0] = 0 is the top of the foundation
    TEtazniNiz NG{};     // characteristic permanent axial force [kN]
    TEtazniNiz NQ{};     // characteristic imposed axial force [kN]
    TEtazniNiz MW{};     // characteristic wind moment [kNm]
    TEtazniNiz VW{};     // characteristic wind shear [kN]
    // Seismic analysis (seismic, modal).
    TEtazniNiz Masa{};  // seismic mass at the top of storey i [t]
    TEtazniNiz FE{};    // lateral seismic force at the top of storey i [kN]; 0 with manual forces
    TEtazniNiz VE{};    // seismic shear with the second-order effects (F2Red or P-Delta) [kN]
    TEtazniNiz VE1{};   // seismic shear of the first-order analysis [kN]
    TEtazniNiz ME{};    // seismic moment with the second-order effects (F2Red or P-Delta) [kNm]
    TEtazniNiz NE{};    // seismic axial force [kN]; 0 for the lateral force method
    TEtazniNiz MEd{};   // design seismic moment, the moment envelope [kNm]
    TEtazniNiz VEd{};   // design seismic shear, magnified by EpsV [kN]
    TEtazniNiz De{};    // elastic displacement at the top of storey i [m]
    TEtazniNiz Ds{};    // design displacement q de [m]
    TEtazniNiz Dr{};    // interstorey drift [m]
    TEtazniNiz Theta{}; // interstorey drift sensitivity coefficient theta (EN 1998-1, 4.4.2.2)
    // Design combinations at the bottom of each storey: Komb[i][1..BrKomb[i]] (always 5).
    std::array<std::array<TKomb, BrKombinacija + 1>, MaxEtaza + 1> Komb{};
    std::array<int, MaxEtaza + 1> BrKomb{}; // combinations of storey i
    // Ultimate checks of each storey (ultimate).
    TEtazniNiz MRd{};    // in-plane resisting moment for the governing combination [kNm]
    TEtazniNiz OmjerM{}; // largest MEd/MRd of the storey; NoResistance where none exists
    std::array<int, MaxEtaza + 1> MjerKomb{}; // number (1..5) of the governing combination
    std::array<TIzvan, MaxEtaza + 1> Izvan{}; // out-of-plane check, per metre of wall
    // Seismic parameters (seismic).
    double Ag = 0;       // design ground acceleration [m/s2]
    double S = 0;        // soil factor
    double TB = 0;       // lower corner period of the constant spectral acceleration [s]
    double TC = 0;       // upper corner period of the constant spectral acceleration [s]
    double TD = 0;       // beginning of the constant displacement range [s]
    double Qf = 0;       // behaviour factor q
    double Q0 = 0;       // basic behaviour factor q0
    double Kw = 0;       // factor kw of the prevailing failure mode (EN 1998-1, 5.2.2.2(11))
    double T1 = 0;       // fundamental period [s]
    double SdT1 = 0;     // design spectrum at T1 [m/s2]
    double Fb = 0;       // base shear [kN]
    double Lambda = 0;   // correction factor lambda (EN 1998-1, 4.3.3.2.2)
    double MasaSum = 0;  // total seismic mass [t]
    double F2Red = 0;    // second-order factor on VE and ME, 1/(1 - ThetaMax) or 1 (4.4.2.2(3))
    double ThetaMax = 0; // largest Theta
    double EpsV = 0;     // shear magnification factor epsilon (EN 1998-1, 5.5.2.4.1)
    bool Vitki = false;  // slender wall, Hw/Lw > 2
    double Hcr = 0;      // height of the critical region [m]
    int BrModova = 0;    // modes of the modal analysis; 0 with the other methods
    std::array<TMod, MaxEtaza + 1> Modovi{}; // modes 1..BrModova, from the longest period
    // Zones (candidates, ductility, ultimate): zone 1 is the critical region, zone 2 above it.
    int BrZona = 0;          // number of zones, 1 or 2
    int ZonaBezArmature = 0; // the zone no candidate satisfied (the calculation ended there), or 0
    std::array<TZona, 3> Zona{};    // zones 1..BrZona
    std::array<double, 3> VRdMax{}; // shear resistance of the compression struts of zone z [kN]
    std::array<double, 3> VRds{};   // shear resistance of the horizontal bars of zone z [kN]
    std::array<double, 3> VEdZ{};   // largest absolute shear of zone z's combinations [kN]
    // Serviceability maxima over the zones (serviceability) and top displacement.
    double SigC = 0;    // largest concrete stress, characteristic combinations [MPa]
    double SigS = 0;    // largest steel stress, characteristic combinations [MPa]
    double SigCqp = 0;  // largest concrete stress, quasi-permanent combination [MPa]
    double WkU = 0;     // largest crack width in the wall plane [mm]
    double WkI = 0;     // largest crack width out of the wall plane [mm]
    double UVjetar = 0; // top displacement under the characteristic wind [m]
    double UDop = 0;    // admissible top displacement Hw/ProgibN [m]
    // Check list (checklist) and notes of every stage.
    int BrProv = 0;                            // check-list entries, 0..MaxProv
    std::array<TProvjera, MaxProv + 1> Prov{}; // entries 1..BrProv
    int BrNap = 0;                             // notes, 0..MaxNap
    std::array<std::string, MaxNap + 1> Nap{}; // notes 1..BrNap, in the order they arose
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
