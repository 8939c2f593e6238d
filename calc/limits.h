// The rules of the codes that the reinforcement search respects, the check list verifies and the
// report states. Each rule is declared once, with its clause, the quantity it limits, its limit
// and the text the check list and the report print, so that the three always say the same:
// `grep` a clause number here to find all of it.
#pragma once

#include <string>

#include "calc/rez.h"
#include "core/ulaz.h"

namespace marvok {

// How a rule bounds its quantity.
enum class TOdnos { Najvise, Najmanje };

// One rule of the codes. The limit is either one number (`Granica`, printed with `Decimale`
// decimals and `Jedinica`) or an expression of the wall (`Izraz`, inline markup) that the rule's
// function beside it computes.
struct TPravilo {
    const char* Clanak;        // where the rule stands, e.g. "EN 1998-1, 5.4.3.4.2(2)"
    const char* Simbol;        // the quantity limited, inline markup
    TOdnos Odnos;              // at most or at least
    double Granica = 0;        // the limit when it is one number [unit of the check-list entry]
    int Decimale = 0;          // decimals of the printed limit
    const char* Jedinica = ""; // unit printed after the limit, with its space (" mm")
    const char* Izraz = "";    // the limit as an expression of the wall, inline markup
};

// The rule as the check list and the report print it: "`n_{d} `< 0,40".
std::string Zahtjev(const TPravilo& pravilo);
// The printed limit alone: "0,40", "400 mm" or the expression.
std::string IspisGranice(const TPravilo& pravilo);

// EN 1992-1-1, 9.6.2(1): vertical web reinforcement ratio between 0,002 and 0,04.
inline constexpr TPravilo VerticalRatioRule{"EN 1992-1-1, 9.6.2(1)", "`r_{v}", TOdnos::Najmanje,
                                            0.002, 3};
inline constexpr double LeastVerticalRatio = VerticalRatioRule.Granica;
inline constexpr double LargestVerticalRatio = 0.04;
// EN 1992-1-1, 9.6.2(3): largest distance of the vertical web bars [mm].
inline constexpr TPravilo VerticalSpacingRule{
    "EN 1992-1-1, 9.6.2(3)", "s", TOdnos::Najvise, 0, 0, "", "min(3b; 400 mm)"};
double LargestVerticalSpacing(const TUlaz& ulaz);
// EN 1992-1-1, 9.6.3 with EN 1998-1, 5.4.3.4.2: least horizontal web ratio.
inline constexpr TPravilo HorizontalRatioRule{
    "EN 1992-1-1, 9.6.3(1)", "`r_{h}", TOdnos::Najmanje, 0, 0, "", "max(0,001; 0,25`r_{v})"};
double LeastHorizontalRatio(double rhoV);
// EN 1992-1-1, 9.6.3(2): largest distance of the horizontal web bars [mm].
inline constexpr TPravilo HorizontalSpacingRule{
    "EN 1992-1-1, 9.6.3(2)", "s", TOdnos::Najvise, 400, 0, " mm"};
inline constexpr double LargestHorizontalSpacing = HorizontalSpacingRule.Granica;

// EN 1998-1, 5.4.3.4.2(6): least length of a confined boundary element [m].
inline constexpr TPravilo BoundaryLengthRule{
    "EN 1998-1, 5.4.3.4.2(6)", "l_{c}", TOdnos::Najmanje, 0, 0, "", "max(0,15l_{w}; 1,5b_{w})"};
double LeastBoundaryLength(const TUlaz& ulaz);
// EN 1998-1, 5.4.3.4.2(8): boundary-element ratio at least 0,005 where confined; EN 1992-1-1,
// 9.6.2(1): at least 0,002 elsewhere, at most 0,04.
inline constexpr TPravilo ConfinedBoundaryRatioRule{"EN 1998-1, 5.4.3.4.2(8)", "`r",
                                                    TOdnos::Najmanje, 0.005, 3};
inline constexpr TPravilo BoundaryRatioRule{"EN 1992-1-1, 9.6.2(1)", "`r", TOdnos::Najmanje, 0.002,
                                            3};
inline constexpr TPravilo LargestBoundaryRatioRule{"EN 1992-1-1, 9.6.2(1)", "`r", TOdnos::Najvise,
                                                   0.04, 2};
inline constexpr double LeastConfinedBoundaryRatio = ConfinedBoundaryRatioRule.Granica;
inline constexpr double LeastBoundaryRatio = BoundaryRatioRule.Granica;
inline constexpr double LargestBoundaryRatio = LargestBoundaryRatioRule.Granica;
// EN 1998-1, 5.4.3.4.2(9) with 5.4.3.2.2(11) c): at most 200 mm between restrained bars [mm];
// the search allows 0,1 mm for the rounding of the row positions.
inline constexpr TPravilo RestrainedBarDistanceRule{
    "EN 1998-1, 5.4.3.2.2(11)c", "s_{b}", TOdnos::Najvise, 200, 0, " mm"};
inline constexpr double LargestRestrainedBarDistance =
    RestrainedBarDistanceRule.Granica / 1000 + 1e-4; // [m]
// EN 1998-1, 5.4.3.4.2(12): concrete strain of the seismic situation beyond which the
// boundary elements need the confined ratio.
inline constexpr double ConfiningConcreteStrain = 0.002;
// EN 1992-1-1, Table 3.1: ultimate compressive strain of unconfined concrete.
inline constexpr double UltimateConcreteStrain = 0.0035;
// EN 1998-1, 5.4.3.4.2(2): normalised axial force of the critical region at most 0,4.
inline constexpr TPravilo NormalisedAxialForceRule{"EN 1998-1, 5.4.3.4.2(2)", "`n_{d}",
                                                   TOdnos::Najvise, 0.40, 2};
inline constexpr double LargestNormalisedAxialForce = NormalisedAxialForceRule.Granica;
// EN 1998-1, 5.4.3.4.2(4), expression (5.20): the confinement the curvature ductility needs,
// with b_c the gross width of the section (b_w here) and b_0 that of the confined core.
inline constexpr TPravilo ConfinementRule{"EN 1998-1, 5.4.3.4.2(4) (5.20)",
                                          "`a`w_{wd}",
                                          TOdnos::Najmanje,
                                          0,
                                          0,
                                          "",
                                          "30`m_{`f}(`n_{d}+`w_{v})`e_{sy,d}b_{c}/b_{0}-0,035"};
// EN 1998-1, 5.4.3.4.2(9) with 5.4.3.2.2(9): least mechanical ratio of the confining hoops.
inline constexpr TPravilo LeastConfinementRule{"EN 1998-1, 5.4.3.2.2(9)", "`w_{wd}",
                                               TOdnos::Najmanje, 0.08, 2};
inline constexpr double LeastConfinement = LeastConfinementRule.Granica;
// EN 1998-1, 5.4.3.4.2(9) with 5.4.3.2.2(11) b): hoop spacing [mm], with the core width b0 [m]
// and the boundary bar diameter dbL [mm].
inline constexpr TPravilo HoopSpacingRule{
    "EN 1998-1, 5.4.3.2.2(11)b", "s", TOdnos::Najvise, 0, 0, "", "min(b_{0}/2; 175; 8d_{bL})"};
double LargestHoopSpacing(double b0, double dbL);

// EN 1998-1, 4.4.2.2(2), (3) and (4): second-order effects may be neglected up to theta = 0,1,
// approximated by 1/(1 - theta) up to 0,2, need a second-order analysis up to 0,3; above 0,3
// the structure is not admitted.
inline constexpr double SensitivityWithoutSecondOrder = 0.1;
inline constexpr double SensitivityOfApproximateFactor = 0.2;
inline constexpr TPravilo SensitivityRule{"EN 1998-1, 4.4.2.2(4)", "`q_{max}", TOdnos::Najvise,
                                          0.30, 2};
inline constexpr double LargestSensitivity = SensitivityRule.Granica;
// EN 1998-1, 4.3.3.2.1(2) a): the lateral force method needs T1 <= min(4 TC; 2 s) [s].
inline constexpr TPravilo LateralForcePeriodRule{
    "EN 1998-1, 4.3.3.2.1(2)a", "T_{1}", TOdnos::Najvise, 0, 0, "", "min(4T_{C}; 2 s)"};
double LateralForcePeriodLimit(double TC);
// EN 1998-1, 4.3.3.2.2(3): T1 = Ct H^3/4 holds for buildings up to 40 m high [m].
inline constexpr TPravilo PeriodFormulaHeightRule{
    "EN 1998-1, 4.3.3.2.2(3)", "H", TOdnos::Najvise, 40, 0, " m"};
inline constexpr double LargestHeightOfPeriodFormula = PeriodFormulaHeightRule.Granica;
// EN 1998-1, 4.3.3.3.1(3): the modes taken into account carry at least 90 % of the mass [%].
inline constexpr TPravilo ModalMassRule{
    "EN 1998-1, 4.3.3.3.1(3)", "zbroj efektivnih masa", TOdnos::Najmanje, 90, 0, " %"};
// EN 1998-1, 4.4.3.2(1): the interstorey drift of storey i within the limit, dr nu <= limit h.
bool DriftHolds(const TUlaz& ulaz, const TRez& rez, int i);

// EN 1992-1-1, 7.2(2), (3) and (5): stress limits under the characteristic and the
// quasi-permanent combinations [MPa].
inline constexpr TPravilo CharacteristicConcreteStressRule{
    "EN 1992-1-1, 7.2(2)", "`s_{c}", TOdnos::Najvise, 0, 0, "", "0,6f_{ck}"};
inline constexpr TPravilo QuasiPermanentConcreteStressRule{
    "EN 1992-1-1, 7.2(3)", "`s_{c}", TOdnos::Najvise, 0, 0, "", "0,45f_{ck}"};
inline constexpr TPravilo SteelStressRule{
    "EN 1992-1-1, 7.2(5)", "`s_{s}", TOdnos::Najvise, 0, 0, "", "0,8f_{yk}"};
double CharacteristicConcreteStressLimit(const TUlaz& ulaz);
double QuasiPermanentConcreteStressLimit(const TUlaz& ulaz);
double SteelStressLimit(const TUlaz& ulaz);

// EN 1998-1, 5.4.1.2.3(1): web thickness of a ductile wall [m], with h_s the largest clear
// storey height.
inline constexpr TPravilo WallThicknessRule{
    "EN 1998-1, 5.4.1.2.3(1)", "b_{w}", TOdnos::Najmanje, 0, 0, "", "max(0,15; h_{s}/20)"};
double LeastWallThickness(double hs);
// EN 1998-1, 5.4.3.4.2(10): thickness of a confined boundary element [m]: max(0,2; hs/15), or
// max(0,2; hs/10) where the element is longer than max(2 bw; 0,2 lw).
double LeastBoundaryThickness(const TUlaz& ulaz, double lc, double hs);
// EN 1998-1, 5.4.1.1(1): concrete of primary seismic elements at least C16/20 [MPa].
inline constexpr double LeastConcreteStrength = 16;

} // namespace marvok
