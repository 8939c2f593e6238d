// The order of the whole calculation.
#include "calc/calculate.h"

#include <string>

#include "calc/candidates.h"
#include "calc/checklist.h"
#include "calc/seismic.h"
#include "calc/ultimate.h"
#include "core/materials.h"
#include "core/numbers.h"

namespace marvok {

namespace {

// Axial forces, wind shears and wind moments at the storey bottoms, with the wall's self-weight.
void CharacteristicEffects(const TUlaz& u, TRez& rez) {
    for (int i = 1; i <= u.N; ++i) {
        rez.NG[i] = rez.NQ[i] = rez.VW[i] = rez.MW[i] = 0;
        for (int j = i; j <= u.N; ++j) {
            const TEtaza& e = u.Etaze[j];
            rez.NG[i] += e.G * u.Lw + UnitWeightConcrete * u.Lw * u.Bw * e.H;
            rez.NQ[i] += e.Q * u.Lw;
            rez.VW[i] += e.W;
            rez.MW[i] += e.W * (rez.Z[j] - rez.Z[i - 1]);
        }
    }
}

double WindDisplacement(const TUlaz& u, const TRez& rez) {
    TEtazniNiz F{}, V{}, M{}, d{};
    for (int i = 1; i <= u.N; ++i) F[i] = u.Etaze[i].W;
    StoreyShearMoment(u, rez, F, V, M);
    CantileverDisplacement(u, rez, M, V, d);
    return d[u.N];
}

// Zone 1 is the critical region: the storeys up to the first whose top reaches Hcr.
void FormZones(const TUlaz& u, TRez& rez) {
    int k = u.N;
    double height = 0;
    for (int i = 1; i <= u.N; ++i) {
        height += u.Etaze[i].H;
        if (height >= rez.Hcr - 1e-6) {
            k = i;
            break;
        }
    }
    rez.BrZona = 1;
    rez.Zona[1].EtOd = 1;
    rez.Zona[1].EtDo = k;
    rez.Zona[1].Kriticna = true;
    if (k < u.N) {
        rez.BrZona = 2;
        rez.Zona[2].EtOd = k + 1;
        rez.Zona[2].EtDo = u.N;
        rez.Zona[2].Kriticna = false;
    }
}

} // namespace

void Calculate(const TUlaz& u, TRez& rez, const TNacinProracuna& nacin) {
    // Nothing of an earlier calculation is kept.
    rez = TRez{};
    rez.Uspjeh = true;
    rez.Mat = MaterialValues(u);
    for (int i = 1; i <= u.N; ++i) rez.Z[i] = rez.Z[i - 1] + u.Etaze[i].H;
    rez.Hw = rez.Z[u.N];
    CharacteristicEffects(u, rez);
    SeismicAnalysis(u, rez);
    rez.UVjetar = WindDisplacement(u, rez);
    DesignCombinations(u, rez);
    FormZones(u, rez);
    for (int z = rez.BrZona; z >= 1; --z) {
        if (z < rez.BrZona) {
            // The lower zone has at least the boundary steel and web ratio of the zone above.
            const TZona& above = rez.Zona[z + 1];
            rez.Zona[z].AsbMin = BarArea(above.Db) * above.Nb;
            rez.Zona[z].RhoVMin = above.RhoV;
        }
        if (!SearchZone(u, rez, z, nacin)) {
            AddNote(rez, "Nije pronađena armatura za zonu " + std::to_string(z) + " (etaže " +
                             std::to_string(rez.Zona[z].EtOd) + "-" +
                             std::to_string(rez.Zona[z].EtDo) + ")" +
                             ": povećati debljinu ili duljinu zida, odnosno klasu betona.");
            rez.Uspjeh = false;
            rez.ZonaBezArmature = z;
            return;
        }
        ShearReinforcement(u, rez, z);
        FinishZone(u, rez, z, nacin.Integracija);
    }
    BuildCheckList(u, rez);
    if (u.MetodaPotres == TMetodaPotresa::BocneSile)
        AddNote(rez, "Metoda bočnih sila pretpostavlja pravilnost po visini i učešće mase u prvom "
                     "tonu.");
}

} // namespace marvok
