#include "core/project_file.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "core/codec.h"
#include "core/file_io.h"
#include "test_support.h"

namespace marvok {
namespace {

TEST(ProjectFile, SavedLayout) {
    TUlaz u = test::WorkedExample();
    u.N = 3;
    u.Projektant = "Ana Đurić";
    u.Id = "6f1d3c2a-0b7e-4d55-9a31-2c8e5f4b7d10";
    u.PolozajX = -12.5;
    u.Kut = 270;
    const std::vector<std::string> lines = test::CrLfLines(ProjectFileBytes(u));
    ASSERT_EQ(lines.size(), 68u);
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
    EXPECT_EQ(lines[23], "Sustav=0.000000");
    EXPECT_EQ(lines[36], "N=3.000000");
    // The project's identity and the wall's place in the building's plan follow the storey
    // count.
    EXPECT_EQ(lines[37], "Id=6f1d3c2a-0b7e-4d55-9a31-2c8e5f4b7d10");
    EXPECT_EQ(lines[38], "PolozajX=-12.500000");
    EXPECT_EQ(lines[39], "PolozajY=0.000000");
    EXPECT_EQ(lines[40], "Kut=270.000000");
    EXPECT_EQ(lines[41], "E1.H=3.000000");
    EXPECT_EQ(lines[44], "E1.Ekc=0.050000");
    EXPECT_EQ(lines[67], "E3.NEr=0.000000");
}

// A file saved before the identity and the plan position existed loads without a warning,
// without an identity and with the wall at the plan's origin, whatever the record held.
TEST(ProjectFile, OlderFileHasNoIdentityAndStandsAtTheOrigin) {
    TUlaz u = test::WorkedExample();
    u.Id = "6f1d3c2a-0b7e-4d55-9a31-2c8e5f4b7d10";
    u.PolozajX = 3;
    u.PolozajY = 4;
    u.Kut = 45;
    std::string older;
    for (const std::string& line : test::CrLfLines(ProjectFileBytes(test::WorkedExample())))
        if (!line.starts_with("Id=") && !line.starts_with("Polozaj") && !line.starts_with("Kut="))
            older += line + "\r\n";
    EXPECT_EQ(ReadProjectBytes(u, older), std::vector<std::string>{});
    EXPECT_EQ(u.Id, "");
    EXPECT_EQ(u.PolozajX, 0);
    EXPECT_EQ(u.PolozajY, 0);
    EXPECT_EQ(u.Kut, 0);
}

// The identity is made once, at the first save, and kept by every later one.
TEST(ProjectFile, IdentityIsMadeOnceAndKept) {
    TUlaz a = test::WorkedExample();
    TUlaz b = test::WorkedExample();
    DodijeliId(a);
    DodijeliId(b);
    EXPECT_EQ(a.Id.size(), 36u);
    EXPECT_NE(a.Id, b.Id);
    const std::string first = a.Id;
    DodijeliId(a);
    EXPECT_EQ(a.Id, first);
    TUlaz back = test::WorkedExample();
    EXPECT_EQ(ReadProjectBytes(back, ProjectFileBytes(a)), std::vector<std::string>{});
    EXPECT_EQ(back.Id, first);
}

// The record after loading `text` over the worked example; a line with the example's own
// aggregate size goes first, so that a file of one unknown key is still a project.
TUlaz Loaded(const std::string& text) {
    TUlaz u = test::WorkedExample();
    ReadProjectBytes(u, "Dg=16\r\n" + text);
    return u;
}

// Bytes that are not a project are refused as a whole and the record keeps every value.
TEST(ProjectFile, ForeignFilesAreRefused) {
    std::string random(4096, '\0');
    std::mt19937 gen(7);
    for (char& c : random) c = static_cast<char>(gen() % 255 + 1); // no NUL byte
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "nema nijednog poznatog ključa"},
        {"no key", "xx\nLw\nLw5=3\nE41.H=3\nE01.H=3\n", "nema nijednog poznatog ključa"},
        {"NUL byte", std::string("Lw=4\0\r\n", 7), "sadrži bajt 0"},
        {"UTF-16",
         std::string("\xFF\xFEL\0w\0=\0"
                     "5\0",
                     10),
         "sadrži bajt 0"},
        {"control byte", "Lw=4\x1A\r\n", "to nije tekstna datoteka"},
        {"unassigned byte", "Lw=4\r\nProjekt=\x81\r\n", "to nije tekstna datoteka"},
        {"random bytes", random, "to nije tekstna datoteka"},
    };
    for (const auto& c : cases) {
        TUlaz u = test::WorkedExample();
        u.Projekt = "prije";
        try {
            ReadProjectBytes(u, c.bytes);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("nije Marvok projekt: "), std::string::npos)
                << c.what;
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_EQ(u.Projekt, "prije") << c.what;
        EXPECT_EQ(u.Etaze[1].G, 35.0) << c.what;
    }
}

// A file cut short inside storey 1 loads as before (the tolerant reading), and says exactly
// what it lacked.
TEST(ProjectFile, TruncatedFileLoadsWithWarnings) {
    const std::string whole = ProjectFileBytes(test::WorkedExample());
    const std::string cut = whole.substr(0, whole.find("E1.Q=") + 5) + "1";
    TUlaz u = test::WorkedExample();
    const std::vector<std::string> warnings = ReadProjectBytes(u, cut);
    EXPECT_EQ(u.Etaze[1].G, 35.0);
    EXPECT_EQ(u.Etaze[1].Q, 1.0);
    EXPECT_EQ(u.Etaze[1].W, 0.0);
    EXPECT_EQ(u.Etaze[2].G, 0.0);
    EXPECT_EQ(u.Etaze[2].H, 3.0);
    const std::vector<std::string> expected = {
        "Etaža 1: nedostaju ključevi E1.Ekc, E1.MDod, E1.W, E1.VEr, E1.MEr, E1.NEr: uzeta je "
        "visina 3 m i vrijednost 0 za ostalo.",
        "Etaža 2: nedostaju ključevi E2.H, E2.G, E2.Q, E2.Ekc, E2.MDod, E2.W, E2.VEr, E2.MEr, "
        "E2.NEr: uzeta je visina 3 m i vrijednost 0 za ostalo.",
        "Etaža 3: nedostaju ključevi E3.H, E3.G, E3.Q, E3.Ekc, E3.MDod, E3.W, E3.VEr, E3.MEr, "
        "E3.NEr: uzeta je visina 3 m i vrijednost 0 za ostalo.",
        "Etaža 4: nedostaju ključevi E4.H, E4.G, E4.Q, E4.Ekc, E4.MDod, E4.W, E4.VEr, E4.MEr, "
        "E4.NEr: uzeta je visina 3 m i vrijednost 0 za ostalo.",
        "Etaža 5: nedostaju ključevi E5.H, E5.G, E5.Q, E5.Ekc, E5.MDod, E5.W, E5.VEr, E5.MEr, "
        "E5.NEr: uzeta je visina 3 m i vrijednost 0 za ostalo.",
        "Posljednji redak nije završen: datoteka je možda odrezana.",
    };
    EXPECT_EQ(warnings, expected);
}

// Every other departure from a saved file is named with what was taken instead.
TEST(ProjectFile, WarningsNameKeyValueAndWhatWasTaken) {
    const std::string head = ProjectFileBytes(test::WorkedExample());
    auto warnings = [&](const std::string& from, const std::string& to) {
        std::string text = head;
        text.replace(text.find(from), from.size(), to);
        TUlaz u = test::WorkedExample();
        return ReadProjectBytes(u, text);
    };
    using W = std::vector<std::string>;
    EXPECT_EQ(warnings("Lw=4.000000", "Lw=4.5m"),
              W{"Nečitljiva vrijednost „Lw=4.5m“: uzeto je 4."});
    EXPECT_EQ(warnings("E2.H=3.000000", "E2.H=abc"),
              W{"Nečitljiva vrijednost „E2.H=abc“: uzeto je 3."});
    EXPECT_EQ(warnings("Bw=0.250000\r\n", ""),
              W{"Nedostaje ključ Bw: zadržane su dosadašnje vrijednosti."});
    EXPECT_EQ(warnings("Projektant=\r\n", ""), W{"Nedostaje ključ Projektant: tekst je prazan."});
    EXPECT_EQ(warnings("Tlo=2.000000", "Tlo=9"), W{"„Tlo=9“ izvan je popisa: uzeto je 4."});
    EXPECT_EQ(warnings("Dukt=1.000000", "Dukt=2"), W{"„Dukt=2“ nije 0 ni 1: uzeto je 0."});
    // A project from before the structural system was an input: the system with q0 = 3,0.
    EXPECT_EQ(warnings("Sustav=0.000000\r\n", ""),
              W{"Konstrukcijski sustav nije zadan: uzet je sustav nepovezanih zidova (q0 = 3,0)."});
    EXPECT_EQ(warnings("Sustav=0.000000", "Sustav=3"),
              W{"„Sustav=3“ izvan je popisa: uzeto je 1."});
    EXPECT_EQ(warnings("TMetoda=0.000000", "TMetoda=1.5"),
              (W{"„TMetoda=1,5“ nije cijeli broj: uzeto je 2."}));
    const W many = warnings("N=5.000000", "N=55");
    ASSERT_EQ(many.size(), 1u + 35u); // N limited to 40, then storeys 6..40 missing
    EXPECT_EQ(many[0], "„N=55“ izvan je popisa: uzeto je 40.");
    EXPECT_EQ(many[1], "Etaža 6: nedostaju ključevi E6.H, E6.G, E6.Q, E6.Ekc, E6.MDod, E6.W, "
                       "E6.VEr, E6.MEr, E6.NEr: uzeta je visina 3 m i vrijednost 0 za ostalo.");
}

// A project saved by the program always loads without a warning, whatever it holds.
TEST(ProjectFile, SavedProjectLoadsWithoutWarnings) {
    for (int n : {1, 5, 40}) {
        TUlaz u = test::WorkedExample();
        u.N = n;
        u.Projektant = "";
        u.Projekt = "Zgrada = \"A\" č";
        u.Etaze[n].NEr = -1e9;
        TUlaz back;
        EXPECT_EQ(ReadProjectBytes(back, ProjectFileBytes(u)), std::vector<std::string>{}) << n;
    }
}

struct NumberCase {
    const char* text;
    double Lw;
};

TEST(ProjectFile, KeysAndNumberForms) {
    const NumberCase cases[] = {
        {"Lw=4,5", 4.5},     {"Lw= 4.5 ", 4.5}, {"Lw=4.5m", 4.0},      {"LW=5", 5.0},
        {" LW=5", 4.0},      {"Lw =5", 4.0},    {"Lw=6\r\nLw=7", 7.0}, {"Lw=6\rLw=7", 7.0},
        {"Lw=6\nLw=7", 7.0}, {"Lw=", 4.0},      {"Lw=2e0", 2.0},
    };
    for (const auto& c : cases) EXPECT_EQ(Loaded(c.text).Lw, c.Lw) << c.text;
    // A key given twice: the last line counts, as in any editor the user reads it with.
    EXPECT_EQ(Loaded("Bw=0.2\nBw=0.3").Bw, 0.3);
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
    struct Case {
        const char* text;
        const char* key;
        int expected;
    } const codes[] = {
        {"KlasaC=1", "KlasaC", 1},
        {"KlasaC=2", "KlasaC", 0},
        {"KlasaC=-1", "KlasaC", 0},
        {"TipSp=2", "TipSp", 2},
        {"TipSp=0", "TipSp", 1},
        {"TipSp=7", "TipSp", 1},
        {"MetodaPotres=2", "MetodaPotres", 2},
        {"MetodaPotres=5", "MetodaPotres", 2},
        {"MetodaPotres=-2", "MetodaPotres", 0},
        {"Tlo=9", "Tlo", 4},
        {"Tlo=-1", "Tlo", 0},
        {"TMetoda=3", "TMetoda", 2},
        {"TMetoda=1.5", "TMetoda", 2},
        {"Sustav=1", "Sustav", 1},
        {"Sustav=4", "Sustav", 1},
        {"Sustav=-1", "Sustav", 0},
        {"Lw=4", "Sustav", 0},
    };
    for (const auto& c : codes)
        EXPECT_EQ(FindField(c.key)->GetCode(Loaded(c.text)), c.expected) << c.text;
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
    ReadProjectBytes(back, ProjectFileBytes(u));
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
    TUlaz bom = test::WorkedExample();
    ReadProjectBytes(bom, "\xEF\xBB\xBFGradjevina=" + expected);
    EXPECT_EQ(bom.Gradjevina, expected);
    // A file saved again is code page 1250 whatever it was read from.
    TUlaz u = Loaded("Gradjevina=" + expected);
    EXPECT_NE(ProjectFileBytes(u).find(cp1250), std::string::npos);
}

// Everything the load does not take as written is said, in the file's terms (line, key,
// value) and with what was taken instead.
TEST(ProjectFile, EverySubstitutionIsAWarning) {
    const std::string saved = ProjectFileBytes(test::WorkedExample());
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = saved;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Eight storey rows under N = 5.
    const std::string eightRows = [] {
        TUlaz u = test::WorkedExample();
        u.N = 8;
        std::string text = ProjectFileBytes(u);
        return text.replace(text.find("N=8.000000"), 10, "N=5");
    }();
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> warnings;
    } cases[] = {
        {"concrete not in the list",
         replaced("Fck=30.000000", "Fck=12"),
         {"„Fck=12“ nije na popisu „Beton“: uzet je C30/37."}},
        {"concrete between classes",
         replaced("Fck=30.000000", "Fck=17"),
         {"„Fck=17“ nije na popisu „Beton“: uzet je C30/37."}},
        {"negative concrete",
         replaced("Fck=30.000000", "Fck=-5"),
         {"„Fck=-5“ nije na popisu „Beton“: uzet je C30/37."}},
        {"steel grade",
         replaced("Fyk=500.000000", "Fyk=400"),
         {"„Fyk=400“: armature na popisu „Armatura“ su B500, uzeto je 500."}},
        {"storeys beyond N",
         eightRows,
         {"Podaci etaža 6 do 8 su u datoteci, ali broj etaža je N = 5: nisu upotrijebljeni."}},
        {"key twice",
         saved + "agR=0.500000\r\n",
         {"Ključ „AgR“ zadan je više puta (retci 25 i 87): uzeta je vrijednost iz retka 87."}},
        {"unknown key",
         saved + "Beton=C12/15\r\n",
         {"Nepoznat ključ „Beton“ u retku 87 nije upotrijebljen."}},
        {"line without a key",
         saved + "Z1 prizemlje\r\n",
         {"Redak 87 nema znaka „=“ i nije upotrijebljen."}},
        {"mixed encodings",
         replaced("Projekt=Stambena zgrada", "Projekt=Zgrada č") + "Oznaka=\xE8\r\n",
         {"Datoteka miješa dva kodiranja znakova: retci 1 pročitani su kao UTF-8, retci 87 kao "
          "kodna stranica 1250. Provjerite tekstove sa slovima č, ć, ž, š, đ.",
          "Ključ „Oznaka“ zadan je više puta (retci 3 i 87): uzeta je vrijednost iz retka 87."}},
    };
    for (const auto& c : cases) {
        TUlaz u = test::WorkedExample();
        EXPECT_EQ(ReadProjectBytes(u, c.bytes), c.warnings) << c.what;
    }
    // What was taken: the listed class, B500, five storeys, the last value, both texts whole.
    TUlaz u = test::WorkedExample();
    ReadProjectBytes(u, replaced("Fck=30.000000", "Fck=12") + "agR=0.500000\r\n");
    EXPECT_EQ(u.Fck, 30.0);
    EXPECT_EQ(u.AgR, 0.5);
    ReadProjectBytes(u,
                     replaced("Projekt=Stambena zgrada", "Projekt=Zgrada č") + "Oznaka=\xE8\r\n");
    EXPECT_EQ(u.Projekt, "Zgrada č");
    EXPECT_EQ(u.Oznaka, "č");
}

// A text longer than the pages take refuses the file, naming the field; the record stays.
TEST(ProjectFile, OverlongTextIsRefused) {
    const std::string saved = ProjectFileBytes(test::WorkedExample());
    TUlaz u = test::WorkedExample();
    std::string text = saved;
    text.replace(text.find("Oznaka=Z1"), 9, "Oznaka=" + std::string(201, 'Z'));
    try {
        ReadProjectBytes(u, text);
        FAIL() << "accepted";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Datoteka nije učitana: tekst „Oznaka“ ima 201 znakova, a najviše je 200.");
    }
    EXPECT_EQ(u.Oznaka, "Z1");
    // 200 letters, two bytes each in UTF-8, one in code page 1250: accepted.
    text = saved;
    text.replace(text.find("Oznaka=Z1"), 9, "Oznaka=" + std::string(200, '\xE8'));
    EXPECT_EQ(ReadProjectBytes(u, text), std::vector<std::string>{});
    EXPECT_EQ(DecodeUtf8(u.Oznaka).size(), 200u);
}

// A file rewritten while it is read is read again; one that keeps changing is refused.
int reads = 0;
std::string ChangingRead(const std::string& path) {
    std::string bytes = ReadWholeFile(path);
    if (reads++ < 1 || path.find("always") != std::string::npos)
        test::WriteBytes(path, bytes + "Oznaka=Z" + std::to_string(reads) + "\r\n");
    return bytes;
}

TEST(ProjectFile, FileChangingWhileReadIsReadAgainOrRefused) {
    test::TempDir dir;
    const std::string once = dir.Path("once.vrel"), always = dir.Path("always.vrel");
    for (const std::string& path : {once, always}) WriteProject(test::WorkedExample(), path);
    reads = 0;
    EXPECT_NE(ReadSettledFile(once, ChangingRead).find("Oznaka=Z1\r\n"), std::string::npos);
    EXPECT_EQ(reads, 2);
    reads = 0;
    try {
        ReadSettledFile(always, ChangingRead);
        FAIL() << "accepted";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("mijenjala dok se čitala"), std::string::npos);
    }
    EXPECT_EQ(reads, 2);
}

TEST(ProjectFile, SaveAndOpenThroughFiles) {
    test::TempDir dir;
    TUlaz u = test::WorkedExample();
    u.Projekt = "Zgrada č";
    WriteProject(u, dir.Path("z.vrel"));
    TUlaz back = test::WorkedExample();
    ReadProject(back, dir.Path("z.vrel"));
    EXPECT_EQ(back.Projekt, "Zgrada č");
    // An existing project is not lost when the new one cannot be written.
    TUlaz before = back;
    EXPECT_THROW(ReadProject(back, dir.Path("missing.vrel")), FileError);
    EXPECT_EQ(back.Projekt, before.Projekt);
    EXPECT_EQ(back.Lw, before.Lw);
}

} // namespace
} // namespace marvok
