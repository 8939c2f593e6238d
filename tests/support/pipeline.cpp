// The worked example, or a wall changed from it, through the pipeline.
#include "pipeline.h"

namespace marvok::test {

TProracun Izracunano(const std::function<void(TUlaz&)>& change) {
    TUlaz ulaz;
    FillExample(ulaz);
    // The coupled-wall variant of the worked example (q0 = 3,0 x 1,1): the drawing, report and
    // export tests pin the bars and figures of its design, 10 Ø14 per boundary element.
    ulaz.Sustav = TSustav::PovezaniZidovi;
    if (change) change(ulaz);
    return IzracunajZid(ulaz);
}

const TProracun& IzracunanPrimjer() {
    static const TProracun primjer = Izracunano();
    return primjer;
}

} // namespace marvok::test
