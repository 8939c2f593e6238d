#include "core/project_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "core/file_io.h"
#include "test_support.h"

namespace marvok {
namespace {

TEST(ProjectFile, SavedLayout) {
    TUlaz u = test::WorkedExample();
    u.N = 3;
    u.Projektant = "Ana Đurić";
    const std::vector<std::string> lines = test::CrLfLines(ProjectFileBytes(u));
    ASSERT_EQ(lines.size(), 63u);
    const std::vector<std::string> head = {"Projekt=Stambena zgrada",
                                           "Gradjevina=Primjer",
                                           "Oznaka=Z1",
                                           "Projektant=Ana \xD0uri\xE6",
                                           "Lw=4.000000",
                                           "Bw=0.250000",
                                           "Cnom=0.030000",
                                           "Hf=0.600000",
                                           "Fck=30.000000",
                                           "Fyk=500.000000",
                                           "KlasaC=0.000000",
                                           "Dg=16.000000"};
    for (size_t k = 0; k < head.size(); ++k) EXPECT_EQ(lines[k], head[k]);
    EXPECT_EQ(lines[22], "Dukt=1.000000");
    EXPECT_EQ(lines[35], "N=3.000000");
    EXPECT_EQ(lines[36], "E1.H=3.000000");
    EXPECT_EQ(lines[39], "E1.Ekc=0.050000");
    EXPECT_EQ(lines[62], "E3.NEr=0.000000");
}

TUlaz Loaded(const std::string& text) {
    TUlaz u = test::WorkedExample();
    LoadProjectBytes(u, text);
    return u;
}

TEST(ProjectFile, EmptyFileClearsTextsAndStoreysOnly) {
    TUlaz u = Loaded("");
    EXPECT_EQ(u.Projekt, "");
    EXPECT_EQ(u.Oznaka, "");
    EXPECT_EQ(u.Lw, 4.0);
    EXPECT_EQ(u.N, 5);
    EXPECT_TRUE(u.Dukt);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(u.Etaze[i].H, 3.0);
        EXPECT_EQ(u.Etaze[i].G, 0.0);
        EXPECT_EQ(u.Etaze[i].Ekc, 0.0);
    }
    EXPECT_EQ(u.Etaze[6].G, 35.0); // above N: untouched
}

struct NumberCase {
    const char* text;
    double Lw;
};

TEST(ProjectFile, KeysAndNumberForms) {
    const NumberCase cases[] = {
        {"Lw=4,5", 4.5},     {"Lw= 4.5 ", 4.5}, {"Lw=4.5m", 4.0},      {"LW=5", 5.0},
        {" LW=5", 4.0},      {"Lw =5", 4.0},    {"Lw=6\r\nLw=7", 6.0}, {"Lw=6\rLw=7", 6.0},
        {"Lw=6\nLw=7", 6.0}, {"xx\nLw", 4.0},   {"Lw=", 4.0},          {"Lw=2e0", 2.0},
    };
    for (const auto& c : cases) EXPECT_EQ(Loaded(c.text).Lw, c.Lw) << c.text;
    EXPECT_EQ(Loaded("Bw=0.2\nBw=0.3").Bw, 0.2);
    EXPECT_EQ(Loaded("Projekt=A=B").Projekt, "A=B");
    EXPECT_EQ(Loaded("Projekt= x ").Projekt, " x ");
    EXPECT_EQ(Loaded("Oznaka=Z2").Oznaka, "Z2"); // last line without a line break counts
}

struct WholeCase {
    const char* text;
    int N;
};

TEST(ProjectFile, StoreyCountRoundedAndClamped) {
    const WholeCase cases[] = {{"N=0", 1},  {"N=55", 40},    {"N=2.5", 2}, {"N=3.5", 4},
                               {"N=-3", 1}, {"N=1e300", 40}, {"N=x", 5}};
    for (const auto& c : cases) EXPECT_EQ(Loaded(c.text).N, c.N) << c.text;
}

TEST(ProjectFile, FlagsAndCodes) {
    EXPECT_FALSE(Loaded("Dukt=2").Dukt);
    EXPECT_TRUE(Loaded("Dukt=1.4").Dukt);
    EXPECT_TRUE(Loaded("RegVis=-1").RegVis);
    EXPECT_FALSE(Loaded("RegVis=0.4").RegVis);
    struct Code {
        const char* text;
        int TUlaz::*field;
        int expected;
    } const codes[] = {
        {"KlasaC=1", &TUlaz::KlasaC, 1},
        {"KlasaC=2", &TUlaz::KlasaC, 0},
        {"KlasaC=-1", &TUlaz::KlasaC, 0},
        {"TipSp=2", &TUlaz::TipSp, 2},
        {"TipSp=0", &TUlaz::TipSp, 1},
        {"TipSp=7", &TUlaz::TipSp, 1},
        {"MetodaPotres=2", &TUlaz::MetodaPotres, 2},
        {"MetodaPotres=5", &TUlaz::MetodaPotres, 2},
        {"MetodaPotres=-2", &TUlaz::MetodaPotres, 0},
        {"Tlo=9", &TUlaz::Tlo, 4},
        {"Tlo=-1", &TUlaz::Tlo, 0},
        {"TMetoda=3", &TUlaz::TMetoda, 2},
        {"TMetoda=1.5", &TUlaz::TMetoda, 2},
    };
    for (const auto& c : codes) EXPECT_EQ(Loaded(c.text).*c.field, c.expected) << c.text;
}

TEST(ProjectFile, RoundTripKeepsStoreysOneToN) {
    TUlaz u = test::WorkedExample();
    u.N = 7;
    u.Etaze[2] = {3.3, 40.1234567, 11, 0.075, 12.5, -3, 100, 2000.5, -50};
    u.Etaze[7].H = 2.8;
    u.Lw = 5.1234564;
    u.Dukt = false;
    TUlaz back = test::WorkedExample();
    back.Etaze[8].G = 99; // above N: the file does not restore it
    LoadProjectBytes(back, ProjectFileBytes(u));
    EXPECT_EQ(back.N, 7);
    EXPECT_EQ(back.Lw, 5.123456);
    EXPECT_FALSE(back.Dukt);
    EXPECT_DOUBLE_EQ(back.Etaze[2].G, 40.123457);
    EXPECT_EQ(back.Etaze[2].Ekc, 0.075);
    EXPECT_EQ(back.Etaze[2].MEr, 2000.5);
    EXPECT_EQ(back.Etaze[7].H, 2.8);
    EXPECT_EQ(back.Etaze[8].G, 99);
}

TEST(ProjectFile, ReadsCodePage1250AndUtf8) {
    const std::string expected = "Građevina č ć ž š đ";
    const std::string cp1250 = "Gradjevina=Gra\xF0"
                               "evina \xE8 \xE6 \x9E \x9A \xF0\r\n";
    EXPECT_EQ(Loaded(cp1250).Gradjevina, expected);
    EXPECT_EQ(Loaded("Gradjevina=" + expected + "\r\n").Gradjevina, expected);
    EXPECT_EQ(Loaded("\xEF\xBB\xBFGradjevina=" + expected).Gradjevina, expected);
    // A file saved again is code page 1250 whatever it was read from.
    TUlaz u = Loaded("Gradjevina=" + expected);
    EXPECT_NE(ProjectFileBytes(u).find(cp1250), std::string::npos);
}

TEST(ProjectFile, SaveAndOpenThroughFiles) {
    test::TempDir dir;
    TUlaz u = test::WorkedExample();
    u.Projekt = "Zgrada č";
    SpremiProjekt(u, dir.Path("z.vrel"));
    TUlaz back = test::WorkedExample();
    UcitajProjekt(back, dir.Path("z.vrel"));
    EXPECT_EQ(back.Projekt, "Zgrada č");
    // An existing project is not lost when the new one cannot be written.
    TUlaz before = back;
    EXPECT_THROW(UcitajProjekt(back, dir.Path("missing.vrel")), FileError);
    EXPECT_EQ(back.Projekt, before.Projekt);
    EXPECT_EQ(back.Lw, before.Lw);
}

} // namespace
} // namespace marvok
