// Any text as inline markup: the RTF is 7-bit ASCII and its braces balance, so a user's text
// can never break the report; the plain rendering never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "report/markup.h"

namespace {

bool Balanced(const std::string& rtf) {
    long depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (static_cast<unsigned char>(c) > 127) return false;
        if (c == '\\') {
            ++i; // an escaped character, a control word or \'xx: the next char is never a group
            continue;
        }
        if (c == '{') ++depth;
        if (c == '}' && --depth < 0) return false;
    }
    return depth == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!Balanced(marvok::MarkupToRtf(text))) std::abort();
    (void)marvok::MarkupToPlain(text);
    return 0;
}
