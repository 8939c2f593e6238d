#include "core/ulaz.h"

#include <gtest/gtest.h>

namespace marvok {
namespace {

const char* const WallMessage = "Zid mora imati lw >= 1 m, bw >= 0,10 m i lw/bw >= 4.";
const char* const StoreyMessage = "Visina etaže mora biti veća od 0,5 m.";
const char* const ThetaMessage = "cot theta mora biti između 1,0 i 2,5.";

TEST(Ulaz, ExampleFillsAllFortyStoreys) {
    TUlaz u;
    FillExample(u);
    EXPECT_EQ(u.Projekt, "Stambena zgrada");
    EXPECT_EQ(u.Gradjevina, "Primjer");
    EXPECT_EQ(u.Oznaka, "Z1");
    EXPECT_EQ(u.Projektant, "");
    EXPECT_EQ(u.N, 5);
    EXPECT_TRUE(u.Dukt);
    EXPECT_EQ(u.Tlo, 2);
    for (int i = 1; i <= MaxEtaza; ++i) {
        EXPECT_EQ(u.Etaze[i].H, 3.0);
        EXPECT_EQ(u.Etaze[i].Ekc, 0.05);
        EXPECT_EQ(u.Etaze[i].MDod, 25.0);
        EXPECT_EQ(u.Etaze[i].NEr, 0.0);
    }
    EXPECT_EQ(ValidateForCalculation(u), "");
}

struct ValidationCase {
    double Lw, Bw, H1, KotTheta;
    const char* message;
};

TEST(Ulaz, ValidationRulesLastFailureWins) {
    const ValidationCase cases[] = {
        {1.0, 0.25, 3.0, 1.0, ""},
        {1.0, 0.251, 3.0, 1.0, WallMessage},
        {0.99, 0.1, 3.0, 1.0, WallMessage},
        {2.0, 0.5, 3.0, 1.0, ""},
        {2.0, 0.51, 3.0, 1.0, WallMessage},
        {4.0, 0.099, 3.0, 1.0, WallMessage},
        {4.0, 0.25, 0.5, 1.0, StoreyMessage},
        {4.0, 0.25, 0.51, 1.0, ""},
        {4.0, 0.25, 3.0, 2.5, ""},
        {4.0, 0.25, 3.0, 0.99, ThetaMessage},
        {4.0, 0.25, 3.0, 2.51, ThetaMessage},
        {0.5, 0.25, 3.0, 3.0, ThetaMessage},
        {0.5, 0.25, 0.2, 1.0, StoreyMessage},
    };
    for (const auto& c : cases) {
        TUlaz u;
        FillExample(u);
        u.Lw = c.Lw;
        u.Bw = c.Bw;
        u.Etaze[1].H = c.H1;
        u.KotTheta = c.KotTheta;
        EXPECT_EQ(ValidateForCalculation(u), c.message) << c.Lw << " " << c.Bw << " " << c.H1;
    }
}

TEST(Ulaz, StoreysAboveNAreNotValidated) {
    TUlaz u;
    FillExample(u);
    u.Etaze[6].H = 0;
    EXPECT_EQ(ValidateForCalculation(u), "");
    u.N = 6;
    EXPECT_EQ(ValidateForCalculation(u), StoreyMessage);
}

} // namespace
} // namespace marvok
