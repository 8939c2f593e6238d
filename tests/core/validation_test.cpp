/*
 * Checks which inputs the calculation refuses and how a refusal is reported. Each test starts from
 * FillExample, whose input passes, so a refusal comes from the fields changed afterwards. The
 * first test compares the text of ValidateForCalculation, the second the row or the storey and
 * column that FirstRefusal returns, and the third runs RangeMessage over the tables RedciUnosa and
 * StupciEtaza. An empty message means that the value is accepted.
 */
#include "core/validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace marvok {
namespace {

// The limits of the message are the ranges of the two fields.
const char* const WallMessage =
    "Zid mora imati lw/bw >= 4 (lw od 1,000 do 20,000 m, bw od 0,150 do 0,600 m); sada je "
    "lw/bw = 3,98.";
// At namespace scope, so the lambdas below can use it without a capture.
constexpr double Inf = std::numeric_limits<double>::infinity();

// One change to the worked example and the exact text expected for it, empty if the input must
// still pass; what is printed only when the comparison fails.
struct Case {
    const char* what;
    std::function<void(TUlaz&)> change;
    const char* message;
};

// Values that have no physical meaning, each with the message that names the field as its page
// does; a value at either end of its range passes.
TEST(Validation, RefusedValuesAndTheirMessages) {
    const Case cases[] = {
        {"worked example", [](TUlaz&) {}, ""},
        {"Hf = 0", [](TUlaz& u) { u.Hf = 0; },
         "Sidrenje u temelj: 0,00 m nije u granicama 0,30 – 5,00 m."},
        {"Hf = -2", [](TUlaz& u) { u.Hf = -2; },
         "Sidrenje u temelj: -2,00 m nije u granicama 0,30 – 5,00 m."},
        {"Hf = 1e308", [](TUlaz& u) { u.Hf = 1e308; },
         "Sidrenje u temelj: 1,0e+308 m nije u granicama 0,30 – 5,00 m."},
        {"Hf = 1e9", [](TUlaz& u) { u.Hf = 1e9; },
         "Sidrenje u temelj: 1,0e+09 m nije u granicama 0,30 – 5,00 m."},
        {"Hf = inf", [](TUlaz& u) { u.Hf = Inf; },
         "Sidrenje u temelj: beskonačna vrijednost nije u granicama 0,30 – 5,00 m."},
        {"Hf = nan", [](TUlaz& u) { u.Hf = std::nan(""); },
         "Sidrenje u temelj: neodređena vrijednost nije u granicama 0,30 – 5,00 m."},
        {"Cnom = 0", [](TUlaz& u) { u.Cnom = 0; },
         "Zaštitni sloj cnom: 0,000 m nije u granicama 0,015 – 0,060 m."},
        {"Cnom just below", [](TUlaz& u) { u.Cnom = 0.0149; },
         "Zaštitni sloj cnom: 0,0149 m nije u granicama 0,015 – 0,060 m."},
        {"Cnom at its ends", [](TUlaz& u) { u.Cnom = 0.015; }, ""},
        {"ProgibN = 0", [](TUlaz& u) { u.ProgibN = 0; },
         "Granica pomaka H/n, n: 0 nije u granicama 100 – 1000."},
        {"DriftLim = 1e308", [](TUlaz& u) { u.DriftLim = 1e308; },
         "Granica pomaka dr ν/h: 1,0e+308 nije u granicama 0,0050 – 0,0100."},
        {"AuA1 = 1e308 of coupled walls",
         [](TUlaz& u) {
             // The range of AuA1 applies only with this system; the next case leaves the system
             // alone, and the same 1e308 passes.
             u.Sustav = TSustav::PovezaniZidovi;
             u.AuA1 = 1e308;
         },
         "αu/α1: 1,0e+308 nije u granicama 1,00 – 1,50."},
        {"AuA1 unused by uncoupled walls", [](TUlaz& u) { u.AuA1 = 1e308; }, ""},
        {"agR label with unit inside", [](TUlaz& u) { u.AgR = 0.6; },
         "agR (karta potresnih područja): 0,600 g nije u granicama 0,020 – 0,500 g."},
        {"KotTheta 1,0", [](TUlaz& u) { u.KotTheta = 1.0; }, ""},
        {"KotTheta 2,5", [](TUlaz& u) { u.KotTheta = 2.5; }, ""},
        {"KotTheta 0,99", [](TUlaz& u) { u.KotTheta = 0.99; },
         "cot θ (1,0 - 2,5): 0,99 nije u granicama 1,00 – 2,50."},
        {"manual T1 used",
         [](TUlaz& u) {
             // T1Rucno counts only under this method: 1e7 s is refused here and ignored under Ct
             // below.
             u.TMetoda = TMetodaPerioda::Rucno;
             u.T1Rucno = 1e7;
         },
         "T1 ručno: 1,0e+07 s nije u granicama 0,020 – 6,000 s."},
        {"manual T1 unused",
         [](TUlaz& u) {
             u.TMetoda = TMetodaPerioda::Ct;
             u.T1Rucno = 1e7;
         },
         ""},
        {"storey height", [](TUlaz& u) { u.Etaze[3].H = 0.4; },
         "Etaža 3, h: 0,40 m nije u granicama 2,00 – 8,00 m."},
        {"eccentricity in cm", [](TUlaz& u) { u.Etaze[2].Ekc = 0.45; },
         "Etaža 2, e: 45,0 cm nije u granicama -30,0 – 30,0 cm."},
        {"manual force unused", [](TUlaz& u) { u.Etaze[1].VEr = -1e300; }, ""},
        {"manual force of either sign",
         [](TUlaz& u) {
             u.MetodaPotres = TMetodaPotresa::Rucno;
             // Exactly the lower end of the range -100000 to 100000 kN, so it passes; the next
             // case, -2e5, lies outside.
             u.Etaze[1].VEr = -1e5;
             u.Etaze[1].MEr = 1e7;
         },
         ""},
        {"manual force too large",
         [](TUlaz& u) {
             u.MetodaPotres = TMetodaPotresa::Rucno;
             u.Etaze[1].VEr = -2e5;
         },
         "Etaža 1, VE ručno: -200000,0 kN nije u granicama -100000,0 – 100000,0 kN."},
        {"manual force infinite",
         [](TUlaz& u) {
             u.MetodaPotres = TMetodaPotresa::Rucno;
             u.Etaze[1].MEr = Inf;
         },
         "Etaža 1, ME ručno: beskonačna vrijednost nije u granicama -10000000,0 – 10000000,0 "
         "kNm."},
        {"manual forces left at zero",
         [](TUlaz& u) {
             u.MetodaPotres = TMetodaPotresa::Rucno;
             // An axial force alone does not count as manual input: V and M are still missing, so
             // the input is refused.
             u.Etaze[2].NEr = 500;
         },
         "Ručni unos potresnih sila: unesite V i M barem jedne etaže."},
        {"manual moment of one storey",
         [](TUlaz& u) {
             u.MetodaPotres = TMetodaPotresa::Rucno;
             // The moment of a single storey is enough, here the last one in use (N = 5), and its
             // sign does not matter.
             u.Etaze[5].MEr = -10;
         },
         ""},
        {"storeys above N", [](TUlaz& u) { u.Etaze[6].H = 0; }, ""},
        {"storey count", [](TUlaz& u) { u.N = 0; }, "Broj etaža: 0 nije u granicama 1 – 40."},
        {"concrete", [](TUlaz& u) { u.Fck = 12; },
         "Beton, fck: 12 MPa nije u granicama 16 – 50 MPa."},
        {"lw/bw = 4",
         [](TUlaz& u) {
             // 1,0 / 0,25 is exactly 4, also in binary, so the limit itself is accepted.
             u.Lw = 1.0;
             u.Bw = 0.25;
         },
         ""},
        {"lw/bw < 4",
         [](TUlaz& u) {
             // 1,0 / 0,251 = 3,984, shown as 3,98. Both fields lie within their own ranges; only
             // the ratio is refused.
             u.Lw = 1.0;
             u.Bw = 0.251;
         },
         WallMessage},
        {"lw/bw just under 4",
         [](TUlaz& u) {
             // 1,0 / 0,2501 = 3,9984. Two decimals would read 4,00 and seem to meet the limit, so
             // the message shows a third: 3,998.
             u.Lw = 1.0;
             u.Bw = 0.2501;
         },
         "Zid mora imati lw/bw >= 4 (lw od 1,000 do 20,000 m, bw od 0,150 do 0,600 m); sada je "
         "lw/bw = 3,998."},
        // The first refusal in page order: psi0 (left column) before the wall length.
        {"first of several",
         [](TUlaz& u) {
             u.Lw = 0.5;
             u.Psi0Q = 2;
             u.KotTheta = 3;
         },
         "ψ0 korisno: 2,00 nije u granicama 0,00 – 1,00."},
    };
    // Every case gets a freshly filled input, so no change carries over into the next one.
    for (const Case& c : cases) {
        TUlaz u;
        FillExample(u);
        c.change(u);
        EXPECT_EQ(ValidateForCalculation(u), c.message) << c.what;
    }
}

// The window moves the focus to the refused field: the row of a page field, the storey and
// column of a table cell.
TEST(Validation, RefusalNamesItsPlace) {
    TUlaz u;
    FillExample(u);
    u.Hf = 0;
    TOdbijeno o = FirstRefusal(u);
    // ASSERT, not EXPECT: the test has to stop here on null, because the next line dereferences
    // the pointer.
    ASSERT_NE(o.Redak, nullptr);
    EXPECT_STREQ(o.Redak->Field, "Hf");
    EXPECT_EQ(o.Stupac, nullptr);

    // Filling again undoes the previous change, so the refusal found next belongs to the new one.
    FillExample(u);
    u.Lw = 2.0; // lw/bw = 3,6: a rule of both fields, placed at the first
    u.Bw = 0.55;
    o = FirstRefusal(u);
    ASSERT_NE(o.Redak, nullptr);
    EXPECT_STREQ(o.Redak->Field, "Lw");

    FillExample(u);
    // A table cell has no page row: Redak stays null, and Etaza and Stupac give the place instead.
    u.Etaze[4].W = -1;
    o = FirstRefusal(u);
    EXPECT_EQ(o.Redak, nullptr);
    EXPECT_EQ(o.Etaza, 4);
    ASSERT_NE(o.Stupac, nullptr);
    EXPECT_EQ(o.Stupac->Field, &TEtaza::W);
}

// Every field of the pages and the table accepts the value of the worked example and both ends
// of its range.
TEST(Validation, RangesHoldTheWorkedExampleAndTheirEnds) {
    TUlaz u;
    FillExample(u);
    for (const TRedakUnosa& row : RedciUnosa) {
        // The lookup comes before the skip below, so the field name of every row is checked,
        // whatever its kind.
        const TPoljeUlaza* f = FindField(row.Field);
        ASSERT_NE(f, nullptr) << row.Field;
        // Only number rows go on to the checks of Min, Max and the value.
        if (row.Kind != TKontrola::Number) continue;
        EXPECT_LT(f->Min, f->Max) << row.Field;
        // The arrow binds tighter than the member pointer operator: this reads the member of u
        // that f->Number points to.
        for (double v : {u.*f->Number, f->Min, f->Max})
            EXPECT_EQ(RangeMessage(row, v), "") << row.Field << " " << v;
    }
    // The columns are tried with the values of storey 1 only.
    for (const TStupacEtaza& c : StupciEtaza) {
        EXPECT_EQ(RangeMessage(1, c, u.Etaze[1].*c.Field), "") << c.Header;
        // NaN compares false with everything, so a test of the form v < min or v > max would let
        // it through; it has to be refused in each column.
        EXPECT_NE(RangeMessage(1, c, std::nan("")), "") << c.Header;
    }
}

} // namespace
} // namespace marvok
