// The result record of a calculation, for tests that only read it.
#pragma once

#include "calc/calculate.h"

namespace marvok::test {

inline TRez Calculated(const TUlaz& ulaz) {
    TRez rez;
    Calculate(ulaz, rez);
    return rez;
}

} // namespace marvok::test
