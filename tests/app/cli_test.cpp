// The batch tool from outside: exit status, summary, JSON and files, as an engineer runs it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

#include "core/project_file.h"
#include "test_support.h"

namespace marvok {
namespace {

struct TIshod {
    int status;
    std::string out;
    std::string err;
};

// Runs marvok-cli with the arguments (a shell-quoted string) and collects its output.
TIshod Cli(const test::TempDir& dir, const std::string& args) {
    const std::string errFile = dir.Path("stderr.txt");
    const std::string cmd = std::string(MARVOK_CLI) + " " + args + " 2> " + errFile;
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, test::ReadBytes(errFile)};
}

std::string SaveProject(const test::TempDir& dir, void (*change)(TUlaz&)) {
    TUlaz u;
    FillExample(u);
    change(u);
    const std::string path = dir.Path("p.vrel");
    SpremiProjekt(u, path);
    return path;
}

TEST(Cli, WorkedExample) {
    test::TempDir dir;
    ASSERT_EQ(Cli(dir, "example " + dir.Path("Z1.vrel")).status, 0);
    TIshod r = Cli(dir, "calc " + dir.Path("Z1.vrel") + " --json " + dir.Path("z.json"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("REZULTAT: sve provjere zadovoljavaju\n\nT1 = 0,381 s   q = 3,30   "
                          "Sd = 1,880 m/s2   Fb = 377,0 kN   hcr = 3,00 m\n\n",
                          0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("Zona 1 (etaže 1-1): rubni 10 fi14, lc = 0,60 m, spone fi8/9,0 cm; "
                         "hrbat vert. fi8/20,0, horiz. fi8/20,0 cm\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("\nArmatura 1084,0 kg; beton 15,00 m3; oplata 127,5 m2\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("  OK  Normalizirana uzdužna sila nid <= 0,40:  0,057 / 0,400 -\n"),
              std::string::npos);
    const auto j = nlohmann::json::parse(test::ReadBytes(dir.Path("z.json")));
    EXPECT_EQ(j["Rez"]["BrProv"], 41);
    EXPECT_EQ(j["Rez"]["Z"].size(), 6u);
    EXPECT_EQ(j["Rez"]["Komb"][0].size(), 5u);
    EXPECT_EQ(j["Rez"]["Zona"][1]["Sw"], 250.0);
    EXPECT_DOUBLE_EQ(j["Rez"]["T1"].get<double>(), 0.05 * std::pow(15.0, 0.75));
    EXPECT_TRUE(j["Rez"]["Modovi"].empty());
    EXPECT_EQ(j["Ulaz"]["Etaze"].size(), 5u);
    EXPECT_EQ(j["Ulaz"]["Oznaka"], "Z1");
    EXPECT_EQ(j["Arm"]["BrSipki"], 1044);
    EXPECT_EQ(j["Arm"]["Pozicije"].size(), 9u);
}

TEST(Cli, DclWallWithManualForces) {
    test::TempDir dir;
    const std::string path = SaveProject(dir, [](TUlaz& u) {
        u.Dukt = false;
        u.MetodaPotres = 1;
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
    EXPECT_EQ(j["Rez"]["BrProv"], 31);
    EXPECT_EQ(j["Rez"]["NE"][0], 90.0);
    EXPECT_EQ(j["Rez"]["FE"][0], 0.0);
}

// Ten storeys of the worked example on ground C with a type 2 spectrum: the Rayleigh period
// 1,499 s exceeds min(4 TC; 2 s) = 1,0 s, so the lateral force method fails its own limit; the
// modal analysis designs the same wall, with every check passing.
void TallWallOnSoftGround(TUlaz& u) {
    u.N = 10;
    u.TipSp = 2;
    u.TMetoda = 1;
}

TEST(Cli, ModalAnalysisDesignsAWallBeyondTheLateralForceLimit) {
    test::TempDir dir;
    std::string path = SaveProject(dir, TallWallOnSoftGround);
    TIshod r = Cli(dir, "calc " + path);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("REZULTAT: NEKE PROVJERE NE ZADOVOLJAVAJU\n", 0), 0u);
    EXPECT_NE(r.out.find(" !!!  Primjenjivost metode bočnih sila T1 <= min(4TC; 2 s):  1,499 / "
                         "1,000 s\n"),
              std::string::npos)
        << r.out;

    path = SaveProject(dir, [](TUlaz& u) {
        TallWallOnSoftGround(u);
        u.MetodaPotres = 2;
    });
    r = Cli(dir, "calc " + path + " --json " + dir.Path("z.json"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("REZULTAT: sve provjere zadovoljavaju\n\nT1 = 1,506 s", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nModalna analiza: T1 = 1,506 s (64,8 %)   T2 = 0,253 s (20,6 %)   "
                         "T3 = 0,097 s (7,2 %)\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("  OK  Modalna analiza: zbroj efektivnih masa >= 90 %:  90,000 / "
                         "100,000 %\n"),
              std::string::npos);
    EXPECT_EQ(r.out.find("Primjenjivost"), std::string::npos);
    const auto j = nlohmann::json::parse(test::ReadBytes(dir.Path("z.json")));
    EXPECT_EQ(j["Ulaz"]["MetodaPotres"], 2);
    const auto& modovi = j["Rez"]["Modovi"];
    ASSERT_EQ(modovi.size(), 10u);
    double udio = 0;
    for (const auto& m : modovi) {
        EXPECT_EQ(m.size(), 5u);
        for (const char* key : {"T", "Gama", "MasaEff", "Udio", "Sd"}) EXPECT_TRUE(m.contains(key));
        udio += m["Udio"].get<double>();
    }
    EXPECT_NEAR(udio, 1, 1e-12);
    EXPECT_EQ(modovi[0]["T"], j["Rez"]["T1"]);
    EXPECT_GT(modovi[0]["T"].get<double>(), modovi[1]["T"].get<double>());
    EXPECT_EQ(j["Rez"]["F2Red"], 1.0);
    EXPECT_EQ(j["Rez"]["Fb"], j["Rez"]["VE"][0]);
}

TEST(Cli, RefusedInputWritesNothing) {
    test::TempDir dir;
    const std::string path = SaveProject(dir, [](TUlaz& u) { u.KotTheta = 3; });
    TIshod r = Cli(dir, "calc " + path + " --json " + dir.Path("z.json"));
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "cot theta mora biti između 1,0 i 2,5.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("z.json")));
}

TEST(Cli, NoReinforcementStillReports) {
    test::TempDir dir;
    const std::string path = SaveProject(dir, [](TUlaz& u) {
        u.N = 10;
        for (auto& e : u.Etaze) e.G = 120;
    });
    TIshod r = Cli(dir, "calc " + path + " --json " + dir.Path("z.json"));
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.out.rfind("REZULTAT: NEKE PROVJERE NE ZADOVOLJAVAJU\n", 0), 0u);
    EXPECT_NE(r.out.find("Provjere:\nNapomena: Nije pronađena armatura za zonu 2:"),
              std::string::npos)
        << r.out;
    const auto j = nlohmann::json::parse(test::ReadBytes(dir.Path("z.json")));
    EXPECT_EQ(j["Rez"]["BrProv"], 0);
    EXPECT_FALSE(j.contains("Arm"));
}

TEST(Cli, FileAndUsageErrors) {
    test::TempDir dir;
    TIshod r = Cli(dir, "calc " + dir.Path("nema.vrel"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(dir.Path("nema.vrel")), std::string::npos);
    EXPECT_NE(r.err.find("ne postoji"), std::string::npos);
    ASSERT_EQ(Cli(dir, "example " + dir.Path("Z1.vrel")).status, 0);
    r = Cli(dir, "calc " + dir.Path("Z1.vrel") + " --json " + dir.Path("nema/z.json"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(dir.Path("nema/z.json")), std::string::npos);
    r = Cli(dir, "racunaj");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("Neispravan poziv: ", 0), 0u);
    EXPECT_EQ(Cli(dir, "--help").status, 0);
}

} // namespace
} // namespace marvok
