// The result summary's lines around the seismic figures.
#include "report/summary.h"

#include <gtest/gtest.h>

#include "calc/calculate.h"
#include "test_support.h"

namespace marvok {
namespace {

std::vector<std::string> Summary(const TRez& r) {
    return ResultSummary(TUlaz{}, r, TModelArm{}, false);
}

// Up to three modes, from the longest period, each with its share of the mass.
TEST(Summary, ModesOfTheModalAnalysis) {
    TRez r;
    const TMod modes[] = {{1.23456, 9, 81, 0.6543, 1},
                          {0.2346, -4, 16, 0.2049, 2},
                          {0.0871, 2, 4, 0.0751, 2},
                          {0.05, 1, 1, 0.02, 2}};
    const struct {
        int brModova;
        const char* line;
    } cases[] = {
        {1, "Modalna analiza: T1 = 1,235 s (65,4 %)"},
        {2, "Modalna analiza: T1 = 1,235 s (65,4 %)   T2 = 0,235 s (20,5 %)"},
        {4,
         "Modalna analiza: T1 = 1,235 s (65,4 %)   T2 = 0,235 s (20,5 %)   T3 = 0,087 s (7,5 %)"},
    };
    for (const auto& c : cases) {
        r.BrModova = c.brModova;
        for (int k = 1; k <= c.brModova; ++k) r.Modovi[k] = modes[k - 1];
        const auto lines = Summary(r);
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[2].rfind("T1 = ", 0), 0u);
        EXPECT_EQ(lines[3], c.line);
        EXPECT_EQ(lines[4], "");
    }
}

// The worked example: periods 0,41716, 0,07835 and 0,03450 s with 69,13, 22,27 and 6,28 % of
// the mass (checked by hand in the modal analysis tests); the lateral force method shows none.
TEST(Summary, WorkedExample) {
    TUlaz u = test::WorkedExample();
    TRez r;
    Calculate(u, r);
    EXPECT_EQ(Summary(r)[3], "");
    u.MetodaPotres = TMetodaPotresa::Modalna;
    Calculate(u, r);
    const auto lines = Summary(r);
    EXPECT_EQ(lines[2], "T1 = 0,417 s   q = 3,00   Sd = 2,068 m/s2   Fb = 422,3 kN   hcr = 3,00 m");
    EXPECT_EQ(
        lines[3],
        "Modalna analiza: T1 = 0,417 s (69,1 %)   T2 = 0,078 s (22,3 %)   T3 = 0,034 s (6,3 %)");
}

// Forces entered by hand come with no base shear of the program's own: the line leaves Fb out.
TEST(Summary, BaseShearOnlyWhereTheProgramComputesIt) {
    for (int metoda : {0, 1, 2}) {
        TUlaz u = test::WorkedExample();
        u.MetodaPotres = TMetodaPotresa{metoda};
        for (int i = 1; i <= u.N; ++i) {
            u.Etaze[i].VEr = 100;
            u.Etaze[i].MEr = 1000;
        }
        TRez r;
        Calculate(u, r);
        const std::string line = ResultSummary(u, r, TModelArm{}, false)[2];
        EXPECT_EQ(line.find("Fb = ") != std::string::npos, metoda != 1) << line;
    }
}

} // namespace
} // namespace marvok
