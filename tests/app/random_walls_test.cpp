// Hundreds of valid walls from fixed seeds, over the ranges engineers use and their corners,
// through the whole pipeline: the calculation finishes with finite values within its
// capacities, and whenever it yields a check list every output is written and well formed.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <sstream>

#include "bar_geometry.h"
#include "core/input_pages.h"
#include "core/numbers.h"
#include "core/validation.h"
#include "detailing/model_arm.h"
#include "drawing/dxf.h"
#include "drawing/sheet.h"
#include "drawing/wmf.h"
#include "format_checks.h"
#include "ifc/ifc_model.h"
#include "pipeline.h"
#include "pipeline/proracun.h"
#include "random_wall.h"
#include "report/report.h"
#include "report/summary.h"
#include "test_support.h"

namespace marvok {
namespace {

// Every field of the range tables at each end of its range, one field at a time on the worked
// example, then the corners that combine the extremes of the geometry.
std::vector<TUlaz> CornerWalls() {
    std::vector<TUlaz> walls;
    auto add = [&](auto change) {
        TUlaz u;
        FillExample(u);
        change(u);
        walls.push_back(u);
    };
    for (const TPoljeUlaza& f : UlazPolja) {
        if (f.Kind != TVrstaPolja::Number && f.Kind != TVrstaPolja::Whole) continue;
        for (double v : {f.Min, f.Max}) {
            add([&](TUlaz& u) {
                if (f.Kind == TVrstaPolja::Number) u.*f.Number = v;
                if (f.Kind == TVrstaPolja::Whole) f.SetCode(u, static_cast<std::int32_t>(v));
                u.TMetoda = f.Number == &TUlaz::T1Rucno ? TMetodaPerioda::Rucno : u.TMetoda;
                u.Bw = Min(u.Bw, u.Lw / 4);
            });
        }
    }
    for (const TPoljeEtaze& f : EtazaPolja) {
        const bool manual =
            f.Field == &TEtaza::VEr || f.Field == &TEtaza::MEr || f.Field == &TEtaza::NEr;
        for (double v : {f.Min, f.Max})
            add([&](TUlaz& u) {
                u.MetodaPotres = manual ? TMetodaPotresa::Rucno : u.MetodaPotres;
                for (auto& e : u.Etaze) {
                    // Manual input needs a shear or a moment somewhere.
                    if (manual) e.MEr = 1000;
                    e.*f.Field = v;
                }
            });
    }
    add([](TUlaz& u) {
        u.Lw = 1.0;
        u.Bw = 0.25;
        u.N = 1;
    });
    add([](TUlaz& u) {
        u.Lw = 1.0;
        u.Bw = 0.15;
        u.Cnom = 0.06;
        u.N = 40;
        for (auto& e : u.Etaze) e.H = 2.0;
    });
    add([](TUlaz& u) {
        u.Lw = 20.0;
        u.Bw = 0.6;
        u.N = 40;
        for (auto& e : u.Etaze) e.H = 8.0;
    });
    add([](TUlaz& u) {
        for (auto& e : u.Etaze) e = TEtaza{3, 0, 0, 0, 0, 0, 0, 0, 0};
    });
    add([](TUlaz& u) {
        u.KotTheta = 2.5;
        u.Dukt = false;
        u.MetodaPotres = TMetodaPotresa::Rucno;
        for (auto& e : u.Etaze) e.VEr = -300;
    });
    add([](TUlaz& u) {
        u.TMetoda = TMetodaPerioda::Rayleigh;
        u.N = 40;
        u.Lw = 12;
        u.Bw = 0.3;
    });
    add([](TUlaz& u) {
        u.Puzanje = 0;
        u.Psi2Q = 0;
        u.Wmax = 0.1;
    });
    add([](TUlaz& u) {
        for (auto& e : u.Etaze) e.G = 300;
        u.N = 12;
    });
    add([](TUlaz& u) {
        u.Projekt = "Zgrada {A} \\ 'x' č→😀";
        u.Oznaka = "Z}1{";
    });
    return walls;
}

bool Finite(double x) {
    return std::isfinite(x);
}

// Every reference of the IFC file points at an entity of the file, and no number is nan or inf.
void CheckIfc(const std::string& ifc, const std::string& label) {
    std::set<long> defined;
    std::vector<long> referenced;
    for (size_t pos = 0; (pos = ifc.find('#', pos)) != std::string::npos;) {
        size_t end = pos + 1;
        while (end < ifc.size() && std::isdigit(static_cast<unsigned char>(ifc[end]))) ++end;
        if (end == pos + 1) {
            ++pos;
            continue;
        }
        const long number = std::stol(ifc.substr(pos + 1, end - pos - 1));
        const bool definition =
            pos >= 2 && ifc.compare(pos - 2, 2, "\r\n") == 0 && end < ifc.size() && ifc[end] == '=';
        if (definition)
            defined.insert(number);
        else
            referenced.push_back(number);
        pos = end;
    }
    for (long n : referenced) ASSERT_TRUE(defined.count(n)) << label << " #" << n;
    for (const char* bad : {",nan", "(nan", ",-nan", ",inf", ",-inf", "(inf", "(-inf"})
        EXPECT_EQ(ifc.find(bad), std::string::npos) << label << " " << bad;
}

// The number of times `what` occurs in `text`.
size_t Occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Whether some zone's hoop rows leave no height at all for a horizontal row between them: a hoop
// row with its closing leg and the cross-ties one and two hoop diameters under it bars a band of
// 3 d_w + d_w + d_h + d_h, here wider than the hoop spacing. The horizontal rows then keep their
// spacing and meet the cross-ties (the README's detailing rules); positions cannot avoid that
// without fewer ties or horizontal bars. In the sample only wall 54 (a corner wall: hoops
// Ø12/50 mm and Ø8 horizontal bars in its lower zone, 360 pairs of horizontal bar and tie)
// is such a wall.
bool HoopRowsLeaveNoRoom(const TRez& rez) {
    bool bez = false;
    for (int z = 1; z <= rez.BrZona; ++z) {
        const TZona& zona = rez.Zona[z];
        bez = bez || 4 * zona.Dw + 2 * zona.Dh >= zona.Sw;
    }
    return bez;
}

// The outputs of one calculation with a check list, each checked for its own well-formedness,
// and the bar counts of the schedule and of the model agreeing with the model's bars; the bar
// model keeps the cover and, unless its hoop rows leave no room, has no intersecting bars.
void CheckOutputs(const TProracun& p, const std::string& label) {
    const TModelArm& arm = p.Arm;
    EXPECT_GT(arm.BrSipki, 0) << label;
    EXPECT_TRUE(Finite(arm.MasaUk)) << label;
    int scheduled = 0;
    for (const TPozicija& poz : arm.Pozicije) scheduled += poz.Kom;
    EXPECT_EQ(scheduled, arm.BrSipki) << label;
    test::ExpectHoopRowsAndStock(p.Rez, arm, label);
    test::ExpectCover(p.Ulaz, p.Rez, arm, label);
    if (!HoopRowsLeaveNoRoom(p.Rez)) test::ExpectNoClashes(arm, label);
    const std::string ifc = IfcBytes(p.Ulaz, p.Rez, arm, TIfcVrijeme{});
    CheckIfc(ifc, label);
    EXPECT_EQ(Occurrences(ifc, "=IFCREINFORCINGBAR("), static_cast<size_t>(arm.BrSipki)) << label;
    EXPECT_EQ(test::DxfFormProblem(DxfBytes(*p.Crtez)), "") << label;
    EXPECT_GT(ToWmf(*p.Crtez).size(), 41u) << label;
    EXPECT_TRUE(test::RtfIsSevenBitAndBalanced(ReportText(p.Ulaz, p.Rez, arm, "16.12.2026.")))
        << label;
}

// Engineering invariants of a calculation with a check list: the verdict holds exactly when
// every entry passes; every accepted zone resists (M/MRd at most 1); the lower zone has at
// least the steel of the zone above it.
void CheckInvariants(const TRez& rez, const std::string& label) {
    bool all = true;
    for (int k = 1; k <= rez.BrProv; ++k) all = all && rez.Prov[k].OK;
    EXPECT_EQ(rez.Uspjeh, all) << label;
    for (int z = 1; z <= rez.BrZona; ++z) EXPECT_LE(rez.Zona[z].OmjerMax, 1.0) << label << " " << z;
    if (rez.BrZona < 2) return;
    const TZona &lower = rez.Zona[1], &upper = rez.Zona[2];
    EXPECT_GE(lower.Nb * BarArea(lower.Db), upper.Nb * BarArea(upper.Db) - 1e-12) << label;
    EXPECT_GE(lower.RhoV, upper.RhoV - 1e-12) << label;
}

// The walls named where the detailing rules were set: the worked example, ten and twelve
// storeys (whose two zones have different boundary elements, so that the lower zone's bars lap
// into the upper zone's hoops and cross-ties), and a 15 m wall whose horizontal rows are lapped.
TEST(RandomWalls, NamedWallsKeepTheDetailingRules) {
    struct Case {
        const char* label;
        int n;
        double lw;
        int zones;
    } const cases[] = {{"worked example", 5, 4.0, 2},
                       {"10 storeys", 10, 5.0, 2},
                       {"12 storeys", 12, 6.0, 2},
                       {"15 m", 5, 15.0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const TProracun p = test::Izracunano([&](TUlaz& u) {
            u.N = c.n;
            u.Lw = c.lw;
        });
        ASSERT_TRUE(p.Izracunato);
        EXPECT_EQ(p.Rez.BrZona, c.zones);
        test::ExpectBuildable(p.Ulaz, p.Rez, p.Arm, c.label);
    }
}

TEST(RandomWalls, WholePipeline) {
    std::vector<TUlaz> walls = CornerWalls();
    std::mt19937 gen(20261216);
    for (int k = 0; k < 300; ++k) walls.push_back(test::RandomWall(gen));
    int withList = 0, twoZones = 0, noRoom = 0;
    for (size_t k = 0; k < walls.size(); ++k) {
        const TUlaz& u = walls[k];
        const std::string label = "wall " + std::to_string(k);
        ASSERT_EQ(ValidateForCalculation(u), "") << label;
        const TProracun p = IzracunajZid(u);
        const TRez& rez = p.Rez;
        ASSERT_LE(rez.BrProv, MaxProv);
        ASSERT_LE(rez.BrNap, MaxNap);
        for (int k2 = 1; k2 <= rez.BrProv; ++k2) {
            EXPECT_TRUE(Finite(rez.Prov[k2].Ed) && Finite(rez.Prov[k2].Rd))
                << label << ": " << rez.Prov[k2].Opis << " " << rez.Prov[k2].Ed << " "
                << rez.Prov[k2].Rd;
        }
        for (const std::string& line : ResultSummary(p.Ulaz, rez, p.Arm, p.Izracunato))
            EXPECT_EQ(line.find("nan"), std::string::npos) << label << ": " << line;
        if (!p.Izracunato) continue;
        ++withList;
        twoZones += rez.BrZona == 2 ? 1 : 0;
        noRoom += HoopRowsLeaveNoRoom(rez) ? 1 : 0;
        CheckInvariants(rez, label);
        CheckOutputs(p, label);
    }
    // The sample must exercise both outcomes, and walls of two zones.
    EXPECT_GT(withList, 50);
    EXPECT_LT(withList, static_cast<int>(walls.size()));
    EXPECT_GT(twoZones, 10);
    EXPECT_LE(noRoom, 1); // the walls not checked for clashes stay the named exception
}

} // namespace
} // namespace marvok
