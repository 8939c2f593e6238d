// Check list: every verification with its texts (inline markup), compared values and verdict.
#include "calc/checklist.h"

#include <string>

#include "calc/layout.h"
#include "calc/limits.h"
#include "calc/seismic.h"
#include "core/numbers.h"

namespace marvok {

namespace {

// Turns a finished calculation into the list of verifications, each handed to AddCheck with a
// group, a marked-up text, a unit, the demand, the limit or resistance and the verdict.
// BuildCheckList drives the helpers, zones first and geometry last, and its call order is the
// order of the entries. Forces, stresses, displacements and zone data are read from the result
// record, so they must be in place beforehand; mostly the code limits are worked out here. Zones,
// storeys and modes are counted from 1.
std::string Zona(int z) {
    return "zona " + std::to_string(z);
}

// The two compared values go in as demand and then resistance. For a spacing the chosen value
// takes the first place and its upper limit the second, while for a minimum ratio the minimum
// comes first, so every entry in this function holds when the first value does not exceed the
// second.
void ZoneChecks(const TUlaz& u, TRez& rez, int z) {
    const TZona& zn = rez.Zona[z];
    AddCheck(rez, "GSN", "Savijanje s uzdužnom silom, " + Zona(z) + " (M_{Ed}/M_{Rd})", "-",
             zn.OmjerMax, 1, zn.OmjerMax <= 1);
    AddCheck(rez, "GSN", "Poprečna sila, armatura, " + Zona(z) + " (V_{Ed} `< V_{Rd,s})", "kN",
             rez.VEdZ[z], rez.VRds[z], rez.VEdZ[z] <= rez.VRds[z]);
    AddCheck(rez, "GSN", "Poprečna sila, tlačne dijagonale, " + Zona(z) + " (V_{Ed} `< V_{Rd,max})",
             "kN", rez.VEdZ[z], rez.VRdMax[z], rez.VEdZ[z] <= rez.VRdMax[z]);
    // Ed is the requirement, Rd the provided ratio, as in every entry.
    AddCheck(rez, "GSN", "Vertikalna armatura hrpta " + Zahtjev(VerticalRatioRule) + ", " + Zona(z),
             "-", LeastVerticalRatio, zn.RhoV, LeastVerticalRatio <= zn.RhoV);
    // This minimum depends on the vertical ratio the zone really has, so it can differ from zone
    // to zone. The verdict below allows 1e-9 so that bars lying exactly on the minimum are not
    // rejected by rounding.
    const double rhoHMin = LeastHorizontalRatio(zn.RhoV);
    AddCheck(rez, "GSN",
             "Horizontalna armatura hrpta " + Zahtjev(HorizontalRatioRule) + ", " + Zona(z), "-",
             rhoHMin, zn.RhoH, rhoHMin - 1e-9 <= zn.RhoH);
    const double svMax = LargestVerticalSpacing(u);
    AddCheck(rez, "GSN",
             "Razmak vert. šipki hrpta " + Zahtjev(VerticalSpacingRule) + ", " + Zona(z), "mm",
             zn.Sv, svMax, zn.Sv <= svMax);
    AddCheck(rez, "GSN", "Razmak horiz. šipki " + Zahtjev(HorizontalSpacingRule) + ", " + Zona(z),
             "mm", zn.Sh, LargestHorizontalSpacing, zn.Sh <= LargestHorizontalSpacing);
}

// EN 1998-1, 5.4.3.4.2: the confined boundary elements of the critical region.
void DuctilityChecks(const TUlaz& u, TRez& rez, const TZona& zn) {
    const std::string g = "Potres DCM";
    AddCheck(rez, g, "Normalizirana uzdužna sila " + Zahtjev(NormalisedAxialForceRule), "-", zn.NiD,
             LargestNormalisedAxialForce, zn.NiD <= LargestNormalisedAxialForce);
    // The requirement applies to the product of effectiveness and mechanical ratio, whereas the
    // minimum in the next entry applies to OmegaWd alone. Both are needed, because a low
    // requirement could otherwise be met with very few hoops.
    const double provided = zn.Alfa * zn.OmegaWd;
    AddCheck(rez, g, "Ovijanje " + Zahtjev(ConfinementRule), "-", zn.AlfaOmegaPotr, provided,
             zn.AlfaOmegaPotr <= provided);
    AddCheck(rez, g, "Minimalno ovijanje " + Zahtjev(LeastConfinementRule), "-", LeastConfinement,
             zn.OmegaWd, LeastConfinement <= zn.OmegaWd);
    // The boundary element must cover both the length from the strain calculation and the least
    // length from the rules, so the larger governs. The 1e-6 m in the verdict, a thousandth of a
    // millimetre, only absorbs rounding.
    const double lcNeeded = Max(zn.LcPotr, LeastBoundaryLength(u));
    AddCheck(rez, g, "Duljina ovijenog rubnog elementa l_{c}", "m", lcNeeded, zn.Lc,
             lcNeeded <= zn.Lc + 1e-6);
    AddCheck(rez, g, "Armatura rubnog elementa " + Zahtjev(ConfinedBoundaryRatioRule), "-",
             LeastConfinedBoundaryRatio, zn.RhoB, LeastConfinedBoundaryRatio <= zn.RhoB);
    // The core width is worked out again from the chosen hoop diameter, the way HoopArrangement
    // does it, so the spacing is held here to the same limit as in the hoop search.
    const double swMax = LargestHoopSpacing(ConfinedCore(u, zn, zn.Dw).B0, zn.Db);
    AddCheck(rez, g, "Razmak spona " + Zahtjev(HoopSpacingRule), "mm", zn.Sw, swMax,
             zn.Sw <= swMax);
}

void ServiceabilityChecks(const TUlaz& u, TRez& rez) {
    const std::string g = "GSU";
    const double sigCMax = CharacteristicConcreteStressLimit(u);
    AddCheck(rez, g,
             "Tlačno naprezanje betona, karakt. " + Zahtjev(CharacteristicConcreteStressRule),
             "MPa", rez.SigC, sigCMax, rez.SigC <= sigCMax);
    const double sigCqpMax = QuasiPermanentConcreteStressLimit(u);
    AddCheck(rez, g,
             "Tlačno naprezanje betona, nazovistalna " + Zahtjev(QuasiPermanentConcreteStressRule),
             "MPa", rez.SigCqp, sigCqpMax, rez.SigCqp <= sigCqpMax);
    const double sigSMax = SteelStressLimit(u);
    AddCheck(rez, g, "Naprezanje armature, karakt. " + Zahtjev(SteelStressRule), "MPa", rez.SigS,
             sigSMax, rez.SigS <= sigSMax);
    AddCheck(rez, g, "Širina pukotine u ravnini, nazovistalna w_{k}", "mm", rez.WkU, u.Wmax,
             rez.WkU <= u.Wmax);
    AddCheck(rez, g, "Širina pukotine izvan ravnine, nazovistalna w_{k}", "mm", rez.WkI, u.Wmax,
             rez.WkI <= u.Wmax);
    // UDop stays in metres in the record and is converted to millimetres only for the entry. A 30
    // m wall with ProgibN = 500 gets 0.06 m, listed as 60 mm.
    rez.UDop = rez.Hw / u.ProgibN;
    AddCheck(rez, g, "Horizontalni pomak vrha (karakt. vjetar) u `< H/" + FormatPoint(u.ProgibN, 0),
             "mm", rez.UVjetar * 1000, rez.UDop * 1000, rez.UVjetar <= rez.UDop);
}

// EN 1998-1, 4.3.3.3.1(3): the modes taken into account carry at least 90 % of the mass.
void ModalMassCheck(TRez& rez) {
    // The shares are fractions while the limit is a percentage, hence the factor 100. Shares of
    // 0.62, 0.20 and 0.10 add up to 92 %, which passes a limit of 90 %.
    double udio = 0;
    for (int k = 1; k <= rez.BrModova; ++k) udio += rez.Modovi[k].Udio;
    const double least = ModalMassRule.Granica;
    AddCheck(rez, "Potres", "Modalna analiza: " + Zahtjev(ModalMassRule), "%", least, udio * 100,
             least <= udio * 100);
}

// EN 1998-1, 4.3.3.2.1(2): the lateral force method needs a short fundamental period and a
// building regular in elevation; 4.3.3.2.2(3): the Ct formula holds up to H = 40 m.
void LateralForceMethodChecks(const TUlaz& u, TRez& rez) {
    const double t1Max = LateralForcePeriodLimit(rez.TC);
    AddCheck(rez, "Potres", "Primjenjivost metode bočnih sila " + Zahtjev(LateralForcePeriodRule),
             "s", rez.T1, t1Max, rez.T1 <= t1Max);
    // The height limit belongs to the Ct formula, so the entry appears only when the period was
    // obtained that way.
    if (u.TMetoda == TMetodaPerioda::Ct)
        AddCheck(rez, "Potres",
                 "Primjenjivost izraza T_{1} = C_{t}H^{3/4}: " + Zahtjev(PeriodFormulaHeightRule),
                 "m", rez.Hw, LargestHeightOfPeriodFormula, rez.Hw <= LargestHeightOfPeriodFormula);
    // A yes or no condition written as numbers: a regular building gives 0 against the limit 0, an
    // irregular one gives 1 and fails.
    AddCheck(rez, "Potres", "Primjenjivost metode bočnih sila: pravilnost po visini", "-",
             u.RegVis ? 0 : 1, 0, u.RegVis);
}

// EN 1998-1, 4.4.3.2 (damage limitation) and 4.4.2.2 (second-order effects).
void SeismicChecks(const TUlaz& u, TRez& rez) {
    if (u.MetodaPotres == TMetodaPotresa::Modalna) ModalMassCheck(rez);
    for (int i = 1; i <= u.N; ++i) {
        const double h = u.Etaze[i].H;
        // Both values are listed in millimetres: Dr = 0.012 m with Ni = 0.5 gives 6 mm, and
        // DriftLim = 0.005 on a 3 m storey allows 15 mm. The verdict comes from DriftHolds and not
        // from these two numbers, so a change to either expression has to be matched there.
        AddCheck(rez, "Potres",
                 "Međukatni pomak, etaža " + std::to_string(i) + " d_{r}`n `< granica", "mm",
                 rez.Dr[i] * u.Ni * 1000, u.DriftLim * h * 1000, DriftHolds(u, rez, i));
    }
    AddCheck(rez, "Potres", "Učinci drugog reda " + Zahtjev(SensitivityRule), "-", rez.ThetaMax,
             LargestSensitivity, rez.ThetaMax <= LargestSensitivity);
    // At most one note is added. The first reports that the iteration covers the second-order
    // effects; the second is reached only when no iteration applies but theta is beyond the range
    // of the approximate factor.
    if (NeedsPDeltaIteration(rez.ThetaMax))
        AddNote(rez, "Koeficijent osjetljivosti theta > 0,20: učinci drugog reda određeni "
                     "iteracijom P-Delta (HRN EN 1998-1, 4.4.2.2).");
    else if (rez.ThetaMax > SensitivityOfApproximateFactor)
        AddNote(rez, "Koeficijent osjetljivosti theta > 0,20: potreban račun drugog reda "
                     "(HRN EN 1998-1, 4.4.2.2).");
    if (u.MetodaPotres == TMetodaPotresa::BocneSile) LateralForceMethodChecks(u, rez);
}

// EN 1998-1, 5.4.1.2.3 and 5.4.3.4.2(10): wall and boundary-element thickness, concrete class.
void GeometryChecks(const TUlaz& u, TRez& rez) {
    // The tallest storey governs the thickness rules for the whole wall. The search starts from
    // storey 1, so at least one storey must exist.
    double hs = u.Etaze[1].H;
    for (int i = 2; i <= u.N; ++i) hs = Max(hs, u.Etaze[i].H);
    const std::string g = "Geometrija";
    const double bwMin = LeastWallThickness(hs);
    AddCheck(rez, g, "Debljina zida " + Zahtjev(WallThicknessRule), "m", bwMin, u.Bw,
             bwMin <= u.Bw);
    // The boundary element is as thick as the wall, so Bw is compared here as well. The limit
    // depends on the boundary length, which is taken from zone 1, so that zone must already be
    // designed.
    const double beMin = LeastBoundaryThickness(u, rez.Zona[1].Lc, hs);
    AddCheck(rez, g, "Debljina rubnog elementa (5.4.3.4.2(10))", "m", beMin, u.Bw, u.Bw >= beMin);
    AddCheck(rez, g, "Klasa betona najmanje C16/20", "MPa", LeastConcreteStrength, u.Fck,
             u.Fck >= LeastConcreteStrength);
}

} // namespace

void BuildCheckList(const TUlaz& u, TRez& rez) {
    for (int z = 1; z <= rez.BrZona; ++z) {
        ZoneChecks(u, rez, z);
        // The confinement entries need hoop data, so they are limited to critical zones of a
        // ductile design.
        if (rez.Zona[z].Kriticna && u.Dukt) DuctilityChecks(u, rez, rez.Zona[z]);
    }
    for (int i = 1; i <= u.N; ++i) {
        // OmjerI is already demand over resistance, so its limit is 1.
        const double r = rez.Izvan[i].OmjerI;
        AddCheck(rez, "GSN", "Izvan ravnine, etaža " + std::to_string(i) + " (M_{Ed}/M_{Rd} po m')",
                 "-", r, 1, r <= 1);
    }
    ServiceabilityChecks(u, rez);
    SeismicChecks(u, rez);
    if (u.Dukt) GeometryChecks(u, rez);
}

} // namespace marvok
