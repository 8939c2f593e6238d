#include "calc/calculate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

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
// by hand (VEd = 1,5 x 1,2 Fb = 1,8 x 414,71 = 746,49 kN with q0 = 3,0 of an uncoupled wall;
// VRd,max = 0,25 x 3,2 x 0,528 x 20000/2 = 4224 kN; VRd,s of Ø8/175 = 5,745 cm2/m x 3,2 m x
// 434,8 MPa = 799,25 kN; theta of storey 4 = (430 + 0,3 x 80 + 9,81 x 50) x 13,275e-3/
// (293,51 x 3) = 0,01424 with the weight of the added masses; stresses of the uncracked section
// (1215 + 540/0,6667)/1000 = 2,025 MPa) and agree with an independent calculation of the same
// rules.
const Check ExampleChecks[] = {
    {"GSN", "Savijanje s uzdužnom silom, zona 1 (M_{Ed}/M_{Rd})", "-", 0.9244134943, 1},
    {"GSN", "Poprečna sila, armatura, zona 1 (V_{Ed} `< V_{Rd,s})", "kN", 746.4869362, 799.2523919},
    {"GSN", "Poprečna sila, tlačne dijagonale, zona 1 (V_{Ed} `< V_{Rd,max})", "kN", 746.4869362,
     4224},
    {"GSN", "Vertikalna armatura hrpta `r_{v} `> 0,002, zona 1", "-", 0.002, 0.002010619298},
    {"GSN", "Horizontalna armatura hrpta `r_{h} `> max(0,001; 0,25`r_{v}), zona 1", "-", 0.001,
     0.002297850627},
    {"GSN", "Razmak vert. šipki hrpta s `< min(3b; 400 mm), zona 1", "mm", 200, 400},
    {"GSN", "Razmak horiz. šipki s `< 400 mm, zona 1", "mm", 175, 400},
    {"Potres DCM", "Normalizirana uzdužna sila `n_{d} `< 0,40", "-", 0.05675, 0.4},
    {"Potres DCM", "Ovijanje `a`w_{wd} `> 30`m_{`f}(`n_{d}+`w_{v})`e_{sy,d}b_{c}/b_{0}-0,035", "-",
     0.05387360795, 0.1648436568},
    {"Potres DCM", "Minimalno ovijanje `w_{wd} `> 0,08", "-", 0.08, 0.3159999652},
    {"Potres DCM", "Duljina ovijenog rubnog elementa l_{c}", "m", 0.6, 0.6},
    {"Potres DCM", "Armatura rubnog elementa `r `> 0,005", "-", 0.005, 0.01206371579},
    {"Potres DCM", "Razmak spona s `< min(b_{0}/2; 175; 8d_{bL})", "mm", 90, 91},
    {"GSN", "Savijanje s uzdužnom silom, zona 2 (M_{Ed}/M_{Rd})", "-", 0.9844365178, 1},
    {"GSN", "Poprečna sila, armatura, zona 2 (V_{Ed} `< V_{Rd,s})", "kN", 695.4502471, 699.3458429},
    {"GSN", "Poprečna sila, tlačne dijagonale, zona 2 (V_{Ed} `< V_{Rd,max})", "kN", 695.4502471,
     4224},
    {"GSN", "Vertikalna armatura hrpta `r_{v} `> 0,002, zona 2", "-", 0.002, 0.002010619298},
    {"GSN", "Horizontalna armatura hrpta `r_{h} `> max(0,001; 0,25`r_{v}), zona 2", "-", 0.001,
     0.002010619298},
    {"GSN", "Razmak vert. šipki hrpta s `< min(3b; 400 mm), zona 2", "mm", 200, 400},
    {"GSN", "Razmak horiz. šipki s `< 400 mm, zona 2", "mm", 200, 400},
    {"GSN", "Izvan ravnine, etaža 1 (M_{Ed}/M_{Rd} po m')", "-", 0.2281968885, 1},
    {"GSN", "Izvan ravnine, etaža 2 (M_{Ed}/M_{Rd} po m')", "-", 0.1129204632, 1},
    {"GSN", "Izvan ravnine, etaža 3 (M_{Ed}/M_{Rd} po m')", "-", 0.09769005291, 1},
    {"GSN", "Izvan ravnine, etaža 4 (M_{Ed}/M_{Rd} po m')", "-", 0.07744323905, 1},
    {"GSN", "Izvan ravnine, etaža 5 (M_{Ed}/M_{Rd} po m')", "-", 0.1051215449, 1},
    {"GSU", "Tlačno naprezanje betona, karakt. `s_{c} `< 0,6f_{ck}", "MPa", 2.025, 18},
    {"GSU", "Tlačno naprezanje betona, nazovistalna `s_{c} `< 0,45f_{ck}", "MPa", 1.135, 13.5},
    {"GSU", "Naprezanje armature, karakt. `s_{s} `< 0,8f_{yk}", "MPa", 0, 400},
    {"GSU", "Širina pukotine u ravnini, nazovistalna w_{k}", "mm", 0, 0.3},
    {"GSU", "Širina pukotine izvan ravnine, nazovistalna w_{k}", "mm", 0, 0.3},
    {"GSU", "Horizontalni pomak vrha (karakt. vjetar) u `< H/500", "mm", 1.574780895, 30},
    {"Potres", "Međukatni pomak, etaža 1 d_{r}`n `< granica", "mm", 1.911662954, 15},
    {"Potres", "Međukatni pomak, etaža 2 d_{r}`n `< granica", "mm", 4.31915417, 15},
    {"Potres", "Međukatni pomak, etaža 3 d_{r}`n `< granica", "mm", 5.852523849, 15},
    {"Potres", "Međukatni pomak, etaža 4 d_{r}`n `< granica", "mm", 6.637667359, 15},
    {"Potres", "Međukatni pomak, etaža 5 d_{r}`n `< granica", "mm", 6.863427751, 15},
    {"Potres", "Učinci drugog reda `q_{max} `< 0,30", "-", 0.01423972192, 0.3},
    // T1 = 0,05 x 15^0,75 = 0,3811 s; TC = 0,6 s (ground C, type 1): limit min(2,4; 2) = 2 s.
    {"Potres", "Primjenjivost metode bočnih sila T_{1} `< min(4T_{C}; 2 s)", "s", 0.3810995611, 2},
    {"Potres", "Primjenjivost izraza T_{1} = C_{t}H^{3/4}: H `< 40 m", "m", 15, 40},
    {"Potres", "Primjenjivost metode bočnih sila: pravilnost po visini", "-", 0, 0},
    {"Geometrija", "Debljina zida b_{w} `> max(0,15; h_{s}/20)", "m", 0.15, 0.25},
    {"Geometrija", "Debljina rubnog elementa (5.4.3.4.2(10))", "m", 0.2, 0.25},
    {"Geometrija", "Klasa betona najmanje C16/20", "MPa", 16, 30},
};

TEST(Calculate, WorkedExampleCheckList) {
    const TRez r = test::Calculated(test::WorkedExample());
    EXPECT_TRUE(r.Uspjeh);
    ASSERT_EQ(r.BrProv, 43);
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
        EXPECT_EQ(z->Nb, 16);
        EXPECT_EQ(z->NbRed, 8);
        EXPECT_EQ(z->Db, 12);
        EXPECT_NEAR(z->Lc, 0.60, 1e-12);
        EXPECT_EQ(z->Dv, 8);
        EXPECT_EQ(z->Sv, 200);
        EXPECT_EQ(z->Dh, 8);
        EXPECT_EQ(z->Nv, 14);
        EXPECT_NEAR(z->L0, 0.65, 1e-12);
        EXPECT_EQ(z->Dw, 8);
    }
    // The larger shear of the critical zone needs Ø8/175 horizontal bars.
    EXPECT_EQ(z1.Sh, 175);
    EXPECT_EQ(z2.Sh, 200);
    EXPECT_EQ(z1.Sw, 90);
    EXPECT_EQ(z2.Sw, 225);
    EXPECT_NEAR(z1.NiD, 0.05675, 1e-12);
    // 5.2.3.4(3): 1,5 (1 + 2 (3,0 x 0,92441 - 1) 0,6/0,3811) for class B steel.
    EXPECT_NEAR(z1.MiFi, 9.8753, 5e-4);
    EXPECT_NEAR(z1.LcPotr, 0.4553, 5e-5);
    EXPECT_NEAR(z1.OmjerMax, 0.9244, 5e-5);
    EXPECT_NEAR(z2.OmjerMax, 0.9844, 5e-5);
    // Zone 1 inherits the minimum of zone 2.
    EXPECT_NEAR(z1.AsbMin, 16 * BarArea(12), 1e-15);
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
    EXPECT_EQ(r.BrProv, 7 + 6 + 1 + 6 + 5 + 3);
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
// the list has 2 x 7 + 6 + 40 + 6 + 40 + 4 + 3 entries. At 120 m the wall is beyond the height
// of the period formula (EN 1998-1, 4.3.3.2.2(3)): that entry alone fails.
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
    EXPECT_EQ(r.BrProv, 113);
    for (int k = 1; k <= r.BrProv; ++k)
        EXPECT_EQ(r.Prov[k].OK, r.Prov[k].Opis.find("C_{t}H^{3/4}") == std::string::npos)
            << r.Prov[k].Opis;
    ASSERT_EQ(r.BrZona, 2);
    EXPECT_GE(r.Zona[1].Nb * BarArea(r.Zona[1].Db), r.Zona[2].Nb * BarArea(r.Zona[2].Db));
    EXPECT_GE(r.Zona[1].RhoV, r.Zona[2].RhoV);
}

// Walls that the standard's rules decide where a looser reading once let them pass: each row
// changes the worked example in one respect.
struct StandardCase {
    const char* name;
    void (*change)(TUlaz&);
    void (*expect)(const TRez&);
};

bool HasCheck(const TRez& r, const std::string& text, bool ok) {
    for (int k = 1; k <= r.BrProv; ++k)
        if (r.Prov[k].Opis == text) return r.Prov[k].OK == ok;
    return false;
}

const StandardCase StandardCases[] = {
    // EN 1998-1, Table 5.1: q0 = 3,0 for uncoupled walls, whatever au/a1 says.
    {"nepovezani zidovi", [](TUlaz& u) { u.AuA1 = 1.5; },
     [](const TRez& r) {
         EXPECT_EQ(r.Q0, 3.0);
         EXPECT_EQ(r.Qf, 3.0);
     }},
    {"povezani zidovi", [](TUlaz& u) { u.Sustav = TSustav::PovezaniZidovi; },
     [](const TRez& r) { EXPECT_NEAR(r.Q0, 3.3, 1e-12); }},
    // 4.4.2.2(3): 0,2 < theta <= 0,3 by the P-Delta iteration; every storey's shear grows by at
    // least its own theta and at most by 1/(1 - theta_max); drifts and theta stay first-order.
    {"P-Delta", test::SlenderHeavyWall,
     [](const TRez& r) {
         ASSERT_GT(r.ThetaMax, 0.2);
         ASSERT_LE(r.ThetaMax, 0.3);
         EXPECT_EQ(r.F2Red, 1.0);
         for (int i = 1; i <= 20; ++i) {
             const double amplification = r.VE[i] / r.VE1[i];
             EXPECT_GE(amplification, 1 + r.Theta[i] - 1e-9) << i;
             EXPECT_LE(amplification, 1 / (1 - r.ThetaMax) + 1e-9) << i;
             EXPECT_NEAR(r.Ds[i], r.Qf * r.De[i], 1e-15);
         }
         const std::string note = "Koeficijent osjetljivosti theta > 0,20: učinci drugog reda "
                                  "određeni iteracijom P-Delta (HRN EN 1998-1, 4.4.2.2).";
         EXPECT_NE(std::find(r.Nap.begin(), r.Nap.begin() + r.BrNap + 1, note),
                   r.Nap.begin() + r.BrNap + 1);
     }},
    // 4.3.3.2.2(3): the Ct formula only up to 40 m; 14 storeys of 3 m are 42 m.
    {"H > 40 m",
     [](TUlaz& u) {
         u.N = 14;
         u.Lw = 6;
         u.AgR = 0.1;
     },
     [](const TRez& r) {
         EXPECT_TRUE(HasCheck(r, "Primjenjivost izraza T_{1} = C_{t}H^{3/4}: H `< 40 m", false));
         EXPECT_FALSE(r.Uspjeh);
     }},
    // 4.3.3.2.1(2)b: the lateral force method only for buildings regular in elevation.
    {"nepravilnost po visini", [](TUlaz& u) { u.RegVis = false; },
     [](const TRez& r) {
         EXPECT_TRUE(HasCheck(r, "Primjenjivost metode bočnih sila: pravilnost po visini", false));
         EXPECT_FALSE(r.Uspjeh);
     }},
};

TEST(Calculate, StandardRulesDecideTheVerdict) {
    for (const StandardCase& c : StandardCases) {
        SCOPED_TRACE(c.name);
        TUlaz u = test::WorkedExample();
        c.change(u);
        const TRez r = test::Calculated(u);
        ASSERT_GT(r.BrProv, 0);
        c.expect(r);
        // One convention for every entry: Ed the demand, Rd the capacity, passing when Ed <= Rd.
        for (int k = 1; k <= r.BrProv; ++k) {
            const TProvjera& p = r.Prov[k];
            EXPECT_EQ(p.OK, p.Ed <= p.Rd + 1e-6 * (1 + std::fabs(p.Rd))) << p.Opis;
        }
    }
}

// The wall and its reinforcement are symmetric: forces from a model with the opposite sign
// convention, and slab eccentricities to the other face, give the same design.
TEST(Calculate, SignsOfManualForcesAndEccentricityDoNotMatter) {
    TUlaz plus = test::WorkedExample();
    plus.MetodaPotres = TMetodaPotresa::Rucno;
    for (int i = 1; i <= plus.N; ++i) {
        TEtaza& e = plus.Etaze[i];
        e.VEr = 600.0 - 60 * i;
        e.MEr = 6000.0 - 1000 * i;
        e.NEr = 150.0 - 20 * i;
        e.Ekc = 0.3;
    }
    TUlaz minus = plus;
    for (int i = 1; i <= minus.N; ++i) {
        TEtaza& e = minus.Etaze[i];
        e.VEr = -e.VEr;
        e.MEr = -e.MEr;
        e.NEr = -e.NEr;
        e.Ekc = -e.Ekc;
    }
    const TRez a = test::Calculated(plus);
    const TRez b = test::Calculated(minus);
    ASSERT_GT(a.BrProv, 0);
    ASSERT_EQ(a.BrProv, b.BrProv);
    for (int k = 1; k <= a.BrProv; ++k) {
        EXPECT_EQ(a.Prov[k].Ed, b.Prov[k].Ed) << a.Prov[k].Opis;
        EXPECT_EQ(a.Prov[k].Rd, b.Prov[k].Rd) << a.Prov[k].Opis;
        EXPECT_EQ(a.Prov[k].OK, b.Prov[k].OK) << a.Prov[k].Opis;
    }
    EXPECT_EQ(a.Uspjeh, b.Uspjeh);
    for (int z = 1; z <= a.BrZona; ++z) {
        EXPECT_EQ(a.Zona[z].Db, b.Zona[z].Db);
        EXPECT_EQ(a.Zona[z].Nb, b.Zona[z].Nb);
        EXPECT_EQ(a.Zona[z].Sh, b.Zona[z].Sh);
    }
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
    EXPECT_EQ(r.BrProv, 43);
    EXPECT_EQ(r.BrNap, 1);
}

} // namespace
} // namespace marvok
