// One whole calculation as the window and the batch tool make it: the bar model and the sheet
// exist exactly when the calculation produced a check list.
#include <gtest/gtest.h>

#include "bench_walls.h"
#include "calc/calculate.h"
#include "pipeline/proracun.h"
#include "test_support.h"

namespace marvok {
namespace {

TEST(Proracun, CheckListBringsBarModelAndSheet) {
    const TUlaz ulaz = test::WorkedExample();
    const TProracun p = IzracunajZid(ulaz);
    TRez rez;
    Calculate(ulaz, rez);
    ASSERT_TRUE(p.Izracunato);
    EXPECT_EQ(p.Rez.BrProv, rez.BrProv);
    EXPECT_EQ(p.Ulaz.Lw, ulaz.Lw);
    EXPECT_GT(p.Arm.BrSipki, 0);
    EXPECT_GT(p.Arm.BrPoz, 0);
    EXPECT_TRUE(p.Crtez.has_value());
}

// A critical zone without reinforcement leaves no check list, hence no bar model or sheet; the
// notes stay readable.
TEST(Proracun, NoCheckListNoBarModelNoSheet) {
    const TProracun p = IzracunajZid(test::CriticalZoneNotFound());
    EXPECT_FALSE(p.Izracunato);
    EXPECT_EQ(p.Rez.BrProv, 0);
    EXPECT_GT(p.Rez.BrNap, 0);
    EXPECT_EQ(p.Arm.BrSipki, 0);
    EXPECT_EQ(p.Arm.BrPoz, 0);
    EXPECT_FALSE(p.Crtez.has_value());
}

} // namespace
} // namespace marvok
