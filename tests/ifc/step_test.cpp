// STEP encoding: entity lines, references, numbers, strings and identifiers.
#include "ifc/step.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace marvok {
namespace {

constexpr std::string_view Alphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

TEST(Step, SeedIsFnv1aOfProjectAndLabel) {
    EXPECT_EQ(Fnv1a(""), 2166136261u);
    EXPECT_EQ(Fnv1a("abc"), 440920331u);
    EXPECT_EQ(NovoIfcStanje("abc", "").Sjeme, 440920331u);
    EXPECT_EQ(NovoIfcStanje("ab", "c").Sjeme, 440920331u);
    EXPECT_EQ(NovoIfcStanje("", "").Sjeme, 2166136261u);
    // Letters are hashed as their code page 1250 bytes.
    EXPECT_EQ(NovoIfcStanje("Čđ", "Ž").Sjeme, Fnv1a("\xC8\xF0\x8E"));
}

TEST(Step, IdentifiersOfTheReferenceSeed) {
    TIfcStanje st = NovoIfcStanje("abc", "");
    EXPECT_EQ(IfcGuid(st), "2MFKlYhmnieS8FdkxZnoZn");
    EXPECT_EQ(IfcGuid(st), "1gVeuUnpLg9OZ3duqlQ9KG");
    EXPECT_EQ(st.BrGuid, 2u);
}

TEST(Step, IdentifiersAreCompressedGuidsAndDistinct) {
    TIfcStanje st = NovoIfcStanje("Stambena zgrada", "Z1");
    std::set<std::string> seen;
    for (int k = 0; k < 5000; ++k) {
        const std::string g = IfcGuid(st);
        ASSERT_EQ(g.size(), 22u);
        EXPECT_TRUE(g[0] >= '0' && g[0] <= '3') << g;
        EXPECT_EQ(g.find_first_not_of(Alphabet), std::string::npos) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 5000u);
}

TEST(Step, EntitiesAreNumberedFromOneInEachExport) {
    TIfcStanje first = NovoIfcStanje("a", "b");
    for (int k = 0; k < 300; ++k) IfcEntitet(first, "IFCDIRECTION((1.,0.,0.))");
    TIfcStanje st = NovoIfcStanje("a", "b");
    EXPECT_EQ(IfcEntitet(st, "IFCDIRECTION((0.,0.,1.))"), 1);
    IfcRedak(st, "ENDSEC;");
    EXPECT_EQ(IfcEntitet(st, "IFCLOCALPLACEMENT($,#1)"), 2);
    EXPECT_EQ(st.Tekst,
              "#1=IFCDIRECTION((0.,0.,1.));\r\nENDSEC;\r\n#2=IFCLOCALPLACEMENT($,#1);\r\n");
}

TEST(Step, ReferencesAndLists) {
    EXPECT_EQ(IfcRef(7), "#7");
    EXPECT_EQ(IfcRef(1044), "#1044");
    EXPECT_EQ(IfcLista(std::vector<int>{}), "()");
    EXPECT_EQ(IfcLista(std::vector<int>{26}), "(#26)");
    EXPECT_EQ(IfcLista(std::vector<int>{5, 7, 9}), "(#5,#7,#9)");
}

TEST(Step, NumbersHaveFiveDecimals) {
    struct Case {
        double x;
        const char* text;
    } const cases[] = {{0, "0.00000"},        {2.5, "2.50000"},  {0.000004, "0.00000"},
                       {-1.25, "-1.25000"},   {12, "12.00000"},  {0.3, "0.30000"},
                       {0.000006, "0.00001"}, {15.0, "15.00000"}};
    for (const Case& c : cases) EXPECT_EQ(IfcBroj(c.x), c.text) << c.x;
}

TEST(Step, TextEscapes) {
    struct Case {
        const char* utf8;
        const char* encoded;
    } const cases[] = {
        {"", ""},
        {"Zgrada 'A'", "Zgrada ''A''"},
        {"C:\\zid", "C:\\\\zid"},
        {"Čelik", "\\X2\\010C\\X0\\elik"},
        {"šž", "\\X2\\0161\\X0\\\\X2\\017E\\X0\\"},
        {"ŠšŽžČčĆćĐđ", "\\X2\\0160\\X0\\\\X2\\0161\\X0\\\\X2\\017D\\X0\\\\X2\\017E\\X0\\"
                       "\\X2\\010C\\X0\\\\X2\\010D\\X0\\\\X2\\0106\\X0\\\\X2\\0107\\X0\\"
                       "\\X2\\0110\\X0\\\\X2\\0111\\X0\\"},
        {"5 € 30° α=1", "5  30 =1"},
        {"a\tb\r\n", "a\tb\r\n"},
        {"x\x7Fy", "xy"},
        {"bad \xFF byte", "bad  byte"},
    };
    for (const Case& c : cases) EXPECT_EQ(IfcTekst(c.utf8), c.encoded) << c.utf8;
}

} // namespace
} // namespace marvok
