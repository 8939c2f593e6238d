#include "calc/checklist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "calc/calculate.h"
#include "calc/layout.h"
#include "test_support.h"

namespace marvok {
namespace {

std::map<std::string, int> Groups(const TRez& r) {
    std::map<std::string, int> n;
    for (int k = 1; k <= r.BrProv; ++k) ++n[r.Prov[k].Grupa];
    return n;
}

// Builds the list again on a finished calculation after changing some of its results.
void Rebuild(const TUlaz& u, TRez& r) {
    r.BrProv = 0;
    r.BrNap = 0;
    r.Uspjeh = true;
    BuildCheckList(u, r);
}

TEST(CheckList, DclHasNoDuctilityOrGeometryEntries) {
    TUlaz u = test::WorkedExample();
    u.Dukt = false;
    TRez r;
    Calculate(u, r);
    auto g = Groups(r);
    EXPECT_EQ(g.count("Potres DCM"), 0u);
    EXPECT_EQ(g.count("Geometrija"), 0u);
    // five drifts, second order, and the method's period, height and regularity
    EXPECT_EQ(g["Potres"], 9);
    EXPECT_EQ(g["GSN"], 14 + 5);
    EXPECT_EQ(g["GSU"], 6);
}

TEST(CheckList, OnlyTheCriticalZoneHasDuctilityEntries) {
    TRez r;
    Calculate(test::WorkedExample(), r);
    EXPECT_EQ(Groups(r)["Potres DCM"], 6);
    EXPECT_EQ(r.Prov[8].Grupa, "Potres DCM");
    EXPECT_EQ(r.Prov[14].Opis, "Savijanje s uzdužnom silom, zona 2 (M_{Ed}/M_{Rd})");
    EXPECT_EQ(r.Prov[21].Grupa, "GSN"); // zone 2: seven entries, then out of plane
    EXPECT_EQ(r.Prov[21].Opis, "Izvan ravnine, etaža 1 (M_{Ed}/M_{Rd} po m')");
}

TEST(CheckList, SecondOrderLimitAndNote) {
    const TUlaz u = test::WorkedExample();
    TRez r;
    Calculate(u, r);
    const std::string iterated = "Koeficijent osjetljivosti theta > 0,20: učinci drugog reda "
                                 "određeni iteracijom P-Delta (HRN EN 1998-1, 4.4.2.2).";
    const std::string needed = "Koeficijent osjetljivosti theta > 0,20: potreban račun drugog "
                               "reda (HRN EN 1998-1, 4.4.2.2).";
    const struct {
        double theta;
        bool ok;
        std::string note;
    } cases[] = {
        {0.2, true, ""}, {0.25, true, iterated}, {0.3, true, iterated}, {0.31, false, needed}};
    for (const auto& c : cases) {
        r.ThetaMax = c.theta;
        Rebuild(u, r);
        EXPECT_EQ(r.Uspjeh, c.ok) << c.theta;
        ASSERT_EQ(r.BrNap, c.note.empty() ? 0 : 1) << c.theta;
        if (!c.note.empty()) {
            EXPECT_EQ(r.Nap[1], c.note) << c.theta;
        }
    }
}

// EN 1998-1, 4.3.3.2.1(2): the worked example's ground type C gives TC = 0,6 s, so the period
// limit is min(4 x 0,6; 2) = 2,0 s; a manual T1 of 2,5 s fails it. The height limit of the Ct
// formula (4.3.3.2.2(3)) applies only to a period from that formula; regularity in elevation
// always. With manual forces the three entries are absent.
TEST(CheckList, LateralForceMethodApplicability) {
    const struct {
        int metoda, tMetoda;
        double t1;
        bool regular;
        int entries; // "Potres" entries
        bool periodOk, regularOk;
    } cases[] = {{0, 2, 0.5, true, 8, true, true},  {0, 2, 2.0, true, 8, true, true},
                 {0, 2, 2.5, true, 8, false, true}, {0, 2, 0.5, false, 8, true, false},
                 {0, 0, 0.5, true, 9, true, true},  {1, 2, 2.5, true, 6, true, true}};
    for (const auto& c : cases) {
        TUlaz u = test::WorkedExample();
        u.MetodaPotres = TMetodaPotresa{c.metoda};
        u.TMetoda = TMetodaPerioda{c.tMetoda};
        u.T1Rucno = c.t1;
        u.RegVis = c.regular;
        TRez r;
        Calculate(u, r);
        ASSERT_GT(r.BrProv, 0) << c.t1;
        EXPECT_EQ(Groups(r)["Potres"], c.entries) << c.metoda << " " << c.t1;
        const int last = r.BrProv - (u.Dukt ? 3 : 0);
        if (c.metoda != 0) {
            EXPECT_EQ(r.Prov[last].Opis, "Učinci drugog reda `q_{max} `< 0,30");
            continue;
        }
        const TProvjera& period = r.Prov[last - (c.tMetoda == 0 ? 2 : 1)];
        EXPECT_EQ(period.Opis, "Primjenjivost metode bočnih sila T_{1} `< min(4T_{C}; 2 s)");
        EXPECT_EQ(period.Jed, "s");
        if (c.tMetoda == 2) {
            EXPECT_EQ(period.Ed, c.t1);
        }
        EXPECT_NEAR(period.Rd, 2.0, 1e-15);
        EXPECT_EQ(period.OK, c.periodOk) << c.t1;
        if (c.tMetoda == 0) {
            const TProvjera& height = r.Prov[last - 1];
            EXPECT_EQ(height.Opis, "Primjenjivost izraza T_{1} = C_{t}H^{3/4}: H `< 40 m");
            EXPECT_EQ(height.Ed, 15);
            EXPECT_EQ(height.Rd, 40);
            EXPECT_TRUE(height.OK);
        }
        const TProvjera& regular = r.Prov[last];
        EXPECT_EQ(regular.Opis, "Primjenjivost metode bočnih sila: pravilnost po visini");
        EXPECT_EQ(regular.Ed, c.regular ? 0 : 1);
        EXPECT_EQ(regular.Rd, 0);
        EXPECT_EQ(regular.OK, c.regularOk);
    }
}

// EN 1998-1, 4.3.3.3.1(3): with every mode of the wall the effective masses add up to the whole
// mass; the entry leads the group "Potres", and the lateral force method's entry is absent.
TEST(CheckList, ModalMassSumBeforeTheDrifts) {
    TUlaz u = test::WorkedExample();
    u.MetodaPotres = TMetodaPotresa::Modalna;
    TRez r;
    Calculate(u, r);
    ASSERT_GT(r.BrProv, 0);
    EXPECT_EQ(Groups(r)["Potres"], 7); // mass sum, five drifts, second order
    int first = 1;
    while (r.Prov[first].Grupa != "Potres") ++first;
    const TProvjera& p = r.Prov[first];
    EXPECT_EQ(p.Opis, "Modalna analiza: zbroj efektivnih masa `> 90 %");
    EXPECT_EQ(p.Jed, "%");
    EXPECT_EQ(p.Ed, 90);
    EXPECT_NEAR(p.Rd, 100, 1e-9);
    EXPECT_TRUE(p.OK);
    EXPECT_EQ(r.Prov[first + 1].Opis, "Međukatni pomak, etaža 1 d_{r}`n `< granica");
    EXPECT_EQ(r.Prov[first + 6].Opis, "Učinci drugog reda `q_{max} `< 0,30");
    const struct {
        double udio;
        bool ok;
    } cases[] = {{0.9, true}, {0.8999, false}};
    for (const auto& c : cases) {
        r.BrModova = 1;
        r.Modovi[1].Udio = c.udio;
        Rebuild(u, r);
        EXPECT_EQ(r.Prov[first].OK, c.ok) << c.udio;
        EXPECT_EQ(r.Uspjeh, c.ok) << c.udio;
    }
}

TEST(CheckList, WindLimitText) {
    TUlaz u = test::WorkedExample();
    u.ProgibN = 250;
    TRez r;
    Calculate(u, r);
    EXPECT_EQ(r.Prov[31].Opis, "Horizontalni pomak vrha (karakt. vjetar) u `< H/250");
    EXPECT_NEAR(r.Prov[31].Rd, 60, 1e-12);
}

TEST(CheckList, LongBoundaryElementNeedsThickerWall) {
    const TUlaz u = test::WorkedExample();
    TRez r;
    Calculate(u, r);
    r.Zona[1].Lc = 0.85; // longer than max(2 bw; 0,2 lw) = 0,8 m
    Rebuild(u, r);
    const TProvjera& p = r.Prov[42];
    EXPECT_EQ(p.Opis, "Debljina rubnog elementa (5.4.3.4.2(10))");
    EXPECT_NEAR(p.Ed, 0.3, 1e-15); // max(0,2; 3,0/10)
    EXPECT_FALSE(p.OK);
    EXPECT_FALSE(r.Uspjeh);
}

// A value that is no number proves nothing: the entry fails whatever its rule said.
TEST(CheckList, EntryWithoutANumberFails) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct { double ed, rd; } cases[] = {{nan, 1}, {0, nan}, {-inf, 1}, {0, inf}};
    for (const auto& c : cases) {
        TRez r;
        r.Uspjeh = true;
        AddCheck(r, "GSN", "x", "-", c.ed, c.rd, true);
        EXPECT_FALSE(r.Prov[1].OK) << c.ed << " " << c.rd;
        EXPECT_FALSE(r.Uspjeh);
    }
}

TEST(CheckList, CapacityIsNeverExceeded) {
    TRez r;
    for (int k = 0; k < 250; ++k) AddCheck(r, "GSN", "x", "-", 0, 1, true);
    for (int k = 0; k < 70; ++k) AddNote(r, "n");
    EXPECT_EQ(r.BrProv, 200);
    EXPECT_EQ(r.BrNap, 60);
    r.Uspjeh = true;
    AddCheck(r, "GSN", "x", "-", 2, 1, false); // ignored altogether
    EXPECT_TRUE(r.Uspjeh);
}

} // namespace
} // namespace marvok

namespace marvok {
namespace {

// Reads the limit a check-list entry prints, a number or an expression in the inline markup,
// with the symbols of the wall: "min(b_{0}/2; 175; 8d_{bL})". Units after a number are read
// over; a product may be written without a sign, as the texts write it.
class PrintedLimit {
public:
    PrintedLimit(std::string text, std::map<std::string, double> symbols)
        : text_(std::move(text)), symbols_(std::move(symbols)) {}

    double Value() {
        const double v = Sum();
        if (pos_ != text_.size()) throw std::runtime_error("unread: " + text_.substr(pos_));
        return v;
    }

private:
    bool Take(const std::string& s) {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
        if (text_.compare(pos_, s.size(), s) != 0) return false;
        pos_ += s.size();
        return true;
    }

    double Sum() {
        double v = Product();
        for (;;) {
            if (Take("+"))
                v += Product();
            else if (Take("-"))
                v -= Product();
            else
                return v;
        }
    }

    double Product() {
        double v = Factor();
        for (;;) {
            if (Take("/"))
                v /= Factor();
            else if (StartsFactor())
                v *= Factor();
            else
                return v;
        }
    }

    bool StartsFactor() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
        if (pos_ >= text_.size()) return false;
        const char c = text_[pos_];
        return c == '(' || std::isdigit(static_cast<unsigned char>(c)) || Symbol() != nullptr;
    }

    const std::pair<const std::string, double>* Symbol() const {
        const std::pair<const std::string, double>* found = nullptr;
        for (const auto& s : symbols_)
            if (text_.compare(pos_, s.first.size(), s.first) == 0 &&
                (found == nullptr || s.first.size() > found->first.size()))
                found = &s;
        return found;
    }

    double Function(double (*f)(double, double)) {
        double v = Sum();
        while (Take(";")) v = f(v, Sum());
        if (!Take(")")) throw std::runtime_error("no ) in " + text_);
        return v;
    }

    double Factor() {
        if (Take("min(")) return Function([](double a, double b) { return std::min(a, b); });
        if (Take("max(")) return Function([](double a, double b) { return std::max(a, b); });
        if (Take("(")) return Function([](double a, double) { return a; });
        if (const auto* s = Symbol()) {
            pos_ += s->first.size();
            return s->second;
        }
        size_t end = pos_;
        while (end < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[end])) || text_[end] == ','))
            ++end;
        if (end == pos_) throw std::runtime_error("no number at " + text_.substr(pos_));
        std::string number = text_.substr(pos_, end - pos_);
        std::replace(number.begin(), number.end(), ',', '.');
        pos_ = end;
        for (const char* unit : {"mm", "m", "s", "%"})
            if (Take(unit)) break;
        return std::stod(number);
    }

    std::string text_;
    std::map<std::string, double> symbols_;
    size_t pos_ = 0;
};

// The symbols of the limits, in the units of the entries that print them (spacings in mm).
std::map<std::string, double> LimitSymbols(const TUlaz& u, const TRez& r, const TZona& z) {
    double hs = 0;
    for (int i = 1; i <= u.N; ++i) hs = std::max(hs, u.Etaze[i].H);
    const double b0 = ConfinedCore(u, z, z.Dw).B0;
    return {{"`r_{v}", z.RhoV},     {"b", 1000 * u.Bw},
            {"b_{c}", 1000 * u.Bw}, {"b_{0}", 1000 * b0},
            {"d_{bL}", z.Db},       {"`m_{`f}", z.MiFi},
            {"`n_{d}", z.NiD},      {"`w_{v}", z.OmegaV},
            {"f_{ck}", u.Fck},      {"`e_{sy,d}", r.Mat.Fyd / r.Mat.Es},
            {"f_{yk}", u.Fyk},      {"T_{C}", r.TC},
            {"h_{s}", hs},          {"H", 1000 * r.Hw}};
}

// The zone an entry names (", zona 2"), otherwise the critical zone 1.
const TZona& ZoneOf(const TRez& r, const std::string& opis) {
    const size_t at = opis.rfind(", zona ");
    return r.Zona[at == std::string::npos ? 1 : std::stoi(opis.substr(at + 7))];
}

// Every entry that states its limit ("... `< limit" or "... `> limit") prints the limit its
// verdict compared with: Rd for an upper bound, Ed for a lower one (Ed the requirement).
TEST(CheckList, PrintedLimitIsTheLimitOfTheVerdict) {
    TUlaz dcl = test::WorkedExample(), modal = test::WorkedExample(),
          rayleigh = test::WorkedExample();
    dcl.Dukt = false;
    modal.MetodaPotres = TMetodaPotresa::Modalna;
    rayleigh.TMetoda = TMetodaPerioda::Rayleigh;
    int compared = 0;
    for (const TUlaz& u : {test::WorkedExample(), dcl, modal, rayleigh}) {
        TRez r;
        Calculate(u, r);
        ASSERT_GT(r.BrProv, 0);
        for (int k = 1; k <= r.BrProv; ++k) {
            const TProvjera& p = r.Prov[k];
            SCOPED_TRACE(p.Opis);
            const size_t upper = p.Opis.find(" `< "), lower = p.Opis.find(" `> ");
            if (upper == std::string::npos && lower == std::string::npos) continue;
            const size_t at = std::min(upper, lower) + 4;
            // "(V_{Ed} `< V_{Rd,s})" names the compared quantities, not a limit
            const std::string before = p.Opis.substr(0, at);
            if (std::count(before.begin(), before.end(), '(') >
                std::count(before.begin(), before.end(), ')'))
                continue;
            std::string limit = p.Opis.substr(at, p.Opis.find(", zona", at) - at);
            if (limit == "granica") continue; // the drift limit is the input's
            const double printed =
                PrintedLimit(limit, LimitSymbols(u, r, ZoneOf(r, p.Opis))).Value();
            const double used = upper < lower ? p.Rd : p.Ed;
            EXPECT_NEAR(printed, used, 1e-9 * std::max(1.0, std::abs(used)));
            ++compared;
        }
    }
    EXPECT_GT(compared, 60);
}

} // namespace
} // namespace marvok
