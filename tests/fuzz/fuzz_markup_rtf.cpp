// Any text as inline markup: the RTF is 7-bit ASCII and its braces balance, so a user's text
// can never break the report; the plain rendering never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "format_checks.h"
#include "report/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!marvok::test::RtfIsSevenBitAndBalanced(marvok::MarkupToRtf(text))) std::abort();
    (void)marvok::MarkupToPlain(text);
    return 0;
}
