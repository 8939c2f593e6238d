/*
 * Checks the design values derived from the example's concrete and steel, and the names given to
 * material classes.
 */
#include "core/materials.h"

#include <gtest/gtest.h>

namespace marvok {
namespace {

TEST(Materials, WorkedExampleValues) {
    TUlaz u;
    FillExample(u);
    TMaterijal m = MaterialValues(u);
    // 30 / 1.5 = 20 for concrete; the steel value below is 500 / 1.15 = 434.78.
    EXPECT_DOUBLE_EQ(m.Fcd, 20.0);
    EXPECT_NEAR(m.Fyd, 434.7826, 1e-4);
    EXPECT_NEAR(m.Fctm, 2.8965, 1e-4);
    EXPECT_NEAR(m.Fctk, 2.0276, 1e-4);
    EXPECT_NEAR(m.Fctd, 1.3517, 1e-4);
    EXPECT_NEAR(m.Ecm, 32836.6, 0.1);
    EXPECT_EQ(m.Es, 200000);
    EXPECT_EQ(m.GamaC, 1.5);
    EXPECT_EQ(m.GamaS, 1.15);
}

TEST(Materials, ClassNames) {
    // Ties in the first number go to even: 30.5 gives 30, 31.5 gives 32. For 31.5 the second
    // number fits the unrounded strength, 31.5 / 0.8 = 39.4.
    const std::pair<double, const char*> concrete[] = {
        {30, "C30/37"},   {12, "C12/15"}, {55, "C55/69"},   {16, "C16/20"},  {50, "C50/60"},
        {29.6, "C30/37"}, {32, "C32/40"}, {30.5, "C30/37"}, {31.5, "C32/39"}};
    for (auto [fck, name] : concrete) EXPECT_EQ(ConcreteClassName(fck), name) << fck;
    EXPECT_EQ(SteelClassName(TRazredCelika::B500B), "B500B");
    EXPECT_EQ(SteelClassName(TRazredCelika::B500C), "B500C");
}

} // namespace
} // namespace marvok
