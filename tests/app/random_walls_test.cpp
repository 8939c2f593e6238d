// Hundreds of valid walls from fixed seeds, over the ranges engineers use and their corners,
// through the whole pipeline: the calculation finishes with finite values within its
// capacities, and whenever it yields a check list every output is written and well formed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <sstream>

#include "calc/calculate.h"
#include "core/input_pages.h"
#include "core/numbers.h"
#include "core/validation.h"
#include "detailing/model_arm.h"
#include "drawing/dxf.h"
#include "drawing/sheet.h"
#include "drawing/wmf.h"
#include "ifc/ifc_model.h"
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
                if (f.Kind == TVrstaPolja::Whole) u.*f.Whole = static_cast<std::int32_t>(v);
                u.TMetoda = f.Number == &TUlaz::T1Rucno ? 2 : u.TMetoda;
                u.Bw = Min(u.Bw, u.Lw / 4);
            });
        }
    }
    for (const TPoljeEtaze& f : EtazaPolja) {
        // The manual forces take any finite value: a million kN or kNm stands for their ends.
        const bool manual = f.Max == std::numeric_limits<double>::max();
        for (double v : {manual ? -1e6 : f.Min, manual ? 1e6 : f.Max})
            add([&](TUlaz& u) {
                u.MetodaPotres = manual ? 1 : u.MetodaPotres;
                for (auto& e : u.Etaze) e.*f.Field = v;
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
        u.MetodaPotres = 1;
    });
    add([](TUlaz& u) {
        u.TMetoda = 1;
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

// The RTF is 7-bit ASCII and its groups balance.
void CheckRtf(const std::string& rtf, const std::string& label) {
    long depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(rtf[i]);
        ASSERT_LT(c, 128) << label << " at " << i;
        if (c == '\\') {
            ++i; // escaped character, control word or hex escape: never a group
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            ASSERT_GE(--depth, 0) << label << " at " << i;
        }
    }
    EXPECT_EQ(depth, 0) << label;
}

// The DXF is a sequence of group pairs: an integer code line, then a value line; it opens with
// a section and closes with EOF.
void CheckDxf(const std::string& dxf, const std::string& label) {
    const std::vector<std::string> lines = test::CrLfLines(dxf);
    ASSERT_EQ(lines.size() % 2, 0u) << label;
    for (size_t k = 0; k < lines.size(); k += 2) {
        const std::string& code = lines[k];
        ASSERT_FALSE(code.empty()) << label << " line " << k;
        ASSERT_EQ(code.find_first_not_of("0123456789"), std::string::npos)
            << label << " line " << k << ": " << code;
        ASSERT_EQ(lines[k + 1].find_first_of("\r\n"), std::string::npos) << label;
    }
    EXPECT_EQ(lines[0] + lines[1], "0SECTION") << label;
    EXPECT_EQ(lines[lines.size() - 2] + lines.back(), "0EOF") << label;
    EXPECT_EQ(dxf.find("nan"), std::string::npos) << label;
}

// The outputs of one calculation with a check list, each checked for its own well-formedness.
void CheckOutputs(const TUlaz& u, const TRez& rez, const std::string& label) {
    TModelArm arm;
    GradiModelArm(u, rez, arm);
    EXPECT_GT(arm.BrSipki, 0) << label;
    EXPECT_TRUE(Finite(arm.MasaUk)) << label;
    CheckIfc(IfcBytes(u, rez, arm, TLokalnoVrijeme{}), label);
    const TCrtez sheet = NacrtArmature(u, rez, arm);
    CheckDxf(DxfBytes(sheet), label);
    EXPECT_GT(ToWmf(sheet).size(), 41u) << label;
    CheckRtf(ReportText(u, rez, arm, "16.12.2026."), label);
}

TEST(RandomWalls, WholePipeline) {
    std::vector<TUlaz> walls = CornerWalls();
    std::mt19937 gen(20261216);
    for (int k = 0; k < 300; ++k) walls.push_back(test::RandomWall(gen));
    int withList = 0;
    for (size_t k = 0; k < walls.size(); ++k) {
        const TUlaz& u = walls[k];
        const std::string label = "wall " + std::to_string(k);
        ASSERT_EQ(ValidateForCalculation(u), "") << label;
        TRez rez;
        Calculate(u, rez);
        ASSERT_LE(rez.BrProv, MaxProv);
        ASSERT_LE(rez.BrNap, MaxNap);
        for (int p = 1; p <= rez.BrProv; ++p) {
            EXPECT_TRUE(Finite(rez.Prov[p].Ed) && Finite(rez.Prov[p].Rd))
                << label << ": " << rez.Prov[p].Opis << " " << rez.Prov[p].Ed << " "
                << rez.Prov[p].Rd;
        }
        for (const std::string& line : ResultSummary(rez, TModelArm{}, false))
            EXPECT_EQ(line.find("nan"), std::string::npos) << label << ": " << line;
        if (rez.BrProv == 0) continue;
        ++withList;
        CheckOutputs(u, rez, label);
    }
    // The sample must exercise both outcomes.
    EXPECT_GT(withList, 50);
    EXPECT_LT(withList, static_cast<int>(walls.size()));
}

} // namespace
} // namespace marvok
