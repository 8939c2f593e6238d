#include "calc/candidates.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>

#include "calc/calculate.h"
#include "core/numbers.h"
#include "test_support.h"

namespace marvok {
namespace {

// Position of a candidate in generation order (Dv outermost, Nb innermost).
int GenerationIndex(const TKand& c) {
    const double dv[] = {8, 10, 12, 14, 16}, sv[] = {100, 125, 150, 175, 200, 250, 300},
                 db[] = {12, 14, 16, 20, 25, 28};
    auto at = [](const double* v, int n, double x) { return int(std::find(v, v + n, x) - v); };
    return ((at(dv, 5, c.Dv) * 7 + at(sv, 7, c.Sv)) * 6 + at(db, 6, c.Db)) * 12 + (c.Nb - 4) / 2;
}

TEST(Candidates, CatalogueSortedStably) {
    for (double lw : {4.0, 1.0, 1.37, 5.5, 7.25, 12.0}) {
        TUlaz u = test::WorkedExample();
        u.Lw = lw;
        const TKandArr cat = CandidateCatalogue(u);
        ASSERT_EQ(cat.size(), 2520u);
        std::vector<int> seen(2520);
        int ties = 0;
        for (size_t k = 0; k < cat.size(); ++k) {
            ++seen[static_cast<size_t>(GenerationIndex(cat[k]))];
            const double key = cat[k].Db * cat[k].Db * 2 * cat[k].Nb +
                               cat[k].Dv * cat[k].Dv * (lw * 1000 / cat[k].Sv) * 2 * 2;
            ASSERT_EQ(cat[k].Kljuc, key);
            if (k == 0) continue;
            ASSERT_LE(cat[k - 1].Kljuc, cat[k].Kljuc) << lw;
            if (cat[k - 1].Kljuc == cat[k].Kljuc) {
                ++ties;
                EXPECT_LT(GenerationIndex(cat[k - 1]), GenerationIndex(cat[k])) << lw;
            }
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 2520) << lw;
        EXPECT_GT(ties, 0) << lw;
    }
    const TKandArr cat = CandidateCatalogue(test::WorkedExample());
    EXPECT_EQ(cat[0].Dv, 8);
    EXPECT_EQ(cat[0].Sv, 300);
    EXPECT_EQ(cat[0].Db, 12);
    EXPECT_EQ(cat[0].Nb, 4);
    EXPECT_DOUBLE_EQ(cat[0].Kljuc, 12.0 * 12 * 2 * 4 + 8.0 * 8 * (4000.0 / 300) * 2 * 2);
}

// Heavy slabs: the confined length of the critical zone needs more than 0,15 lw, and the
// boundary element grows in steps of 0,05 m until it is long enough.
TEST(Candidates, BoundaryElementGrowsToConfinedLength) {
    TUlaz u = test::WorkedExample();
    u.N = 8;
    for (auto& e : u.Etaze) e.G = 60;
    TRez r;
    Calculate(u, r);
    const TZona& z = r.Zona[1];
    EXPECT_GT(z.Lc, 0.6 + 1e-9);
    EXPECT_GE(z.Lc + 1e-6, z.LcPotr);
    EXPECT_NEAR(z.Lc, RoundUpTo(z.LcPotr, 0.05), 1e-12);
    EXPECT_LT(z.Lc - 0.05, z.LcPotr);
}

// A 1 m wall of 0,25 m needs boundary elements of at least 0,4 m each, leaving less than
// 0,1 m of web: no candidate fits.
TEST(Candidates, ShortThickWallHasNoCandidate) {
    TUlaz u = test::WorkedExample();
    u.Lw = 1.0;
    u.Bw = 0.25;
    TRez r;
    Calculate(u, r);
    EXPECT_EQ(r.BrProv, 0);
    EXPECT_EQ(r.BrNap, 1);
}

// The definition and the fast evaluation reject and accept alike.
TEST(Candidates, EvaluationRejectsBeforeIntegration) {
    TUlaz u = test::WorkedExample();
    TRez r;
    Calculate(u, r);
    const std::function<bool(TZona&)> ways[] = {
        [&](TZona& z) { return CandidateAcceptable(u, r, z, TIntegracija::Brzo); },
        [&](TZona& z) {
            TRadniPresjeci rad;
            return EvaluateCandidate(u, r, z, rad);
        },
    };
    for (const auto& acceptable : ways) {
        TZona z = r.Zona[2];
        z.Sv = 250; // 3 bw = 0,75 m but at most 0,4 m: allowed; Ø8/250 gives rho 0,0016 < 0,002
        z.Dv = 8;
        EXPECT_FALSE(acceptable(z));
        EXPECT_NEAR(z.RhoV, 2 * BarArea(8) / (0.25 * 0.25), 1e-15);
        z = r.Zona[2];
        z.AsbMin = 1; // more than any boundary element
        EXPECT_FALSE(acceptable(z));
        z = r.Zona[2];
        EXPECT_TRUE(acceptable(z));
    }
}

} // namespace
} // namespace marvok
