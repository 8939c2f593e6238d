// The steps of a calculation after the input checks: calculation, bar model, sheet.
#include "pipeline/proracun.h"

#include "calc/calculate.h"
#include "drawing/sheet.h"

namespace marvok {

TProracun IzracunajZid(const TUlaz& ulaz, const std::string& datum) {
    TProracun p;
    p.Ulaz = ulaz;
    Calculate(p.Ulaz, p.Rez);
    p.Izracunato = p.Rez.BrProv > 0; // a check list exists, also when some checks fail
    if (p.Izracunato) {
        GradiModelArm(p.Ulaz, p.Rez, p.Arm);
        p.Crtez = NacrtArmature(p.Ulaz, p.Rez, p.Arm, datum);
    }
    return p;
}

} // namespace marvok
