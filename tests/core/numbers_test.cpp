/*
 * Pins down the number helpers: formatting and parsing with either decimal sign, tie handling in
 * Max and Min, bar properties and two kinds of rounding. Most tests are tables or lists of edge
 * cases, compared exactly where the result must be exact and within a tolerance elsewhere.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace marvok {
namespace {

struct FormatCase {
    double x;
    int decimals;
    const char* point;
    const char* comma;
};

TEST(Numbers, FormatFixedDecimals) {
    // A zero must not show a minus sign, so -0.0 gives 0.00, while -0.125 at one decimal keeps its
    // sign as -0.1.
    const FormatCase cases[] = {
        {1234.5, 2, "1234.50", "1234,50"},
        {500, 0, "500", "500"},
        {-0.125, 1, "-0.1", "-0,1"},
        {4, 6, "4.000000", "4,000000"},
        {-1.25, 5, "-1.25000", "-1,25000"},
        {0.000004, 5, "0.00000", "0,00000"},
        {-0.0, 2, "0.00", "0,00"},
        {1e20, 1, "100000000000000000000.0", "100000000000000000000,0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPoint(c.x, c.decimals), c.point) << c.x;
        EXPECT_EQ(FormatComma(c.x, c.decimals), c.comma) << c.x;
    }
}

struct ParseCase {
    const char* text;
    double fallback;
    double expected;
};

TEST(Numbers, ParseAcceptsCommaOrPointAndFallsBack) {
    // Rejected texts carry a fallback of 7 or 9, so a partial parse shows up: 4.5m must give 9,
    // not 4.5. Overflow such as 1e400 is rejected too.
    const ParseCase cases[] = {
        {" 3,5 ", 1, 3.5},   {"3.5", 1, 3.5},    {"", 7, 7},
        {"abc", 7, 7},       {"1,2,3", 7, 7},    {"\t-2,5e1\r", 0, -25},
        {"+4", 0, 4},        {"4.", 0, 4},       {",5", 0, 0.5},
        {"4.5m", 9, 9},      {"nan", 9, 9},      {"inf", 9, 9},
        {"-infinity", 9, 9}, {"0x10", 9, 9},     {"1e400", 9, 9},
        {"1e", 9, 9},        {".", 9, 9},        {"-", 9, 9},
        {"1 000", 9, 9},     {"1e-3", 0, 0.001},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text, c.fallback), c.expected) << c.text;
}

TEST(Numbers, MaxMinReturnSecondOnTie) {
    EXPECT_EQ(Max(1, 2), 2);
    EXPECT_EQ(Max(3, 2), 3);
    EXPECT_EQ(Min(1, 2), 1);
    EXPECT_EQ(Min(3, 2), 2);
    // Equal in value, distinguishable by sign: the second argument comes back.
    EXPECT_TRUE(std::signbit(Max(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(Min(0.0, -0.0)));
}

TEST(Numbers, BarAreaAndMass) {
    // Diameters are in millimetres and areas in square metres: π · 0.016² / 4 = 2.0106e-4, and
    // times 7850 kg/m³ that is 1.578 kg per metre.
    EXPECT_NEAR(BarArea(16), 2.0106e-4, 1e-8);
    EXPECT_NEAR(BarMass(16), 1.578, 5e-4);
    EXPECT_NEAR(BarArea(12), 0.000113097, 1e-9);
}

TEST(Numbers, RoundUpToKeepsExactMultiples) {
    // An exact multiple must not climb a step through binary rounding error: 0.6 is 12 steps of
    // 0.05 and stays 0.6, not 0.65.
    EXPECT_NEAR(RoundUpTo(0.6, 0.05), 0.6, 1e-12);
    EXPECT_NEAR(RoundUpTo(0.61, 0.05), 0.65, 1e-12);
    EXPECT_NEAR(RoundUpTo(0.4214, 0.05), 0.45, 1e-12);
    EXPECT_NEAR(RoundUpTo(0, 0.05), 0, 1e-12);
}

TEST(Numbers, RoundHalfToEven) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    // Values beyond the range of int stop at its limits, since converting them directly would be
    // undefined behaviour.
    EXPECT_EQ(RoundToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(-1e300), std::numeric_limits<int>::min());
}

} // namespace
} // namespace marvok
