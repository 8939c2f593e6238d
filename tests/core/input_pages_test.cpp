/*
 * Exercises the path between an input record and the text on the input pages: showing values,
 * reading edited text back, and choosing from lists. Rows are looked up by field name, while
 * storey columns are addressed by position, so reordering the columns breaks these tests. The last
 * test runs the whole record through the pages and expects the precision loss that brings.
 */
#include "core/input_pages.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace marvok {
namespace {

const TRedakUnosa& Row(const char* field) {
    for (const auto& r : RedciUnosa)
        if (std::string(r.Field) == field) return r;
    throw std::out_of_range(field);
}

TEST(InputPages, NumbersShownWithTheirDecimals) {
    TUlaz u = test::WorkedExample();
    EXPECT_EQ(ShowField(u, Row("Lw")), "4,000");
    EXPECT_EQ(ShowField(u, Row("ProgibN")), "500");
    EXPECT_EQ(ShowField(u, Row("DriftLim")), "0,0050");
    EXPECT_EQ(ShowField(u, Row("Oznaka")), "Z1");
    EXPECT_EQ(ShowCell(u.Etaze[1], StupciEtaza[3]), "5,0"); // e in cm
}

TEST(InputPages, ReadingBackKeepsUnreadableValues) {
    TUlaz u = test::WorkedExample();
    ReadField(u, Row("Bw"), "0.3");
    EXPECT_EQ(u.Bw, 0.3);
    ReadField(u, Row("Bw"), "0,25");
    EXPECT_EQ(u.Bw, 0.25);
    ReadField(u, Row("Bw"), "debelo");
    EXPECT_EQ(u.Bw, 0.25);
    TEtaza e = u.Etaze[1];
    ReadCell(e, StupciEtaza[3], "5");
    EXPECT_DOUBLE_EQ(e.Ekc, 0.05);
    // H ends at 3.0, the value it started with, but unreadable text in G gives 0 although the
    // storey held 35. Bw above instead keeps its last readable value.
    ReadCell(e, StupciEtaza[0], "");
    EXPECT_EQ(e.H, 3.0);
    ReadCell(e, StupciEtaza[1], "x");
    EXPECT_EQ(e.G, 0.0);
}

TEST(InputPages, ListsSelectAndApply) {
    TUlaz u = test::WorkedExample();
    u.Fck = 32;
    const TRedakUnosa& beton = Row("Fck");
    EXPECT_EQ(beton.List->Selected(u), 3);
    u.Fck = 44.95;
    EXPECT_EQ(beton.List->Selected(u), 6);
    EXPECT_EQ(Row("TipSp").List->Selected(u), 0);
    Row("TipSp").List->Apply(u, 1);
    EXPECT_EQ(u.TipSp, TTipSpektra::Tip2);
    const TPopis& metoda = *Row("MetodaPotres").List;
    ASSERT_EQ(metoda.Items.size(), 3u);
    EXPECT_STREQ(metoda.Items[2], "Modalna analiza spektrom odziva");
    for (int k = 0; k < 3; ++k) {
        metoda.Apply(u, k);
        EXPECT_EQ(Code(u.MetodaPotres), k);
        EXPECT_EQ(metoda.Selected(u), k);
    }
    u.MetodaPotres =
        TMetodaPotresa{7}; // only a damaged record holds it; the list shows its last item
    EXPECT_EQ(metoda.Selected(u), 2);
}

TEST(InputPages, RoundTripIsWhatTheWindowPasses) {
    TUlaz u = test::WorkedExample();
    u.Fck = 32;
    u.Fyk = 450;
    u.Lw = 4.12345;
    u.AgR = 0.2234;
    u.Etaze[2].G = 35.456;
    u.Etaze[2].Ekc = 0.0512;
    // Values come back with only the decimals shown: 4.12345 returns as 4.123, and Ekc 0.0512 m is
    // shown as 5,1 cm and returns as 0.051. Strengths snap to a list entry, so 32 becomes 30.
    RoundTripInputPages(u);
    EXPECT_EQ(u.Fck, 30);
    EXPECT_EQ(u.Fyk, 500);
    EXPECT_EQ(u.Lw, 4.123);
    EXPECT_EQ(u.AgR, 0.223);
    EXPECT_EQ(u.Etaze[2].G, 35.46);
    EXPECT_DOUBLE_EQ(u.Etaze[2].Ekc, 0.051);
    EXPECT_EQ(u.Projekt, "Stambena zgrada");
}

} // namespace
} // namespace marvok
