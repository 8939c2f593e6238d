// The worked example, or a wall changed from it, through the pipeline.
#include "pipeline.h"

namespace marvok::test {

TProracun Izracunano(const std::function<void(TUlaz&)>& change) {
    TUlaz ulaz;
    FillExample(ulaz);
    if (change) change(ulaz);
    return IzracunajZid(ulaz);
}

const TProracun& IzracunanPrimjer() {
    static const TProracun primjer = Izracunano();
    return primjer;
}

} // namespace marvok::test
