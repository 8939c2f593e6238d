#include "calc/checklist.h"

#include <gtest/gtest.h>

#include <map>

#include "calc/calculate.h"
#include "test_support.h"

namespace marvok {
namespace {

std::map<std::string, int> Groups(const TRez& r) {
    std::map<std::string, int> n;
    for (int k = 1; k <= r.BrProv; ++k) ++n[r.Prov[k].Grupa];
    return n;
}

// Builds the list again on a finished calculation after changing some of its results.
void Rebuild(const TUlaz& u, TRez& r) {
    r.BrProv = 0;
    r.BrNap = 0;
    r.Uspjeh = true;
    BuildCheckList(u, r);
}

TEST(CheckList, DclHasNoDuctilityOrGeometryEntries) {
    TUlaz u = test::WorkedExample();
    u.Dukt = false;
    TRez r;
    Calculate(u, r);
    auto g = Groups(r);
    EXPECT_EQ(g.count("Potres DCM"), 0u);
    EXPECT_EQ(g.count("Geometrija"), 0u);
    EXPECT_EQ(g["Potres"], 7); // five drifts, second order, method applicability
    EXPECT_EQ(g["GSN"], 14 + 5);
    EXPECT_EQ(g["GSU"], 6);
}

TEST(CheckList, OnlyTheCriticalZoneHasDuctilityEntries) {
    TRez r;
    Calculate(test::WorkedExample(), r);
    EXPECT_EQ(Groups(r)["Potres DCM"], 6);
    EXPECT_EQ(r.Prov[8].Grupa, "Potres DCM");
    EXPECT_EQ(r.Prov[14].Opis, "Savijanje s uzdužnom silom, zona 2 (M_{Ed}/M_{Rd})");
    EXPECT_EQ(r.Prov[21].Grupa, "GSN"); // zone 2: seven entries, then out of plane
    EXPECT_EQ(r.Prov[21].Opis, "Izvan ravnine, etaža 1 (M_{Ed}/M_{Rd} po m')");
}

TEST(CheckList, SecondOrderLimitAndNote) {
    const TUlaz u = test::WorkedExample();
    TRez r;
    Calculate(u, r);
    const struct {
        double theta;
        bool ok;
        int notes;
    } cases[] = {{0.2, true, 0}, {0.25, true, 1}, {0.3, true, 1}, {0.31, false, 1}};
    for (const auto& c : cases) {
        r.ThetaMax = c.theta;
        Rebuild(u, r);
        EXPECT_EQ(r.Uspjeh, c.ok) << c.theta;
        ASSERT_EQ(r.BrNap, c.notes) << c.theta;
        if (c.notes) {
            EXPECT_EQ(r.Nap[1], "Koeficijent osjetljivosti theta > 0,20: potreban račun drugog "
                                "reda (HRN EN 1998-1, 4.4.2.2).");
        }
    }
}

// EN 1998-1, 4.3.3.2.1(2)a: the worked example's ground type C gives TC = 0,6 s, so the limit is
// min(4 x 0,6; 2) = 2,0 s; a manual T1 of 2,5 s fails it. With manual forces the entry is absent.
TEST(CheckList, LateralForceMethodApplicability) {
    const struct {
        int metoda;
        double t1;
        int entries; // "Potres" entries
        bool ok;
    } cases[] = {{0, 0.5, 7, true}, {0, 2.0, 7, true}, {0, 2.5, 7, false}, {1, 2.5, 6, true}};
    for (const auto& c : cases) {
        TUlaz u = test::WorkedExample();
        u.MetodaPotres = c.metoda;
        u.TMetoda = 2;
        u.T1Rucno = c.t1;
        TRez r;
        Calculate(u, r);
        ASSERT_GT(r.BrProv, 0) << c.t1;
        EXPECT_EQ(Groups(r)["Potres"], c.entries) << c.metoda << " " << c.t1;
        const TProvjera& p = r.Prov[r.BrProv - (u.Dukt ? 3 : 0)];
        if (c.metoda == 0) {
            EXPECT_EQ(p.Opis, "Primjenjivost metode bočnih sila T_{1} `< min(4T_{C}; 2 s)");
            EXPECT_EQ(p.Jed, "s");
            EXPECT_EQ(p.Ed, c.t1);
            EXPECT_NEAR(p.Rd, 2.0, 1e-15);
            EXPECT_EQ(p.OK, c.ok) << c.t1;
        } else {
            EXPECT_EQ(p.Opis, "Učinci drugog reda `q_{max} `< 0,30");
        }
    }
}

// EN 1998-1, 4.3.3.3.1(3): with every mode of the wall the effective masses add up to the whole
// mass; the entry leads the group "Potres", and the lateral force method's entry is absent.
TEST(CheckList, ModalMassSumBeforeTheDrifts) {
    TUlaz u = test::WorkedExample();
    u.MetodaPotres = 2;
    TRez r;
    Calculate(u, r);
    ASSERT_GT(r.BrProv, 0);
    EXPECT_EQ(Groups(r)["Potres"], 7); // mass sum, five drifts, second order
    int first = 1;
    while (r.Prov[first].Grupa != "Potres") ++first;
    const TProvjera& p = r.Prov[first];
    EXPECT_EQ(p.Opis, "Modalna analiza: zbroj efektivnih masa `> 90 %");
    EXPECT_EQ(p.Jed, "%");
    EXPECT_EQ(p.Ed, 90);
    EXPECT_NEAR(p.Rd, 100, 1e-9);
    EXPECT_TRUE(p.OK);
    EXPECT_EQ(r.Prov[first + 1].Opis, "Međukatni pomak, etaža 1 d_{r}`n `< granica");
    EXPECT_EQ(r.Prov[first + 6].Opis, "Učinci drugog reda `q_{max} `< 0,30");
    const struct {
        double udio;
        bool ok;
    } cases[] = {{0.9, true}, {0.8999, false}};
    for (const auto& c : cases) {
        r.BrModova = 1;
        r.Modovi[1].Udio = c.udio;
        Rebuild(u, r);
        EXPECT_EQ(r.Prov[first].OK, c.ok) << c.udio;
        EXPECT_EQ(r.Uspjeh, c.ok) << c.udio;
    }
}

TEST(CheckList, WindLimitText) {
    TUlaz u = test::WorkedExample();
    u.ProgibN = 250;
    TRez r;
    Calculate(u, r);
    EXPECT_EQ(r.Prov[31].Opis, "Horizontalni pomak vrha (karakt. vjetar) u `< H/250");
    EXPECT_NEAR(r.Prov[31].Rd, 60, 1e-12);
}

TEST(CheckList, LongBoundaryElementNeedsThickerWall) {
    const TUlaz u = test::WorkedExample();
    TRez r;
    Calculate(u, r);
    r.Zona[1].Lc = 0.85; // longer than max(2 bw; 0,2 lw) = 0,8 m
    Rebuild(u, r);
    const TProvjera& p = r.Prov[40];
    EXPECT_EQ(p.Opis, "Debljina rubnog elementa (5.4.3.4.2(10))");
    EXPECT_NEAR(p.Ed, 0.3, 1e-15); // max(0,2; 3,0/10)
    EXPECT_FALSE(p.OK);
    EXPECT_FALSE(r.Uspjeh);
}

TEST(CheckList, CapacityIsNeverExceeded) {
    TRez r;
    for (int k = 0; k < 250; ++k) AddCheck(r, "GSN", "x", "-", 0, 1, true);
    for (int k = 0; k < 70; ++k) AddNote(r, "n");
    EXPECT_EQ(r.BrProv, 200);
    EXPECT_EQ(r.BrNap, 60);
    r.Uspjeh = true;
    AddCheck(r, "GSN", "x", "-", 2, 1, false); // ignored altogether
    EXPECT_TRUE(r.Uspjeh);
}

} // namespace
} // namespace marvok
