#include "calc/serviceability.h"

#include <gtest/gtest.h>

#include "calc/calculate.h"
#include "calc/layout.h"
#include "test_support.h"

namespace marvok {
namespace {

// The record keeps the larger value of the two zones for every maximum.
TEST(Serviceability, MaximaOfTwoZones) {
    TRez rez;
    TUporabljivost upper{2.0, 150, 1.0, 0.10, 0.05, true};
    TUporabljivost lower{3.0, 120, 1.5, 0.08, 0.20, true};
    RecordServiceability(rez, upper);
    RecordServiceability(rez, lower);
    EXPECT_EQ(rez.SigC, 3.0);
    EXPECT_EQ(rez.SigS, 150);
    EXPECT_EQ(rez.SigCqp, 1.5);
    EXPECT_EQ(rez.WkU, 0.10);
    EXPECT_EQ(rez.WkI, 0.20);
}

// The worked example stays uncracked: no steel stress, no crack widths, and the characteristic
// concrete stress of the wind-leading combination (1215 + 540/0,6667)/1000.
TEST(Serviceability, UncrackedWorkedExample) {
    const TUlaz u = test::WorkedExample();
    TRez rez;
    Calculate(u, rez);
    TPresjek plain;
    InPlaneSection(u, rez.Zona[1], plain);
    TPripremljeniPresjek section, strip;
    PripremiPresjek(plain, rez.Mat, TIntegracija::Brzo, section);
    const TUporabljivost z1 = ZoneServiceability(u, rez, section, rez.Zona[1], strip);
    EXPECT_TRUE(z1.OK);
    EXPECT_NEAR(z1.SigC, 2.025, 1e-9);
    EXPECT_NEAR(z1.SigCqp, 1.135, 1e-9);
    EXPECT_EQ(z1.SigS, 0);
    EXPECT_EQ(z1.WkU, 0);
    EXPECT_EQ(z1.WkI, 0);
    // A slab moment large enough to crack the strip out of the plane shows up in WkI only.
    TUlaz bent = u;
    for (auto& e : bent.Etaze) e.Ekc = 5;
    const TUporabljivost cracked = ZoneServiceability(bent, rez, section, rez.Zona[1], strip);
    EXPECT_GT(cracked.WkI, 0);
    EXPECT_EQ(cracked.WkU, 0);
}

} // namespace
} // namespace marvok
