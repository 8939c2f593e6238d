/*
 * Checks the worked example that FillExample writes into a TUlaz, and that ValidateForCalculation
 * accepts it with an empty message.
 */
#include "core/ulaz.h"

#include <gtest/gtest.h>

#include "core/validation.h"

namespace marvok {
namespace {

TEST(Ulaz, ExampleFillsAllFortyStoreys) {
    TUlaz u;
    FillExample(u);
    EXPECT_EQ(u.Projekt, "Stambena zgrada");
    EXPECT_EQ(u.Gradjevina, "Primjer");
    EXPECT_EQ(u.Oznaka, "Z1");
    EXPECT_EQ(u.Projektant, "");
    EXPECT_EQ(u.N, 5);
    EXPECT_TRUE(u.Dukt);
    EXPECT_EQ(u.Tlo, TTlo::C);
    // Storeys count from 1, and the loop runs past N = 5 up to MaxEtaza.
    for (int i = 1; i <= MaxEtaza; ++i) {
        EXPECT_EQ(u.Etaze[i].H, 3.0);
        EXPECT_EQ(u.Etaze[i].Ekc, 0.05);
        EXPECT_EQ(u.Etaze[i].MDod, 25.0);
        EXPECT_EQ(u.Etaze[i].NEr, 0.0);
    }
    EXPECT_EQ(ValidateForCalculation(u), "");
}

} // namespace
} // namespace marvok
