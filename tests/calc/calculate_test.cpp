#include "calc/calculate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calculated.h"
#include "core/numbers.h"
#include "test_support.h"

namespace marvok {
namespace {

struct Check {
    const char* grupa;
    const char* opis;
    const char* jed;
    double ed, rd;
};

// The check list of the worked example. The chosen bars and the governing ratios were checked
// by hand (VRd,max = 0,25 x 3,2 x 0,528 x 20000/2 = 4224 kN; VRd,s of Ø8/200; stresses of the
// uncracked section (1215 + 540/0,6667)/1000 = 2,025 MPa) and agree with an independent
// calculation of the same rules.
const Check ExampleChecks[] = {
    {"GSN", "Savijanje s uzdužnom silom, zona 1 (M_{Ed}/M_{Rd})", "-", 0.901069867, 1},
    {"GSN", "Poprečna sila, armatura, zona 1 (V_{Ed} `< V_{Rd,s})", "kN", 678.624487, 699.345843},
    {"GSN", "Poprečna sila, tlačne dijagonale, zona 1 (V_{Ed} `< V_{Rd,max})", "kN", 678.624487,
     4224},
    {"GSN", "Vertikalna armatura hrpta `r_{v} `> 0,002, zona 1", "-", 0.0020106193, 0.002},
    {"GSN", "Horizontalna armatura hrpta `r_{h} `> max(0,001; 0,25`r_{v}), zona 1", "-",
     0.0020106193, 0.001},
    {"GSN", "Razmak vert. šipki hrpta s `< min(3b; 400 mm), zona 1", "mm", 200, 400},
    {"GSN", "Razmak horiz. šipki s `< 400 mm, zona 1", "mm", 200, 400},
    {"Potres DCM", "Normalizirana uzdužna sila `n_{d} `< 0,40", "-", 0.05675, 0.4},
    {"Potres DCM", "Ovijanje `a`w_{wd} `> 30`m_{`f}(`n_{d}+`w_{v})`e_{sy,d}b_{c}/b_{0}-0,035", "-",
     0.0623872402, 0.112934621},
    {"Potres DCM", "Minimalno ovijanje `w_{wd} `> 0,08", "-", 0.08, 0.247533306},
    {"Potres DCM", "Duljina ovijenog rubnog elementa l_{c}", "m", 0.6, 0.6},
    {"Potres DCM", "Armatura rubnog elementa `r `> 0,005", "-", 0.005, 0.010262536},
    {"Potres DCM", "Razmak spona s `< min(b_{0}/2; 175; 8d_{bL})", "mm", 90, 91},
    {"GSN", "Savijanje s uzdužnom silom, zona 2 (M_{Ed}/M_{Rd})", "-", 0.964007475, 1},
    {"GSN", "Poprečna sila, armatura, zona 2 (V_{Ed} `< V_{Rd,s})", "kN", 632.227497, 699.345843},
    {"GSN", "Poprečna sila, tlačne dijagonale, zona 2 (V_{Ed} `< V_{Rd,max})", "kN", 632.227497,
     4224},
    {"GSN", "Vertikalna armatura hrpta `r_{v} `> 0,002, zona 2", "-", 0.0020106193, 0.002},
    {"GSN", "Horizontalna armatura hrpta `r_{h} `> max(0,001; 0,25`r_{v}), zona 2", "-",
     0.0020106193, 0.001},
    {"GSN", "Razmak vert. šipki hrpta s `< min(3b; 400 mm), zona 2", "mm", 200, 400},
    {"GSN", "Razmak horiz. šipki s `< 400 mm, zona 2", "mm", 200, 400},
    {"GSN", "Izvan ravnine, etaža 1 (M_{Ed}/M_{Rd} po m')", "-", 0.228196889, 1},
    {"GSN", "Izvan ravnine, etaža 2 (M_{Ed}/M_{Rd} po m')", "-", 0.112920463, 1},
    {"GSN", "Izvan ravnine, etaža 3 (M_{Ed}/M_{Rd} po m')", "-", 0.0976900529, 1},
    {"GSN", "Izvan ravnine, etaža 4 (M_{Ed}/M_{Rd} po m')", "-", 0.077443239, 1},
    {"GSN", "Izvan ravnine, etaža 5 (M_{Ed}/M_{Rd} po m')", "-", 0.105121545, 1},
    {"GSU", "Tlačno naprezanje betona, karakt. `s_{c} `< 0,6f_{ck}", "MPa", 2.025, 18},
    {"GSU", "Tlačno naprezanje betona, nazovistalna `s_{c} `< 0,45f_{ck}", "MPa", 1.135, 13.5},
    {"GSU", "Naprezanje armature, karakt. `s_{s} `< 0,8f_{yk}", "MPa", 0, 400},
    {"GSU", "Širina pukotine u ravnini, nazovistalna w_{k}", "mm", 0, 0.3},
    {"GSU", "Širina pukotine izvan ravnine, nazovistalna w_{k}", "mm", 0, 0.3},
    {"GSU", "Horizontalni pomak vrha (karakt. vjetar) u `< H/500", "mm", 1.5747809, 30},
    {"Potres", "Međukatni pomak, etaža 1 d_{r}`n `< granica", "mm", 1.91166295, 15},
    {"Potres", "Međukatni pomak, etaža 2 d_{r}`n `< granica", "mm", 4.31915417, 15},
    {"Potres", "Međukatni pomak, etaža 3 d_{r}`n `< granica", "mm", 5.85252385, 15},
    {"Potres", "Međukatni pomak, etaža 4 d_{r}`n `< granica", "mm", 6.63766736, 15},
    {"Potres", "Međukatni pomak, etaža 5 d_{r}`n `< granica", "mm", 6.86342775, 15},
    {"Potres", "Učinci drugog reda `q_{max} `< 0,30", "-", 0.007529187, 0.3},
    // T1 = 0,05 x 15^0,75 = 0,3811 s; TC = 0,6 s (ground C, type 1): limit min(2,4; 2) = 2 s.
    {"Potres", "Primjenjivost metode bočnih sila T_{1} `< min(4T_{C}; 2 s)", "s", 0.3810995611, 2},
    {"Geometrija", "Debljina zida b_{w} `> max(0,15; h_{s}/20)", "m", 0.15, 0.25},
    {"Geometrija", "Debljina rubnog elementa (5.4.3.4.2(10))", "m", 0.2, 0.25},
    {"Geometrija", "Klasa betona najmanje C16/20", "MPa", 16, 30},
};

TEST(Calculate, WorkedExampleCheckList) {
    const TRez r = test::Calculated(test::WorkedExample());
    EXPECT_TRUE(r.Uspjeh);
    ASSERT_EQ(r.BrProv, 41);
    for (int k = 1; k <= r.BrProv; ++k) {
        const Check& c = ExampleChecks[k - 1];
        const TProvjera& p = r.Prov[k];
        EXPECT_EQ(p.Grupa, c.grupa) << k;
        EXPECT_EQ(p.Opis, c.opis) << k;
        EXPECT_EQ(p.Jed, c.jed) << k;
        EXPECT_NEAR(p.Ed, c.ed, 1e-8 * (1 + std::fabs(c.ed))) << k << " " << c.opis;
        EXPECT_NEAR(p.Rd, c.rd, 1e-8 * (1 + std::fabs(c.rd))) << k << " " << c.opis;
        EXPECT_TRUE(p.OK) << k;
    }
    ASSERT_EQ(r.BrNap, 1);
    EXPECT_EQ(r.Nap[1],
              "Metoda bočnih sila pretpostavlja pravilnost po visini i učešće mase u prvom tonu.");
}

TEST(Calculate, WorkedExampleZones) {
    const TRez r = test::Calculated(test::WorkedExample());
    ASSERT_EQ(r.BrZona, 2);
    const TZona& z1 = r.Zona[1];
    const TZona& z2 = r.Zona[2];
    EXPECT_EQ(z1.EtOd, 1);
    EXPECT_EQ(z1.EtDo, 1);
    EXPECT_TRUE(z1.Kriticna);
    EXPECT_EQ(z2.EtOd, 2);
    EXPECT_EQ(z2.EtDo, 5);
    EXPECT_FALSE(z2.Kriticna);
    for (const TZona* z : {&z1, &z2}) {
        EXPECT_EQ(z->Nb, 10);
        EXPECT_EQ(z->NbRed, 5);
        EXPECT_EQ(z->Db, 14);
        EXPECT_NEAR(z->Lc, 0.60, 1e-12);
        EXPECT_EQ(z->Dv, 8);
        EXPECT_EQ(z->Sv, 200);
        EXPECT_EQ(z->Dh, 8);
        EXPECT_EQ(z->Sh, 200);
        EXPECT_EQ(z->Nv, 14);
        EXPECT_NEAR(z->L0, 0.80, 1e-12);
        EXPECT_EQ(z->Dw, 8);
    }
    EXPECT_EQ(z1.Sw, 90);
    EXPECT_EQ(z2.Sw, 250);
    EXPECT_NEAR(z1.NiD, 0.05675, 1e-12);
    EXPECT_NEAR(z1.MiFi, 10.821, 5e-4);
    EXPECT_NEAR(z1.LcPotr, 0.4214, 5e-5);
    EXPECT_NEAR(z1.OmjerMax, 0.9011, 5e-5);
    EXPECT_NEAR(z2.OmjerMax, 0.9640, 5e-5);
    // Zone 1 inherits the minimum of zone 2.
    EXPECT_NEAR(z1.AsbMin, 10 * BarArea(14), 1e-15);
    EXPECT_EQ(z1.RhoVMin, z2.RhoV);
    EXPECT_EQ(z2.AsbMin, 0);
    EXPECT_NEAR(r.UVjetar, 1.575e-3, 5e-7);
    EXPECT_NEAR(r.UDop, 0.03, 1e-15);
}

TEST(Calculate, LevelsAndCharacteristicEffects) {
    const TRez r = test::Calculated(test::WorkedExample());
    EXPECT_EQ(r.Z[0], 0);
    EXPECT_EQ(r.Z[5], 15);
    EXPECT_EQ(r.Hw, 15);
    EXPECT_NEAR(r.NG[1], 375 + 700, 1e-9); // self-weight 25 x 4 x 0,25 x 15 plus slabs
    EXPECT_NEAR(r.NQ[1], 200, 1e-9);
    EXPECT_NEAR(r.VW[1], 60, 1e-9);
    EXPECT_NEAR(r.MW[1], 12 * (3 + 6 + 9 + 12 + 15), 1e-9);
    EXPECT_NEAR(r.MW[4], 12 * (3 + 6), 1e-9);
}

TEST(Calculate, OneStoreyIsOneCriticalZone) {
    TUlaz u = test::WorkedExample();
    u.N = 1;
    const TRez r = test::Calculated(u);
    EXPECT_EQ(r.BrZona, 1);
    EXPECT_EQ(r.Zona[1].EtOd, 1);
    EXPECT_EQ(r.Zona[1].EtDo, 1);
    EXPECT_TRUE(r.Zona[1].Kriticna);
    EXPECT_EQ(r.BrProv, 7 + 6 + 1 + 6 + 3 + 3);
}

TEST(Calculate, CriticalHeightAboveTheWallMakesOneZone) {
    TUlaz u = test::WorkedExample();
    u.N = 7;
    u.Lw = 12;
    u.Bw = 0.5;
    u.Etaze[1].H = 6;
    for (int i = 2; i <= 7; ++i) u.Etaze[i].H = 0.51;
    const TRez r = test::Calculated(u);
    EXPECT_EQ(r.Hcr, 12); // min(max(12; 1,51); 24) and 2 h1 = 12
    EXPECT_EQ(r.BrZona, 1);
    EXPECT_EQ(r.Zona[1].EtDo, 7);
}

// The upper zone finds reinforcement, the critical zone none: the calculation ends there.
TEST(Calculate, NoReinforcementEndsWithNoteAndNoCheckList) {
    TUlaz u = test::WorkedExample();
    u.N = 40;
    u.Lw = 12;
    u.Bw = 0.4;
    for (auto& e : u.Etaze) {
        e.G = 20;
        e.Q = 5;
        e.W = 10;
        e.MDod = 10;
    }
    u.AgR = 0.10;
    const TRez r = test::Calculated(u);
    EXPECT_FALSE(r.Uspjeh);
    EXPECT_EQ(r.BrProv, 0);
    ASSERT_EQ(r.BrNap, 1);
    // The note names the zone with its storeys.
    EXPECT_EQ(r.Nap[1], "Nije pronađena armatura za zonu 1 (etaže 1-2): povećati debljinu ili "
                        "duljinu zida, odnosno klasu betona.");
    EXPECT_EQ(r.Zona[2].Nb, 20); // zone 2 was found
    EXPECT_EQ(r.Zona[1].Nb, 0);
    EXPECT_NEAR(r.Zona[1].AsbMin, 20 * BarArea(12), 1e-15);
}

TEST(Calculate, UpperZoneFailingSkipsTheLowerZone) {
    TUlaz u = test::WorkedExample();
    u.N = 10;
    for (auto& e : u.Etaze) e.G = 120;
    const TRez r = test::Calculated(u);
    EXPECT_EQ(r.BrProv, 0);
    ASSERT_EQ(r.BrNap, 1);
    EXPECT_NE(r.Nap[1].find("za zonu 2 (etaže "), std::string::npos);
    EXPECT_EQ(r.Zona[1].AsbMin, 0); // zone 1 was never prepared
}

// A two-zone wall with forty storeys: the lower zone never has less than the upper one, and
// the list has 2 x 7 + 6 + 40 + 6 + 40 + 1 + 3 entries.
TEST(Calculate, FortyStoreysTwoZones) {
    TUlaz u = test::WorkedExample();
    u.N = 40;
    u.Lw = 12;
    u.Bw = 0.5;
    for (auto& e : u.Etaze) {
        e.G = 15;
        e.Q = 5;
        e.W = 8;
        e.MDod = 5;
    }
    u.AgR = 0.08;
    const TRez r = test::Calculated(u);
    EXPECT_TRUE(r.Uspjeh);
    EXPECT_EQ(r.BrProv, 111); // 2 x 7 + 6 + 40 + 6 + 40 + 2 + 3
    ASSERT_EQ(r.BrZona, 2);
    EXPECT_GE(r.Zona[1].Nb * BarArea(r.Zona[1].Db), r.Zona[2].Nb * BarArea(r.Zona[2].Db));
    EXPECT_GE(r.Zona[1].RhoV, r.Zona[2].RhoV);
}

TEST(Calculate, RecalculationKeepsNothingOfTheLastOne) {
    TUlaz u = test::WorkedExample();
    TRez r = test::Calculated(u);
    u.N = 10;
    for (auto& e : u.Etaze) e.G = 120;
    Calculate(u, r);
    EXPECT_EQ(r.BrProv, 0);
    EXPECT_EQ(r.SigC, 0);
    FillExample(u);
    Calculate(u, r);
    EXPECT_EQ(r.BrProv, 41);
    EXPECT_EQ(r.BrNap, 1);
}

} // namespace
} // namespace marvok
