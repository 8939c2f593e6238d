// The message of a broken invariant.
#include "core/assert.h"

#include <string>

namespace marvok {

void AssertionFailed(const char* condition, const char* file, int line) {
    throw AssertionError("Unutarnja greška programa: ne vrijedi " + std::string(condition) + " (" +
                         file + ":" + std::to_string(line) + ").");
}

} // namespace marvok
