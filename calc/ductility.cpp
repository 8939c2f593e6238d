// Confinement of the boundary elements of the critical region (EN 1998-1, 5.4.3.4.2).
#include "calc/ductility.h"

#include "calc/layout.h"
#include "calc/limits.h"
#include "core/numbers.h"

namespace marvok {

namespace {

// Sizes the hoops of a boundary element by trying each listed diameter with each listed spacing.
// ConfinementDesign turns the moment ratio into a curvature ductility and then a required
// confinement, gets what each pair provides from HoopArrangement, and keeps the admissible pair
// with the least steel. ConfinementRequirement repeats the demand side for a finished zone, using
// the hoops and OmegaV already stored in it.
constexpr double HoopDiameters[] = {8, 10, 12};
constexpr double HoopSpacings[] = {175, 150, 140, 125, 120, 110, 100, 90, 80, 75, 60, 50};

// EN 1998-1, 5.2.3.4(3) with q0 replaced by q0 MEd/MRd; 1,5 times for class B steel (4).
double CurvatureDuctility(const TUlaz& u, const TRez& rez, double m) {
    const double q = rez.Q0 * m;
    // With Q0 = 3 and m = 0.8, q is 2.4: a long period gives 3.8, while T1 = 0.3 s with TC = 0.6 s
    // gives 1 + 2 * 1.4 * 2 = 6.6. The floor of 1 is applied before the class B factor, so class B
    // steel never gets less than 1.5.
    double mu = rez.T1 >= rez.TC ? 2 * q - 1 : 1 + 2 * (q - 1) * rez.TC / rez.T1;
    if (mu < 1) mu = 1;
    if (u.KlasaC == TRazredCelika::B500B) mu = 1.5 * mu;
    return mu;
}

// EN 1998-1, (5.20): the alpha omega_wd that the curvature ductility `mu` requires of a core b0
// wide.
double RequiredConfinement(const TUlaz& u, const TRez& rez, const TZona& zona, double mu,
                           double b0) {
    const double epsSyd = rez.Mat.Fyd / rez.Mat.Es;
    // A low axial load can make this negative, and then the least confinement governs. Thicker
    // hoops narrow b0 and so raise the requirement, which is why it is evaluated for each
    // diameter.
    return 30 * mu * (zona.NiD + zona.OmegaV) * epsSyd * u.Bw / b0 - 0.035;
}

} // namespace

TSpone HoopArrangement(const TUlaz& u, const TRez& rez, const TZona& zona, double dw, double s) {
    TSpone h;
    const TJezgra core = ConfinedCore(u, zona, dw);
    h.B0 = core.B0;
    // The early return leaves all fields but B0 at their defaults and keeps the divisions below
    // away from an empty core.
    if (core.B0 <= 0 || core.H0 <= 0 || s > LargestHoopSpacing(core.B0, zona.Db)) return h;
    h.Moguce = true;
    h.AlfaN = Max(1 - core.SumBi2 / (6 * core.B0 * core.H0), 0);   // (5.16a)
    // Dividing by 2000 halves the spacing and converts it to metres: s = 100 with a core of 0.2 m
    // by 0.5 m gives 0.75 * 0.9 = 0.675.
    h.AlfaS = (1 - s / 2000 / core.B0) * (1 - s / 2000 / core.H0); // (5.17a)
    h.Alfa = h.AlfaN * h.AlfaS;
    h.RhoW = HoopRatio(core, HoopSetVolume(core, zona.NbRed, dw), s);
    h.OmegaWd = h.RhoW * rez.Mat.Fyd / rez.Mat.Fcd;
    return h;
}

void ConfinementRequirement(const TUlaz& u, const TRez& rez, TZona& zona, double m) {
    zona.OmjerMiFi = m;
    zona.MiFi = CurvatureDuctility(u, rez, m);
    zona.AlfaOmegaPotr =
        RequiredConfinement(u, rez, zona, zona.MiFi, ConfinedCore(u, zona, zona.Dw).B0);
}

bool ConfinementDesign(const TUlaz& u, const TRez& rez, TZona& zona, double m) {
    const TMaterijal& mat = rez.Mat;
    // This must precede the loop, because RequiredConfinement reads OmegaV from the zone.
    zona.OmegaV = zona.RhoV * mat.Fyd / mat.Fcd;
    const double mu = CurvatureDuctility(u, rez, m);
    zona.MiFi = mu;
    zona.OmjerMiFi = m;
    double best = 1e30;
    bool found = false;
    // Copied after OmegaV, MiFi and OmjerMiFi are written, so assigning it back on success keeps
    // them. On failure the zone retains its previous hoops.
    TZona chosen = zona;
    for (double dw : HoopDiameters) {
        if (Max(zona.Db / 4, 6) > dw) continue;
        const double aw = BarArea(dw);
        for (double s : HoopSpacings) {
            const TSpone h = HoopArrangement(u, rez, zona, dw, s);
            if (!h.Moguce) continue;
            const double alpha = h.Alfa;
            const double rhoW = h.RhoW;
            const double omegaWd = h.OmegaWd;
            const double b0 = h.B0;
            const double required = RequiredConfinement(u, rez, zona, mu, b0);
            if (omegaWd < LeastConfinement) continue;
            if (alpha * omegaWd < required) continue;
            // BarArea gives m2, hence the factor 1e6. For 16 mm bars an 8 mm hoop (50.3 mm2)
            // passes at 150 mm, which needs 48, and fails at 175 mm, which needs 56.
            if (aw * 1e6 < s * zona.Db / 50) continue; // EN 1992-1-1, 9.5.3: hoop area
            // On equal ratios the earlier pair stays, so the order of the two tables decides ties.
            if (rhoW >= best) continue;
            best = rhoW;
            found = true;
            chosen.Dw = dw;
            chosen.Sw = s;
            chosen.Alfa = alpha;
            chosen.AlfaN = h.AlfaN;
            chosen.AlfaS = h.AlfaS;
            chosen.OmegaWd = omegaWd;
            chosen.AlfaOmegaPotr = required;
            chosen.EpsCu2c = UltimateConcreteStrain + 0.1 * alpha * omegaWd;           // (5.21)
            chosen.Xu = (zona.NiD + zona.OmegaV) * u.Lw * u.Bw / b0;                   // (5.22)
            chosen.LcPotr = chosen.Xu * (1 - UltimateConcreteStrain / chosen.EpsCu2c); // (5.23)
        }
    }
    if (found) zona = chosen;
    return found;
}

} // namespace marvok
