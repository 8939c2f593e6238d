// Numeric helpers used by every subsystem: comparison, number <-> text, bar geometry, rounding.
#pragma once

#include <string>
#include <string_view>

namespace marvok {

inline constexpr double Pi = 3.14159265358979323846264338327950288;

// a when a > b, otherwise b (so equal values return the second argument).
inline double Max(double a, double b) {
    return a > b ? a : b;
}
// a when a < b, otherwise b.
inline double Min(double a, double b) {
    return a < b ? a : b;
}

// Fixed notation with exactly `decimals` decimals and a decimal point; used for files.
std::string FormatPoint(double x, int decimals);
// FormatPoint with the decimal point replaced by a comma; used for everything a user reads.
std::string FormatComma(double x, int decimals);

// Reads a decimal number written with a comma or a point; returns `fallback` unless the whole
// trimmed text is one finite number (optional sign, digits, fraction, exponent).
double ParseNumber(std::string_view text, double fallback);

// Nearest integer, halves to the even neighbour.
double RoundHalfEven(double x);
// RoundHalfEven clamped to the range of a 32-bit integer (values read from files may be huge).
int RoundToInt(double x);

// Cross-section area [m2] of a bar of diameter d [mm].
inline double BarArea(double d) {
    return (d / 1000) * (d / 1000) * Pi / 4;
}
// Mass [kg/m] of a bar of diameter d [mm], steel 7850 kg/m3.
inline double BarMass(double d) {
    return BarArea(d) * 7850;
}

// Smallest multiple of step s not below x; the 1e-9 keeps exact multiples from moving up.
double RoundUpTo(double x, double s);

} // namespace marvok
