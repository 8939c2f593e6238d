#include "calc/layout.h"

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "test_support.h"

namespace marvok {
namespace {

// The worked example's zone 1: bw 0,25 m, cnom 30 mm, hoops Ø8, boundary bars Ø16 in two rows
// of a 0,6 m element; the axis of a row lies 30 + 8 + 16/2 = 46 mm from the wall end.
TEST(Layout, BoundaryRowsAndSectionLayout) {
    TUlaz u = test::WorkedExample();
    TZona z;
    z.Db = 16;
    z.Dw = 8;
    z.Lc = 0.6;
    z.NbRed = 2;
    z.Dv = 10;
    z.Sv = 200;
    z.Nv = 13;
    const double a = 0.008 + 0.03 + 0.008;
    EXPECT_NEAR(BoundaryRowPosition(u, z, 0), a, 1e-15);
    EXPECT_NEAR(BoundaryRowPosition(u, z, 1), 0.6 - a, 1e-15);
    TPresjek s;
    InPlaneSection(u, z, s);
    EXPECT_EQ(s.B, 0.25);
    EXPECT_EQ(s.H, 4.0);
    ASSERT_EQ(s.BrSip, 2 * 2 + 13);
    EXPECT_NEAR(s.Sip[0].Y, a, 1e-15);
    EXPECT_NEAR(s.Sip[1].Y, 4 - a, 1e-15);
    EXPECT_NEAR(s.Sip[2].Y, 0.6 - a, 1e-15);
    EXPECT_NEAR(s.Sip[3].Y, 3.4 + a, 1e-12);
    EXPECT_NEAR(s.Sip[0].As, 2 * BarArea(16), 1e-18);
    // Web bars centred between the boundary elements.
    EXPECT_NEAR(s.Sip[4].Y - 0.6, 3.4 - s.Sip[16].Y, 1e-12);
    EXPECT_NEAR(s.Sip[5].Y - s.Sip[4].Y, 0.2, 1e-12);
    EXPECT_NEAR(s.Sip[4].As, 2 * BarArea(10), 1e-18);
    z.NbRed = 1;
    EXPECT_NEAR(BoundaryRowPosition(u, z, 0), a, 1e-15);
}

// Cover offsets: the concrete cover of a bar inside others, the depth of its axis, the axis
// of the outermost bars, from either side.
TEST(Layout, CoverOffsets) {
    EXPECT_NEAR(BarCover(0.03, 8), 0.038, 1e-15);
    EXPECT_NEAR(AxisDepth(0.03, 8, 16), 0.046, 1e-15);
    EXPECT_NEAR(AxisDepth(0.03, AssumedHorizontalBar, 10), 0.047, 1e-15);
    EXPECT_NEAR(HoopAxisDepth(0.03, 8), 0.034, 1e-15);
    // From the mid-plane of a 0,25 m wall: 0,125 - 0,046 and 0,125 - 0,034.
    EXPECT_NEAR(AxisFrom(0.125, 0.03, 8, 16), 0.079, 1e-15);
    EXPECT_NEAR(HoopAxisFrom(0.125, 0.03, 8), 0.091, 1e-15);
}

// The confined core of the worked example's critical zone, worked by hand: 10 Ø14 in five
// rows of a 0,60 m element of a 0,25 m wall, cnom 30 mm, hoops Ø8 at 90 mm.
//   b0 = 0,25 - 2 x 0,03 - 0,008 = 0,182 m;  h0 = 0,60 - 0,06 - 0,008 = 0,532 m
//   bi = (0,60 - 2 x (0,008 + 0,03 + 0,007)) / 4 = 0,1275 m
//   sum bi2 = 2 x 4 x 0,1275^2 + 2 x 0,182^2 = 0,196298 m2  (alpha_n = 1 - 0,196298 /
//   (6 x 0,182 x 0,532) = 0,6621)
//   hoop set (2 x (0,182 + 0,532) + 3 x 0,182) x A(8) = 1,974 x 5,0265e-5 = 9,9224e-5 m2
//   rho_w = 9,92241e-5 / (0,182 x 0,532 x 0,09) = 0,0113865
TEST(Layout, ConfinedCoreOfTheWorkedExample) {
    const TUlaz u = test::WorkedExample();
    TZona z;
    z.Db = 14;
    z.Lc = 0.6;
    z.NbRed = 5;
    const TJezgra c = ConfinedCore(u, z, 8);
    EXPECT_NEAR(c.B0, 0.182, 1e-12);
    EXPECT_NEAR(c.H0, 0.532, 1e-12);
    EXPECT_NEAR(c.Bi, 0.1275, 1e-12);
    EXPECT_NEAR(c.SumBi2, 0.196298, 1e-9);
    EXPECT_NEAR(1 - c.SumBi2 / (6 * c.B0 * c.H0), 0.6621, 5e-5);
    const double volume = HoopSetVolume(c, z.NbRed, 8);
    EXPECT_NEAR(volume, 9.9224e-5, 5e-9);
    EXPECT_NEAR(HoopRatio(c, volume, 90), 0.0113865, 5e-8);
    z.NbRed = 1; // a single row: no distance between rows
    EXPECT_EQ(BoundaryRowSpacing(u, z, 8), 0);
}

// Web bars between two 0,6 m elements of a 4 m wall at 200 mm: 2,8 / 0,2 = 14 positions; an
// exact multiple keeps its last position, a web narrower than one spacing still has one.
TEST(Layout, WebBarCount) {
    const TUlaz u = test::WorkedExample();
    TZona z;
    z.Lc = 0.6;
    z.Sv = 200;
    EXPECT_EQ(WebBarCount(u, z), 14);
    z.Lc = 1.95;
    EXPECT_EQ(WebBarCount(u, z), 1);
}

} // namespace
} // namespace marvok
