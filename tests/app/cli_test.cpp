// The batch tool from outside: exit status, summary, JSON and files, as an engineer runs it;
// "zgrada" against what "calc" gives for each wall alone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>

#include "core/numbers.h"
#include "core/project_file.h"
#include "test_support.h"

namespace marvok {
namespace {

// Result of one run of the tool. The two streams are held apart, so a test can demand that a
// refused run leaves stdout empty while stderr carries the reason.
struct TIshod {
    // Exit status as the shell hands it on, or -1 if the command did not end by a normal exit.
    int status;
    std::string out;
    std::string err;
};

// Runs marvok-cli with the arguments (a shell-quoted string) after the environment settings
// `env` and collects its output.
TIshod Cli(const test::TempDir& dir, const std::string& args, const std::string& env = "") {
    // A popen pipe carries stdout alone, so stderr goes through a file. The name is fixed and the
    // shell truncates it on each call: err belongs to the latest run, and two runs sharing one
    // TempDir must not overlap.
    const std::string errFile = dir.Path("stderr.txt");
    // The line is parsed by the shell. A setting such as TZ=... placed before the program applies
    // to this command and does not stay in the test's own environment. Paths are inserted without
    // quotes, so the temporary folder's name must hold no blanks or shell characters.
    const std::string cmd = env + " " + MARVOK_CLI + " " + args + " 2> " + errFile;
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    // The pipe is read to its end before this call, since a child still writing to a closed pipe
    // would be cut off. pclose then waits for the child, so the stderr file is complete when it is
    // read below.
    int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, test::ReadBytes(errFile)};
}

// Writes the worked example with one change applied. The file is p.vrel on each call, so a second
// call in the same folder replaces the first project. `change` is a plain function pointer: a
// lambda passed here cannot capture anything.
std::string SaveProject(const test::TempDir& dir, void (*change)(TUlaz&)) {
    TUlaz u;
    FillExample(u);
    change(u);
    const std::string path = dir.Path("p.vrel");
    WriteProject(u, path);
    return path;
}

TEST(Cli, WorkedExample) {
    test::TempDir dir;
    // ASSERT rather than EXPECT: without the project file the steps below would fail for a reason
    // that has nothing to do with what they test.
    ASSERT_EQ(Cli(dir, "example " + dir.Path("Z1.vrel")).status, 0);
    TIshod r = Cli(dir, "calc " + dir.Path("Z1.vrel") + " --json " + dir.Path("z.json"));
    EXPECT_EQ(r.status, 0) << r.err;
    // rfind(text, 0) looks at position 0 alone, so a result of 0 means that the output starts with
    // the text. The same idiom is used for prefixes throughout these tests.
    EXPECT_EQ(r.out.rfind("REZULTAT: sve provjere zadovoljavaju\n\nT1 = 0,381 s   q = 3,00   "
                          "Sd = 2,068 m/s2   Fb = 414,7 kN   hcr = 3,00 m\n\n",
                          0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("Zona 1 (etaže 1-1): rubni 16 fi12, lc = 0,60 m, spone fi8/9,0 cm; "
                         "hrbat vert. fi8/20,0, horiz. fi8/17,5 cm\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("\nArmatura 1266,9 kg; beton 15,00 m3; oplata 127,5 m2\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("  OK  Normalizirana uzdužna sila nid <= 0,40:  0,057 / 0,400 -\n"),
              std::string::npos);
    const auto j = nlohmann::json::parse(test::ReadBytes(dir.Path("z.json")));
    EXPECT_EQ(j["Rez"]["BrProv"], 43);
    // Z has one entry more than the five storeys, 6 against 5; code that walks both must not use
    // one count for the other.
    EXPECT_EQ(j["Rez"]["Z"].size(), 6u);
    EXPECT_EQ(j["Rez"]["Komb"][0].size(), 5u);
    EXPECT_EQ(j["Rez"]["Zona"][1]["Sw"], 225.0);
    // The approximate period 0.05 * H^0.75 with H = 15 m: 15^0.75 = 7.622, times 0.05 = 0.381 s,
    // the figure printed above. The JSON is compared as a double, so it has to keep the full
    // precision and not the three printed decimals.
    EXPECT_DOUBLE_EQ(j["Rez"]["T1"].get<double>(), 0.05 * std::pow(15.0, 0.75));
    // Modes are listed for the modal method; the worked example runs without it and leaves the
    // list empty.
    EXPECT_TRUE(j["Rez"]["Modovi"].empty());
    EXPECT_EQ(j["Ulaz"]["Etaze"].size(), 5u);
    EXPECT_EQ(j["Ulaz"]["Oznaka"], "Z1");
    EXPECT_EQ(j["Arm"]["BrSipki"], 1778);
    EXPECT_EQ(j["Arm"]["Pozicije"].size(), 9u);

    // The report as PDF and the sheet alone on A3 (842 x 1191 pt, landscape).
    r = Cli(dir, "calc " + dir.Path("Z1.vrel") + " --pdf " + dir.Path("z.pdf") + " --sheet-pdf " +
                     dir.Path("s.pdf"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::ReadBytes(dir.Path("z.pdf")).rfind("%PDF-", 0), 0u);
    const std::string sheet = test::ReadBytes(dir.Path("s.pdf"));
    EXPECT_EQ(sheet.rfind("%PDF-", 0), 0u);
    // 420 mm / 25.4 * 72 = 1190.55 pt. The long side comes first, as the width, which is what
    // makes the sheet landscape.
    EXPECT_NE(sheet.find("/MediaBox [ 0 0 1190.55"), std::string::npos);
}

TEST(Cli, DclWallWithManualForces) {
    test::TempDir dir;
    const std::string path = SaveProject(dir, [](TUlaz& u) {
        u.Dukt = false;
        u.MetodaPotres = TMetodaPotresa::Rucno;
        // Etaze is filled from index 1, storey 1 being the first. The forces fall with height:
        // storey 1 gets V = 260, M = 2500, N = 90 and storey 5 gets V = 100, M = 500, N = 50.
        for (int i = 1; i <= 5; ++i) {
            u.Etaze[i].VEr = 300.0 - 40 * i;
            u.Etaze[i].MEr = 3000.0 - 500 * i;
            u.Etaze[i].NEr = 100.0 - 10 * i;
        }
    });
    TIshod r = Cli(dir, "calc " + path + " --json " + dir.Path("z.json"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("Potres DCM"), std::string::npos);
    EXPECT_EQ(r.out.find("Napomena"), std::string::npos); // no lateral-force note
    const auto j = nlohmann::json::parse(test::ReadBytes(dir.Path("z.json")));
    // Fewer checks than the 43 of the worked example: the list depends on the ductility class and
    // the seismic method, so its length is no constant.
    EXPECT_EQ(j["Rez"]["BrProv"], 31);
    // The JSON array starts at 0 while the input starts at 1: entry 0 holds the 100 - 10 * 1 = 90
    // entered for storey 1.
    EXPECT_EQ(j["Rez"]["NE"][0], 90.0);
    // Forces entered by hand are taken as they are, so FE[0] stays 0 although a shear of 260 was
    // entered for storey 1.
    EXPECT_EQ(j["Rez"]["FE"][0], 0.0);
}

// Ten storeys of the worked example on ground C with a type 2 spectrum: the Rayleigh period
// 1,499 s exceeds min(4 TC; 2 s) = 1,0 s, so the lateral force method fails its own limit; the
// modal analysis designs the same wall, with every check passing.
void TallWallOnSoftGround(TUlaz& u) {
    // N alone is raised; the storeys above the example's five take whatever Etaze already holds
    // for them.
    u.N = 10;
    u.TipSp = TTipSpektra::Tip2;
    u.TMetoda = TMetodaPerioda::Rayleigh;
}

TEST(Cli, ModalAnalysisDesignsAWallBeyondTheLateralForceLimit) {
    test::TempDir dir;
    std::string path = SaveProject(dir, TallWallOnSoftGround);
    TIshod r = Cli(dir, "calc " + path);
    // A failed check does not change the exit status: 0 means that the calculation ran to a check
    // list, and the verdict has to be read from the first line of the output.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("REZULTAT: NEKE PROVJERE NE ZADOVOLJAVAJU\n", 0), 0u);
    EXPECT_NE(r.out.find(" !!!  Primjenjivost metode bočnih sila T1 <= min(4TC; 2 s):  1,499 / "
                         "1,000 s\n"),
              std::string::npos)
        << r.out;

    path = SaveProject(dir, [](TUlaz& u) {
        TallWallOnSoftGround(u);
        u.MetodaPotres = TMetodaPotresa::Modalna;
    });
    r = Cli(dir, "calc " + path + " --json " + dir.Path("z.json"));
    EXPECT_EQ(r.status, 0) << r.err;
    // The period differs slightly from the Rayleigh value, 1,506 s against 1,499 s, because it now
    // comes from the modal analysis.
    EXPECT_EQ(r.out.rfind("REZULTAT: sve provjere zadovoljavaju\n\nT1 = 1,506 s", 0), 0u) << r.out;
    // The three modes printed add up to 64,8 + 20,6 + 7,2 = 92,6 %, while the check below reports
    // 100 %: it sums the modes in the result, not just those in this line.
    EXPECT_NE(r.out.find("\nModalna analiza: T1 = 1,506 s (64,8 %)   T2 = 0,253 s (20,6 %)   "
                         "T3 = 0,097 s (7,2 %)\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("  OK  Modalna analiza: zbroj efektivnih masa >= 90 %:  90,000 / "
                         "100,000 %\n"),
              std::string::npos);
    // The limit on T1 belongs to the lateral force method, so with modal analysis the check must
    // be absent and not merely passed.
    EXPECT_EQ(r.out.find("Primjenjivost"), std::string::npos);
    const auto j = nlohmann::json::parse(test::ReadBytes(dir.Path("z.json")));
    // Enumerations are stored in the JSON as numbers; changing the order of TMetodaPotresa would
    // change what existing files mean.
    EXPECT_EQ(j["Ulaz"]["MetodaPotres"], 2);
    const auto& modovi = j["Rez"]["Modovi"];
    // One mode per storey, ten for N = 10. ASSERT, because modes 0 and 1 are indexed below.
    ASSERT_EQ(modovi.size(), 10u);
    double udio = 0;
    for (const auto& m : modovi) {
        // The size of five together with the five names below also rules out an additional key.
        EXPECT_EQ(m.size(), 5u);
        for (const char* key : {"T", "Gama", "MasaEff", "Udio", "Sd"}) EXPECT_TRUE(m.contains(key));
        udio += m["Udio"].get<double>();
    }
    // With as many modes as storeys the shares of effective mass must add up to the whole mass,
    // apart from rounding.
    EXPECT_NEAR(udio, 1, 1e-12);
    // Compared exactly: T1 of the result has to be the first mode's own period, and the next line
    // checks that modes run from the longest period down.
    EXPECT_EQ(modovi[0]["T"], j["Rez"]["T1"]);
    EXPECT_GT(modovi[0]["T"].get<double>(), modovi[1]["T"].get<double>());
    EXPECT_EQ(j["Rez"]["F2Red"], 1.0);
    // The base shear and the lowest storey's shear must be the same number, not two values rounded
    // separately.
    EXPECT_EQ(j["Rez"]["Fb"], j["Rez"]["VE"][0]);
}

TEST(Cli, RefusedInputWritesNothing) {
    test::TempDir dir;
    // 3,00 lies above the upper limit of 2,50, one of the cases that end with status 3 before any
    // calculation.
    const std::string path = SaveProject(dir, [](TUlaz& u) { u.KotTheta = 3; });
    TIshod r = Cli(dir, "calc " + path + " --json " + dir.Path("z.json"));
    EXPECT_EQ(r.status, 3);
    // The whole of stderr is compared, so an additional line of any kind would fail here.
    EXPECT_EQ(r.err, "cot θ (1,0 - 2,5): 3,00 nije u granicama 1,00 – 2,50.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("z.json")));
}

TEST(Cli, NoReinforcementStillReports) {
    test::TempDir dir;
    const std::string path = SaveProject(dir, [](TUlaz& u) {
        u.N = 10;
        // Sets each entry of Etaze and not just the first ten, so the case does not depend on how
        // the array is indexed.
        for (auto& e : u.Etaze) e.G = 120;
    });
    TIshod r = Cli(dir, "calc " + path + " --json " + dir.Path("z.json"));
    // Status 4 differs from 3 in that the wall was calculated: stdout and the JSON are still
    // written, without a check list.
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.out.rfind("REZULTAT: NEKE PROVJERE NE ZADOVOLJAVAJU\n", 0), 0u);
    // The note follows the heading directly, which shows that no check was printed between them.
    EXPECT_NE(r.out.find("Provjere:\nNapomena: Nije pronađena armatura za zonu 2 (etaže "),
              std::string::npos)
        << r.out;
    const auto j = nlohmann::json::parse(test::ReadBytes(dir.Path("z.json")));
    EXPECT_EQ(j["Rez"]["BrProv"], 0);
    // The key is left out and not written as null or empty, so a reader has to test for Arm before
    // using it.
    EXPECT_FALSE(j.contains("Arm"));
}

TEST(Cli, FileAndUsageErrors) {
    test::TempDir dir;
    TIshod r = Cli(dir, "calc " + dir.Path("nema.vrel"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(dir.Path("nema.vrel")), std::string::npos);
    EXPECT_NE(r.err.find("ne postoji"), std::string::npos);
    ASSERT_EQ(Cli(dir, "example " + dir.Path("Z1.vrel")).status, 0);
    // calc does not create the missing folder of an output. The building run differs: it makes the
    // folder given with --out.
    r = Cli(dir, "calc " + dir.Path("Z1.vrel") + " --json " + dir.Path("nema/z.json"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(dir.Path("nema/z.json")), std::string::npos);
    EXPECT_EQ(Cli(dir, "--help").status, 0);
}

// Usage errors are Croatian, name the argument at fault and print the usage.
TEST(Cli, UsageErrorsNameTheArgument) {
    test::TempDir dir;
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"racunaj", "Neispravan poziv: nepoznata naredba racunaj.\n"},
        {"-x", "Neispravan poziv: nepoznata opcija -x.\n"},
        {"calc p.vrel --foo", "Neispravan poziv: nepoznata opcija --foo.\n"},
        {"calc p.vrel q.vrel", "Neispravan poziv: višak argumenata: q.vrel.\n"},
        {"calc p.vrel --json", "Neispravan poziv: opciji --json nedostaje datoteka.\n"},
        {"calc", "Neispravan poziv: nedostaje DATOTEKA.\n"},
        {"", "Neispravan poziv: nedostaje naredba (example, calc ili zgrada).\n"},
    };
    for (const auto& c : cases) {
        // No p.vrel is written for these cases. The argument errors must therefore be found before
        // the project is opened, or the message would be about a missing file.
        const TIshod r = Cli(dir, c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        // Each message ends with a line feed, so this fixes the entire first line and not just its
        // beginning.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_NE(r.err.find("Upotreba: marvok-cli"), std::string::npos) << c.args;
        for (const char* english : {"Options", "Positionals", "expected", "required", "TEXT"})
            EXPECT_EQ(r.err.find(english), std::string::npos) << c.args << ": " << english;
    }
}

// Values without physical meaning are refused with exit status 3 and nothing is written.
TEST(Cli, MeaninglessInputIsRefused) {
    // The label stands beside the function because a function pointer says nothing useful in a
    // failure message. 1e308 is still a finite double, yet ten times that exceeds the largest one,
    // about 1.8e308: a test for finite input would let it pass, a range check does not.
    const struct {
        const char* what;
        void (*change)(TUlaz&);
    } cases[] = {
        {"Hf = -2", [](TUlaz& u) { u.Hf = -2; }},
        {"Hf = 0", [](TUlaz& u) { u.Hf = 0; }},
        {"Hf below cover", [](TUlaz& u) { u.Hf = 0.02; }},
        {"Hf = 1e9", [](TUlaz& u) { u.Hf = 1e9; }},
        {"Hf = 1e308", [](TUlaz& u) { u.Hf = 1e308; }},
        {"Cnom = 0", [](TUlaz& u) { u.Cnom = 0; }},
        {"ProgibN = 0", [](TUlaz& u) { u.ProgibN = 0; }},
        {"ProgibN = 0,4", [](TUlaz& u) { u.ProgibN = 0.4; }},
        {"DriftLim = 1e308", [](TUlaz& u) { u.DriftLim = 1e308; }},
        {"AuA1 = 1e308",
         [](TUlaz& u) {
             // The ratio is entered together with the coupled-wall system it goes with; the case
             // says nothing about the ratio under another system.
             u.Sustav = TSustav::PovezaniZidovi;
             u.AuA1 = 1e308;
         }},
        {"T1 = 1e7 s",
         [](TUlaz& u) {
             // The manual method is chosen along with the manual period, so that the period
             // entered is the one in use.
             u.TMetoda = TMetodaPerioda::Rucno;
             u.T1Rucno = 1e7;
         }},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case: an output left by one case could otherwise make the next
        // one fail.
        test::TempDir dir;
        const std::string path = SaveProject(dir, c.change);
        const TIshod r = Cli(dir, "calc " + path + " --json " + dir.Path("z.json") + " --dxf " +
                                      dir.Path("z.dxf"));
        EXPECT_EQ(r.status, 3) << c.what;
        EXPECT_NE(r.err.find(" nije u granicama "), std::string::npos) << c.what << ": " << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir.Path("z.json"))) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir.Path("z.dxf"))) << c.what;
    }
}

// Damaged project files: refused as no project (exit 2), or loaded with every warning on stderr
// and in the JSON; --strict refuses a file with warnings.
TEST(Cli, DamagedProjectFiles) {
    test::TempDir dir;
    ASSERT_EQ(Cli(dir, "example " + dir.Path("Z1.vrel")).status, 0);
    const std::string whole = test::ReadBytes(dir.Path("Z1.vrel"));
    test::WriteBytes(dir.Path("cut.vrel"),
                     whole.substr(0, whole.find("E1.Ekc=") + 4)); // cut inside a key
    test::WriteBytes(dir.Path("empty.vrel"), "");
    // The length 10 is given because the text holds zero bytes; without it the string would end
    // after three characters. The bytes are the UTF-16 little-endian mark FF FE and "Lw=5" at two
    // bytes a character. The literal is split before the 5, since \05 would be read as a single
    // octal escape.
    test::WriteBytes(dir.Path("utf16.vrel"), std::string("\xFF\xFEL\0w\0=\0"
                                                         "5\0",
                                                         10));
    // One MiB of bytes computed from the index, not from a random generator, so a failure can be
    // repeated with the same file.
    std::string random(1 << 20, ' ');
    for (size_t k = 0; k < random.size(); ++k)
        random[k] = static_cast<char>((k * 2654435761u) >> 13);
    test::WriteBytes(dir.Path("random.vrel"), random);

    for (const char* name : {"empty.vrel", "utf16.vrel", "random.vrel"}) {
        const TIshod r = Cli(dir, "calc " + dir.Path(name) + " --json " + dir.Path("z.json"));
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_NE(r.err.find("nije Marvok projekt"), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir.Path("z.json"))) << name;
    }

    // Missing values do not stop the run: the status is 0 and the gaps are told in warnings.
    // Whoever needs to know must read stderr or the JSON, or use --strict.
    TIshod r = Cli(dir, "calc " + dir.Path("cut.vrel") + " --json " + dir.Path("z.json"));
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("Upozorenje: Etaža 1: nedostaju ključevi E1.Ekc,"), std::string::npos)
        << r.err;
    const auto j = nlohmann::json::parse(test::ReadBytes(dir.Path("z.json")));
    // Storeys 1 to 5, the cut line "E1.E" that holds no key, and the unfinished last line.
    ASSERT_EQ(j["Upozorenja"].size(), 7u);
    // The five storey warnings take indices 0 to 4; these two follow in a fixed order.
    EXPECT_EQ(j["Upozorenja"][5], "Redak 45 nema znaka „=“ i nije upotrijebljen.");
    EXPECT_EQ(j["Upozorenja"][6], "Posljednji redak nije završen: datoteka je možda odrezana.");

    // Written to s.json because z.json exists from the run above and its presence would prove
    // nothing.
    r = Cli(dir, "calc " + dir.Path("cut.vrel") + " --strict --json " + dir.Path("s.json"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("uz --strict se ne proračunava"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("s.json")));

    // A substituted value is a warning like a missing one.
    std::string concrete = whole;
    // 13 is the length of "Fck=30.000000". If the project format stopped writing the value this
    // way, find would return npos and replace would throw.
    concrete.replace(concrete.find("Fck=30.000000"), 13, "Fck=12");
    test::WriteBytes(dir.Path("c12.vrel"), concrete);
    r = Cli(dir, "calc " + dir.Path("c12.vrel") + " --json " + dir.Path("c.json"));
    EXPECT_EQ(r.status, 0);
    const std::string warning = "„Fck=12“ nije na popisu „Beton“: uzet je C30/37.";
    EXPECT_NE(r.err.find("Upozorenje: " + warning), std::string::npos) << r.err;
    // Equality with a one-element list: the substitution must be reported once and must not bring
    // further warnings with it.
    EXPECT_EQ(nlohmann::json::parse(test::ReadBytes(dir.Path("c.json")))["Upozorenja"],
              nlohmann::json::array({warning}));
    r = Cli(dir, "calc " + dir.Path("c12.vrel") + " --strict");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("uz --strict se ne proračunava"), std::string::npos);

    // The counterpart to the refusals: a complete file passes --strict without a word on stderr,
    // and s.json, absent until now, is written.
    r = Cli(dir, "calc " + dir.Path("Z1.vrel") + " --strict --json " + dir.Path("s.json"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(nlohmann::json::parse(test::ReadBytes(dir.Path("s.json")))["Upozorenja"].size(), 0u);
}

// The batch tool writes only regular files, never over its input or twice to one place, never
// over an existing project without --force, and replaces all of a run's files or none.
TEST(Cli, BatchFileSafety) {
    test::TempDir dir;
    const std::string project = dir.Path("Z1.vrel");
    ASSERT_EQ(Cli(dir, "example " + project).status, 0);
    const std::string saved = test::ReadBytes(project);
    // Opening a FIFO for reading blocks until someone opens it for writing. The tool has to look
    // at the file type first; if it simply opened the path, this test would hang instead of
    // failing.
    ASSERT_EQ(mkfifo(dir.Path("fifo").c_str(), 0600), 0);
    // The folder must exist, because the system resolves sub/../b.out by passing through sub.
    std::filesystem::create_directory(dir.Path("sub"));
    // b.out as the folder it runs in would spell it: relative, without any folder.
    const std::string bare =
        std::filesystem::relative(dir.Path("b.out"), std::filesystem::current_path()).string();

    // The entries that name one file in two ways show that outputs have to be compared by the
    // place they lead to and not by their text. `args` is a std::string because it is put together
    // from the temporary paths.
    const struct {
        const char* what;
        std::string args;
        const char* message;
    } refused[] = {
        {"FIFO as input", "calc " + dir.Path("fifo"), "to nije obična datoteka"},
        {"folder as input", "calc " + dir.Path(""), "mapa"},
        {"FIFO as output", "calc " + project + " --json " + dir.Path("fifo"),
         "to nije obična datoteka"},
        {"output = input", "calc " + project + " --json " + project, "je sama projektna datoteka"},
        {"output = input by another name", "calc " + project + " --dxf " + dir.Path("./Z1.vrel"),
         "je sama projektna datoteka"},
        {"two outputs at one place",
         "calc " + project + " --json " + dir.Path("a.out") + " --ifc " + dir.Path("a.out"),
         "imaju istu datoteku"},
        {"one file, bare and with ./", "calc " + project + " --json " + bare + " --dxf ./" + bare,
         "imaju istu datoteku"},
        {"one file through ..",
         "calc " + project + " --json " + dir.Path("b.out") + " --ifc " + dir.Path("sub/../b.out"),
         "imaju istu datoteku"},
        {"one file, relative and absolute",
         "calc " + project + " --json " + bare + " --ifc " + dir.Path("b.out"),
         "imaju istu datoteku"},
        {"empty output path", "calc " + project + " --json ''", "--json je prazna putanja"},
        {"empty project path", "calc ''", "DATOTEKA je prazna putanja"},
        {"example over a project", "example " + project, "već postoji"},
    };
    // The cases share one folder, so the project is compared after each run to tell which case
    // damaged it. The FIFO and the two outputs are looked at once, after the loop, for the cases
    // together.
    for (const auto& c : refused) {
        const TIshod r = Cli(dir, c.args);
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
        EXPECT_EQ(test::ReadBytes(project), saved) << c.what;
    }
    // A file moved over the FIFO would leave a regular file in its place, which the type test
    // below would show. The word struct is needed because stat is also the name of the function.
    struct stat st {};
    ASSERT_EQ(stat(dir.Path("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("a.out")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("b.out")));

    // One output that cannot be written: none of the run's old files is replaced.
    test::WriteBytes(dir.Path("z.json"), "old json");
    test::WriteBytes(dir.Path("z.ifc"), "old ifc");
    // The first two outputs could be written and the third cannot, as its folder does not exist. A
    // tool that finished its files one after another would have replaced the JSON and the IFC
    // before noticing.
    const TIshod r = Cli(dir, "calc " + project + " --json " + dir.Path("z.json") + " --ifc " +
                                  dir.Path("z.ifc") + " --dxf " + dir.Path("nema/z.dxf"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(dir.Path("nema/z.dxf")), std::string::npos);
    EXPECT_EQ(test::ReadBytes(dir.Path("z.json")), "old json");
    EXPECT_EQ(test::ReadBytes(dir.Path("z.ifc")), "old ifc");
    // Temporaries are recognised by a leading dot; if the tool named them otherwise, this loop
    // would no longer find them.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path("")))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "temporary file left behind";

    // Comes last because it overwrites the project that the cases above compare against.
    EXPECT_EQ(Cli(dir, "example --force " + project).status, 0);
}

// The walls of a building in one run ("zgrada").

std::string Save(const test::TempDir& dir, const std::string& name, void (*change)(TUlaz&)) {
    TUlaz u;
    FillExample(u);
    change(u);
    // Unlike SaveProject, the caller names the file and DodijeliId runs on the changed input
    // before it is written.
    DodijeliId(u);
    WriteProject(u, dir.Path(name));
    return dir.Path(name);
}

// Three walls: the worked example; ten storeys on soft ground with a type 2 spectrum, which
// fails the lateral force method's own limit on T1; ten storeys under heavy slabs, for which no
// reinforcement is found.
std::vector<std::string> ThreeWalls(const test::TempDir& dir) {
    // The order is relied on: the tests index the walls by number and expect no reinforcement for
    // the third. The first keeps the example's label Z1; the labels name the output files and mark
    // the parts in the model.
    return {Save(dir, "a.vrel", [](TUlaz&) {}),
            Save(dir, "b.vrel",
                 [](TUlaz& u) {
                     u.Oznaka = "Z2";
                     u.N = 10;
                     u.TipSp = TTipSpektra::Tip2;
                     u.TMetoda = TMetodaPerioda::Rayleigh;
                     u.PolozajX = 8;
                     u.Kut = 90;
                 }),
            Save(dir, "c.vrel", [](TUlaz& u) {
                u.Oznaka = "Z3";
                u.N = 10;
                for (auto& e : u.Etaze) e.G = 120;
            })};
}

// Splits on ';' outside quotation marks: a;"b;c"; gives the three cells a, b;c and an empty one.
// The marks themselves are dropped, also a doubled one inside a cell, and a cell cannot span lines
// because the text is cut into lines first.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : test::CrLfLines(text)) {
        // Starts with one empty cell, so there is always a last cell to append to and a trailing
        // ';' yields a final empty cell.
        std::vector<std::string> cells(1);
        bool quoted = false;
        for (char c : line) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ';' && !quoted)
                cells.emplace_back();
            else
                cells.back() += c;
        }
        rows.push_back(cells);
    }
    return rows;
}

TEST(Zgrada, RowsAgreeWithSingleCalcRuns) {
    test::TempDir dir;
    const std::vector<std::string> walls = ThreeWalls(dir);
    const TIshod r =
        Cli(dir, "zgrada " + walls[0] + " " + walls[1] + " " + walls[2] + " --out " +
                     dir.Path("out") + " --summary-csv " + dir.Path("s.csv") + " --summary-pdf " +
                     dir.Path("s.pdf") + " --ifc " + dir.Path("sve.ifc"));
    EXPECT_EQ(r.status, 4) << r.err; // one wall without reinforcement
    const auto rows = CsvRows(test::ReadBytes(dir.Path("s.csv")));
    // The heading, three walls and the totals; wall k is therefore row k + 1.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][0], "Datoteka");
    const char* verdicts[] = {"zadovoljava", "ne zadovoljava", "nema armature"};
    double mass = 0;
    for (size_t k = 0; k < 3; ++k) {
        const std::string json = dir.Path("w" + std::to_string(k) + ".json");
        const TIshod single = Cli(dir, "calc " + walls[k] + " --json " + json);
        const auto j = nlohmann::json::parse(test::ReadBytes(json));
        const std::vector<std::string>& row = rows[k + 1];
        ASSERT_EQ(row.size(), rows[0].size());
        EXPECT_EQ(row[0], walls[k]);
        EXPECT_EQ(row[1], j["Ulaz"]["Oznaka"]);
        EXPECT_EQ(row[10], verdicts[k]);
        // The second wall fails a check and still returns 0 on its own, so the status 4 of the
        // building run comes from the third wall.
        EXPECT_EQ(single.status, k == 2 ? 4 : 0);
        int failed = 0;
        for (const auto& p : j["Rez"]["Prov"]) failed += p["OK"] == false;
        // The third wall's JSON has no Arm, so its quantities must not be read here.
        if (k < 2) {
            EXPECT_EQ(row[11], std::to_string(failed));
            EXPECT_EQ(row[14], FormatComma(j["Arm"]["MasaUk"].get<double>(), 1));
            EXPECT_EQ(row[15], FormatComma(j["Arm"]["VBeton"].get<double>(), 2));
            // The unrounded masses are added. The total may differ from the sum of the printed
            // cells: 0.04 and 0.04 print as 0,0 each, but their sum 0.08 as 0,1.
            mass += j["Arm"]["MasaUk"].get<double>();
        } else {
            // The column of the first failed check carries the reason when there is no check list,
            // and the mass is left blank instead of 0, which would read as a real quantity.
            EXPECT_NE(row[12].find("Nije pronađena armatura za zonu"), std::string::npos);
            EXPECT_EQ(row[14], "");
        }
        // Outside the branch on purpose: the period is known even when no reinforcement is found.
        EXPECT_EQ(row[6], FormatComma(j["Rez"]["T1"].get<double>(), 3));
        // The wall's own outputs, as calc writes them, under its label.
        const std::string label = j["Ulaz"]["Oznaka"];
        // Each of the three walls gets its JSON, but an IFC needs reinforcement and is missing for
        // the third.
        EXPECT_EQ(test::ReadBytes(dir.Path("out/" + label + ".json")).empty(), false);
        EXPECT_EQ(std::filesystem::exists(dir.Path("out/" + label + ".ifc")), k < 2);
    }
    EXPECT_EQ(rows[1][0], walls[0]);
    EXPECT_EQ(rows[2][12], "Primjenjivost metode bočnih sila T1 <= min(4TC; 2 s)");
    EXPECT_EQ(rows[4][0], "UKUPNO");
    EXPECT_EQ(rows[4][1], "3 zida");
    // Counts the wall that fails a check and the one without reinforcement, not the number of
    // failed checks.
    EXPECT_EQ(rows[4][10], "2 ne zadovoljava");
    EXPECT_EQ(rows[4][14], FormatComma(mass, 1));
    EXPECT_EQ(test::ReadBytes(dir.Path("s.pdf")).rfind("%PDF-", 0), 0u);
    // The building's model holds the two walls with a check list, marked with their labels.
    const std::string ifc = test::ReadBytes(dir.Path("sve.ifc"));
    EXPECT_NE(ifc.find(",'Z1 Poz 1',"), std::string::npos);
    EXPECT_NE(ifc.find(",'Z2 Poz 1',"), std::string::npos);
    EXPECT_EQ(ifc.find(",'Z3 Poz 1',"), std::string::npos);
    // The lines follow the order of the arguments, and the whole of stdout is compared.
    EXPECT_EQ(r.out, walls[0] + ": Z1 zadovoljava\n" + walls[1] + ": Z2 ne zadovoljava\n" +
                         walls[2] + ": Z3 nema armature\n");
    EXPECT_EQ(r.err.find("zid 1 / 3"), std::string::npos); // no progress without a terminal
}

// The threads change when a wall is calculated, never what is written.
TEST(Zgrada, OneAndTwoThreadsGiveIdenticalFiles) {
    test::TempDir dir;
    const std::vector<std::string> walls = ThreeWalls(dir);
    // The first wall is given twice, so one label has to serve two sets of files; the second set
    // becomes Z1_2 whichever thread finishes first.
    const std::string files = walls[0] + " " + walls[1] + " " + walls[2] + " " + walls[0];
    for (const char* jobs : {"1", "2"}) {
        // The folder is not made here: the run has to create it before the summaries and the model
        // go into it. It also differs between the runs, so identical files cannot contain their
        // own output path.
        const std::string out = dir.Path(std::string("j") + jobs);
        // The moment is fixed for both runs, otherwise the creation times written into the files
        // would make them differ.
        const TIshod r =
            Cli(dir,
                "zgrada " + files + " --out " + out + " --summary-csv " + out + "/s.csv" +
                    " --summary-pdf " + out + "/s.pdf --ifc " + out + "/sve.ifc --jobs " + jobs,
                "SOURCE_DATE_EPOCH=1719828000");
        EXPECT_EQ(r.status, 4) << r.err;
    }
    std::vector<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(dir.Path("j1")))
        names.push_back(f.path().filename().string());
    // summaries and model; Z1, Z1_2, Z2; Z3 without reinforcement: JSON and its report
    EXPECT_EQ(names.size(), 3u + 4 + 4 + 4 + 2);
    for (const std::string& name : names)
        EXPECT_EQ(test::ReadBytes(dir.Path("j1/" + name)), test::ReadBytes(dir.Path("j2/" + name)))
            << name;
    EXPECT_TRUE(std::filesystem::exists(dir.Path("j1/Z1_2.ifc")));
}

// IfcOwnerHistory.CreationDate counts UTC seconds, also where the local clock is two hours
// ahead; SOURCE_DATE_EPOCH sets the run's moment.
TEST(Zgrada, CreationDateIsTheRunsUtcTime) {
    test::TempDir dir;
    const std::string wall = Save(dir, "a.vrel", [](TUlaz&) {});
    Cli(dir, "zgrada " + wall + " --out " + dir.Path("o1") + " --ifc " + dir.Path("a.ifc"),
        "SOURCE_DATE_EPOCH=1719828000");
    EXPECT_NE(test::ReadBytes(dir.Path("a.ifc")).find(",$,$,$,$,$,1719828000);"),
              std::string::npos);
    const long long before = std::time(nullptr);
    // SOURCE_DATE_EPOCH is not set for this run and must not be inherited from the test's
    // environment either, or the time would lie outside the two readings of the clock.
    Cli(dir, "zgrada " + wall + " --out " + dir.Path("o2") + " --ifc " + dir.Path("b.ifc"),
        "TZ=Europe/Zagreb");
    const long long after = std::time(nullptr);
    const std::string ifc = test::ReadBytes(dir.Path("b.ifc"));
    const size_t at = ifc.find("=IFCOWNERHISTORY(");
    ASSERT_NE(at, std::string::npos);
    // The date is the last argument: from the end of the record the search goes back to the
    // nearest comma, and stoll stops at the closing bracket.
    const size_t comma = ifc.rfind(',', ifc.find(");", at));
    const long long t = std::stoll(ifc.substr(comma + 1));
    // One second of slack for clocks read at whole seconds. Local time written as UTC would be
    // 3600 or 7200 s ahead and still be caught.
    EXPECT_GE(t, before - 1);
    EXPECT_LE(t, after + 1);
}

// A file that cannot be read gives status 2 naming it; refused input 3; the other walls are
// still calculated and listed. Labels that are not file names become safe and unique.
TEST(Zgrada, StatusNamesTheFileAndNamesAreSafe) {
    test::TempDir dir;
    // The slash cannot stand in a file name and becomes '_'. Z_1 and z_1 then differ in case
    // alone, which a file system that ignores case takes for one file, so the second is named
    // z_1_2.
    const std::string a = Save(dir, "a.vrel", [](TUlaz& u) { u.Oznaka = "Z/1"; });
    const std::string b = Save(dir, "b.vrel", [](TUlaz& u) { u.Oznaka = "z/1"; });
    const std::string c = Save(dir, "c.vrel", [](TUlaz& u) { u.KotTheta = 3; });
    TIshod r = Cli(dir, "zgrada " + a + " " + b + " " + c + " --out " + dir.Path("o"));
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find(c + ": cot θ"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.Path("o/Z_1.json")));
    EXPECT_TRUE(std::filesystem::exists(dir.Path("o/z_1_2.json")));
    // An unreadable file and a refused wall in one run: the status is 2, not 3, and the summary is
    // written all the same with a row for the unreadable file.
    r = Cli(dir, "zgrada " + a + " " + dir.Path("nema.vrel") + " " + c + " --out " + dir.Path("o") +
                     " --summary-csv " + dir.Path("s.csv"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(dir.Path("nema.vrel")), std::string::npos) << r.err;
    EXPECT_NE(test::ReadBytes(dir.Path("s.csv")).find("greška datoteke"), std::string::npos);
    // Zero threads is a usage error with status 2, not a request for a default number.
    r = Cli(dir, "zgrada " + a + " --out " + dir.Path("o") + " --jobs 0");
    EXPECT_EQ(r.status, 2);
}

} // namespace
} // namespace marvok
