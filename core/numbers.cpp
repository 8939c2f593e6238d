// Numeric helpers: formatting and parsing are locale-independent (the window toolkit may set
// the C locale to one with a decimal comma).
#include "core/numbers.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace marvok {

std::string FormatPoint(double x, int decimals) {
    if (x == 0) x = 0; // no "-0.00" for a negative zero
    if (decimals < 0) decimals = 0;
    // The largest double has 309 digits before the point, so with sign and point up to 89 decimals
    // still fit.
    std::array<char, 400> buf{};
    auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
    return std::string(buf.data(), res.ptr);
}

std::string FormatComma(double x, int decimals) {
    std::string s = FormatPoint(x, decimals);
    if (auto pos = s.find('.'); pos != std::string::npos) s[pos] = ',';
    return s;
}

namespace {

bool IsBlankOrControl(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would count
    // as blank.
    return static_cast<unsigned char>(c) <= ' ' || c == 127;
}

// Sign, digits with an optional fraction (at least one digit), optional exponent with digits.
bool IsDecimalNumber(std::string_view t) {
    size_t i = 0;
    auto digits = [&] {
        size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - start;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass but "." does
    // not.
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == t.size();
}

} // namespace

double ParseNumber(std::string_view text, double fallback) {
    while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
    std::string t(text);
    for (char& c : t)
        if (c == ',') c = '.';
    // Checking the form first keeps out "inf" and "nan", which from_chars accepts, and empty text,
    // so *first below is a real character. "1.234,5" now has two points and gives the fallback.
    if (!IsDecimalNumber(t)) return fallback;
    const char* first = t.data();
    // from_chars takes a leading minus but no plus.
    if (*first == '+') ++first;
    double value = 0;
    auto res = std::from_chars(first, t.data() + t.size(), value, std::chars_format::general);
    // A well-formed number beyond the range of double, such as 1e999, ends here.
    if (res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(value))
        return fallback;
    return value;
}

double RoundHalfEven(double x) {
    return std::nearbyint(x);
}

int RoundToInt(double x) {
    double r = RoundHalfEven(x);
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(r)) return 0;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(r);
}

double RoundUpTo(double x, double s) {
    // The tolerance is in steps, not in units of x: 12 with step 5 gives 2.4, then 3, then 15,
    // while a quotient of 3.0000000000000004 stays at 3.
    return std::ceil(x / s - 1e-9) * s;
}

} // namespace marvok
