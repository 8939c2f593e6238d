// The reinforcement drawing sheet: scales, elevation bars and labels, starter bars, critical
// region, zone sections and details, title block.
#include "drawing/sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/ultimate.h"
#include "core/assert.h"
#include "core/numbers.h"
#include "core/validation.h"
#include "crtez_upit.h"
#include "drawing/dxf.h"
#include "drawing/labels.h"
#include "drawing/wmf.h"
#include "rucni_rez.h"

namespace marvok {
namespace {

using test::Elementi;
using test::OkomiteLinije;
using test::Primjer;
using test::Tekst;
using test::TekstoviOd;
using test::Tocke;
using test::VodoravneLinije;

constexpr double Tol = 1e-9;

// The worked example with another length, storey count and height, and foundation, with one
// zone of the worked example's reinforcement (lc = 0,60 m) over all storeys.
TProracun JednaZona(double lw, int n, double h, double hf, double lc = 0.6) {
    TProracun p;
    FillExample(p.Ulaz);
    p.Ulaz.Lw = lw;
    p.Ulaz.N = n;
    p.Ulaz.Hf = hf;
    for (TEtaza& e : p.Ulaz.Etaze) e.H = h;
    p.Rez = test::RezRazina(p.Ulaz);
    p.Rez.Hcr = h;
    p.Rez.BrZona = 1;
    p.Rez.Zona[1] = test::ZonaPrimjera(1, n, 90);
    p.Rez.Zona[1].Lc = lc;
    GradiModelArm(p.Ulaz, p.Rez, p.Arm);
    return p;
}

TCrtez Nacrt(const TProracun& p) {
    return NacrtArmature(p.Ulaz, p.Rez, p.Arm);
}

// The drawing scale M of a title that ends with "M 1:" + M; 0 without one.
int MjeriloNaslova(const std::string& naslov) {
    const size_t at = naslov.rfind("M 1:");
    return at == std::string::npos ? 0 : std::stoi(naslov.substr(at + 4));
}

void ExpectPoint(const TPt& p, double x, double y) {
    EXPECT_NEAR(p.X, x, Tol);
    EXPECT_NEAR(p.Y, y, Tol);
}

void ExpectText(const TPrim& t, double x, double y, double h, int align = AlignLeft,
                int angle = 0) {
    EXPECT_NEAR(t.X, x, Tol) << t.Text;
    EXPECT_NEAR(t.Y, y, Tol) << t.Text;
    EXPECT_EQ(t.TextH, h) << t.Text;
    EXPECT_EQ(t.Align, align) << t.Text;
    EXPECT_EQ(t.Angle, angle) << t.Text;
}

// Worked example at 1:75: k = 13,33 mm/m, wall 53,33 mm long centred in the band 52..132,
// standing on 8 mm of foundation at y = 30.
constexpr double K75 = 1000.0 / 75;
constexpr double X0 = (80 - 4 * K75) / 2 + 52;
constexpr double Y0 = 30 + 0.6 * K75;
constexpr double XOznaka = X0 + 4 * K75 + 19;

struct TSlucajMjerila {
    double lw;
    int n;
    double h;
    double hf;
    int m;
};

// The largest scale at which the wall and its foundation stand between y = 30 and y = 274 (3 mm
// below the title with the top level's text) and its length fits the band of 80 mm.
TEST(NacrtArmature, ElevationScaleIsTheFirstThatFits) {
    const TSlucajMjerila slucajevi[] = {
        {5, 5, 3, 1, 75},        // 1:50 would need 320 mm of height; 1:75 needs 213 and 66,7
        {1.5, 1, 3, 0.5, 20},    // 175 mm high, 75 mm long
        {1.2, 1, 4.28, 0.6, 20}, // exactly 244 mm high (244,00000000000003 in doubles)
        {2, 1, 3, 0.5, 25},      // 100 mm long at 1:20
        {8, 5, 3, 0.6, 100},     // 106,7 mm long at 1:75
        {4, 10, 3, 0.6, 150},    // 306 mm high at 1:100
        {4, 40, 3, 0.6, 500},    // 302 mm high at 1:400, 241 at 1:500
        {20, 5, 3, 0.6, 250},    // 100 mm long at 1:200
    };
    for (const TSlucajMjerila& s : slucajevi) {
        const TCrtez c = Nacrt(JednaZona(s.lw, s.n, s.h, s.hf));
        EXPECT_EQ(c.Width, 420) << "one sheet";
        const std::vector<TPrim> naslov = TekstoviOd(c, "POGLED ZIDA Z1  M 1:");
        ASSERT_EQ(naslov.size(), 1u);
        EXPECT_EQ(MjeriloNaslova(naslov[0].Text), s.m) << "Lw " << s.lw << ", N " << s.n;
        ExpectText(naslov[0], 26, 280, 3.5);
        // The wall is centred in the band x = 52..132, unless its labels, 19 mm from its right
        // face, would then come closer than 1 mm to the sections at x = 175 (as a CAD program
        // draws them; the starter bars' label is the longest).
        const double k = 1000.0 / s.m;
        const double lw = s.lw * k;
        std::string starteri;
        for (const TPrim& t : Elementi(c, KindText))
            if (t.Text.ends_with(" iz temelja")) starteri = t.Text;
        const double x0 = std::min((80 - lw) / 2 + 52, 174 - 19 - SirinaUCadu(starteri, 2.2) - lw);
        const std::vector<TPrim> beton = Elementi(c, KindPolyline, LayerBeton);
        ASSERT_GE(beton.size(), 2u);
        const std::vector<TPt> zid = Tocke(c, beton[0]);
        ASSERT_EQ(zid.size(), 4u);
        ExpectPoint(zid[0], x0, 30 + s.hf * k);
        ExpectPoint(zid[2], x0 + lw, 30 + s.hf * k + s.n * s.h * k);
        const std::vector<TPt> temelj = Tocke(c, beton[1]);
        ExpectPoint(temelj[0], x0 - 8, 30);
    }
}

// A wall that does not fit one sheet even at 1:500 continues on further sheets, the storeys
// shared out evenly; each sheet has its frame and its title block naming it.
TEST(NacrtArmature, TallWallContinuesOnFurtherSheets) {
    const TProracun p = JednaZona(4, 40, 8, 0.6); // 320 m: 640 mm at 1:500
    const std::vector<TCrtez> listovi = ListoviNacrta(p.Ulaz, p.Rez, p.Arm);
    ASSERT_EQ(listovi.size(), 3u);
    // 14 storeys fit the first sheet; three sheets then share the 320 m near 107 m each.
    const char* dijelovi[][2] = {
        {"+0,00", "+104,00"}, {"+104,00", "+216,00"}, {"+216,00", "+320,00"}};
    for (size_t l = 0; l < 3; ++l) {
        const TCrtez& c = listovi[l];
        EXPECT_EQ(c.Width, 420);
        EXPECT_EQ(c.Height, 297);
        ASSERT_EQ(test::OkviriListova(c).size(), 1u);
        EXPECT_EQ(test::OkviriListova(c)[0].X1, 20);
        Tekst(c, "POGLED ZIDA Z1  M 1:500");
        Tekst(c, "list " + std::to_string(l + 1) + "/3");
        Tekst(c, "NACRT ARMATURE ZIDA Z1");
        // The levels at the part's ends, the lowest and highest drawn.
        for (const char* razina : dijelovi[l]) Tekst(c, razina);
        EXPECT_EQ(TekstoviOd(c, "nastavak na listu ").size(), l < 2 ? 1u : 0u);
        EXPECT_EQ(TekstoviOd(c, "nastavak s lista ").size(), l > 0 ? 1u : 0u);
        // Sections and the schedule on the first sheet only, the foundation's starters too.
        EXPECT_EQ(TekstoviOd(c, "PRESJEK ZONE").size(), l == 0 ? 1u : 0u);
        EXPECT_EQ(TekstoviOd(c, "ISKAZ ARMATURE").size(), l == 0 ? 1u : 0u);
        EXPECT_EQ(TekstoviOd(c, "P5, P6 iz temelja").size(), l == 0 ? 1u : 0u);
    }
    Tekst(listovi[0], "nastavak na listu 2");
    Tekst(listovi[2], "nastavak s lista 2");
    // The whole drawing: the sheets side by side, the second shifted by 420 mm.
    const TCrtez c = Nacrt(p);
    EXPECT_EQ(c.Width, 3 * 420);
    EXPECT_EQ(c.PrimCount(),
              listovi[0].PrimCount() + listovi[1].PrimCount() + listovi[2].PrimCount());
    const std::vector<TOkvir> okviri = test::OkviriListova(c);
    ASSERT_EQ(okviri.size(), 3u);
    EXPECT_EQ(okviri[1].X1, 440);
    EXPECT_EQ(okviri[2].X2, 1250);
    EXPECT_EQ(Tekst(c, "list 2/3").X, Tekst(listovi[1], "list 2/3").X + 420);
}

TEST(NacrtArmature, WorkedExampleIsDrawnAt75) {
    const TCrtez c = Nacrt(Primjer());
    EXPECT_EQ(c.Width, 420);
    EXPECT_EQ(c.Height, 297);
    // The sheet frame comes first.
    const TPrim& okvir = c.Prims[0];
    EXPECT_EQ(okvir.Layer, LayerOkvir);
    EXPECT_TRUE(okvir.Closed);
    const std::vector<TPt> t = Tocke(c, okvir);
    ExpectPoint(t[0], 20, 10);
    ExpectPoint(t[2], 410, 287);
    Tekst(c, "POGLED ZIDA Z1  M 1:75");
}

TEST(NacrtArmature, LevelsAndDimensions) {
    const TCrtez c = Nacrt(Primjer());
    const char* razine[] = {"+0,00", "+3,00", "+6,00", "+9,00", "+12,00", "+15,00"};
    for (int i = 0; i <= 5; ++i) {
        const TPrim t = Tekst(c, razine[i]);
        EXPECT_EQ(t.Layer, LayerKote);
        ExpectText(t, X0 - 13, Y0 + 3 * i * K75 + 0.8, 2.2, AlignRight);
    }
    // Storey lines 12 mm beyond the wall on both sides; the first level, the top of zone 1,
    // is dashed instead.
    std::vector<TPrim> linije;
    for (const TPrim& l : VodoravneLinije(c, LayerPomocno))
        if (Tocke(c, l)[0].X < 150) linije.push_back(l); // not the schedule's rules
    ASSERT_EQ(linije.size(), 4u);
    const std::vector<TPt> prva = Tocke(c, linije[0]);
    ExpectPoint(prva[0], X0 - 12, Y0 + 6 * K75);
    ExpectPoint(prva[1], X0 + 4 * K75 + 12, Y0 + 6 * K75);
    // Storey heights in centimetres beside the wall, 7 mm from its face.
    std::vector<TPrim> visine;
    for (const TPrim& t : test::Tekstovi(c, "300"))
        if (t.Layer == LayerKote) visine.push_back(t);
    ASSERT_EQ(visine.size(), 5u);
    ExpectText(visine[0], X0 + 4 * K75 + 7 - 0.8, Y0 + 1.5 * K75, 2.2, AlignCenter, 90);
    // Length and height in centimetres without a unit.
    const TPrim duljina = Tekst(c, "400");
    EXPECT_NEAR(duljina.Y, Y0 - 8 - 5 + 0.8, Tol);
    const TPrim visina = Tekst(c, "1500");
    EXPECT_EQ(visina.Angle, 90);
    EXPECT_NEAR(visina.X, X0 + 4 * K75 + 16 - 0.8, Tol);
}

// Only the bars of the -Y face appear, those of odd storeys shifted by 0,35 mm.
TEST(NacrtArmature, ElevationShowsTheBarsOfTheMinusYFace) {
    const TProracun& p = Primjer();
    const TCrtez c = Nacrt(p);
    int minusY = 0;
    int plusY = 0;
    for (const TSipka& s : p.Arm.Sipke)
        if (s.Oblik == OblikRavna) ++(s.Toc[0].Y < 0 ? minusY : plusY);
    ASSERT_EQ(minusY, 120); // 24 bars of each storey's face
    ASSERT_EQ(plusY, 120);
    std::vector<TPrim> sipke;
    for (const TPrim& l : OkomiteLinije(c, LayerArmatura))
        if (Tocke(c, l)[0].X < 150) sipke.push_back(l); // left of the zone sections
    ASSERT_EQ(sipke.size(), 120u);

    // The first boundary bar of storeys 1 and 2, lapping 0,80 m into the storey above: in
    // storey 2, the upper zone's first, in the bend of the hoop, 0,030 + 0,004 + 0,020 -
    // 0,009/sqrt(2) m from the wall end; in storey 1, the lower zone's top storey, one bar
    // diameter further along the bisector, inside the bar it laps.
    const double x = X0 + (0.054 - 0.009 / std::sqrt(2.0)) * K75;
    const double x1 = x + 0.014 / std::sqrt(2.0) * K75;
    const std::vector<TPt> prva = Tocke(c, sipke[0]);
    ExpectPoint(prva[0], x1 + 0.35, Y0);
    ExpectPoint(prva[1], x1 + 0.35, Y0 + 3.8 * K75);
    const std::vector<TPt> druga = Tocke(c, sipke[24]);
    ExpectPoint(druga[0], x, Y0 + 3 * K75);
    ExpectPoint(druga[1], x, Y0 + 6.8 * K75);
}

TEST(NacrtArmature, HorizontalBarsAndHoopsPerStorey) {
    const TCrtez c = Nacrt(Primjer());
    const double lw = 4 * K75;
    int srednje = 0;
    int spone = 0;
    for (const TPrim& l : VodoravneLinije(c, LayerArmatura)) {
        const std::vector<TPt> t = Tocke(c, l);
        if (std::abs(t[0].X - (X0 + 0.32 * lw)) < Tol && std::abs(t[1].X - (X0 + 0.68 * lw)) < Tol)
            ++srednje;
        if (std::abs(t[0].X - (X0 + 0.03 * K75)) < Tol &&
            std::abs(t[1].X - (X0 + 0.57 * K75)) < Tol)
            ++spone;
    }
    // ceil(3,0/0,2) = 15 rows of horizontal bars in each of the 5 storeys; hoops at 90 mm in
    // storey 1 (34 rows) and at 250 mm in the four storeys above (12 rows each).
    EXPECT_EQ(srednje, 5 * 15);
    EXPECT_EQ(spone, 34 + 4 * 12);
}

TEST(NacrtArmature, BarLabelsWithTheirMarks) {
    const TCrtez c = Nacrt(Primjer());
    struct TOznaka {
        const char* tekst;
        double y;
    };
    // Storey 1 (zone 1, ym = y0 + 20 mm) and storey 5 (zone 2, shorter top bars, ym = y0 + 180).
    const TOznaka oznake[] = {
        {"P1 20@14", Y0 + 20 + 3.6},  {"P3 @8/20", Y0 + 20 + 0.6},  {"P8 @8/9", Y0 + 20 - 5.4},
        {"P2 20@14", Y0 + 180 + 3.6}, {"P4 @8/20", Y0 + 180 + 0.6}, {"P8 @8/25", Y0 + 180 - 5.4},
    };
    for (const TOznaka& o : oznake) {
        const std::vector<TPrim> t = test::Tekstovi(c, o.tekst);
        ASSERT_FALSE(t.empty()) << o.tekst;
        const auto it = std::find_if(t.begin(), t.end(),
                                     [&](const TPrim& e) { return std::abs(e.Y - o.y) < Tol; });
        ASSERT_NE(it, t.end()) << o.tekst;
        ExpectText(*it, XOznaka, o.y, 2.2);
        EXPECT_EQ(it->Layer, LayerTekst);
    }
    EXPECT_EQ(test::Tekstovi(c, "P7 @8/20").size(), 5u);
    EXPECT_EQ(test::Tekstovi(c, "P1 20@14").size(), 4u);
}

// A spacing is written with the decimals it has, in the elevation as in the section texts.
TEST(NacrtArmature, SpacingsWithTheirDecimals) {
    TProracun p = JednaZona(4, 2, 3, 0.6);
    p.Rez.Zona[1].Sv = 125;
    p.Rez.Zona[1].Sh = 175;
    p.Rez.Zona[1].Sw = 87.5;
    GradiModelArm(p.Ulaz, p.Rez, p.Arm);
    const TCrtez c = Nacrt(p);
    for (const char* razmak : {" @8/12,5", " @8/17,5", " @8/8,75"}) {
        int n = 0;
        for (const TPrim& t : Elementi(c, KindText)) n += t.Text.ends_with(razmak);
        EXPECT_EQ(n, 2) << razmak; // one label in each storey
    }
    Tekst(c, "Rubni element: 10@14, spone @8/8,75 cm, lc = 0,60 m");
    Tekst(c, "Hrbat: vert. @8/12,5 cm, horiz. @8/17,5 cm obostrano");
}

TEST(NacrtArmature, StarterBarsAndTheirLabel) {
    const TCrtez c = Nacrt(Primjer());
    std::vector<TPrim> starteri;
    for (const TPrim& p : Elementi(c, KindPolyline, LayerArmatura))
        if (p.NumPts == 3 && Tocke(c, p)[0].X < 150) starteri.push_back(p); // not a pictogram
    ASSERT_EQ(starteri.size(), 24u); // the -Y face's bars of storey 1
    // The first boundary bar's starter, in the hoop's bend beside the bar it laps (storey 1's
    // bar lies one diameter along the hoop corner's bisector): foot of 0,30 m at 0,57 m below
    // the top of the foundation pointing away from the mid-plane (seen end on), corner, top of
    // the vertical leg 0,80 m up and 0,2 mm to the right.
    const std::vector<TPt> t = Tocke(c, starteri[0]);
    const double x = X0 + (0.054 - 0.009 / std::sqrt(2.0)) * K75;
    ExpectPoint(t[0], x, Y0 - 0.57 * K75);
    ExpectPoint(t[1], x, Y0 - 0.57 * K75);
    ExpectPoint(t[2], x + 0.2, Y0 + 0.8 * K75);
    EXPECT_FALSE(starteri[0].Closed);
    ExpectText(Tekst(c, "P5, P6 iz temelja"), XOznaka, Y0 - 4, 2.2);
}

TEST(NacrtArmature, CriticalRegionMarker) {
    const TCrtez c = Nacrt(Primjer());
    const std::string tekst = "kritično područje h_cr = 3,00 m";
    const TPrim t = Tekst(c, tekst);
    EXPECT_EQ(t.Layer, LayerKote);
    // hcr = 3 m: the marker runs from y0 to y0 + 40 mm, its text turned and centred on it, or
    // starting at its base when a CAD program draws it longer than the marker.
    ExpectText(t, X0 - 27, std::max(Y0 + 20, Y0 + SirinaUCadu(tekst, 2.2) / 2), 2.2, AlignCenter,
               90);
    std::vector<TPt> kote;
    for (const TPrim& l : Elementi(c, KindPolyline, LayerKote)) {
        const std::vector<TPt> p = Tocke(c, l);
        if (p[0].X < X0 - 20) kote.insert(kote.end(), p.begin(), p.end());
    }
    ASSERT_EQ(kote.size(), 6u);
    ExpectPoint(kote[0], X0 - 26, Y0);
    ExpectPoint(kote[1], X0 - 26, Y0 + 40);
    ExpectPoint(kote[2], X0 - 26, Y0); // its ends marked towards the wall
    ExpectPoint(kote[3], X0 - 24, Y0);
    ExpectPoint(kote[4], X0 - 26, Y0 + 40);
    ExpectPoint(kote[5], X0 - 24, Y0 + 40);
}

// The marker spans hcr, which need not end at a storey level; a text longer than the marker
// starts at the base of the wall.
TEST(NacrtArmature, CriticalRegionSpansHcr) {
    TProracun p = JednaZona(4, 5, 3, 0.6);
    p.Rez.Hcr = 1.5;
    const TCrtez c = Nacrt(p);
    const std::string tekst = "kritično područje h_cr = 1,50 m";
    const TPrim t = Tekst(c, tekst);
    EXPECT_NEAR(t.Y, Y0 + SirinaUCadu(tekst, 2.2) / 2, Tol); // longer than its 20 mm
    std::vector<TPrim> marker;
    for (const TPrim& l : OkomiteLinije(c, LayerKote))
        if (Tocke(c, l)[0].X < X0 - 20) marker.push_back(l);
    ASSERT_EQ(marker.size(), 1u);
    ExpectPoint(Tocke(c, marker[0])[1], X0 - 26, Y0 + 1.5 * K75);
    // One zone: no zone boundary.
    EXPECT_TRUE(TekstoviOd(c, "zona ").empty());
    EXPECT_EQ(TekstoviOd(c, "PRESJEK ZONE ").size(), 1u);
}

// The boundary between the zones: a dashed line on layer KOTE at the top of zone 1, in place
// of its storey line, "zona 1" below it and "zona 2" above, between the wall and the levels.
TEST(NacrtArmature, ZoneBoundaryIsDashed) {
    const TCrtez c = Nacrt(Primjer());
    const double y = Y0 + 3 * K75;
    const TPrim z1 = Tekst(c, "zona 1");
    const TPrim z2 = Tekst(c, "zona 2");
    ExpectText(z1, X0 - 1, y - 3, 2.2, AlignRight);
    ExpectText(z2, X0 - 1, y + 0.8, 2.2, AlignRight);
    EXPECT_EQ(z1.Layer, LayerKote);
    double od = HUGE_VAL, doX = -HUGE_VAL;
    int crtice = 0;
    for (const TPrim& l : VodoravneLinije(c, LayerKote)) {
        const std::vector<TPt> t = Tocke(c, l);
        if (std::abs(t[0].Y - y) > Tol || t[0].X < X0 - 12 - Tol) continue; // not a tick
        EXPECT_NEAR(t[1].X - t[0].X, 2, 0.5);                               // dashes of about 2 mm
        od = std::min(od, t[0].X);
        doX = std::max(doX, t[1].X);
        ++crtice;
    }
    EXPECT_GT(crtice, 20);
    EXPECT_NEAR(od, X0 - 12, Tol);
    EXPECT_NEAR(doX, X0 + 4 * K75 + 12, Tol);
}

TEST(NacrtArmature, SectionScaleIsTheFirstThatFits) {
    const std::pair<double, int> slucajevi[] = {
        {1.15, 10},  {2.0, 20},   {2.875, 25},  {4.0, 50},   {8.6, 75},
        {11.5, 100}, {12.0, 150}, {17.25, 150}, {20.0, 200},
    };
    for (const auto& [lw, m] : slucajevi) {
        const TCrtez c = Nacrt(JednaZona(lw, 1, 3, 0.6));
        const std::vector<TPrim> naslov = TekstoviOd(c, "PRESJEK ZONE 1  (etaže 1-1)  M 1:");
        ASSERT_EQ(naslov.size(), 1u);
        EXPECT_EQ(MjeriloNaslova(naslov[0].Text), m) << "Lw " << lw;
        // The section's concrete outline.
        const std::vector<TPrim> beton = Elementi(c, KindPolyline, LayerBeton);
        ASSERT_GE(beton.size(), 3u);
        const std::vector<TPt> t = Tocke(c, beton[2]);
        ExpectPoint(t[0], 175, 262 - 250.0 / m);
        ExpectPoint(t[2], 175 + lw * 1000 / m, 262);
    }
}

TEST(NacrtArmature, DetailScale) {
    // At 1:10 the detail and 2 mm take lc·100 + 12 mm, which must stay under 110 mm.
    const std::pair<double, int> slucajevi[] = {{0.6, 10},  {0.97, 10}, {0.98, 20}, {1.05, 20},
                                                {2.05, 20}, {2.15, 25}, {2.5, 25}};
    for (const auto& [lc, md] : slucajevi) {
        const TCrtez c = Nacrt(JednaZona(8, 1, 3, 0.6, lc));
        const std::vector<TPrim> t = TekstoviOd(c, "Detalj rubnog elementa M 1:");
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(MjeriloNaslova(t[0].Text), md) << "lc " << lc;
    }
}

TEST(NacrtArmature, ZoneSectionsTextsAndPlaces) {
    const TCrtez c = Nacrt(Primjer());
    // Zone 1: section 5 mm thick at 1:50, detail 25 mm thick at 1:10; zone 2 starts 26 mm
    // below the detail.
    ExpectText(Tekst(c, "PRESJEK ZONE 1  (etaže 1-1)  M 1:50"), 175, 272, 3.2);
    ExpectText(Tekst(c, "Rubni element: 10@14, spone @8/9 cm, lc = 0,60 m"), 175, 246, 2.6);
    ExpectText(Tekst(c, "Rubni element: 10@14, spone @8/25 cm, lc = 0,60 m"), 175, 156, 2.6);
    EXPECT_EQ(test::Tekstovi(c, "Hrbat: vert. @8/20 cm, horiz. @8/20 cm obostrano").size(), 2u);
    EXPECT_EQ(test::Tekstovi(c, "Preklop l0 = 80 cm").size(), 2u);
    const std::vector<TPrim> detalji = test::Tekstovi(c, "Detalj rubnog elementa M 1:10");
    ASSERT_EQ(detalji.size(), 2u);
    ExpectText(detalji[0], 175, 232, 2.6);
    ExpectText(Tekst(c, "PRESJEK ZONE 2  (etaže 2-5)  M 1:50"), 175, 182, 3.2);
    // The detail of zone 1: the boundary element and 10 cm of web at 1:10.
    bool nadjen = false;
    for (const TPrim& p : Elementi(c, KindPolyline, LayerBeton)) {
        const std::vector<TPt> t = Tocke(c, p);
        if (std::abs(t[0].X - 181) < Tol && std::abs(t[0].Y - 198) < Tol) {
            ExpectPoint(t[2], 251, 223);
            nadjen = true;
        }
    }
    EXPECT_TRUE(nadjen);
}

// Bar marks in circles 4,5 mm above each section and detail, with leaders to the bars: in the
// section the boundary bars, the web bars and the horizontal bars; in the detail the boundary
// bars, the hoop and the cross-tie; a zone whose storeys have several marks of a bar gives each
// its own circle.
TEST(NacrtArmature, BarMarksInSectionsAndDetails) {
    const TCrtez c = Nacrt(Primjer());
    struct TRed {
        double y; // centres of the row
        std::vector<std::string> oznake;
    } const redovi[] = {
        {262 + 4.5, {"1", "3", "7"}},           // zone 1 section
        {223 + 4.5, {"1", "8", "9"}},           // zone 1 detail, top at 198 + 25
        {172 + 4.5, {"1", "2", "3", "4", "7"}}, // zone 2: storey 5's bars are shorter
        {133 + 4.5, {"1", "2", "8", "9"}},
    };
    for (const TRed& r : redovi) {
        std::vector<std::string> oznake;
        for (const TPrim& t : Elementi(c, KindText))
            if (std::abs(t.Y + 0.36 * 2.2 - r.y) < Tol && t.X > 175) oznake.push_back(t.Text);
        EXPECT_EQ(oznake, r.oznake) << r.y;
    }
    // The boundary bars' mark of zone 1: its leader from the circle down to the first bar of
    // the section's upper face, 45 mm from the wall's end and the face at 1:50.
    const std::vector<TPrim> krugovi = Elementi(c, KindCircle, LayerTekst);
    ASSERT_FALSE(krugovi.empty());
    EXPECT_NEAR(krugovi[0].R, PolumjerOznake, Tol);
    bool vodilica = false;
    for (const TPrim& l : Elementi(c, KindPolyline, LayerTekst)) {
        const std::vector<TPt> t = Tocke(c, l);
        if (t.size() == 2 && std::abs(t[1].X - (175 + 0.9)) < Tol &&
            std::abs(t[1].Y - (262 - 0.9)) < Tol)
            vodilica = true;
    }
    EXPECT_TRUE(vodilica);
}

// The title block row by row: the input's texts, the fields the input does not hold labelled
// and empty, the scales of the views and the run's date.
TEST(NacrtArmature, TitleBlock) {
    TProracun p = JednaZona(4, 5, 3, 0.6);
    p.Rez.Uspjeh = true;
    p.Ulaz.Oznaka = "Z-Š";
    p.Ulaz.Gradjevina = "Čakovec – ŽĆĐ šđž";
    p.Ulaz.Projekt = "Stambena zgrada";
    p.Ulaz.Projektant = "Đuro Šimić";
    p.Ulaz.Fck = 35;
    p.Ulaz.KlasaC = TRazredCelika::B500C;
    const TCrtez c = NacrtArmature(p.Ulaz, p.Rez, p.Arm, "18.12.2026.");
    ExpectText(Tekst(c, "NACRT ARMATURE ZIDA Z-Š"), 295, 49.4, 4.0);
    ExpectText(Tekst(c, "Projekt: Stambena zgrada"), 295, 41.9, 2.5);
    ExpectText(Tekst(c, "Građevina: Čakovec – ŽĆĐ šđž"), 295, 35.9, 2.5);
    ExpectText(Tekst(c, "Projektant: Đuro Šimić"), 295, 29.9, 2.5);
    ExpectText(Tekst(c, "Oznaka zida: Z-Š"), 295, 23.9, 2.5);
    ExpectText(Tekst(c, "Broj nacrta:"), 354, 23.9, 2.5);
    ExpectText(Tekst(c, "Mjerila: pogled 1:75, presjeci 1:50, detalj 1:10"), 295, 17.9, 2.5);
    ExpectText(Tekst(c, "Datum: 18.12.2026."), 295, 11.9, 2.5);
    ExpectText(Tekst(c, "Revizija:"), 354, 11.9, 2.5);
    Tekst(c, "POGLED ZIDA Z-Š  M 1:75");
    Tekst(c, "ISKAZ ARMATURE - B500C");
    // Sheet frame, notes and title block on the frame's layer (no verdict: the design passes);
    // the block's six rules and the two splits of the rows of two fields.
    const std::vector<TPrim> okvir = Elementi(c, KindPolyline, LayerOkvir);
    std::vector<std::vector<TPt>> pravokutnici, crte;
    for (const TPrim& o : okvir) (o.Closed ? pravokutnici : crte).push_back(Tocke(c, o));
    ASSERT_EQ(pravokutnici.size(), 3u);
    ExpectPoint(pravokutnici[1][0], 292, 10);
    ExpectPoint(pravokutnici[1][2], 410, 56);
    ExpectPoint(pravokutnici[2][0], 292, 68);
    ExpectPoint(pravokutnici[2][2], 410, 99);
    ASSERT_EQ(crte.size(), 8u);
    for (int r = 0; r < 6; ++r) {
        ExpectPoint(crte[static_cast<size_t>(r)][0], 292, 16 + 6 * r);
        ExpectPoint(crte[static_cast<size_t>(r)][1], 410, 16 + 6 * r);
    }
}

// A designer, date, drawing number and revision the input leaves empty stay labelled empty
// fields, with nothing else run into them.
TEST(NacrtArmature, EmptyFieldsStayEmpty) {
    TProracun p = JednaZona(4, 5, 3, 0.6);
    p.Ulaz.Projektant = "";
    const TCrtez c = Nacrt(p);
    for (const char* polje : {"Projektant: ", "Datum: ", "Broj nacrta:", "Revizija:"})
        EXPECT_EQ(TekstoviOd(c, polje).size(), 1u) << polje;
    EXPECT_EQ(Tekst(c, "Projektant: ").Text, "Projektant: ");
    EXPECT_EQ(Tekst(c, "Datum: ").Text, "Datum: ");
}

// The general notes: materials, cover, the lap length of each diameter of lapped bars by the
// one lap rule, the starter bars' anchorage and the hooks.
TEST(NacrtArmature, GeneralNotes) {
    const TProracun& p = Primjer();
    const TCrtez c = Nacrt(p);
    auto preklop = [&](double fi) { return FormatComma(LapOf(p.Rez, fi).L0 * 100, 0); };
    EXPECT_EQ(preklop(14), FormatComma(p.Rez.Zona[1].L0 * 100, 0)); // the zones' own rule
    ExpectText(Tekst(c, "OPĆE NAPOMENE"), 295, 94.5, 2.8);
    for (const std::string& t :
         {std::string("Beton C30/37, armatura B500B"),
          std::string("Zaštitni sloj betona c_nom = 30 mm"),
          "Duljine preklopa l0: @8: " + preklop(8) + " cm; @14: " + preklop(14) + " cm",
          std::string("Starteri usidreni u temelj 57 cm (temelj Hf = 60 cm)"),
          std::string("Spone i poprečne veze s kukama od 135°")})
        EXPECT_EQ(Tekst(c, t).TextH, 2.5) << t;
}

// A design that fails a check says so in red above the title block; one that passes does not.
TEST(NacrtArmature, VerdictOfAFailingDesign) {
    const std::string presuda = "NEKE PROVJERE NE ZADOVOLJAVAJU";
    EXPECT_TRUE(Primjer().Rez.Uspjeh);
    EXPECT_TRUE(TekstoviOd(Nacrt(Primjer()), presuda).empty());
    TProracun p = JednaZona(4, 5, 3, 0.6);
    p.Rez.Uspjeh = false;
    const TCrtez c = Nacrt(p);
    const TPrim t = Tekst(c, presuda);
    EXPECT_EQ(t.Layer, LayerArmatura);
    EXPECT_EQ(t.Align, AlignCenter);
    EXPECT_GE(t.TextH, 4.0);
    const TOkvir o = OkvirTeksta(t, SirinaUCadu(t.Text, t.TextH));
    EXPECT_GE(o.X1, 292);
    EXPECT_LE(o.X2, 410);
    EXPECT_GE(o.Y1, 58);
    EXPECT_LE(o.Y2, 66);
}

// The user's texts keep their own "@" and "\\" in every output, beside diameter signs; a text
// too long for the title block shrinks to its width.
TEST(NacrtArmature, UserTextsAsTyped) {
    TProracun p = JednaZona(4, 5, 3, 0.6);
    p.Ulaz.Oznaka = "Z@1\\";
    p.Ulaz.Projekt = std::string(150, 'm') + "@";
    p.Ulaz.Projektant = "ivana@firma.hr";
    const TCrtez c = Nacrt(p);
    EXPECT_EQ(DxfText(Tekst(c, "NACRT ARMATURE ZIDA Z\\@1\\\\").Text), "NACRT ARMATURE ZIDA Z@1\\");
    EXPECT_EQ(DxfText(Tekst(c, "POGLED ZIDA Z\\@1\\\\  M 1:75").Text), "POGLED ZIDA Z@1\\  M 1:75");
    const TPrim projektant = TekstoviOd(c, "Projektant: ")[0];
    EXPECT_EQ(DijeloviTeksta(projektant.Text).size(), 1u); // no diameter sign in it
    const TPrim projekt = TekstoviOd(c, "Projekt: ")[0];
    EXPECT_LT(projekt.TextH, 2.8);
    EXPECT_NEAR(OkvirTeksta(projekt, SirinaUCadu(projekt.Text, projekt.TextH)).X2, 410 - 3, 1e-6);
    EXPECT_TRUE(test::IzvanOkvira(c, test::TMjera::Cad).empty());
}

// The worked example with other storeys, length, thickness, seismicity and concrete, calculated.
TProracun Zid(int n, double h, double lw, double bw, double agR = 0.22, bool dukt = true,
              double fck = 30) {
    TUlaz u;
    FillExample(u);
    u.N = n;
    for (TEtaza& e : u.Etaze) e.H = h;
    u.Lw = lw;
    u.Bw = bw;
    u.AgR = agR;
    u.Dukt = dukt;
    u.Fck = fck;
    return test::Izracunaj(u);
}

// A 20 m wall, longer than any the calculation yet accepts (its boundary elements would need
// more bars than the catalogue holds): the worked example's reinforcement with boundary
// elements of 3,0 m, 16 bars per face row, and 70 web bars per face.
TProracun Zid20m() {
    TProracun p = JednaZona(20, 10, 3, 0.6, 3.0);
    p.Ulaz.Bw = 0.4;
    p.Rez.Zona[1].Nb = 32;
    p.Rez.Zona[1].NbRed = 16;
    p.Rez.Zona[1].Nv = 70;
    GradiModelArm(p.Ulaz, p.Rez, p.Arm);
    return p;
}

// Every element of the drawing lies inside a sheet frame and no text overlaps another or a bar
// mark's circle: measured by the display list's own text widths and by the longer widths of a
// CAD program, which the DXF drawing shows.
void ExpectFitsWithoutOverlaps(const TCrtez& c, const std::string& zid) {
    for (test::TMjera mjera : {test::TMjera::Popis, test::TMjera::Cad}) {
        const char* ime = mjera == test::TMjera::Popis ? "list's measure" : "CAD measure";
        const std::vector<std::string> izvan = test::IzvanOkvira(c, mjera);
        EXPECT_TRUE(izvan.empty()) << zid << ", " << ime << ": " << izvan.size()
                                   << " outside the frames, first " << izvan[0];
        const std::vector<std::string> preklopi = test::PreklopljeniTekstovi(c, mjera);
        EXPECT_TRUE(preklopi.empty())
            << zid << ", " << ime << ": " << preklopi.size() << " overlaps, first " << preklopi[0];
    }
    EXPECT_EQ(test::OkviriListova(c).size(), static_cast<size_t>(c.Width / 420)) << zid;
}

TEST(NacrtArmature, EveryWallFitsItsFramesWithoutOverlaps) {
    // Storey heights from 2 to 8 m in turn, every storey its own marks.
    TUlaz razlicite;
    FillExample(razlicite);
    razlicite.N = 40;
    razlicite.Lw = 12;
    razlicite.Bw = 0.6;
    razlicite.AgR = 0.05;
    razlicite.Fck = 50;
    razlicite.Dukt = false;
    for (int i = 1; i <= 40; ++i)
        razlicite.Etaze[static_cast<size_t>(i)].H = 2 + (i * 7 % 13) / 2.0;
    const struct {
        const char* ime;
        TProracun p;
        size_t listova;
    } zidovi[] = {
        {"worked example", Primjer(), 1},
        {"1 storey", Zid(1, 3, 4, 0.25), 1},
        // Drawn at 1:200 and smaller: the storey detail at 1:50 on a sheet of its own.
        {"17 storeys", Zid(17, 3, 6, 0.3, 0.1), 2},
        {"25 storeys, lc 2,25 m", Zid(25, 3, 8, 0.35, 0.1), 2},
        {"40 storeys, Lw 12 m", Zid(40, 3, 12, 0.6, 0.05, true, 50), 2},
        {"40 storeys of 8 m, lc 2,40 m", Zid(40, 8, 16, 0.6, 0.05, false, 50), 3},
        {"40 storeys of 2 to 8 m", test::Izracunaj(razlicite), 2},
        {"Lw 12 m", Zid(12, 3, 12, 0.3), 1},
        {"Lw 20 m, lc 3,00 m", Zid20m(), 1},
    };
    for (const auto& z : zidovi) {
        ASSERT_GT(z.p.Rez.BrProv + (z.p.Ulaz.Lw > 16 ? 1 : 0), 0) << z.ime;
        const TCrtez c = Nacrt(z.p);
        EXPECT_EQ(c.Width, 420.0 * static_cast<double>(z.listova)) << z.ime;
        ExpectFitsWithoutOverlaps(c, z.ime);
        for (const TCrtez& list : ListoviNacrta(z.p.Ulaz, z.p.Rez, z.p.Arm))
            EXPECT_TRUE(test::IzvanOkvira(list, test::TMjera::Cad).empty()) << z.ime;
    }
}

// Walls drawn at random from the ranges the input accepts (1 to 40 storeys of 2 to 8 m, walls
// 1 to 20 m long and 0,15 to 0,60 m thick, any seismicity): every one the calculation accepts
// fits its sheets without overlaps.
TEST(NacrtArmature, RandomWallsFitTheirFrames) {
    std::mt19937 gen(20261216);
    auto uni = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(gen);
    };
    int nacrta = 0;
    for (int k = 0; k < 60; ++k) {
        TUlaz u;
        FillExample(u);
        u.N = std::uniform_int_distribution<int>(1, 40)(gen);
        u.Lw = uni(1, 20);
        u.Bw = uni(0.15, std::min(0.6, u.Lw / 4));
        u.Hf = uni(0.3, 1.5);
        u.AgR = uni(0.02, 0.3);
        u.Fck = uni(0, 1) < 0.5 ? 30 : 50;
        u.Dukt = uni(0, 1) < 0.5;
        for (int i = 1; i <= MaxEtaza; ++i) u.Etaze[static_cast<size_t>(i)].H = uni(2, 8);
        ASSERT_EQ(ValidateForCalculation(u), "") << k;
        const TProracun p = IzracunajZid(u);
        if (!p.Izracunato) continue;
        ++nacrta;
        ExpectFitsWithoutOverlaps(*p.Crtez, "random wall " + std::to_string(k));
    }
    EXPECT_GE(nacrta, 10);
}

// Sizes far outside any wall (a foundation of 1e9 m, a wall of 1000 km) still give a drawing,
// a metafile and a DXF file of finite numbers; the sanitizer build checks that no integer
// overflows on the way.
TEST(NacrtArmature, AbsurdSizesStillGiveWellFormedFiles) {
    TProracun dvijeZone = JednaZona(1e6, 2, 3, 0.6);
    dvijeZone.Rez.BrZona = 2;
    dvijeZone.Rez.Zona[1].EtDo = 1;
    dvijeZone.Rez.Zona[2] = test::ZonaPrimjera(2, 2, 250);
    GradiModelArm(dvijeZone.Ulaz, dvijeZone.Rez, dvijeZone.Arm);
    const TProracun slucajevi[] = {JednaZona(4, 5, 3, 1e9), dvijeZone};
    for (const TProracun& p : slucajevi) {
        const TCrtez c = Nacrt(p);
        EXPECT_GT(ToWmf(c).size(), 41u);
        const std::string dxf = DxfBytes(c);
        for (const char* los : {"nan", "inf"}) EXPECT_EQ(dxf.find(los), std::string::npos) << los;
    }
}

// A sheet belongs to a calculation that found the reinforcement: records without zones or
// storeys are a programming error, stopped by an assertion rather than drawn.
TEST(NacrtArmature, RecordsWithoutZonesAreRefused) {
    TUlaz bezEtaza;
    bezEtaza.N = 0;
    EXPECT_THROW(NacrtArmature(bezEtaza, TRez{}, TModelArm{}), AssertionError);
    EXPECT_THROW(NacrtArmature(TUlaz{}, TRez{}, TModelArm{}), AssertionError);
}

// A section at 1:m with its lower-left corner at (100, 50).
TCrtez Presjek(const TZona& z, double m, bool saSponama) {
    TUlaz u;
    FillExample(u);
    TCrtez c(420, 297);
    PresjekZone(c, u, z, 100, 50, m, saSponama);
    return c;
}

TEST(PresjekZone, BarsHoopsAndCrossTies) {
    const TZona z = test::ZonaPrimjera(1, 1, 90);
    const TCrtez c = Presjek(z, 10, true);
    const double k = 100;
    const std::vector<TPrim> tockice = Elementi(c, KindCircle, LayerArmatura);
    ASSERT_EQ(tockice.size(), 4u * 5 + 2u * 14);
    // The first boundary bar at 45 mm from the wall end and from the face; its mirror at the
    // far end; then the web bars, 8 mm dots 42 mm from the faces.
    EXPECT_NEAR(tockice[0].X, 100 + 0.045 * k, Tol);
    EXPECT_NEAR(tockice[0].Y, 50 + 0.045 * k, Tol);
    EXPECT_NEAR(tockice[1].Y, 50 + 0.205 * k, Tol);
    EXPECT_NEAR(tockice[2].X, 100 + 3.955 * k, Tol);
    EXPECT_NEAR(tockice[0].R, 0.7, Tol);
    EXPECT_TRUE(tockice[0].Filled);
    EXPECT_NEAR(tockice[20].Y, 50 + 0.042 * k, Tol);
    EXPECT_NEAR(tockice[20].R, 0.4, Tol);
    // Three inner rows at each end get a cross-tie; two hoops; two horizontal bars.
    EXPECT_EQ(OkomiteLinije(c, LayerArmatura).size(), 6u);
    std::vector<TPrim> spone;
    for (const TPrim& p : Elementi(c, KindPolyline, LayerArmatura))
        if (p.Closed) spone.push_back(p);
    ASSERT_EQ(spone.size(), 2u);
    const std::vector<TPt> lijeva = Tocke(c, spone[0]);
    ExpectPoint(lijeva[0], 100 + 0.034 * k, 50 + 0.034 * k);
    ExpectPoint(lijeva[2], 100 + 0.566 * k, 50 + 0.216 * k);
    const std::vector<TPrim> horiz = VodoravneLinije(c, LayerArmatura);
    ASSERT_EQ(horiz.size(), 2u);
    const std::vector<TPt> h = Tocke(c, horiz[0]);
    ExpectPoint(h[0], 100 + 0.03 * k, 50 + 0.034 * k);
    ExpectPoint(h[1], 100 + 3.97 * k, 50 + 0.034 * k);
}

TEST(PresjekZone, FourBarsPerBoundaryElementHaveNoCrossTies) {
    TZona z = test::ZonaPrimjera(1, 1, 90);
    z.Nb = 4;
    z.NbRed = 2;
    const TCrtez c = Presjek(z, 10, true);
    EXPECT_TRUE(OkomiteLinije(c, LayerArmatura).empty());
    EXPECT_EQ(Elementi(c, KindCircle, LayerArmatura).size(), 4u * 2 + 2u * 14);
}

TEST(PresjekZone, WithoutHoopsAndTies) {
    const TCrtez c = Presjek(test::ZonaPrimjera(1, 1, 90), 10, false);
    EXPECT_TRUE(OkomiteLinije(c, LayerArmatura).empty());
    for (const TPrim& p : Elementi(c, KindPolyline, LayerArmatura)) EXPECT_FALSE(p.Closed);
    EXPECT_EQ(Elementi(c, KindCircle).size(), 4u * 5 + 2u * 14);
}

TEST(PresjekZone, DotsKeepAVisibleSize) {
    const TCrtez c = Presjek(test::ZonaPrimjera(1, 1, 90), 100, true);
    const std::vector<TPrim> tockice = Elementi(c, KindCircle);
    EXPECT_EQ(tockice.front().R, 0.25); // 14 mm at 1:100 would be 0,07 mm
    EXPECT_EQ(tockice.back().R, 0.2);   // 8 mm would be 0,04 mm
}

TEST(DetaljRubnog, BoundaryElementAndItsDimensions) {
    TUlaz u;
    FillExample(u);
    TCrtez c(420, 297);
    DetaljRubnog(c, u, test::ZonaPrimjera(1, 1, 90), 100, 50, 100);
    const double k = 10;
    const std::vector<TPrim> beton = Elementi(c, KindPolyline, LayerBeton);
    ASSERT_EQ(beton.size(), 1u);
    ExpectPoint(Tocke(c, beton[0])[2], 100 + 0.7 * k, 50 + 0.25 * k);
    // No minimum dot size in the detail; cross-ties from hoop leg to hoop leg.
    const std::vector<TPrim> tockice = Elementi(c, KindCircle, LayerArmatura);
    ASSERT_EQ(tockice.size(), 10u);
    EXPECT_NEAR(tockice[0].R, 0.07, Tol);
    const std::vector<TPrim> veze = OkomiteLinije(c, LayerArmatura);
    ASSERT_EQ(veze.size(), 3u);
    const std::vector<TPt> v = Tocke(c, veze[0]);
    EXPECT_NEAR(v[0].Y, 50 + 0.034 * k, Tol);
    EXPECT_NEAR(v[1].Y, 50 + 0.216 * k, Tol);
    const TPrim lc = Tekst(c, "lc = 60 cm");
    EXPECT_NEAR(lc.X, 100 + 0.3 * k, Tol);
    EXPECT_NEAR(lc.Y, 45.8, Tol);
    const TPrim bw = Tekst(c, "25");
    EXPECT_EQ(bw.Angle, 90);
    EXPECT_NEAR(bw.X, 95.2, Tol);
}

} // namespace
} // namespace marvok
