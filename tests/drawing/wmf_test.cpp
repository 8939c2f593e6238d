#include "drawing/wmf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace marvok {
namespace {

struct Record {
    std::uint16_t function = 0;
    std::vector<int> params; // words as written
};

// The records after the header, read by their size fields; the last is EOF.
std::vector<Record> Records(const TWordArr& words) {
    std::vector<Record> records;
    size_t pos = WmfHeaderWords;
    while (pos + 3 <= words.size()) {
        const size_t size = words[pos] | static_cast<size_t>(words[pos + 1]) << 16;
        if (size < 3 || pos + size > words.size()) {
            ADD_FAILURE() << "bad record size " << size << " at word " << pos;
            break;
        }
        records.push_back(
            {words[pos + 2], std::vector<int>(words.begin() + static_cast<long>(pos) + 3,
                                              words.begin() + static_cast<long>(pos + size))});
        pos += size;
    }
    EXPECT_EQ(pos, words.size());
    return records;
}

// The records of one function, in order.
std::vector<Record> OfFunction(const std::vector<Record>& records, std::uint16_t function) {
    std::vector<Record> out;
    for (const Record& r : records)
        if (r.function == function) out.push_back(r);
    return out;
}

size_t CountOf(const TWordArr& words, std::uint16_t function) {
    return OfFunction(Records(words), function).size();
}

// Records after the fixed start (four setup records, the white brush and its selection) and
// before EOF.
std::vector<Record> DrawingRecords(const TWordArr& words) {
    std::vector<Record> records = Records(words);
    EXPECT_GE(records.size(), 7u);
    EXPECT_EQ(records.back().function, WmfEof);
    return std::vector<Record>(records.begin() + 6, records.end() - 1);
}

TEST(Wmf, Mm10RoundsHalvesToEven) {
    EXPECT_EQ(Mm10(0.25), 2);
    EXPECT_EQ(Mm10(0.35), 4);
    EXPECT_EQ(Mm10(12.34), 123);
    EXPECT_EQ(Mm10(-0.25), -2);
}

TEST(Wmf, EmptyListIs41Words) {
    TCrtez crtez(170, 95);
    const TWordArr expected = {
        1, 9, 0x0300, 41,  0,      4,      7, 0, 0, // header: size 41 words, largest record 7
        4, 0, 0x0103, 8,                            // SETMAPMODE anisotropic
        5, 0, 0x020B, 0,   0,                       // SETWINDOWORG y, x
        5, 0, 0x020C, 950, 1700,                    // SETWINDOWEXT height, width [0.1 mm]
        4, 0, 0x0102, 1,                            // SETBKMODE transparent
        7, 0, 0x02FC, 1,   0xFFFF, 0x00FF, 0,       // CREATEBRUSHINDIRECT hollow, white
        4, 0, 0x012D, 0,                            // SELECTOBJECT 0
        3, 0, 0,                                    // EOF
    };
    EXPECT_EQ(ToWmf(crtez), expected);
}

TEST(Wmf, PolylineAndPolygonFlipY) {
    TCrtez crtez(100, 50);
    crtez.AddLine(LayerBeton, 1, 2, 3.25, 4.25);
    crtez.AddRect(LayerOkvir, 0, 0, 10, 5);
    const auto records = DrawingRecords(ToWmf(crtez));
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].function, WmfCreatePenIndirect);
    EXPECT_EQ(records[0].params, (std::vector<int>{0, 5, 0, 0, 0}));
    EXPECT_EQ(records[1].function, WmfSelectObject);
    EXPECT_EQ(records[2].function, WmfPolyline);
    EXPECT_EQ(records[2].params, (std::vector<int>{2, 10, 480, 32, 458})); // halves to even
    // The closed rectangle: POLYGON of its four corners, the first not repeated.
    EXPECT_EQ(records[3].function, WmfPolygon);
    EXPECT_EQ(records[3].params, (std::vector<int>{4, 0, 500, 100, 500, 100, 450, 0, 450}));
}

TEST(Wmf, PenWidthAndColorPerLayer) {
    struct Case {
        std::uint8_t layer;
        std::vector<int> pen; // style, width x, width y, colour low, colour high
    } const cases[] = {
        {LayerBeton, {0, 5, 0, 0, 0}},
        {LayerArmatura, {0, 4, 0, 200, 0}},
        {LayerKote, {0, 2, 0, 0x4000, 128}},
        {LayerTekst, {0, 2, 0, 0, 0}},
        {LayerOkvir, {0, 5, 0, 0, 0}},
        {LayerPomocno, {0, 2, 0, 0x8080, 128}},
        {9, {0, 2, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        TCrtez crtez(100, 100);
        crtez.AddCircle(c.layer, false, 50, 50, 10);
        const auto pens = OfFunction(Records(ToWmf(crtez)), WmfCreatePenIndirect);
        ASSERT_EQ(pens.size(), 1u);
        EXPECT_EQ(pens[0].params, c.pen) << int(c.layer);
    }
}

TEST(Wmf, FilledShapesUseASolidBrushInTheLayerColor) {
    TCrtez crtez(100, 100);
    crtez.AddCircle(LayerArmatura, true, 50, 50, 1);
    const auto brushes = OfFunction(Records(ToWmf(crtez)), WmfCreateBrushIndirect);
    ASSERT_EQ(brushes.size(), 2u);
    EXPECT_EQ(brushes[1].params, (std::vector<int>{0, 200, 0, 0}));
}

TEST(Wmf, EllipseAndZeroRadius) {
    TCrtez crtez(100, 100);
    crtez.AddCircle(LayerArmatura, false, 20, 30, 2.5);
    crtez.AddCircle(LayerArmatura, false, 20, 30, 0.04); // 0.4 units round to 0
    const auto ellipses = OfFunction(Records(ToWmf(crtez)), WmfEllipse);
    ASSERT_EQ(ellipses.size(), 2u);
    // bottom, right, top, left around (200, 700)
    EXPECT_EQ(ellipses[0].params, (std::vector<int>{725, 225, 675, 175}));
    EXPECT_EQ(ellipses[1].params, (std::vector<int>{701, 201, 699, 199}));
}

TEST(Wmf, NegativeCoordinatesKeepTheirLowWord) {
    TCrtez crtez(100, 100);
    crtez.AddLine(LayerBeton, -1, 0, 0, 101);
    const auto lines = OfFunction(Records(ToWmf(crtez)), WmfPolyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].params, (std::vector<int>{2, 0xFFF6, 1000, 0, 0xFFF6}));
}

TEST(Wmf, PenCacheWritesOnePenPerRun) {
    TCrtez crtez(100, 100);
    crtez.AddLine(LayerArmatura, 0, 0, 10, 10);
    crtez.AddLine(LayerArmatura, 0, 10, 10, 0);
    EXPECT_EQ(CountOf(ToWmf(crtez), WmfCreatePenIndirect), 1u);
    // A text with "@" draws its sign with a 0.2 mm pen; the next line needs its own pen again.
    TCrtez between(100, 100);
    between.AddLine(LayerArmatura, 0, 0, 10, 10);
    between.AddText(LayerArmatura, "2@16", 5, 5, 2.5, AlignLeft, 0);
    between.AddLine(LayerArmatura, 0, 10, 10, 0);
    const auto pens = OfFunction(Records(ToWmf(between)), WmfCreatePenIndirect);
    ASSERT_EQ(pens.size(), 3u);
    EXPECT_EQ(pens[0].params[1], 4);
    EXPECT_EQ(pens[1].params[1], 2);
    EXPECT_EQ(pens[2].params[1], 4);
}

TEST(Wmf, ObjectSlotsFollowThePlayersTable) {
    TCrtez crtez(100, 100);
    crtez.AddRect(LayerBeton, 0, 0, 10, 10);
    crtez.Prims.back().Filled = true;
    crtez.AddText(LayerTekst, "A", 5, 5, 2.5, AlignLeft, 0);
    crtez.AddLine(LayerArmatura, 0, 0, 10, 10);
    std::vector<std::string> objects;
    for (const Record& r : Records(ToWmf(crtez))) {
        if (r.function == WmfSelectObject)
            objects.push_back("select " + std::to_string(r.params[0]));
        if (r.function == WmfDeleteObject)
            objects.push_back("delete " + std::to_string(r.params[0]));
    }
    EXPECT_EQ(objects, (std::vector<std::string>{
                           "select 0",             // white hollow brush
                           "select 1",             // black pen
                           "select 2", "delete 0", // black solid brush replaces the white
                           "select 0",             // font takes the lowest free entry
                           "select 3", "delete 1", // red pen
                           "select 1", "delete 2", // white hollow brush again
                       }));
}

TEST(Wmf, AllocSlotTakesTheLowestFreeEntry) {
    TWmfW wmf;
    EXPECT_EQ(wmf.AllocSlot(), 0);
    EXPECT_EQ(wmf.AllocSlot(), 1);
    EXPECT_EQ(wmf.AllocSlot(), 2);
    wmf.SlotUsed[1] = false;
    EXPECT_EQ(wmf.AllocSlot(), 1);
    int slot = 0;
    wmf.SelectNew(slot); // entry 3, then entry 0 deleted and freed
    EXPECT_EQ(slot, 3);
    EXPECT_FALSE(wmf.SlotUsed[0]);
    EXPECT_EQ(wmf.AllocSlot(), 0);
}

TEST(Wmf, FontRecord) {
    TCrtez crtez(100, 100);
    crtez.AddText(LayerKote, "x", 5, 5, 2.5, AlignCenter, 90);
    const auto records = DrawingRecords(ToWmf(crtez));
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].function, WmfCreateFontIndirect);
    const std::vector<int> font = {0xFFFF - 25 + 1,
                                   0,
                                   900,
                                   900,
                                   400,
                                   0,
                                   0xEE00,
                                   0,
                                   0, // height -25, turned 90 degrees
                                   'A' | 'r' << 8,
                                   'i' | 'a' << 8,
                                   'l',
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0};
    EXPECT_EQ(records[0].params, font);
    EXPECT_EQ(records[1].function, WmfSelectObject);
    EXPECT_EQ(records[2].function, WmfSetTextColor);
    EXPECT_EQ(records[2].params, (std::vector<int>{0x4000, 128}));
    EXPECT_EQ(records[3].function, WmfSetTextAlign);
    EXPECT_EQ(records[3].params, (std::vector<int>{30}));
    EXPECT_EQ(records[4].function, WmfTextOut);
}

TEST(Wmf, TextAlignmentFlags) {
    struct Case {
        std::int32_t align;
        int flags; // TA_BASELINE with TA_LEFT, TA_CENTER or TA_RIGHT
    } const cases[] = {{AlignLeft, 24}, {AlignCenter, 30}, {AlignRight, 26}};
    for (const auto& c : cases) {
        TCrtez crtez(100, 100);
        crtez.AddText(LayerTekst, "x", 5, 5, 2.5, c.align, 0);
        const auto aligns = OfFunction(Records(ToWmf(crtez)), WmfSetTextAlign);
        ASSERT_EQ(aligns.size(), 1u);
        EXPECT_EQ(aligns[0].params[0], c.flags);
    }
}

TEST(Wmf, TextOutPadsAnOddLengthAndUsesCodePage1250) {
    TCrtez crtez(100, 100);
    crtez.AddText(LayerTekst, "abc", 1, 2, 2.5, AlignLeft, 0);
    crtez.AddText(LayerTekst, "Đž", 1, 2, 2.5, AlignLeft, 0);
    crtez.AddText(LayerTekst, "", 1, 2, 2.5, AlignLeft, 0);
    const auto texts = OfFunction(Records(ToWmf(crtez)), WmfTextOut);
    ASSERT_EQ(texts.size(), 2u); // the empty text writes nothing
    EXPECT_EQ(texts[0].params, (std::vector<int>{3, 'a' | 'b' << 8, 'c', 980, 10}));
    EXPECT_EQ(texts[1].params, (std::vector<int>{2, 0xD0 | 0x9E << 8, 980, 10}));
}

// "P1 2@16" at (10.01, 20), height 2.5, on a 100 x 100 sheet: s1 = "P1 2" is
// 2.5 * (0.68 + 0.556 + 0.278 + 0.556) = 5.175 mm wide, the sign's circle of radius 0.9 lies
// around (10.01 + 5.175 + 0.9375, 20 + 0.9), and "16" starts 0.75 * 2.5 mm after the sign.
TEST(Wmf, DiameterSignInAText) {
    TCrtez crtez(100, 100);
    crtez.AddText(LayerArmatura, "P1 2@16", 10.01, 20, 2.5, AlignLeft, 0);
    const auto records = DrawingRecords(ToWmf(crtez));
    std::vector<std::uint16_t> functions;
    for (const Record& r : records) functions.push_back(r.function);
    EXPECT_EQ(functions,
              (std::vector<std::uint16_t>{WmfCreateFontIndirect, WmfSelectObject, WmfSetTextColor,
                                          WmfSetTextAlign, WmfTextOut, WmfCreatePenIndirect,
                                          WmfSelectObject, WmfEllipse, WmfPolyline, WmfTextOut}));
    EXPECT_EQ(records[3].params, (std::vector<int>{24}));
    EXPECT_EQ(records[4].params, (std::vector<int>{4, 'P' | '1' << 8, ' ' | '2' << 8, 800, 100}));
    EXPECT_EQ(records[5].params, (std::vector<int>{0, 2, 0, 200, 0}));
    // Centre (161, 791) in metafile units, radius 9.
    EXPECT_EQ(records[7].params, (std::vector<int>{800, 170, 782, 152}));
    EXPECT_EQ(records[8].params, (std::vector<int>{2, 152, 800, 170, 782}));
    EXPECT_EQ(records[9].params, (std::vector<int>{2, '1' | '6' << 8, 800, 171}));
}

// The dimension text of a vertical dimension: centred, so it starts half its width below the
// insertion point (20, 50), and runs upwards; the sign lies left of the baseline.
TEST(Wmf, DiameterSignInATurnedCentredText) {
    TCrtez crtez(100, 100);
    crtez.AddText(LayerKote, "@12", 20, 50, 2.5, AlignCenter, 90);
    const auto records = DrawingRecords(ToWmf(crtez));
    // E = -4.655 / 2 = -2.3275; no text before the sign.
    const auto ellipses = OfFunction(records, WmfEllipse);
    ASSERT_EQ(ellipses.size(), 1u);
    // centre (20 - 0.9, 50 - 2.3275 + 0.9375) -> (191, 1000 - 486.1 = 514)
    EXPECT_EQ(ellipses[0].params, (std::vector<int>{523, 200, 505, 182}));
    const auto texts = OfFunction(records, WmfTextOut);
    ASSERT_EQ(texts.size(), 1u);
    // "12" at (20, 50 - 2.3275 + 1.875) -> y = 1000 - 495.475 = 504.525 -> 505
    EXPECT_EQ(texts[0].params, (std::vector<int>{2, '1' | '2' << 8, 505, 200}));
}

TEST(Wmf, TextEndingInDiameterSignWritesNoSecondText) {
    TCrtez crtez(100, 100);
    crtez.AddText(LayerArmatura, "16@", 10, 20, 2.5, AlignRight, 0);
    const auto records = DrawingRecords(ToWmf(crtez));
    ASSERT_EQ(OfFunction(records, WmfTextOut).size(), 1u);
    EXPECT_EQ(OfFunction(records, WmfEllipse).size(), 1u);
    EXPECT_EQ(records.back().function, WmfPolyline);
    // Right-aligned: "16" starts the whole width (2.5 * 1.862 = 4.655 mm) left of X.
    EXPECT_EQ(OfFunction(records, WmfTextOut)[0].params,
              (std::vector<int>{2, '1' | '6' << 8, 800, 53}));
}

// Every sign of a text is drawn; an escaped "@" (a user's at sign) stays a letter.
TEST(Wmf, EveryDiameterSignIsDrawn) {
    struct Case {
        const char* text;
        size_t signs;
        std::vector<std::vector<int>> texts; // TEXTOUT parameters
    } const cases[] = {
        // "8/" starts after the first sign (0,75 x 2,5 mm), "10" after "8/" and the second.
        {"@8/@10", 2, {{2, '8' | '/' << 8, 800, 119}, {2, '1' | '0' << 8, 800, 158}}},
        {"Z\\@1 \\\\", 0, {{5, 'Z' | '@' << 8, '1' | ' ' << 8, '\\', 800, 100}}},
        {"\\@@8", 1, {{1, '@', 800, 100}, {1, '8', 800, 138}}},
    };
    for (const Case& c : cases) {
        TCrtez crtez(100, 100);
        crtez.AddText(LayerArmatura, c.text, 10, 20, 2.5, AlignLeft, 0);
        const auto records = DrawingRecords(ToWmf(crtez));
        EXPECT_EQ(OfFunction(records, WmfEllipse).size(), c.signs) << c.text;
        EXPECT_EQ(OfFunction(records, WmfPolyline).size(), c.signs) << c.text;
        std::vector<std::vector<int>> texts;
        for (const Record& r : OfFunction(records, WmfTextOut)) texts.push_back(r.params);
        EXPECT_EQ(texts, c.texts) << c.text;
    }
}

// Coordinates far beyond a 16-bit word, infinite or not numbers at all, are clamped to the
// word's range after the arithmetic (a centre plus a radius, a font size times ten), so that no
// integer overflows on the way; the sanitizer build checks the "no overflow".
TEST(Wmf, HugeAndNonFiniteValuesAreClamped) {
    struct Case {
        double v;
        std::vector<int> ellipse; // bottom, right, top, left of a circle at (v, v), radius v
    } const cases[] = {
        {1e7, {2970, 0x7FFF, 0x8000, 0}}, // only the bottom edge comes back onto the sheet
        {HUGE_VAL, {0, 0x7FFF, 0x8000, 0}},
        {-1e300, {0x7FFF, 0x8000, 0x7FFF, 0x8000}}, // radius 1 around a far centre
        {NAN, {1, 1, 0xFFFF, 0xFFFF}},              // radius 1 around (0, 0)
    };
    for (const Case& c : cases) {
        TCrtez crtez(420, 297);
        crtez.AddCircle(LayerKote, true, c.v, c.v, c.v);
        crtez.AddLine(LayerBeton, c.v, -c.v, 10, 10);
        crtez.AddText(LayerKote, "T1 = @", c.v, -c.v, c.v, AlignRight, 90);
        crtez.AddText(LayerKote, "x", -c.v, c.v, 2.5, AlignCenter, 2147483647);
        const auto records = Records(ToWmf(crtez));
        const auto ellipses = OfFunction(records, WmfEllipse);
        ASSERT_EQ(ellipses.size(), 2u) << c.v;
        EXPECT_EQ(ellipses[0].params, c.ellipse) << c.v;
        EXPECT_EQ(OfFunction(records, WmfTextOut).size(), 2u) << c.v;
    }
}

TEST(Wmf, LargeListKeepsHeaderAndRecordsConsistent) {
    TCrtez crtez(420, 297);
    for (int i = 0; i < 3000; ++i) {
        crtez.AddLine(static_cast<std::uint8_t>(i % 7), i % 400, 0, 400 - i % 400, 297);
        crtez.AddText(static_cast<std::uint8_t>(i % 3), std::to_string(i) + " @12", 10, i % 290,
                      2.2 + i % 3, i % 3, i % 2 * 90);
    }
    const TWordArr words = ToWmf(crtez);
    ASSERT_GT(words.size(), 4096u);
    const size_t count = words[3] | static_cast<size_t>(words[4]) << 16;
    EXPECT_EQ(count, words.size());
    size_t largest = 0;
    size_t pos = WmfHeaderWords;
    for (const Record& r : Records(words)) {
        largest = std::max(largest, r.params.size() + 3);
        pos += r.params.size() + 3;
    }
    EXPECT_EQ(pos, words.size());
    EXPECT_EQ(words[6] | static_cast<size_t>(words[7]) << 16, largest);
}

} // namespace
} // namespace marvok
