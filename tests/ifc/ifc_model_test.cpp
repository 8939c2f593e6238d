// The IFC model: file layout, entity numbers, identifiers, bar types, properties, quantities,
// texts and the file written to disk.
#include "ifc/ifc_model.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <vector>

#include "core/file_io.h"
#include "core/numbers.h"
#include "ifc/step.h"
#include "rucni_rez.h"
#include "step_reading.h"
#include "test_support.h"

namespace marvok {
namespace {

// The chords of the bends in the file, 15°.
constexpr double Luk15 = 15.0 * 3.14159265358979323846 / 180;

using namespace std::chrono;
using test::Entities;
using test::RezPrimjera;
using test::RootedEntities;

// 5 March 2024, 13:04:05,5 UTC.
const TIfcVrijeme Sat =
    sys_days{year{2024} / 3 / 5} + hours{13} + minutes{4} + seconds{5} + milliseconds{500};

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

std::string Bytes(const TPrimjer& p, TIfcVrijeme sada = Sat) {
    return IfcBytes(p.u, p.rez, p.model, sada);
}

// The identifier that the export gives the object of role `uloga` of the wall of `u`.
std::string Id(const TUlaz& u, const std::string& uloga) {
    TIfcStanje st;
    st.Put = PutZida(u);
    return IfcGuid(st, uloga);
}

int Count(const std::map<int, std::string>& e, const std::string& type) {
    int n = 0;
    for (const auto& [num, body] : e) n += body.starts_with(type + "(");
    return n;
}

// Numbers of the entities of one type, in file order.
std::vector<int> Numbers(const std::map<int, std::string>& e, const std::string& type) {
    std::vector<int> out;
    for (const auto& [num, body] : e)
        if (body.starts_with(type + "(")) out.push_back(num);
    return out;
}

std::string R(int n) {
    return IfcRef(n);
}

// Layout of an export of N storeys and M marks: #1-#26 fixed, the wall's placement #27-#30,
// 12 per storey from #31, ten relations and properties, 7 quantities per storey, 5 entities
// per mark and the material of the types; the bars follow.
constexpr int WallPlacement = 30;
int FirstStorey(int) {
    return 31;
}
int Relations(int n) {
    return 31 + 12 * n;
}
int WallQuantities(int n) {
    return Relations(n) + 10;
}
int Types(int n) {
    return WallQuantities(n) + 7 * n;
}
int FirstBar(int n, int marks) {
    return Types(n) + 5 * marks + (marks > 0 ? 1 : 0);
}

TEST(IfcModel, HeaderFixedPartAndTrailer) {
    const TPrimjer p = Primjer(5);
    const std::string text = Bytes(p);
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
    ASSERT_GT(lines.size(), header.size() + 30);
    for (size_t k = 0; k < header.size(); ++k) EXPECT_EQ(lines[k], header[k]);
    EXPECT_EQ(lines[lines.size() - 2], "ENDSEC;");
    EXPECT_EQ(lines.back(), "END-ISO-10303-21;");

    auto id = [&](const std::string& uloga) { return std::string("'") + Id(p.u, uloga) + "'"; };
    const std::vector<std::string> fixed = {
        "IFCPERSON($,'',$,$,$,$,$,$)",
        // The designer's office, which the project does not name; the program is the
        // application's developer, not the owner's organisation.
        "IFCORGANIZATION($,'',$,$,$)",
        "IFCPERSONANDORGANIZATION(#1,#2,$)",
        "IFCORGANIZATION($,'Marvok',$,$,$)",
        "IFCAPPLICATION(#4,'1.0','Marvok','Marvok')",
        // 2024-03-05 is day 19787 after 1970-01-01; 5,5 s rounds to the even 6 s.
        "IFCOWNERHISTORY(#3,#5,$,$,$,$,$," +
            std::to_string(19787 * 86400 + 13 * 3600 + 4 * 60 + 6) + ")",
        "IFCCARTESIANPOINT((0.,0.,0.))",
        "IFCDIRECTION((0.,0.,1.))",
        "IFCDIRECTION((1.,0.,0.))",
        "IFCAXIS2PLACEMENT3D(#7,#8,#9)",
        "IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#10,$)",
        "IFCGEOMETRICREPRESENTATIONSUBCONTEXT('Body','Model',*,*,*,*,#11,$,.MODEL_VIEW.,$)",
        "IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)",
        "IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.)",
        "IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.)",
        "IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.)",
        "IFCSIUNIT(*,.MASSUNIT.,.KILO.,.GRAM.)",
        "IFCUNITASSIGNMENT((#13,#14,#15,#16,#17))",
        "IFCPROJECT(" + id("project") + ",#6,'Stambena zgrada',$,$,$,$,(#11),#18)",
        "IFCLOCALPLACEMENT($,#10)",
        "IFCSITE(" + id("site") + ",#6,'Lokacija',$,$,#20,$,$,.ELEMENT.,$,$,$,$,$)",
        "IFCBUILDING(" + id("building") + ",#6,'Primjer',$,$,#20,$,$,.ELEMENT.,$,$,$)",
        "IFCRELAGGREGATES(" + id("rel aggregates project") + ",#6,$,$,#19,(#21))",
        "IFCRELAGGREGATES(" + id("rel aggregates site") + ",#6,$,$,#21,(#22))",
        "IFCMATERIAL('C30/37',$,'concrete')",
        "IFCMATERIAL('B500B',$,'steel')",
        // The wall at the plan's origin along X, placed in the building.
        "IFCCARTESIANPOINT((0.00000,0.00000,0.))",
        "IFCDIRECTION((1.00000,0.00000,0.))",
        "IFCAXIS2PLACEMENT3D(#27,#8,#28)",
        "IFCLOCALPLACEMENT(#20,#29)",
    };
    for (size_t k = 0; k < fixed.size(); ++k)
        EXPECT_EQ(lines[7 + k], IfcRef(static_cast<int>(k) + 1) + "=" + fixed[k] + ";");
}

TEST(IfcModel, SteelClassNamesTheSteelMaterial) {
    TPrimjer p = Primjer(1);
    p.u.KlasaC = TRazredCelika::B500C;
    const auto e = Entities(Bytes(p));
    EXPECT_EQ(e.at(26), "IFCMATERIAL('B500C',$,'steel')");
    EXPECT_EQ(e.at(Relations(1) + 6),
              "IFCPROPERTYSINGLEVALUE('ReinforcementStrengthClass',$,IFCLABEL('B500C'),$)");
}

// IfcTimeStamp counts seconds since 1970-01-01 00:00:00 UTC: the creation date is the run's
// UTC time, whatever the time zone of the computer.
TEST(IfcModel, CreationDateIsTheUtcTimeRoundedHalfToEven) {
    const TPrimjer p = Primjer(1);
    struct Case {
        TIfcVrijeme t;
        const char* date;
        long long seconds;
    } const cases[] = {
        {sys_days{year{1970} / 1 / 1} + milliseconds{500}, "1970-01-01", 0},
        {sys_days{year{1970} / 1 / 1} + milliseconds{1500}, "1970-01-01", 2},
        {sys_days{year{2023} / 12 / 31} + hours{23} + minutes{59} + seconds{59}, "2023-12-31",
         1704067199},
        // Summer time in Zagreb (UTC+2) does not add its 7 200 s.
        {sys_days{year{2024} / 7 / 1} + hours{10}, "2024-07-01", 1719828000},
    };
    for (const Case& c : cases) {
        const auto e = Entities(Bytes(p, c.t));
        EXPECT_EQ(e.at(6), "IFCOWNERHISTORY(#3,#5,$,$,$,$,$," + std::to_string(c.seconds) + ")");
        EXPECT_NE(Bytes(p, c.t).find(std::string("'") + c.date + "T00:00:00'"), std::string::npos);
    }
}

TEST(IfcModel, FiveStoreysNumbering) {
    const TPrimjer p = Primjer(5);
    const auto e = Entities(Bytes(p));
    for (int i = 1; i <= 5; ++i) {
        const int b = FirstStorey(5) + 12 * (i - 1);
        const std::string z = i == 1 ? "0.00000" : std::to_string(3 * (i - 1)) + ".00000";
        const std::string n = std::to_string(i);
        EXPECT_EQ(e.at(b), "IFCCARTESIANPOINT((0.,0.," + z + "))");
        EXPECT_EQ(e.at(b + 1), "IFCAXIS2PLACEMENT3D(" + R(b) + ",$,$)");
        EXPECT_EQ(e.at(b + 2), "IFCLOCALPLACEMENT(#20," + R(b + 1) + ")");
        EXPECT_EQ(e.at(b + 3), "IFCBUILDINGSTOREY('" + Id(p.u, "storey " + n) +
                                   "',#6,'Eta\\X2\\017E\\X0\\a " + n + "',$,$," + R(b + 2) +
                                   ",$,$,.ELEMENT.," + z + ")");
        EXPECT_EQ(e.at(b + 4), "IFCCARTESIANPOINT((2.00000,0.))");
        EXPECT_EQ(e.at(b + 5), "IFCAXIS2PLACEMENT2D(" + R(b + 4) + ",$)");
        EXPECT_EQ(e.at(b + 6), "IFCRECTANGLEPROFILEDEF(.AREA.,$," + R(b + 5) + ",4.00000,0.25000)");
        EXPECT_EQ(e.at(b + 7), "IFCEXTRUDEDAREASOLID(" + R(b + 6) + ",#10,#8,3.00000)");
        EXPECT_EQ(e.at(b + 8),
                  "IFCSHAPEREPRESENTATION(#12,'Body','SweptSolid',(" + R(b + 7) + "))");
        EXPECT_EQ(e.at(b + 9), "IFCPRODUCTDEFINITIONSHAPE($,$,(" + R(b + 8) + "))");
        // The wall part stands in the wall's placement, at the storey's base.
        EXPECT_EQ(e.at(b + 10), "IFCLOCALPLACEMENT(" + R(WallPlacement) + "," + R(b + 1) + ")");
        EXPECT_EQ(e.at(b + 11), "IFCWALL('" + Id(p.u, "wall " + n) + "',#6,'Z1-E" + n + "',$,$," +
                                    R(b + 10) + "," + R(b + 9) + ",'Z1',.SOLIDWALL.)");
    }
    const int r = Relations(5);
    EXPECT_EQ(r, 91);
    const std::string walls = "(#42,#54,#66,#78,#90)";
    EXPECT_EQ(e.at(r), "IFCRELAGGREGATES('" + Id(p.u, "rel aggregates building") +
                           "',#6,$,$,#22,(#34,#46,#58,#70,#82))");
    EXPECT_EQ(e.at(r + 1), "IFCPROPERTYSINGLEVALUE('LoadBearing',$,IFCBOOLEAN(.T.),$)");
    EXPECT_EQ(e.at(r + 2),
              "IFCPROPERTYSET('" + Id(p.u, "pset wall common") + "',#6,'Pset_WallCommon',$,(#92))");
    EXPECT_EQ(e.at(r + 3), "IFCRELDEFINESBYPROPERTIES('" + Id(p.u, "rel wall common") +
                               "',#6,$,$," + walls + ",#93)");
    EXPECT_EQ(e.at(r + 4), "IFCRELASSOCIATESMATERIAL('" + Id(p.u, "rel wall material") +
                               "',#6,$,$," + walls + ",#25)");
    EXPECT_EQ(e.at(r + 5), "IFCPROPERTYSINGLEVALUE('StrengthClass',$,IFCLABEL('C30/37'),$)");
    EXPECT_EQ(e.at(r + 6),
              "IFCPROPERTYSINGLEVALUE('ReinforcementStrengthClass',$,IFCLABEL('B500B'),$)");
    EXPECT_EQ(e.at(r + 7),
              "IFCPROPERTYSINGLEVALUE('ConcreteCover',$,IFCPOSITIVELENGTHMEASURE(0.03000),$)");
    EXPECT_EQ(e.at(r + 8), "IFCPROPERTYSET('" + Id(p.u, "pset concrete") +
                               "',#6,'Pset_ConcreteElementGeneral',$,(#96,#97,#98))");
    EXPECT_EQ(e.at(r + 9), "IFCRELDEFINESBYPROPERTIES('" + Id(p.u, "rel wall concrete") +
                               "',#6,$,$," + walls + ",#99)");
    // The base quantities of the wall of storey 2, a 4,00 x 0,25 x 3,00 m part.
    const int q = WallQuantities(5) + 7;
    EXPECT_EQ(e.at(q), "IFCQUANTITYLENGTH('Length',$,$,4.00000,$)");
    EXPECT_EQ(e.at(q + 1), "IFCQUANTITYLENGTH('Width',$,$,0.25000,$)");
    EXPECT_EQ(e.at(q + 2), "IFCQUANTITYLENGTH('Height',$,$,3.00000,$)");
    EXPECT_EQ(e.at(q + 3), "IFCQUANTITYVOLUME('GrossVolume',$,$,3.00000,$)");
    EXPECT_EQ(e.at(q + 4), "IFCQUANTITYAREA('GrossSideArea',$,$,12.00000,$)");
    EXPECT_EQ(e.at(q + 5), "IFCELEMENTQUANTITY('" + Id(p.u, "qto wall 2") +
                               "',#6,'Qto_WallBaseQuantities',$,$,(" + R(q) + "," + R(q + 1) + "," +
                               R(q + 2) + "," + R(q + 3) + "," + R(q + 4) + "))");
    EXPECT_EQ(e.at(q + 6), "IFCRELDEFINESBYPROPERTIES('" + Id(p.u, "rel qto wall 2") +
                               "',#6,$,$,(#54)," + R(q + 5) + ")");
    // The material of the bar types, then the first bar's first axis point.
    const int m = p.model.BrPoz;
    std::vector<int> tipovi;
    for (int k = 0; k < m; ++k) tipovi.push_back(Types(5) + 5 * k + 4);
    EXPECT_EQ(e.at(Types(5) + 5 * m), "IFCRELASSOCIATESMATERIAL('" + Id(p.u, "rel type material") +
                                          "',#6,$,$," + IfcLista(tipovi) + ",#26)");
    // The corner bar sits in the hoop's bend, 0,034 + 0,020 - 0,009/sqrt(2) from end and face;
    // storey 1, the lower zone's top storey, lies one diameter (14 mm) along the bisector.
    EXPECT_EQ(e.at(FirstBar(5, m)), "IFCCARTESIANPOINT((0.05754,-0.06746,0.00000))");
}

TEST(IfcModel, OneStoreyListsHoldOneReference) {
    const auto e = Entities(Bytes(Primjer(1)));
    const int r = Relations(1);
    EXPECT_TRUE(e.at(r).starts_with("IFCRELAGGREGATES(")) << e.at(r);
    EXPECT_TRUE(e.at(r).ends_with(",#22,(#34))")) << e.at(r);
    EXPECT_TRUE(e.at(r + 3).ends_with(",(#42),#45)")) << e.at(r + 3);
    EXPECT_TRUE(e.at(r + 4).ends_with(",(#42),#25)")) << e.at(r + 4);
    EXPECT_TRUE(e.at(r + 9).ends_with(",(#42),#51)")) << e.at(r + 9);
}

TEST(IfcModel, EveryStoreyIsContainedBarsAreCountedAndTyped) {
    const TPrimjer p = Primjer(5);
    const std::string text = Bytes(p);
    const auto e = Entities(text);
    const int m = p.model.BrPoz;
    EXPECT_EQ(Count(e, "IFCREINFORCINGBAR"), p.model.BrSipki);
    EXPECT_EQ(Count(e, "IFCREINFORCINGBARTYPE"), m);
    EXPECT_EQ(Count(e, "IFCBUILDINGSTOREY"), 5);
    EXPECT_EQ(Count(e, "IFCWALL"), 5);
    EXPECT_EQ(Count(e, "IFCRELCONTAINEDINSPATIALSTRUCTURE"), 5);
    EXPECT_EQ(Count(e, "IFCRELDEFINESBYTYPE"), m);
    EXPECT_EQ(Count(e, "IFCGROUP"), m);
    EXPECT_EQ(Count(e, "IFCRELASSIGNSTOGROUP"), m);
    int points = 0; // the bent axes: each bend in chords of 15°
    std::set<double> diameters;
    for (const TSipka& s : p.model.Sipke) {
        points += static_cast<int>(SavijenaOs(s, Luk15).size());
        diameters.insert(s.Fi);
    }
    const int styles = 3 * (1 + static_cast<int>(diameters.size()));
    // The bars, the containment and the bars' tie to their wall part per storey, the marks,
    // then the styles, a styled item per solid and the two layers.
    EXPECT_EQ(static_cast<int>(e.size()), FirstBar(5, m) - 1 + points + 5 * p.model.BrSipki +
                                              2 * 5 + 8 * m + styles + 5 + p.model.BrSipki + 2);
    EXPECT_EQ(Count(e, "IFCRELASSIGNSTOPRODUCT"), 5);
    EXPECT_EQ(Count(e, "IFCSTYLEDITEM"), 5 + p.model.BrSipki);
    EXPECT_EQ(Count(e, "IFCPRESENTATIONLAYERASSIGNMENT"), 2);
    // Project, site, building, 2 aggregations; storey, wall, quantities and their relation
    // per storey; 6 relations and sets; quantities and type per mark, the types' material;
    // every bar; the containment and the tie to the wall per storey; per mark the type
    // relation, the group, its assignment, its quantities and their relation.
    const auto rooted = RootedEntities(text);
    EXPECT_EQ(rooted.size(),
              static_cast<size_t>(5 + 4 * 5 + 6 + 2 * m + 1 + p.model.BrSipki + 2 * 5 + 5 * m));
    std::set<std::string> ids;
    for (const test::TKorijen& k : rooted) {
        ids.insert(k.Guid);
        const TUuid u = test::ExpandGuid(k.Guid);
        ASSERT_EQ(u[6] >> 4, 5) << k.Guid;
        ASSERT_EQ(u[8] & 0xC0, 0x80) << k.Guid;
    }
    EXPECT_EQ(ids.size(), rooted.size());
    // Every reference points to an entity written before.
    const std::regex ref(R"(#(\d+))");
    for (const auto& [num, body] : e)
        for (std::sregex_iterator it(body.begin(), body.end(), ref), end; it != end; ++it)
            ASSERT_LT(std::stoi((*it)[1]), num) << "#" << num << "=" << body;
}

TEST(IfcModel, BarsOfAMarkAreTypedAndGroupedByIt) {
    const TPrimjer p = Primjer(2);
    const auto e = Entities(Bytes(p));
    const std::vector<int> bars = Numbers(e, "IFCREINFORCINGBAR");
    const std::vector<int> typeRels = Numbers(e, "IFCRELDEFINESBYTYPE");
    ASSERT_EQ(static_cast<int>(typeRels.size()), p.model.BrPoz);
    for (int k = 0; k < p.model.BrPoz; ++k) {
        const std::string m = std::to_string(k + 1);
        std::vector<int> members;
        for (size_t b = 0; b < bars.size(); ++b)
            if (e.at(bars[b]).find(",'Poz " + m + "',") != std::string::npos)
                members.push_back(bars[b]);
        EXPECT_EQ(static_cast<int>(members.size()), p.model.Pozicije[static_cast<size_t>(k)].Kom);
        const int rel = typeRels[static_cast<size_t>(k)];
        EXPECT_EQ(e.at(rel), "IFCRELDEFINESBYTYPE('" + Id(p.u, "rel type P" + m) + "',#6,$,$," +
                                 IfcLista(members) + "," + R(Types(2) + 5 * k + 4) + ")");
        EXPECT_EQ(e.at(rel + 1),
                  "IFCGROUP('" + Id(p.u, "group P" + m) + "',#6,'Poz " + m + "',$,$)");
        EXPECT_EQ(e.at(rel + 2), "IFCRELASSIGNSTOGROUP('" + Id(p.u, "rel group P" + m) +
                                     "',#6,$,$," + IfcLista(members) + ",$," + R(rel + 1) + ")");
        // The group holds the mark's row of the schedule.
        const TPozicija& poz = p.model.Pozicije[static_cast<size_t>(k)];
        EXPECT_EQ(e.at(rel + 3), "IFCQUANTITYCOUNT('kom',$,$," + std::to_string(poz.Kom) + ".,$)");
        EXPECT_EQ(e.at(rel + 4),
                  "IFCQUANTITYLENGTH('Ukupno',$,$," + IfcBroj(poz.Kom * poz.L) + ",$)");
        EXPECT_EQ(e.at(rel + 5), "IFCQUANTITYWEIGHT('Masa',$,$," +
                                     IfcBroj(poz.Kom * poz.L * BarMass(poz.Fi)) + ",$)");
        EXPECT_EQ(e.at(rel + 6), "IFCELEMENTQUANTITY('" + Id(p.u, "qto group P" + m) +
                                     "',#6,'Iskaz armature',$,$,(" + R(rel + 3) + "," + R(rel + 4) +
                                     "," + R(rel + 5) + "))");
        EXPECT_EQ(e.at(rel + 7), "IFCRELDEFINESBYPROPERTIES('" + Id(p.u, "rel qto group P" + m) +
                                     "',#6,$,$,(" + R(rel + 1) + ")," + R(rel + 6) + ")");
    }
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
    const int c = FirstBar(2, 0);
    // The containments, then the concrete's style, its two styled items and the layer BETON.
    ASSERT_EQ(static_cast<int>(e.size()), c + 1 + 6);
    EXPECT_TRUE(e.at(c).starts_with("IFCRELCONTAINEDINSPATIALSTRUCTURE('" +
                                    Id(p.u, "rel contains storey 1") + "',#6,$,$,(#42),#34)"));
    EXPECT_TRUE(e.at(c + 1).ends_with(",#6,$,$,(#54),#46)")) << e.at(c + 1);
    EXPECT_EQ(e.at(c + 7), "IFCPRESENTATIONLAYERASSIGNMENT('BETON',$,(#38,#50),$)");
}

// A two-storey export whose model holds the given marks and placements.
std::map<int, std::string> ExportOf(const std::vector<TPozicija>& poz,
                                    const std::vector<TSipka>& sipke) {
    TPrimjer p = Primjer(2);
    p.model.Pozicije = poz;
    p.model.BrPoz = static_cast<int>(poz.size());
    p.model.Sipke = sipke;
    p.model.BrSipki = static_cast<int>(sipke.size());
    return Entities(Bytes(p));
}

TEST(IfcModel, BarOfTwelveMillimetresAndItsType) {
    const TPozicija poz{1, OblikRavna, 1, 12, 0, 3.8, 3.8};
    TSipka s;
    s.IdxPoz = 0;
    s.Fi = 12;
    s.L = 3.8;
    s.Oblik = OblikRavna;
    s.Etaza = 2;
    s.BrToc = 2;
    s.Toc[0] = {0.5, -0.08, 3.0};
    s.Toc[1] = {0.5, -0.08, 6.8};
    const auto e = ExportOf({poz}, {s});
    TUlaz u;
    FillExample(u);
    const int t = Types(2);
    // One piece of 3,8 m of 12 mm: 3,8 x 7850 x pi x 0,012^2 / 4 = 3,373693519 kg.
    EXPECT_EQ(e.at(t), "IFCQUANTITYCOUNT('Count',$,$,1.,$)");
    EXPECT_EQ(e.at(t + 1), "IFCQUANTITYLENGTH('Length',$,$,3.80000,$)");
    EXPECT_EQ(e.at(t + 2), "IFCQUANTITYWEIGHT('Weight',$,$,3.373693519,$)");
    EXPECT_EQ(e.at(t + 3), "IFCELEMENTQUANTITY('" + Id(u, "qto type P1") +
                               "',#6,'Qto_ReinforcingElementBaseQuantities',$,$,(" + R(t) + "," +
                               R(t + 1) + "," + R(t + 2) + "))");
    EXPECT_EQ(e.at(t + 4), "IFCREINFORCINGBARTYPE('" + Id(u, "type P1") + "',#6,'Poz 1',$,$,(" +
                               R(t + 3) + "),$,'P1',$,.MAIN.,0.01200,0.000113097,3.80000," +
                               ".TEXTURED.,'ravna',(IFCLENGTHMEASURE(0.00000)," +
                               "IFCLENGTHMEASURE(3.80000)))");
    // Storey 1 holds its wall alone; storey 2's bar follows: points, polyline, solid, shape, bar.
    const int b = FirstBar(2, 1) + 1;
    EXPECT_EQ(e.at(b), "IFCCARTESIANPOINT((0.50000,-0.08000,3.00000))");
    EXPECT_EQ(e.at(b + 1), "IFCCARTESIANPOINT((0.50000,-0.08000,6.80000))");
    EXPECT_EQ(e.at(b + 2), "IFCPOLYLINE(" + IfcLista(std::vector<int>{b, b + 1}) + ")");
    EXPECT_EQ(e.at(b + 3), "IFCSWEPTDISKSOLID(" + R(b + 2) + ",0.00600,$,$,$)");
    EXPECT_EQ(e.at(b + 4),
              "IFCSHAPEREPRESENTATION(#12,'Body','AdvancedSweptSolid',(" + R(b + 3) + "))");
    EXPECT_EQ(e.at(b + 5), "IFCPRODUCTDEFINITIONSHAPE($,$,(" + R(b + 4) + "))");
    EXPECT_EQ(e.at(b + 6), "IFCREINFORCINGBAR('" + Id(u, "bar storey 2 shape 0 #1") +
                               "',#6,'Poz 1',$,$," + R(WallPlacement) + "," + R(b + 5) +
                               ",'P1',$,$,$,$,.MAIN.,$)");
    EXPECT_TRUE(e.at(b + 7).ends_with(",(#54," + R(b + 6) + "),#46)")) << e.at(b + 7);
    // The bar is tied to the wall part of storey 2 that it reinforces.
    EXPECT_EQ(e.at(b + 8), "IFCRELASSIGNSTOPRODUCT('" + Id(u, "rel bars wall 2") + "',#6,$,$,(" +
                               R(b + 6) + "),$,#54)");
    EXPECT_TRUE(e.at(b + 9).ends_with(",(" + R(b + 6) + ")," + R(t + 4) + ")")) << e.at(b + 9);
}

TEST(IfcModel, RolesOfTheShapesAndStartersInStoreyOne) {
    const char* roles[] = {".MAIN.", ".MAIN.", ".SHEAR.", ".LIGATURE.", ".LIGATURE."};
    const char* names[] = {"ravna", "L", "C", "spona", "popre\\X2\\010D\\X0\\na veza"};
    std::vector<TPozicija> poz;
    std::vector<TSipka> sipke;
    for (int oblik = 0; oblik <= 4; ++oblik) {
        poz.push_back({oblik + 1, oblik, 1, 8, 0.1, 0.2, 0.3});
        TSipka s;
        s.IdxPoz = oblik;
        s.Fi = 8;
        s.Oblik = oblik;
        s.Etaza = oblik == OblikL ? 0 : 1;
        s.BrToc = 2;
        sipke.push_back(s);
    }
    const auto e = ExportOf(poz, sipke);
    const std::vector<int> bars = Numbers(e, "IFCREINFORCINGBAR");
    const std::vector<int> types = Numbers(e, "IFCREINFORCINGBARTYPE");
    ASSERT_EQ(bars.size(), 5u);
    ASSERT_EQ(types.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_TRUE(e.at(bars[k]).ends_with(std::string(roles[k]) + ",$)")) << e.at(bars[k]);
        EXPECT_NE(e.at(types[k]).find(std::string(roles[k]) + ",0.00800,0.000050265,0.30000," +
                                      ".TEXTURED.,'" + names[k] + "',"),
                  std::string::npos)
            << e.at(types[k]);
    }
    // All five, the starter bar included, are contained in storey 1.
    const std::vector<int> rel = Numbers(e, "IFCRELCONTAINEDINSPATIALSTRUCTURE");
    EXPECT_TRUE(e.at(rel[0]).ends_with(",(#42," + R(bars[0]) + "," + R(bars[1]) + "," + R(bars[2]) +
                                       "," + R(bars[3]) + "," + R(bars[4]) + "),#34)"))
        << e.at(rel[0]);
}

TEST(IfcModel, BarsWithoutAValidMarkStayUntyped) {
    TSipka s;
    s.IdxPoz = 3; // no such mark
    s.Fi = 8;
    s.Etaza = 1;
    s.BrToc = 2;
    const auto e = ExportOf({}, {s});
    EXPECT_EQ(Count(e, "IFCREINFORCINGBAR"), 1);
    EXPECT_EQ(Count(e, "IFCREINFORCINGBARTYPE"), 0);
    EXPECT_EQ(Count(e, "IFCRELDEFINESBYTYPE"), 0);
    EXPECT_EQ(Count(e, "IFCRELASSOCIATESMATERIAL"), 1); // the walls' concrete only
}

TEST(IfcModel, HoopWritesItsBentAxisBeforeItsPolyline) {
    const TPrimjer p = Primjer(5);
    size_t k = 0;
    while (p.model.Sipke[k].Oblik != OblikSpona) ++k;
    TSipka s = p.model.Sipke[k];
    s.IdxPoz = 0;
    const auto e = ExportOf({p.model.Pozicije[static_cast<size_t>(p.model.Sipke[k].IdxPoz)]}, {s});
    const int b = FirstBar(2, 1);
    // Two hooks of 135° (9 chords each) and three corners of 90° (6 chords each), each arc with
    // both its ends, between the two ends of the bar: 2 * 10 + 3 * 7 + 2 points.
    const int n = 2 * 10 + 3 * 7 + 2;
    ASSERT_EQ(static_cast<int>(SavijenaOs(s, Luk15).size()), n);
    std::vector<int> tocke;
    for (int t = b; t < b + n; ++t) {
        EXPECT_TRUE(e.at(t).starts_with("IFCCARTESIANPOINT((")) << t;
        tocke.push_back(t);
    }
    EXPECT_EQ(e.at(b + n), "IFCPOLYLINE(" + IfcLista(tocke) + ")");
    EXPECT_EQ(e.at(b + n + 1), "IFCSWEPTDISKSOLID(" + R(b + n) + ",0.00400,$,$,$)");
    // The end of the first hook's tail: the tail leaves the bend (axis radius 2,5 fi = 0,020 m,
    // the corner point 0,02828 m beyond the hoop's corner) and runs 10 fi along the bisector,
    // the row half of 3,0/34 m above the floor.
    EXPECT_EQ(e.at(b), "IFCCARTESIANPOINT((0.09643,-0.00029,0.04412))");
    // The bend of the hook ends where the hoop's first leg starts, 2,414 r from the corner
    // point: the leg's axis 0,034 + 0,020 from the end, 0,091 from the mid-plane.
    EXPECT_EQ(e.at(b + 10), "IFCCARTESIANPOINT((0.05400,-0.09100,0.04412))");
}

TEST(IfcModel, TextsAreEncoded) {
    TPrimjer p = Primjer(1);
    p.u.Projekt = "Zgrada 'A'";
    p.u.Gradjevina = "Šibenik";
    p.u.Projektant = "Đuro";
    p.u.Oznaka = "Z2";
    const std::string text = Bytes(p);
    const auto e = Entities(text);
    EXPECT_TRUE(e.at(19).ends_with(",#6,'Zgrada ''A''',$,$,$,$,(#11),#18)")) << e.at(19);
    EXPECT_NE(e.at(22).find(",#6,'\\X2\\0160\\X0\\ibenik',"), std::string::npos);
    EXPECT_EQ(e.at(1), "IFCPERSON($,'\\X2\\0110\\X0\\uro',$,$,$,$,$,$)");
    EXPECT_NE(text.find("FILE_NAME('Z2.ifc','2024-03-05T00:00:00',('\\X2\\0110\\X0\\uro'),"),
              std::string::npos);
    EXPECT_TRUE(e.at(42).ends_with(",#6,'Z2-E1',$,$,#41,#40,'Z2',.SOLIDWALL.)")) << e.at(42);
}

// The body of the string that an entity holds after `prefix` (up to its closing apostrophe).
std::string StringAfter(const std::string& body, const std::string& prefix) {
    const size_t start = body.find(prefix);
    EXPECT_NE(start, std::string::npos) << prefix << " in " << body;
    if (start == std::string::npos) return "";
    size_t end = start + prefix.size();
    while (end < body.size() && (body[end] != '\'' || body.compare(end, 2, "''") == 0))
        end += body.compare(end, 2, "''") == 0 ? 2 : 1;
    return body.substr(start + prefix.size(), end - start - prefix.size());
}

TEST(IfcModel, EveryCharacterOfTheTextsSurvives) {
    TPrimjer p = Primjer(2);
    p.u.Projekt = "Zgrada 5 € 'A' \\ 30° Götz жилой\tkraj" + std::string(1, '\0') + "nul";
    p.u.Gradjevina = "Šibenik\t\x07\x1A";
    p.u.Projektant = "Ćiro_Šimić'ö\\ж"; // one name: the family name
    p.u.Oznaka = "Ž2\t";
    const std::string text = Bytes(p);
    const auto e = Entities(text);
    EXPECT_EQ(test::DecodeStepString(StringAfter(e.at(19), ",#6,'")), p.u.Projekt);
    EXPECT_EQ(test::DecodeStepString(StringAfter(e.at(22), ",#6,'")), p.u.Gradjevina);
    EXPECT_EQ(test::DecodeStepString(StringAfter(e.at(1), "IFCPERSON($,'")), p.u.Projektant);
    EXPECT_EQ(test::DecodeStepString(StringAfter(e.at(42), ",#6,'")), p.u.Oznaka + "-E1");
    EXPECT_EQ(test::DecodeStepString(StringAfter(text, "FILE_NAME('")), p.u.Oznaka + ".ifc");
    // Nothing but printable ASCII, lines ending in CR LF.
    for (size_t k = 0; k < text.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') {
            ++k;
            continue;
        }
        ASSERT_TRUE(c >= 0x20 && c <= 0x7E) << "byte " << static_cast<int>(c) << " at " << k;
    }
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
    EXPECT_EQ(differ, (std::vector<size_t>{3, 7 + 5}));
}

TEST(IfcModel, ProjectBuildingAndLabelEachChangeEveryIdentifier) {
    TPrimjer p = Primjer(2);
    const auto before = RootedEntities(Bytes(p));
    for (std::string TUlaz::*field : {&TUlaz::Projekt, &TUlaz::Gradjevina, &TUlaz::Oznaka}) {
        TPrimjer q = p;
        q.u.*field += "2";
        const auto after = RootedEntities(Bytes(q));
        ASSERT_EQ(before.size(), after.size());
        for (size_t k = 0; k < before.size(); ++k) EXPECT_NE(before[k].Guid, after[k].Guid) << k;
    }
}

// An identifier that two exports share belongs to the same object in both: same entity and
// name, whatever the number of storeys puts before it.
TEST(IfcModel, IdentifiersFollowTheObjectNotItsPlaceInTheFile) {
    std::map<std::string, std::string> seen; // GlobalId -> entity and name of its first holder
    std::set<std::string> storeyIds[3];
    const int storeys[] = {1, 3, 5};
    for (int k = 0; k < 3; ++k) {
        const TPrimjer p = Primjer(storeys[k]);
        const auto e = Entities(Bytes(p));
        for (const test::TKorijen& r : RootedEntities(Bytes(p))) {
            const std::string& body = e.at(r.Broj);
            // A bar keeps its identifier when its mark is renumbered, so not its name.
            const bool named =
                body.find("',#6,'") != std::string::npos && r.Tip != "IFCREINFORCINGBAR";
            const std::string what = r.Tip + " " + (named ? StringAfter(body, "',#6,'") : "$");
            const auto [it, fresh] = seen.emplace(r.Guid, what);
            if (!fresh) {
                EXPECT_EQ(it->second, what) << r.Guid;
            }
            if (r.Tip == "IFCBUILDINGSTOREY") storeyIds[k].insert(r.Guid);
        }
    }
    // Storey 1 keeps its identifier in all three exports, storeys 2 and 3 in the last two.
    EXPECT_EQ(storeyIds[0].size(), 1u);
    EXPECT_TRUE(std::includes(storeyIds[1].begin(), storeyIds[1].end(), storeyIds[0].begin(),
                              storeyIds[0].end()));
    EXPECT_TRUE(std::includes(storeyIds[2].begin(), storeyIds[2].end(), storeyIds[1].begin(),
                              storeyIds[1].end()));
}

// A project of 40 walls of 40 storeys each, and two other projects with the same wall labels
// (one differing in the project name, one in the building): no identifier is used twice.
TEST(IfcModel, NoIdentifierIsSharedBetweenWallsOrProjects) {
    TPrimjer p = Primjer(MaxEtaza);
    std::set<std::string> ids;
    size_t written = 0;
    auto add = [&](const TPrimjer& zid) {
        for (const test::TKorijen& r : RootedEntities(Bytes(zid))) {
            ids.insert(r.Guid);
            ++written;
        }
    };
    for (int z = 1; z <= 40; ++z) {
        p.u.Oznaka = std::string("Z") + std::to_string(z);
        add(p);
    }
    TPrimjer druga = p;
    druga.u.Projekt = "Poslovna zgrada";
    add(druga);
    TPrimjer treca = p;
    treca.u.Gradjevina = "Primjer B";
    add(treca);
    EXPECT_GT(written, 40u * 6000u);
    EXPECT_EQ(ids.size(), written);
}

TEST(IfcModel, ExportWritesTheFileOrNamesThePath) {
    const TPrimjer p = Primjer(2);
    test::TempDir dir;
    const std::string path = dir.Path("z1.ifc");
    test::WriteBytes(path, "old");
    WriteIfc(p.u, p.rez, p.model, path, Sat);
    EXPECT_EQ(test::ReadBytes(path), Bytes(p));
    WriteIfc(p.u, p.rez, p.model, path);
    EXPECT_TRUE(test::ReadBytes(path).starts_with("ISO-10303-21;\r\n"));
    const std::string missing = dir.Path("nema/z1.ifc");
    try {
        WriteIfc(p.u, p.rez, p.model, missing, Sat);
        FAIL() << "no error";
    } catch (const FileError& err) {
        EXPECT_NE(std::string(err.what()).find(missing), std::string::npos) << err.what();
    }
}

// Two walls labelled alike in different projects: a 5 m and a 4 m wall "Z1". Without an
// identity they shared every identifier; with their own identities they share none, and a
// project keeps its identifiers from export to export.
TEST(IfcModel, WallsOfOneLabelWithDifferentIdentitiesShareNoIdentifier) {
    TPrimjer a = Primjer(5);
    a.u.Id = "0d3b7c4e-1f2a-4b6c-9d8e-7a6b5c4d3e2f";
    TPrimjer b = a;
    b.u.Id = "9e8d7c6b-5a4f-4e3d-8c2b-1a0f9e8d7c6b";
    b.u.Lw = 5;
    GradiModelArm(b.u, b.rez, b.model);
    std::set<std::string> first;
    for (const test::TKorijen& r : RootedEntities(Bytes(a))) first.insert(r.Guid);
    const auto second = RootedEntities(Bytes(b));
    for (const test::TKorijen& r : second) EXPECT_EQ(first.count(r.Guid), 0u) << r.Tip;
    EXPECT_EQ(RootedEntities(Bytes(a)).front().Guid, *first.find(Id(a.u, "project")));
}

// A project without an identity (a file saved before it had one) keeps the identifiers it
// had: those of its project, building and label.
TEST(IfcModel, ProjectWithoutIdentityKeepsItsIdentifiers) {
    const TPrimjer p = Primjer(5);
    ASSERT_TRUE(p.u.Id.empty());
    const auto e = Entities(Bytes(p));
    EXPECT_EQ(e.at(19).substr(0, 36), "IFCPROJECT('2tnIy$8jzJd8hd8DKN6pcT',");
    EXPECT_EQ(e.at(21).substr(0, 33), "IFCSITE('2g4ST$B_HPMRn8ie6V2cez',");
}

// The owning person from the designer field: titles, given, middle and family names.
TEST(IfcModel, DesignerIsSplitIntoNames) {
    const struct {
        const char* projektant;
        const char* person;
    } cases[] = {
        {"", "IFCPERSON($,'',$,$,$,$,$,$)"},
        {"Horvat", "IFCPERSON($,'Horvat',$,$,$,$,$,$)"},
        {"Ivan Horvat", "IFCPERSON($,'Horvat','Ivan',$,$,$,$,$)"},
        {" Ivan  Marko Horvat ", "IFCPERSON($,'Horvat','Ivan',('Marko'),$,$,$,$)"},
        {"dr. sc. Ana Kovač, dipl. ing. građ.",
         "IFCPERSON($,'Kova\\X2\\010D\\X0\\','Ana',$,('dr.','sc.'),"
         "('dipl. ing. gra\\X2\\0111\\X0\\.'),$,$)"},
        {"Ivan Horvat,", "IFCPERSON($,'Horvat','Ivan',$,$,$,$,$)"},
    };
    TPrimjer p = Primjer(1);
    for (const auto& c : cases) {
        p.u.Projektant = c.projektant;
        EXPECT_EQ(Entities(Bytes(p)).at(1), c.person) << c.projektant;
    }
}

// The wall's start point and direction in the building's plan place the wall parts and the
// bars; the calculation's coordinates stay as they are inside the wall's placement.
TEST(IfcModel, WallStandsAtItsPlanPosition) {
    TPrimjer p = Primjer(2);
    p.u.PolozajX = 12.5;
    p.u.PolozajY = -3;
    p.u.Kut = 90;
    const auto e = Entities(Bytes(p));
    EXPECT_EQ(e.at(27), "IFCCARTESIANPOINT((12.50000,-3.00000,0.))");
    EXPECT_EQ(e.at(28), "IFCDIRECTION((0.00000,1.00000,0.))");
    EXPECT_EQ(e.at(WallPlacement), "IFCLOCALPLACEMENT(#20,#29)");
    EXPECT_EQ(Count(e, "IFCLOCALPLACEMENT"), 1 + 1 + 2 * 2); // building, wall, storeys and parts
    for (int bar : Numbers(e, "IFCREINFORCINGBAR"))
        EXPECT_NE(e.at(bar).find(",$,$," + R(WallPlacement) + ",#"), std::string::npos) << bar;
}

// Concrete transparent, each diameter in a colour of its own, the two layers.
TEST(IfcModel, ConcreteIsTransparentAndBarsAreColouredByDiameter) {
    const TPrimjer p = Primjer(2);
    const auto e = Entities(Bytes(p));
    const std::vector<int> styles = Numbers(e, "IFCSURFACESTYLE");
    ASSERT_FALSE(styles.empty());
    EXPECT_EQ(e.at(styles[0]),
              "IFCSURFACESTYLE('Beton',.BOTH.," + IfcLista(std::vector<int>{styles[0] - 1}) + ")");
    EXPECT_EQ(e.at(styles[0] - 1), "IFCSURFACESTYLERENDERING(" + R(styles[0] - 2) +
                                       ",0.70000,$,$,$,$,$,$,.NOTDEFINED.)");
    std::set<double> diameters;
    for (const TSipka& s : p.model.Sipke) diameters.insert(s.Fi);
    EXPECT_EQ(styles.size(), 1 + diameters.size());
    std::set<std::string> colours;
    for (int c : Numbers(e, "IFCCOLOURRGB")) colours.insert(e.at(c));
    EXPECT_EQ(colours.size(), styles.size());
    const std::vector<int> layers = Numbers(e, "IFCPRESENTATIONLAYERASSIGNMENT");
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_TRUE(e.at(layers[0]).starts_with("IFCPRESENTATIONLAYERASSIGNMENT('BETON',$,("));
    EXPECT_TRUE(e.at(layers[1]).starts_with("IFCPRESENTATIONLAYERASSIGNMENT('ARMATURA',$,("));
    // Every bar's solid is styled and in the layer ARMATURA.
    const std::string armatura = e.at(layers[1]);
    for (const auto& [num, body] : e)
        if (body.starts_with("IFCSWEPTDISKSOLID(")) {
            EXPECT_TRUE(armatura.find(R(num) + ",") != std::string::npos ||
                        armatura.find(R(num) + ")") != std::string::npos)
                << num;
        }
}

// A building of three walls: two at the storey levels of the tallest and one whose levels lie
// within 1 cm of them or get their own storey; bar marks carry the wall's label and no
// identifier is used twice, though two walls carry one label and one identity.
TEST(IfcModel, BuildingSharesStoreysAndKeepsIdentifiersApart) {
    TPrimjer a = Primjer(5);
    a.u.Id = "0d3b7c4e-1f2a-4b6c-9d8e-7a6b5c4d3e2f";
    TPrimjer b = a; // a copy of the project in another file
    b.u.PolozajX = 10;
    TPrimjer c = Primjer(2);
    c.u.Oznaka = "Z3";
    c.u.Etaze[1].H = 3.008; // the base of storey 2 at 3,008 m shares the storey at 3 m
    c.rez.Z[1] = 3.008;
    const std::vector<std::vector<double>> razine = {RazineEtaza(a.u), RazineEtaza(b.u),
                                                     RazineEtaza(c.u)};
    TIfcZgrada z = PocniIfcZgrade(a.u, razine, "zgrada.ifc", Sat);
    std::string text = UzmiTekst(z);
    DodajZidIfc(z, "z1.vrel", a.u, a.rez, a.model);
    DodajZidIfc(z, "z1 (2).vrel", b.u, b.rez, b.model);
    DodajZidIfc(z, "z3.vrel", c.u, c.rez, c.model);
    ZavrsiIfcZgrade(z);
    text += UzmiTekst(z);
    const auto e = Entities(text);
    EXPECT_EQ(Count(e, "IFCPROJECT"), 1);
    EXPECT_EQ(Count(e, "IFCBUILDINGSTOREY"), 5);
    EXPECT_EQ(Count(e, "IFCWALL"), 12);
    EXPECT_EQ(Count(e, "IFCREINFORCINGBAR"), 2 * a.model.BrSipki + c.model.BrSipki);
    EXPECT_TRUE(text.find("FILE_NAME('zgrada.ifc',") != std::string::npos);
    int z1 = 0, z3 = 0;
    for (int bar : Numbers(e, "IFCREINFORCINGBAR")) {
        z1 += e.at(bar).find(",'Z1 Poz ") != std::string::npos;
        z3 += e.at(bar).find(",'Z3 Poz ") != std::string::npos;
    }
    EXPECT_EQ(z1, 2 * a.model.BrSipki);
    EXPECT_EQ(z3, c.model.BrSipki);
    const auto rooted = RootedEntities(text);
    std::set<std::string> ids;
    for (const test::TKorijen& r : rooted) ids.insert(r.Guid);
    EXPECT_EQ(ids.size(), rooted.size());
    // Every reference points to an entity written before.
    const std::regex ref(R"(#(\d+))");
    for (const auto& [num, body] : e)
        for (std::sregex_iterator it(body.begin(), body.end(), ref), end; it != end; ++it)
            ASSERT_LT(std::stoi((*it)[1]), num) << "#" << num << "=" << body;
}

} // namespace
} // namespace marvok
