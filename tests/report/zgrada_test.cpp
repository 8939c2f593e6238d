// The building's summary: the zones in words, the totals with the Croatian plural, the CSV's
// separators and decimal comma, and the pages of 40 walls.
#include "report/zgrada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

namespace marvok {
namespace {

// Tests the building summary from one wall's row up to the paged document without running the
// calculation. TwoZones supplies a hand-made result for the full row; the other tests use rows
// made without a calculation, or bare totals. Inputs start from FillExample, so expected texts
// such as 4,00;0,25;5 depend on that example.
TRez TwoZones() {
    TRez r;
    r.BrZona = 2;
    // The search numbers the zones from the top down; the summary lists them from the bottom.
    r.Zona[1] = TZona{};
    r.Zona[1].EtOd = 2;
    r.Zona[1].EtDo = 5;
    r.Zona[1].Db = 12, r.Zona[1].Nb = 10, r.Zona[1].Dv = 8, r.Zona[1].Sv = 200;
    r.Zona[1].Dw = 8, r.Zona[1].Sw = 225;
    // Copied after zone 1 is filled, so Dv, Sv and Dw carry over and only the fields set below
    // differ.
    r.Zona[2] = r.Zona[1];
    r.Zona[2].EtOd = r.Zona[2].EtDo = 1;
    r.Zona[2].Db = 14, r.Zona[2].Nb = 16, r.Zona[2].Sw = 90;
    r.BrProv = 2;
    // Prov is filled from 1, in step with BrProv. The one failed check, 3 against 2, is the one
    // the row must count and name.
    r.Prov[1] = {"G", "Posmik V_{Ed} <= V_{Rd}", "kN", 1, 2, true};
    r.Prov[2] = {"G", "Pomak vrha", "-", 3, 2, false};
    r.Uspjeh = false;
    return r;
}

TEST(Zgrada, RowOfACalculatedWall) {
    TUlaz u;
    FillExample(u);
    TModelArm arm;
    arm.MasaUk = 1084.04;
    arm.VBeton = 15;
    const TRedakZgrade r = RedakZgrade("zidovi/z1.vrel", u, TwoZones(), arm, true);
    EXPECT_EQ(r.Ishod, TIshodZida::NeZadovoljava);
    EXPECT_EQ(r.BrNeuspjelih, 1);
    EXPECT_EQ(r.PrvaNeuspjela, "Pomak vrha");
    EXPECT_EQ(r.Armatura,
              "E1: Ø14 16/rub, Ø8/200, spone Ø8/9; E2–5: Ø12 10/rub, Ø8/200, spone Ø8/22,5");
    // 1084.04 / 15 = 72.269, which the last cell rounds to 72,3.
    EXPECT_NEAR(CelikPoM3(r), 72.269, 1e-3);
    const std::vector<std::string> cells = CelijeZgrade(r);
    EXPECT_EQ(cells[2], "4,00");
    EXPECT_EQ(cells[14], "1084,0");
    EXPECT_EQ(cells[16], "72,3");
}

TEST(Zgrada, CsvQuotesOnlyWhatNeedsIt) {
    TUlaz u;
    FillExample(u);
    u.Oznaka = "Z \"1\"";
    const TRedakZgrade r =
        RedakBezProracuna("a;b.vrel", u, TIshodZida::OdbijenUlaz, "Zid mora imati lw >= 1 m.");
    const std::string line = CsvRedak(r);
    // The file name is quoted for its semicolon, the mark for its quotes, which are doubled; a
    // space alone needs no quoting.
    EXPECT_EQ(
        line.rfind("\"a;b.vrel\";\"Z \"\"1\"\"\";4,00;0,25;5;bočne sile;;;;;odbijen ulaz;;", 0), 0u)
        << line;
    EXPECT_TRUE(line.ends_with(";Zid mora imati lw >= 1 m.;;;;\r\n")) << line;
    const std::string heading = CsvZaglavlje();
    // Sixteen separators make seventeen cells, so index 16 is the last.
    EXPECT_EQ(std::count(heading.begin(), heading.end(), ';'), 16);
}

TEST(Zgrada, TotalsCountTheWallsInCroatian) {
    // The last digit picks the form (21 like 1, 24 like 4), except that 11 and 12 take "zidova".
    const struct {
        int walls;
        const char* text;
    } cases[] = {{1, "1 zid"},      {2, "2 zida"},     {4, "4 zida"},  {5, "5 zidova"},
                 {11, "11 zidova"}, {12, "12 zidova"}, {21, "21 zid"}, {24, "24 zida"}};
    for (const auto& c : cases) {
        TUkupnoZgrade u;
        u.BrZidova = c.walls;
        EXPECT_EQ(CelijeUkupno(u)[1], c.text);
    }
}

// 100 walls: three pages of at most 40 rows, the totals under the last.
TEST(Zgrada, DocumentHasAPageForEvery40Walls) {
    TUlaz u;
    FillExample(u);
    std::vector<TRedakZgrade> redci(100,
                                    RedakBezProracuna("z.vrel", u, TIshodZida::NemaArmature, ""));
    TUkupnoZgrade ukupno;
    for (const TRedakZgrade& r : redci) Dodaj(ukupno, r);
    const TDocument doc = DokumentZgrade(redci, ukupno, "Zidovi zgrade", "16.12.2026.");
    std::vector<size_t> rows;
    int sections = 0;
    for (const TBlock& b : doc.Blocks) {
        sections += std::holds_alternative<TSection>(b);
        if (const auto* t = std::get_if<TTable>(&b)) rows.push_back(t->Rows.size());
    }
    EXPECT_EQ(sections, 3);
    // Full pages hold 40 walls and a heading row; the last has 20 walls, heading and totals, 22
    // rows.
    EXPECT_EQ(rows, (std::vector<size_t>{41, 41, 22}));
    // The outcome NemaArmature counts as not satisfying.
    EXPECT_EQ(ukupno.BrNeZadovoljava, 100);
}

} // namespace
} // namespace marvok
