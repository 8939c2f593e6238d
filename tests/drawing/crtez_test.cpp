/*
 * Checks the display list that the drawings are built on: elements are appended in drawing order,
 * and polylines refer to a run of vertices in one shared point pool by first index and count. The
 * tests add elements, then read them back through Prims and PrimPoints, so both the stored fields
 * and the link into the pool are covered. A second group checks the text functions, where
 * character widths, escaping and splitting at diameter signs lead up to the boxes used for overlap
 * checks. Expected values are worked out by hand, and each test builds its own drawing, so their
 * order does not matter.
 */
#include "drawing/crtez.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marvok {
namespace {

// A wrong first index or a lost vertex after the storage grows would show up here, because each
// polyline is read back only after all 4000 elements have been added.
TEST(Crtez, GrowthKeepsIndices) {
    TCrtez crtez(420, 297);
    // Far beyond any initial capacity, polylines of varying length between circles.
    for (int i = 0; i < 2000; ++i) {
        std::vector<TPt> points;
        // The bound is inclusive, so polyline i gets i % 7 + 2 points: 2 for i = 0, 8 for i = 6,
        // and 2 again for i = 7.
        for (int k = 0; k <= i % 7 + 1; ++k) points.push_back(Pt(i, k));
        crtez.AddPolyline(LayerArmatura, points, false, i % 2 == 0);
        crtez.AddCircle(LayerBeton, true, i, -1, 0.5);
    }
    ASSERT_EQ(crtez.PrimCount(), 4000);
    std::int32_t expectedFirst = 0;
    for (int i = 0; i < 2000; ++i) {
        // Each pass added a polyline and then a circle, so polylines sit at even positions and
        // circles at odd ones.
        const TPrim& prim = crtez.Prims[static_cast<size_t>(2 * i)];
        ASSERT_EQ(prim.Kind, KindPolyline);
        EXPECT_EQ(prim.FirstPt, expectedFirst);
        EXPECT_EQ(prim.NumPts, i % 7 + 2);
        EXPECT_EQ(prim.Closed, i % 2 == 0);
        const auto points = PrimPoints(crtez, prim);
        ASSERT_EQ(points.size(), static_cast<size_t>(prim.NumPts));
        for (size_t k = 0; k < points.size(); ++k) {
            EXPECT_EQ(points[k].X, i);
            EXPECT_EQ(points[k].Y, static_cast<double>(k));
        }
        EXPECT_EQ(crtez.Prims[static_cast<size_t>(2 * i + 1)].X, i);
        // Only polylines advance the expected index, which also proves that the circles between
        // them take no points from the pool.
        expectedFirst += prim.NumPts;
    }
    EXPECT_EQ(crtez.PtCount(), expectedFirst);
}

// NewPrim returns the index of the element it appended, counted from 0. The second element is the
// one inspected, so clearing must hold beyond the first slot.
TEST(Crtez, NewPrimIsCleared) {
    TCrtez crtez(100, 50);
    EXPECT_EQ(crtez.Width, 100);
    EXPECT_EQ(crtez.Height, 50);
    EXPECT_EQ(crtez.NewPrim(), 0);
    EXPECT_EQ(crtez.NewPrim(), 1);
    const TPrim& prim = crtez.Prims[1];
    EXPECT_FALSE(prim.Filled);
    EXPECT_FALSE(prim.Closed);
    EXPECT_EQ(prim.FirstPt, 0);
    EXPECT_EQ(prim.NumPts, 0);
    EXPECT_TRUE(prim.Text.empty());
}

// The four arguments are two opposite corners, (1, 2) and (3, 4). The vertices run from the first
// corner along X, then up and back, and the closing side comes from the Closed flag instead of a
// fifth point.
TEST(Crtez, RectangleIsClosedFromTheFirstCorner) {
    TCrtez crtez(100, 50);
    crtez.AddRect(LayerOkvir, 1, 2, 3, 4);
    const TPrim& prim = crtez.Prims[0];
    EXPECT_EQ(prim.Layer, LayerOkvir);
    EXPECT_TRUE(prim.Closed);
    EXPECT_FALSE(prim.Filled);
    const auto points = PrimPoints(crtez, prim);
    ASSERT_EQ(points.size(), 4u);
    const double expected[4][2] = {{1, 2}, {3, 2}, {3, 4}, {1, 4}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(points[k].X, expected[k][0]);
        EXPECT_EQ(points[k].Y, expected[k][1]);
    }
}

TEST(Crtez, PointsOutsideThePoolAreEmpty) {
    TCrtez crtez(100, 50);
    crtez.AddLine(LayerBeton, 0, 0, 1, 1);
    // A copy is altered, so the drawing itself stays intact. Its pool holds two points, and a
    // count of 3 from index 0 reaches one past the end; the result is empty, not cut down to the
    // two that exist.
    TPrim prim = crtez.Prims[0];
    prim.NumPts = 3;
    EXPECT_TRUE(PrimPoints(crtez, prim).empty());
    // A negative start is refused as well, even though the count of 1 alone would fit the pool.
    prim.FirstPt = -1;
    prim.NumPts = 1;
    EXPECT_TRUE(PrimPoints(crtez, prim).empty());
}

// A dimension: its line, a tick at each end and the text centred beside the line.
TEST(Crtez, Dimensions) {
    // Ticks are 45-degree strokes reaching 0.8 each way from an end: the end (10, 5) gives (9.2,
    // 4.2) to (10.8, 5.8). The text sits at the middle of the line, 0.8 above a horizontal one (5
    // + 0.8 = 5.8) or 0.8 left of a vertical one (40 - 0.8 = 39.2), where it is turned by 90
    // degrees.
    struct Case {
        bool horizontal;
        double lines[3][4]; // x1, y1, x2, y2 of the line and the two ticks
        double textX, textY;
        std::int32_t angle;
    } const cases[] = {
        {true, {{10, 5, 30, 5}, {9.2, 4.2, 10.8, 5.8}, {29.2, 4.2, 30.8, 5.8}}, 20, 5.8, 0},
        {false,
         {{40, 10, 40, 20}, {39.2, 9.2, 40.8, 10.8}, {39.2, 19.2, 40.8, 20.8}},
         39.2,
         15,
         90},
    };
    for (const auto& c : cases) {
        TCrtez crtez(100, 50);
        if (c.horizontal)
            crtez.AddDimH("500", 10, 30, 5);
        else
            crtez.AddDimV("500", 40, 10, 20);
        ASSERT_EQ(crtez.PrimCount(), 4);
        for (size_t i = 0; i < 3; ++i) {
            const TPrim& line = crtez.Prims[i];
            EXPECT_EQ(line.Layer, LayerKote);
            EXPECT_FALSE(line.Closed);
            const auto points = PrimPoints(crtez, line);
            ASSERT_EQ(points.size(), 2u);
            const double got[4] = {points[0].X, points[0].Y, points[1].X, points[1].Y};
            for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(got[k], c.lines[i][k], 1e-12) << i;
        }
        const TPrim& text = crtez.Prims[3];
        EXPECT_EQ(text.Kind, KindText);
        EXPECT_EQ(text.Layer, LayerKote);
        EXPECT_EQ(text.Text, "500");
        EXPECT_NEAR(text.X, c.textX, 1e-12);
        EXPECT_NEAR(text.Y, c.textY, 1e-12);
        EXPECT_EQ(text.TextH, 2.2);
        EXPECT_EQ(text.Align, AlignCenter);
        EXPECT_EQ(text.Angle, c.angle);
    }
}

// Layers 1, 2 and 5 have their own colours; the others tried here, up to 255, come out black.
TEST(Crtez, LayerColors) {
    struct Case {
        int layer;
        TRgb color;
    } const cases[] = {
        {0, {0, 0, 0}}, {1, {200, 0, 0}},     {2, {0, 64, 128}}, {3, {0, 0, 0}},
        {4, {0, 0, 0}}, {5, {128, 128, 128}}, {6, {0, 0, 0}},    {255, {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(LayerColor(c.layer), c.color) << c.layer;
}

// Widths are fractions of the text height. Letters beyond ASCII share the 0.53 of a small letter
// even when they are capitals, so U'Č' is narrower than U'A' at 0.68.
TEST(Crtez, CharWidthClasses) {
    struct Case {
        char32_t ch;
        double width;
    } const cases[] = {
        {U' ', 0.278}, {U'!', 0.278}, {U'I', 0.278}, {U'j', 0.278}, {U'|', 0.278},
        {U'(', 0.333}, {U'-', 0.333}, {U'f', 0.333}, {U't', 0.333}, {U'0', 0.556},
        {U'9', 0.556}, {U'A', 0.68},  {U'Z', 0.68},  {U'M', 0.85},  {U'W', 0.85},
        {U'm', 0.85},  {U'w', 0.85},  {U'@', 0.75},  {U'a', 0.53},  {U'#', 0.53},
        {U'}', 0.53},  {U'~', 0.53},  {U'Č', 0.53},  {U'đ', 0.53},  {U'Ø', 0.53},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharWidth(c.ch), c.width) << static_cast<std::uint32_t>(c.ch);
}

TEST(Crtez, TextWidthCountsCharacters) {
    // The sum is 0.75 for the diameter sign plus twice 0.556 for the digits, 1.862, times the
    // height of 2.5.
    EXPECT_NEAR(TextWidth("@12", 2.5), 1.862 * 2.5, 1e-12);
    // Two Croatian letters are four UTF-8 bytes but two characters.
    EXPECT_NEAR(TextWidth("čĐ", 10), 10.6, 1e-12);
    EXPECT_EQ(TextWidth("", 3), 0);
    // An escaped at sign is as wide as a diameter sign, an escaped backslash as one backslash.
    EXPECT_NEAR(TextWidth("\\@\\\\", 10), 7.5 + 5.3, 1e-12);
    // PlainTextWidth takes the backslash as a character of its own, 0.53 + 0.75 at height 10,
    // where TextWidth would count the pair as one sign.
    EXPECT_NEAR(PlainTextWidth("\\@", 10), 5.3 + 7.5, 1e-12);
}

// "@" is the diameter sign; a user's text keeps its own "@" and "\\" through DoslovniTekst,
// whatever stands before or after it.
TEST(Crtez, TextPartsAroundDiameterSigns) {
    // Splitting happens at each unescaped sign and keeps empty pieces, so n signs give n + 1
    // parts: "@8/@10" has two signs and three parts, the first one empty. The parts come back with
    // their escapes already removed.
    struct Case {
        std::string text;
        std::vector<std::string> parts;
    } const cases[] = {
        {"P1 20@14", {"P1 20", "14"}},
        {"@8/@10", {"", "8/", "10"}},
        {"16@", {"16", ""}},
        {"ZIDA " + DoslovniTekst("Z@1"), {"ZIDA Z@1"}},
        {"@" + DoslovniTekst("@a\\") + "@", {"", "@a\\", ""}},
        {DoslovniTekst("\\") + "@12", {"\\", "12"}},
        {"kraj\\", {"kraj\\"}}, // a lone backslash at the end is itself
    };
    for (const Case& c : cases) EXPECT_EQ(DijeloviTeksta(c.text), c.parts) << c.text;
    EXPECT_EQ(DoslovniTekst("a@b\\c"), "a\\@b\\\\c");
}

// A text's box: baseline up by the height, along the run by the width, shifted by alignment and
// turned with the text.
TEST(Crtez, TextBoxes) {
    // Five digits at height 2 are 5 x 0.556 x 2 = 5.56 wide, so centring shifts the box by 2.78.
    // At 90 degrees the text runs upwards and its height points left, giving X from 8 to 10; at
    // 180 degrees a left-aligned text extends to the left and below its anchor.
    struct Case {
        std::int32_t align;
        std::int32_t angle;
        TOkvir box;
    } const cases[] = {
        {AlignLeft, 0, {10, 20, 10 + 5.56, 22}},   {AlignCenter, 0, {10 - 2.78, 20, 10 + 2.78, 22}},
        {AlignRight, 0, {10 - 5.56, 20, 10, 22}},  {AlignCenter, 90, {8, 20 - 2.78, 10, 20 + 2.78}},
        {AlignLeft, 180, {10 - 5.56, 18, 10, 20}},
    };
    for (const Case& c : cases) {
        TPrim t;
        t.Kind = KindText;
        t.Text = "55555";
        t.X = 10;
        t.Y = 20;
        t.TextH = 2;
        t.Align = c.align;
        t.Angle = c.angle;
        const TOkvir b = OkvirTeksta(t);
        EXPECT_NEAR(b.X1, c.box.X1, 1e-9) << c.angle;
        EXPECT_NEAR(b.Y1, c.box.Y1, 1e-9) << c.angle;
        EXPECT_NEAR(b.X2, c.box.X2, 1e-9) << c.angle;
        EXPECT_NEAR(b.Y2, c.box.Y2, 1e-9) << c.angle;
    }
    EXPECT_TRUE(Preklapaju({0, 0, 2, 2}, {1, 1, 3, 3}));
    EXPECT_FALSE(Preklapaju({0, 0, 2, 2}, {2, 0, 3, 2})); // a shared edge only
}

// The target already holds a rectangle with four points, so the copied line must refer to its own
// vertices behind those. The shift (100, 2) moves its end (1, 1) to (101, 3), the circle from X =
// 5 to 105 and the text from Y = 8 to 10.
TEST(Crtez, AddCrtezShiftsEveryElement) {
    TCrtez list(100, 50);
    list.AddLine(LayerBeton, 0, 0, 1, 1);
    list.AddCircle(LayerArmatura, true, 5, 6, 1);
    list.AddText(LayerTekst, "a", 7, 8, 2, AlignLeft, 0);
    TCrtez sheets(200, 50);
    sheets.AddRect(LayerOkvir, 0, 0, 1, 1);
    sheets.AddCrtez(list, 100, 2);
    ASSERT_EQ(sheets.PrimCount(), 4);
    const auto line = PrimPoints(sheets, sheets.Prims[1]);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].X, 100);
    EXPECT_EQ(line[1].Y, 3);
    EXPECT_EQ(sheets.Prims[2].X, 105);
    EXPECT_EQ(sheets.Prims[3].Y, 10);
    EXPECT_EQ(sheets.Prims[3].Text, "a");
}

// An empty text adds no text element at all, leaving the line and its two ticks.
TEST(Crtez, DimensionWithoutText) {
    TCrtez crtez(100, 50);
    crtez.AddDimV("", 40, 10, 20);
    EXPECT_EQ(crtez.PrimCount(), 3);
}

} // namespace
} // namespace marvok
