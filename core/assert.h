// Assertions of the program's own invariants. A broken invariant is a programming error, not
// bad input (which gets a Croatian message where it enters): it throws, naming the condition,
// the file and the line, so that a test fails there and the window ends the command with the
// text instead of computing on.
#pragma once

#include <stdexcept>

namespace marvok {

// The error a broken invariant throws.
class AssertionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);

} // namespace marvok

// Always on: the checks are cheap, and a wrong number under an engineer's signature is worse
// than a stopped command.
#define MARVOK_ASSERT(condition)                                                                   \
    ((condition) ? static_cast<void>(0) : ::marvok::AssertionFailed(#condition, __FILE__, __LINE__))
