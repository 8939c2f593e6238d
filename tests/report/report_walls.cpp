// The walls of the report tests.
#include "report_walls.h"

#include "calc/calculate.h"

namespace marvok::test {

TWall CalculatedWall(const std::function<void(TUlaz&)>& edit) {
    TWall w;
    FillExample(w.ulaz);
    if (edit) edit(w.ulaz);
    Calculate(w.ulaz, w.rez);
    GradiModelArm(w.ulaz, w.rez, w.arm);
    return w;
}

void DclManual(TUlaz& ulaz) {
    ulaz.Dukt = false;
    ulaz.MetodaPotres = 1;
    for (int i = 1; i <= ulaz.N; ++i) {
        ulaz.Etaze[i].VEr = 300.0 - 40 * i;
        ulaz.Etaze[i].MEr = 3000.0 - 500 * i;
        ulaz.Etaze[i].NEr = 100.0 - 10 * i;
    }
}

void DriftFails(TUlaz& ulaz) {
    ulaz.DriftLim = 0.0001;
}

} // namespace marvok::test
