// The bar schedule table of the sheet: row height, cells, rules, summary lines, totals and the
// shape pictograms.
#include "drawing/schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "crtez_upit.h"

namespace marvok {
namespace {

using test::Elementi;
using test::Tekst;
using test::Tocke;

constexpr double Tol = 1e-9;
// The sheet's call: left edge 295, title at 280, rows from 277 down to 48.
constexpr double X0 = 295;
constexpr double YTop = 280;
constexpr double YBot = 48;

// A model with n straight marks of 12 mm and g diameter groups.
TModelArm Model(int n, int g) {
    TModelArm m;
    for (int p = 1; p <= n; ++p) m.Pozicije.push_back({p, OblikRavna, 2, 12, 0, 3, 3});
    m.BrPoz = n;
    for (int k = 0; k < g; ++k) m.Prof[static_cast<size_t>(k)] = 8 + 2.0 * k;
    m.BrProf = g;
    m.VBeton = 15;
    return m;
}

TCrtez Iskaz(const TModelArm& m) {
    TUlaz u;
    FillExample(u);
    TCrtez c(420, 297);
    IskazArmature(c, u, m, X0, YTop, YBot);
    return c;
}

// The texts whose baseline lies at y, left to right.
std::vector<std::string> RedTekstova(const TCrtez& c, double y) {
    std::vector<TPrim> red;
    for (const TPrim& t : Elementi(c, KindText))
        if (std::abs(t.Y - y) < Tol) red.push_back(t);
    std::sort(red.begin(), red.end(), [](const TPrim& a, const TPrim& b) { return a.X < b.X; });
    std::vector<std::string> out;
    for (const TPrim& t : red) out.push_back(t.Text);
    return out;
}

TEST(IskazArmature, RowHeightFitsBetweenItsLimits) {
    struct TSlucaj {
        int marks;
        int groups;
        double r; // row height [mm]
        double t; // text height [mm]
    };
    const TSlucaj slucajevi[] = {
        {9, 2, 5.5, 2.3},                 // few marks: 12,7 mm would fit
        {20, 3, 5.5, 2.3},                // (277 - 48)/30 = 7,63, capped
        {40, 3, 229.0 / 50, 229.0 / 100}, // 4,58 mm, text half of it
        {60, 3, 229.0 / 70, 229.0 / 140}, // 3,27 mm, just above the floor
        {80, 4, 3.2, 1.6},                // 2,52 mm would fit: never below 3,2
    };
    for (const TSlucaj& s : slucajevi) {
        const TCrtez c = Iskaz(Model(s.marks, s.groups));
        const TPrim poz = Tekst(c, "Poz");
        EXPECT_NEAR(poz.Y, 277 - 0.75 * s.r, Tol) << s.marks << " marks";
        EXPECT_NEAR(poz.TextH, s.t, Tol) << s.marks << " marks";
        EXPECT_NEAR(poz.X, X0 + 0.8, Tol);
        // Header rule, the rule under the header, then one grey rule per mark.
        const std::vector<TPrim> sive = test::VodoravneLinije(c, LayerPomocno);
        ASSERT_EQ(sive.size(), static_cast<size_t>(s.marks));
        const std::vector<TPt> zadnja = Tocke(c, sive.back());
        EXPECT_NEAR(zadnja[0].Y, 277 - s.r * (s.marks + 1), 1e-9);
        EXPECT_NEAR(zadnja[0].X, X0, Tol);
        EXPECT_NEAR(zadnja[1].X, X0 + 112, Tol);
    }
}

TEST(IskazArmature, LongScheduleRunsBelowItsLowestLine) {
    const TCrtez c = Iskaz(Model(80, 4));
    const std::vector<TPrim> sive = test::VodoravneLinije(c, LayerPomocno);
    EXPECT_LT(Tocke(c, sive.back())[0].Y, YBot);
}

// A schedule that fits its column in rows of 3,2 mm or more is one part; a longer one is split
// into parts of rows 3,2 mm high, one per sheet, the last with the diameter lines and totals.
TEST(IskazArmature, LongScheduleIsSplitIntoParts) {
    struct TSlucaj {
        int marks;
        int groups;
        std::vector<TDioIskaza> parts;
    };
    // 229 mm hold 71 rows of 3,2 mm: a part holds 70 marks and a header, the last part
    // 71 - 7 - g marks; as few parts as hold them all share the marks evenly.
    const TSlucaj slucajevi[] = {
        {60, 3, {{0, 60, 229.0 / 70, true}}},
        {61, 3, {{0, 61, 229.0 / 71, true}}},                // 3,225 mm
        {62, 3, {{0, 31, 3.2, false}, {31, 62, 3.2, true}}}, // 3,18 mm; 61 in a last part
        {80, 4, {{0, 40, 3.2, false}, {40, 80, 3.2, true}}},
        {150, 4, {{0, 50, 3.2, false}, {50, 100, 3.2, false}, {100, 150, 3.2, true}}},
    };
    for (const TSlucaj& s : slucajevi) {
        const std::vector<TDioIskaza> dijelovi =
            DijeloviIskaza(Model(s.marks, s.groups), YTop, YBot);
        ASSERT_EQ(dijelovi.size(), s.parts.size()) << s.marks << " marks";
        for (size_t i = 0; i < dijelovi.size(); ++i) {
            EXPECT_EQ(dijelovi[i].Od, s.parts[i].Od) << s.marks << " marks, part " << i;
            EXPECT_EQ(dijelovi[i].Do, s.parts[i].Do) << s.marks << " marks, part " << i;
            EXPECT_NEAR(dijelovi[i].R, s.parts[i].R, Tol) << s.marks << " marks, part " << i;
            EXPECT_EQ(dijelovi[i].Zadnji, s.parts[i].Zadnji) << s.marks << " marks, part " << i;
        }
    }
}

TEST(IskazArmature, PartsStayAboveTheirLowestLine) {
    TUlaz u;
    FillExample(u);
    const TModelArm m = Model(150, 4);
    const std::vector<TDioIskaza> dijelovi = DijeloviIskaza(m, YTop, YBot);
    for (size_t i = 0; i < dijelovi.size(); ++i) {
        TCrtez c(420, 297);
        IskazArmatureDio(c, u, m, dijelovi[i], X0, YTop);
        Tekst(c, i == 0 ? "ISKAZ ARMATURE - B500B" : "ISKAZ ARMATURE - B500B (nastavak)");
        for (const TPrim& p : c.Prims) {
            const double y = p.Kind == KindText ? p.Y : Tocke(c, p).back().Y;
            EXPECT_GE(y, YBot) << "part " << i << ": " << p.Text;
        }
        // The rows of this part's marks, and the totals on the last part only.
        Tekst(c, std::to_string(dijelovi[i].Od + 1));
        EXPECT_EQ(test::TekstoviOd(c, "UKUPNO").size(), dijelovi[i].Zadnji ? 1u : 0u);
        EXPECT_EQ(test::VodoravneLinije(c, LayerPomocno).size(),
                  static_cast<size_t>(dijelovi[i].Do - dijelovi[i].Od));
    }
}

TEST(IskazArmature, EightColumnRules) {
    const TCrtez c = Iskaz(Model(9, 2));
    const std::vector<TPrim> okomite = test::OkomiteLinije(c, LayerTekst);
    ASSERT_EQ(okomite.size(), 8u);
    const double rubovi[] = {0, 9, 18, 36, 56, 72, 89, 112};
    for (size_t i = 0; i < okomite.size(); ++i) {
        const std::vector<TPt> t = Tocke(c, okomite[i]);
        EXPECT_NEAR(t[0].X, X0 + rubovi[i], Tol);
        EXPECT_NEAR(t[0].Y, 277, Tol);
        EXPECT_NEAR(t[1].Y, 277 - 5.5 * 10, Tol); // header and nine rows
    }
    // The two rules of the header on the text layer.
    const std::vector<TPrim> crne = test::VodoravneLinije(c, LayerTekst);
    ASSERT_EQ(crne.size(), 2u);
    EXPECT_NEAR(Tocke(c, crne[0])[0].Y, 277, Tol);
    EXPECT_NEAR(Tocke(c, crne[1])[0].Y, 271.5, Tol);
}

TEST(IskazArmature, WorkedExample) {
    const TProracun& p = test::Primjer();
    TCrtez c(420, 297);
    IskazArmature(c, p.Ulaz, p.Arm, X0, YTop, YBot);
    const TPrim naslov = Tekst(c, "ISKAZ ARMATURE - B500B");
    EXPECT_EQ(naslov.X, X0);
    EXPECT_EQ(naslov.Y, YTop);
    EXPECT_EQ(naslov.TextH, 3.5);
    // Rows of 5,5 mm, baselines 4,125 mm below their top rule.
    EXPECT_EQ(
        RedTekstova(c, 277 - 4.125),
        (std::vector<std::string>{"Poz", "@", "Oblik", "Mjere cm", "L (m)", "kom", "Masa kg"}));
    EXPECT_EQ(RedTekstova(c, 271.5 - 4.125),
              (std::vector<std::string>{"1", "14", "380", "3,80", "80", "367,4"}));
    EXPECT_EQ(RedTekstova(c, 271.5 - 4 * 5.5 - 4.125),
              (std::vector<std::string>{"5", "14", "30/137", "1,67", "20", "40,4"}));
    EXPECT_EQ(RedTekstova(c, 271.5 - 8 * 5.5 - 4.125),
              (std::vector<std::string>{"9", "8", "18", "0,34", "492", "66,4"}));
    // Cells start 0,8 mm right of their column edge; the pictogram column has no text.
    const double celije[] = {0, 9, 36, 56, 72, 89};
    std::vector<double> x;
    for (const TPrim& t : Elementi(c, KindText))
        if (std::abs(t.Y - (271.5 - 4.125)) < Tol) x.push_back(t.X);
    std::sort(x.begin(), x.end());
    ASSERT_EQ(x.size(), 6u);
    for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], X0 + celije[i] + 0.8, Tol);

    // One line per diameter, then the totals 0,8 r per line lower.
    const double y = 277 - 10 * 5.5 - 1.5;
    const TPrim d14 = Tekst(c, "@14 : 396,8 m ; 479,5 kg");
    EXPECT_NEAR(d14.Y, y - 4.125, Tol);
    EXPECT_NEAR(Tekst(c, "@8 : 1614,4 m ; 637,0 kg").Y, y - 8.25, Tol);
    const TPrim ukupno = Tekst(c, "UKUPNO armatura: 1116,5 kg   (74,4 kg/m3)");
    EXPECT_NEAR(ukupno.Y, y - 0.8 * 5.5 * 3, Tol);
    EXPECT_NEAR(ukupno.TextH, 2.6, Tol);
    const TPrim beton = Tekst(c, "Beton C30/37: 15,00 m3     Oplata: 127,5 m2");
    EXPECT_NEAR(beton.Y, y - 0.8 * 5.5 * 3 - 5.5, Tol);
    EXPECT_NEAR(beton.X, X0 + 0.8, Tol);
    for (const TPrim& t : Elementi(c, KindText)) EXPECT_EQ(t.Layer, LayerTekst);
}

TEST(IskazArmature, SteelRatioWithoutConcrete) {
    TModelArm m = Model(1, 1);
    m.MasaUk = 12.5;
    m.VBeton = 0;
    const TCrtez c = Iskaz(m);
    Tekst(c, "UKUPNO armatura: 12,5 kg   (12500000,0 kg/m3)");
}

TEST(IskazArmature, PictogramOfEachRow) {
    const TCrtez c = Iskaz(Model(2, 1));
    // The straight bar of row 1 across the middle of its 16 x 4,7 mm box.
    std::vector<TPrim> crvene = Elementi(c, KindPolyline, LayerArmatura);
    ASSERT_EQ(crvene.size(), 2u);
    const std::vector<TPt> t = Tocke(c, crvene[0]);
    EXPECT_NEAR(t[0].X, X0 + 19, Tol);
    EXPECT_NEAR(t[1].X, X0 + 35, Tol);
    EXPECT_NEAR(t[0].Y, 271.5 - 5.5 + 0.4 + 4.7 / 2, Tol);
}

TEST(IkonaOblika, EveryShape) {
    struct TSlucaj {
        int oblik;
        bool closed;
        std::vector<TPt> tocke;
    };
    // The box (10, 20), 16 wide and 4 high.
    const TSlucaj slucajevi[] = {
        {OblikRavna, false, {{10, 22}, {26, 22}}},
        {OblikL, false, {{10, 23.4}, {10, 20.8}, {26, 20.8}}},
        {OblikC, false, {{10, 23}, {10, 20.8}, {26, 20.8}, {26, 23}}},
        {OblikSpona, true, {{11.28, 20.48}, {24.72, 20.48}, {24.72, 23.52}, {11.28, 23.52}}},
        {OblikVeza, false, {{11.6, 23.2}, {10, 22}, {26, 22}, {24.4, 20.8}}},
    };
    for (const TSlucaj& s : slucajevi) {
        TCrtez c(100, 100);
        TPozicija poz;
        poz.Oblik = s.oblik;
        IkonaOblika(c, poz, 10, 20, 16, 4);
        ASSERT_EQ(c.PrimCount(), 1) << "shape " << s.oblik;
        const TPrim& p = c.Prims[0];
        EXPECT_EQ(p.Layer, LayerArmatura);
        EXPECT_EQ(p.Closed, s.closed);
        EXPECT_FALSE(p.Filled);
        const std::vector<TPt> t = Tocke(c, p);
        ASSERT_EQ(t.size(), s.tocke.size()) << "shape " << s.oblik;
        for (size_t i = 0; i < t.size(); ++i) {
            EXPECT_NEAR(t[i].X, s.tocke[i].X, 1e-12) << "shape " << s.oblik << ", point " << i;
            EXPECT_NEAR(t[i].Y, s.tocke[i].Y, 1e-12) << "shape " << s.oblik << ", point " << i;
        }
    }
}

TEST(IkonaOblika, UnknownShapeDrawsNothing) {
    TCrtez c(100, 100);
    TPozicija poz;
    poz.Oblik = 6;
    IkonaOblika(c, poz, 10, 20, 16, 4);
    EXPECT_EQ(c.PrimCount(), 0);
}

} // namespace
} // namespace marvok
