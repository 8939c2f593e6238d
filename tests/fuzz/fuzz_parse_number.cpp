// Any text as a typed number: ParseNumber returns the fallback or a finite number, and a
// number it accepts reads back the same from its own fixed-point text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace marvok;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double fallback = -12345.5;
    const double v = ParseNumber(text, fallback);
    if (!std::isfinite(v)) std::abort();
    if (v != fallback && std::fabs(v) < 1e15) {
        const double back = ParseNumber(FormatComma(v, 6), fallback);
        if (std::fabs(back - v) > 5e-7 * (1 + std::fabs(v))) std::abort();
    }
    return 0;
}
