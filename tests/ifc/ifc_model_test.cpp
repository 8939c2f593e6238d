// The IFC model: file layout, entity numbers, identifiers, bars and the file written to disk.
#include "ifc/ifc_model.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "core/file_io.h"
#include "ifc/step.h"
#include "rucni_rez.h"
#include "test_support.h"

namespace marvok {
namespace {

using namespace std::chrono;
using test::RezPrimjera;

// 5 March 2024, 13:04:05,5 on the local clock.
const TLokalnoVrijeme Sat =
    local_days{year{2024} / 3 / 5} + hours{13} + minutes{4} + seconds{5} + milliseconds{500};

struct TPrimjer {
    TUlaz u;
    TRez rez;
    TModelArm model;
};

// The worked example with n storeys, its hand-built result and its bar model.
TPrimjer Primjer(int n) {
    TPrimjer p;
    FillExample(p.u);
    p.u.N = n;
    if (n == 1) {
        p.rez = test::RezRazina(p.u);
        p.rez.BrZona = 1;
        p.rez.Zona[1] = test::ZonaPrimjera(1, 1, 90);
    } else {
        p.rez = RezPrimjera(p.u);
    }
    GradiModelArm(p.u, p.rez, p.model);
    return p;
}

std::string Bytes(const TPrimjer& p, TLokalnoVrijeme sada = Sat) {
    return IfcBytes(p.u, p.rez, p.model, sada);
}

// Entity bodies by number; checks that the numbers are dense and ascending from #1.
std::map<int, std::string> Entities(const std::string& text) {
    std::map<int, std::string> out;
    const std::regex line(R"(#(\d+)=(.*);)");
    for (const std::string& l : test::CrLfLines(text)) {
        std::smatch m;
        if (!std::regex_match(l, m, line)) continue;
        const int n = std::stoi(m[1]);
        EXPECT_EQ(n, static_cast<int>(out.size()) + 1) << l;
        out[n] = m[2];
    }
    return out;
}

// The identifiers in file order.
std::vector<std::string> Guids(const std::string& text) {
    std::vector<std::string> out;
    const std::regex id(R"(=IFC[A-Z]+\('([0-9A-Za-z_$]{22})',#5,)");
    for (std::sregex_iterator it(text.begin(), text.end(), id), end; it != end; ++it)
        out.push_back((*it)[1]);
    return out;
}

int Count(const std::map<int, std::string>& e, const std::string& type) {
    int n = 0;
    for (const auto& [num, body] : e) n += body.rfind(type + "(", 0) == 0;
    return n;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

TEST(IfcModel, HeaderFixedPartAndTrailer) {
    const std::string text = Bytes(Primjer(5));
    const auto lines = test::CrLfLines(text);
    const std::vector<std::string> header = {
        "ISO-10303-21;",
        "HEADER;",
        "FILE_DESCRIPTION(('ViewDefinition [DesignTransferView]'),'2;1');",
        "FILE_NAME('Z1.ifc','2024-03-05T00:00:00',(''),(''),'Marvok','Marvok','');",
        "FILE_SCHEMA(('IFC4'));",
        "ENDSEC;",
        "DATA;",
    };
    ASSERT_GT(lines.size(), header.size() + 22);
    for (size_t k = 0; k < header.size(); ++k) EXPECT_EQ(lines[k], header[k]);
    EXPECT_EQ(lines[lines.size() - 2], "ENDSEC;");
    EXPECT_EQ(lines.back(), "END-ISO-10303-21;");

    const auto guids = Guids(text);
    const std::vector<std::string> fixed = {
        "IFCPERSON($,'',$,$,$,$,$,$)",
        "IFCORGANIZATION($,'Marvok',$,$,$)",
        "IFCPERSONANDORGANIZATION(#1,#2,$)",
        "IFCAPPLICATION(#2,'1.0','Marvok','Marvok')",
        // 2024-03-05 is day 19787 after 1970-01-01; 5,5 s rounds to the even 6 s.
        "IFCOWNERHISTORY(#3,#4,$,$,$,$,$," +
            std::to_string(19787 * 86400 + 13 * 3600 + 4 * 60 + 6) + ")",
        "IFCCARTESIANPOINT((0.,0.,0.))",
        "IFCDIRECTION((0.,0.,1.))",
        "IFCDIRECTION((1.,0.,0.))",
        "IFCAXIS2PLACEMENT3D(#6,#7,#8)",
        "IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#9,$)",
        "IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)",
        "IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.)",
        "IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.)",
        "IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.)",
        "IFCUNITASSIGNMENT((#11,#12,#13,#14))",
        "IFCPROJECT('" + guids[0] + "',#5,'Stambena zgrada',$,$,$,$,(#10),#15)",
        "IFCLOCALPLACEMENT($,#9)",
        "IFCSITE('" + guids[1] + "',#5,'Lokacija',$,$,#17,$,$,.ELEMENT.,$,$,$,$,$)",
        "IFCBUILDING('" + guids[2] + "',#5,'Primjer',$,$,#17,$,$,.ELEMENT.,$,$,$)",
        "IFCRELAGGREGATES('" + guids[3] + "',#5,$,$,#16,(#18))",
        "IFCRELAGGREGATES('" + guids[4] + "',#5,$,$,#18,(#19))",
        "IFCMATERIAL('C30/37',$,'concrete')",
    };
    for (size_t k = 0; k < fixed.size(); ++k)
        EXPECT_EQ(lines[7 + k], "#" + std::to_string(k + 1) + "=" + fixed[k] + ";");
}

TEST(IfcModel, TimeIsTheLocalClockRoundedHalfToEven) {
    const TPrimjer p = Primjer(1);
    struct Case {
        TLokalnoVrijeme t;
        const char* date;
        long long seconds;
    } const cases[] = {
        {local_days{year{1970} / 1 / 1} + milliseconds{500}, "1970-01-01", 0},
        {local_days{year{1970} / 1 / 1} + milliseconds{1500}, "1970-01-01", 2},
        {local_days{year{2023} / 12 / 31} + hours{23} + minutes{59} + seconds{59}, "2023-12-31",
         1704067199},
    };
    for (const Case& c : cases) {
        const auto e = Entities(Bytes(p, c.t));
        EXPECT_EQ(e.at(5), "IFCOWNERHISTORY(#3,#4,$,$,$,$,$," + std::to_string(c.seconds) + ")");
        EXPECT_NE(Bytes(p, c.t).find("'" + std::string(c.date) + "T00:00:00'"), std::string::npos);
    }
}

TEST(IfcModel, FiveStoreysNumbering) {
    const TPrimjer p = Primjer(5);
    const auto e = Entities(Bytes(p));
    const auto guids = Guids(Bytes(p));
    for (int i = 1; i <= 5; ++i) {
        const int b = 23 + 11 * (i - 1);
        const std::string z = i == 1 ? "0.00000" : std::to_string(3 * (i - 1)) + ".00000";
        EXPECT_EQ(e.at(b), "IFCCARTESIANPOINT((0.,0.," + z + "))");
        EXPECT_EQ(e.at(b + 1), "IFCAXIS2PLACEMENT3D(#" + std::to_string(b) + ",$,$)");
        EXPECT_EQ(e.at(b + 2), "IFCLOCALPLACEMENT(#17,#" + std::to_string(b + 1) + ")");
        const std::string pl = "#" + std::to_string(b + 2);
        EXPECT_EQ(e.at(b + 3), "IFCBUILDINGSTOREY('" + guids[static_cast<size_t>(5 + 2 * (i - 1))] +
                                   "',#5,'Eta\\X2\\017E\\X0\\a " + std::to_string(i) + "',$,$," +
                                   pl + ",$,$,.ELEMENT.," + z + ")");
        EXPECT_EQ(e.at(b + 4), "IFCCARTESIANPOINT((2.00000,0.))");
        EXPECT_EQ(e.at(b + 5), "IFCAXIS2PLACEMENT2D(#" + std::to_string(b + 4) + ",$)");
        EXPECT_EQ(e.at(b + 6), "IFCRECTANGLEPROFILEDEF(.AREA.,$,#" + std::to_string(b + 5) +
                                   ",4.00000,0.25000)");
        EXPECT_EQ(e.at(b + 7),
                  "IFCEXTRUDEDAREASOLID(#" + std::to_string(b + 6) + ",#9,#7,3.00000)");
        EXPECT_EQ(e.at(b + 8), "IFCSHAPEREPRESENTATION(#10,'Body','SweptSolid',(#" +
                                   std::to_string(b + 7) + "))");
        EXPECT_EQ(e.at(b + 9), "IFCPRODUCTDEFINITIONSHAPE($,$,(#" + std::to_string(b + 8) + "))");
        EXPECT_EQ(e.at(b + 10), "IFCWALL('" + guids[static_cast<size_t>(6 + 2 * (i - 1))] +
                                    "',#5,'Z1-E" + std::to_string(i) + "',$,$," + pl + ",#" +
                                    std::to_string(b + 9) + ",'Z1',.SOLIDWALL.)");
    }
    EXPECT_EQ(e.at(78), "IFCRELAGGREGATES('" + guids[15] + "',#5,$,$,#19,(#26,#37,#48,#59,#70))");
    EXPECT_EQ(e.at(79), "IFCPROPERTYSINGLEVALUE('LoadBearing',$,IFCBOOLEAN(.T.),$)");
    EXPECT_EQ(e.at(80), "IFCPROPERTYSET('" + guids[16] + "',#5,'Pset_WallCommon',$,(#79))");
    EXPECT_EQ(e.at(81),
              "IFCRELDEFINESBYPROPERTIES('" + guids[17] + "',#5,$,$,(#33,#44,#55,#66,#77),#80)");
    EXPECT_EQ(e.at(82),
              "IFCRELASSOCIATESMATERIAL('" + guids[18] + "',#5,$,$,(#33,#44,#55,#66,#77),#22)");
    const TPt3& t = p.model.Sipke[0].Toc[0];
    EXPECT_EQ(e.at(83), "IFCCARTESIANPOINT((" + IfcBroj(t.X) + "," + IfcBroj(t.Y) + "," +
                            IfcBroj(t.Z) + "))");
    EXPECT_EQ(e.at(83), "IFCCARTESIANPOINT((0.04500,-0.08000,0.00000))");
}

TEST(IfcModel, OneStoreyListsHoldOneReference) {
    const auto e = Entities(Bytes(Primjer(1)));
    EXPECT_TRUE(StartsWith(e.at(34), "IFCRELAGGREGATES(")) << e.at(34);
    EXPECT_NE(e.at(34).find(",#19,(#26))"), std::string::npos) << e.at(34);
    EXPECT_NE(e.at(37).find(",(#33),#36)"), std::string::npos) << e.at(37);
    EXPECT_NE(e.at(38).find(",(#33),#22)"), std::string::npos) << e.at(38);
}

TEST(IfcModel, EveryStoreyIsContainedAndBarsAreCounted) {
    const TPrimjer p = Primjer(5);
    const std::string text = Bytes(p);
    const auto e = Entities(text);
    EXPECT_EQ(Count(e, "IFCREINFORCINGBAR"), p.model.BrSipki);
    EXPECT_EQ(Count(e, "IFCBUILDINGSTOREY"), 5);
    EXPECT_EQ(Count(e, "IFCWALL"), 5);
    EXPECT_EQ(Count(e, "IFCRELCONTAINEDINSPATIALSTRUCTURE"), 5);
    int points = 0;
    for (const TSipka& s : p.model.Sipke) points += s.BrToc;
    EXPECT_EQ(static_cast<int>(e.size()), 22 + 11 * 5 + 5 + points + 5 * p.model.BrSipki + 5);
    // Identifiers are drawn in file order: the export's sequence, one per rooted entity.
    const auto guids = Guids(text);
    TIfcStanje st = NovoIfcStanje(p.u.Projekt, p.u.Oznaka);
    ASSERT_EQ(guids.size(), static_cast<size_t>(5 + 2 * 5 + 4 + p.model.BrSipki + 5));
    for (const std::string& g : guids) ASSERT_EQ(g, IfcGuid(st));
    // Every reference points to an entity written before.
    const std::regex ref(R"(#(\d+))");
    for (const auto& [num, body] : e)
        for (std::sregex_iterator it(body.begin(), body.end(), ref), end; it != end; ++it)
            ASSERT_LT(std::stoi((*it)[1]), num) << "#" << num << "=" << body;
}

TEST(IfcModel, StoreyWithoutBarsHoldsItsWallAlone) {
    TPrimjer p = Primjer(2);
    p.model = TModelArm{};
    TSipka strana; // a placement outside storeys 0..N is not written
    strana.Etaza = 3;
    strana.BrToc = 2;
    p.model.Sipke.push_back(strana);
    p.model.BrSipki = 1;
    const auto e = Entities(Bytes(p));
    ASSERT_EQ(e.size(), 22u + 22u + 5u + 2u);
    EXPECT_TRUE(StartsWith(e.at(50), "IFCRELCONTAINEDINSPATIALSTRUCTURE("));
    EXPECT_NE(e.at(50).find(",#5,$,$,(#33),#26)"), std::string::npos) << e.at(50);
    EXPECT_NE(e.at(51).find(",#5,$,$,(#44),#37)"), std::string::npos) << e.at(51);
}

// A two-storey export whose model holds the given placements.
std::map<int, std::string> ExportOf(const std::vector<TSipka>& sipke) {
    TPrimjer p = Primjer(2);
    p.model.Sipke = sipke;
    p.model.BrSipki = static_cast<int>(sipke.size());
    return Entities(Bytes(p));
}

TEST(IfcModel, BarOfTwelveMillimetres) {
    TSipka s;
    s.IdxPoz = 6;
    s.Fi = 12;
    s.L = 3.8;
    s.Oblik = OblikRavna;
    s.Etaza = 2;
    s.BrToc = 2;
    s.Toc[0] = {0.5, -0.08, 3.0};
    s.Toc[1] = {0.5, -0.08, 6.8};
    const auto e = ExportOf({s});
    // #50 closes storey 1; the bar follows: two points, polyline, solid, shape, bar.
    EXPECT_EQ(e.at(51), "IFCCARTESIANPOINT((0.50000,-0.08000,3.00000))");
    EXPECT_EQ(e.at(52), "IFCCARTESIANPOINT((0.50000,-0.08000,6.80000))");
    EXPECT_EQ(e.at(53), "IFCPOLYLINE((#51,#52))");
    EXPECT_EQ(e.at(54), "IFCSWEPTDISKSOLID(#53,0.00600,$,$,$)");
    EXPECT_EQ(e.at(55), "IFCSHAPEREPRESENTATION(#10,'Body','AdvancedSweptSolid',(#54))");
    EXPECT_EQ(e.at(56), "IFCPRODUCTDEFINITIONSHAPE($,$,(#55))");
    const std::regex bar(
        R"(IFCREINFORCINGBAR\('[0-9A-Za-z_$]{22}',#5,'Poz 7',\$,\$,#17,#56,'P7',\$,)"
        R"(0\.01200,0\.000113097,3\.80000,\.MAIN\.,\.TEXTURED\.\))");
    EXPECT_TRUE(std::regex_match(e.at(57), bar)) << e.at(57);
    EXPECT_NE(e.at(58).find(",(#44,#57),#37)"), std::string::npos) << e.at(58);
}

TEST(IfcModel, RolesOfTheShapesAndStartersInStoreyOne) {
    const char* roles[] = {".MAIN.", ".MAIN.", ".SHEAR.", ".LIGATURE.", ".LIGATURE."};
    std::vector<TSipka> sipke;
    for (int oblik = 0; oblik <= 4; ++oblik) {
        TSipka s;
        s.Fi = 8;
        s.Oblik = oblik;
        s.Etaza = oblik == OblikL ? 0 : 1;
        s.BrToc = 2;
        sipke.push_back(s);
    }
    const auto e = ExportOf(sipke);
    int bar = 0;
    for (const auto& [num, body] : e) {
        if (!StartsWith(body, "IFCREINFORCINGBAR(")) continue;
        EXPECT_NE(body.find(std::string(roles[bar]) + ",.TEXTURED.)"), std::string::npos) << body;
        ++bar;
    }
    EXPECT_EQ(bar, 5);
    // All five, the starter bar included, are contained in storey 1.
    const std::string& rel = e.at(50 + 5 * 7);
    EXPECT_NE(rel.find(",(#33,#56,#63,#70,#77,#84),#26)"), std::string::npos) << rel;
}

TEST(IfcModel, HoopWritesSevenPointsBeforeItsPolyline) {
    const TPrimjer p = Primjer(5);
    size_t k = 0;
    while (p.model.Sipke[k].Oblik != OblikSpona) ++k;
    const auto e = ExportOf({p.model.Sipke[k]});
    // Storey 1's bars follow R5 (#49).
    for (int n = 50; n < 57; ++n) EXPECT_TRUE(StartsWith(e.at(n), "IFCCARTESIANPOINT((")) << n;
    EXPECT_EQ(e.at(57), "IFCPOLYLINE((#50,#51,#52,#53,#54,#55,#56))");
    EXPECT_EQ(e.at(50), "IFCCARTESIANPOINT((0.09000,-0.03500,0.04500))");
}

TEST(IfcModel, TextsAreEncoded) {
    TPrimjer p = Primjer(1);
    p.u.Projekt = "Zgrada 'A'";
    p.u.Gradjevina = "Šibenik";
    p.u.Projektant = "Đuro";
    p.u.Oznaka = "Z2";
    const std::string text = Bytes(p);
    const auto e = Entities(text);
    EXPECT_NE(e.at(16).find(",#5,'Zgrada ''A''',$,$,$,$,(#10),#15)"), std::string::npos);
    EXPECT_NE(e.at(19).find(",#5,'\\X2\\0160\\X0\\ibenik',"), std::string::npos);
    EXPECT_EQ(e.at(1), "IFCPERSON($,'\\X2\\0110\\X0\\uro',$,$,$,$,$,$)");
    EXPECT_NE(text.find("FILE_NAME('Z2.ifc','2024-03-05T00:00:00',('\\X2\\0110\\X0\\uro'),"),
              std::string::npos);
    EXPECT_NE(e.at(33).find(",#5,'Z2-E1',$,$,#25,#32,'Z2',.SOLIDWALL.)"), std::string::npos);
}

TEST(IfcModel, SameClockGivesIdenticalFiles) {
    const TPrimjer p = Primjer(5);
    EXPECT_EQ(Bytes(p), Bytes(p));
    // Another time changes only the date of the header and the owner history.
    const auto a = test::CrLfLines(Bytes(p));
    const auto b = test::CrLfLines(Bytes(p, Sat + days{400} + seconds{7}));
    ASSERT_EQ(a.size(), b.size());
    std::vector<size_t> differ;
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k] != b[k]) differ.push_back(k);
    EXPECT_EQ(differ, (std::vector<size_t>{3, 7 + 4}));
}

TEST(IfcModel, WallLabelChangesEveryIdentifier) {
    TPrimjer p = Primjer(2);
    const auto before = Guids(Bytes(p));
    p.u.Oznaka = "Z2";
    const auto after = Guids(Bytes(p));
    ASSERT_EQ(before.size(), after.size());
    for (size_t k = 0; k < before.size(); ++k) EXPECT_NE(before[k], after[k]) << k;
}

TEST(IfcModel, ExportWritesTheFileOrNamesThePath) {
    const TPrimjer p = Primjer(2);
    test::TempDir dir;
    const std::string path = dir.Path("z1.ifc");
    test::WriteBytes(path, "old");
    IzveziIfc(p.u, p.rez, p.model, path, Sat);
    EXPECT_EQ(test::ReadBytes(path), Bytes(p));
    IzveziIfc(p.u, p.rez, p.model, path);
    EXPECT_TRUE(StartsWith(test::ReadBytes(path), "ISO-10303-21;\r\n"));
    const std::string missing = dir.Path("nema/z1.ifc");
    try {
        IzveziIfc(p.u, p.rez, p.model, missing, Sat);
        FAIL() << "no error";
    } catch (const FileError& err) {
        EXPECT_NE(std::string(err.what()).find(missing), std::string::npos) << err.what();
    }
}

} // namespace
} // namespace marvok
