// Texts and labels of the sheet: lengths in centimetres, lists of marks, circled marks with
// leaders, blocks set apart, texts fitted to a width.
#include "drawing/labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "crtez_upit.h"

namespace marvok {
namespace {

using test::Elementi;
using test::Tocke;

constexpr double Tol = 1e-9;

TEST(Centimetri, DecimalsTheyHave) {
    const std::pair<double, const char*> slucajevi[] = {
        {200, "20"},   {125, "12,5"},   {175, "17,5"}, {87.5, "8,75"},     {90, "9"},
        {3000, "300"}, {3125, "312,5"}, {0, "0"},      {1000.4, "100,04"},
    };
    for (const auto& [mm, cm] : slucajevi) EXPECT_EQ(Centimetri(mm), cm) << mm;
}

TEST(SlozeniBlokovi, NearTheirWishesWithoutOverlap) {
    struct TSlucaj {
        std::vector<double> wishes;
        std::vector<double> lengths;
        std::optional<std::vector<double>> centres;
    };
    const TSlucaj slucajevi[] = {
        // Apart already: unmoved.
        {{10, 30}, {4, 4}, std::vector<double>{10, 30}},
        // Too close: the lower one moves down.
        {{10, 12}, {4, 4}, std::vector<double>{7, 12}},
        // Pushed against the lower end: both move up from it.
        {{1, 2}, {4, 4}, std::vector<double>{2, 7}},
        // Against the upper end: moved down below it.
        {{99, 99}, {4, 4}, std::vector<double>{93, 98}},
        // Exactly full.
        {{50, 50}, {49.5, 49.5}, std::vector<double>{24.75, 75.25}},
        // More than the range holds.
        {{50, 50}, {50, 50}, std::nullopt},
        {{}, {}, std::vector<double>{}},
    };
    for (const TSlucaj& s : slucajevi) {
        const auto c = SlozeniBlokovi(s.wishes, s.lengths, 0, 100, 1);
        ASSERT_EQ(c.has_value(), s.centres.has_value());
        if (!c) continue;
        ASSERT_EQ(c->size(), s.centres->size());
        for (size_t i = 0; i < c->size(); ++i) EXPECT_NEAR((*c)[i], (*s.centres)[i], Tol) << i;
    }
}

TEST(OznakePozicija, OneCircleForEachMarkWithALeaderToTheBar) {
    TCrtez c(420, 297);
    // Two bars 1 mm apart: their marks are set apart along the row; a run of marks 3-40 is two
    // circles and a dash; a number of three digits shrinks into its circle; an empty mark is
    // left out.
    OznakePozicija(c,
                   {{"12", Pt(100, 50), ""},
                    {"1", Pt(101, 50), ""},
                    {"3", Pt(120, 50), "40"},
                    {"123", Pt(140, 50), ""},
                    {"", Pt(150, 50), ""}},
                   60, 90, 200);
    const std::vector<TPrim> krugovi = Elementi(c, KindCircle, LayerTekst);
    ASSERT_EQ(krugovi.size(), 5u);
    for (const TPrim& k : krugovi) {
        EXPECT_NEAR(k.R, PolumjerOznake, Tol);
        EXPECT_NEAR(k.Y, 60, Tol);
        EXPECT_FALSE(k.Filled);
    }
    for (size_t i = 1; i < krugovi.size(); ++i)
        EXPECT_GE(krugovi[i].X - krugovi[i - 1].X, 2 * PolumjerOznake + 1 - 1e-6) << i;
    // Each number centred in its circle and inside it by the CAD measure; the dash between
    // the circles of the run.
    const std::vector<TPrim> tekstovi = Elementi(c, KindText);
    ASSERT_EQ(tekstovi.size(), 6u);
    std::vector<std::string> redom;
    for (const TPrim& t : tekstovi) {
        EXPECT_EQ(t.Align, AlignCenter);
        redom.push_back(t.Text);
        if (t.Text == "-") continue;
        const auto k = std::find_if(krugovi.begin(), krugovi.end(),
                                    [&](const TPrim& p) { return std::abs(p.X - t.X) < Tol; });
        ASSERT_NE(k, krugovi.end()) << t.Text;
        EXPECT_LE(SirinaUCadu(t.Text, t.TextH), 2 * PolumjerOznake) << t.Text;
    }
    EXPECT_EQ(redom, (std::vector<std::string>{"12", "1", "3", "40", "-", "123"}));
    EXPECT_EQ(tekstovi[0].TextH, 2.2);
    EXPECT_LT(tekstovi[5].TextH, 2.2);
    // Each leader ends at its bar.
    std::vector<TPt> krajevi;
    for (const TPrim& p : Elementi(c, KindPolyline, LayerTekst)) krajevi.push_back(Tocke(c, p)[1]);
    ASSERT_EQ(krajevi.size(), 4u);
    EXPECT_NEAR(krajevi[0].X, 100, Tol);
    EXPECT_NEAR(krajevi[1].X, 101, Tol);
    EXPECT_NEAR(krajevi[2].X, 120, Tol);
    EXPECT_NEAR(krajevi[1].Y, 50, Tol);
}

TEST(VisinaUSirinu, LongTextsShrink) {
    const double w = SirinaUCadu("NACRT", 4);
    EXPECT_NEAR(w, TextWidth("NACRT", 4) * 1.15, Tol);
    EXPECT_EQ(VisinaUSirinu("NACRT", 4, w + 1), 4);
    EXPECT_NEAR(VisinaUSirinu("NACRT", 4, w / 2), 2, Tol);
    EXPECT_EQ(VisinaUSirinu("", 4, 1), 4);
}

} // namespace
} // namespace marvok
