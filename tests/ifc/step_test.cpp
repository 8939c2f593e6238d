// STEP encoding: entity lines, references, numbers, strings and identifiers.
#include "ifc/step.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "step_reading.h"

namespace marvok {
namespace {

// The DNS namespace of RFC 4122, Appendix C: 6ba7b810-9dad-11d1-80b4-00c04fd430c8.
constexpr TUuid DnsNamespace = {0x6b, 0xa7, 0xb8, 0x10, 0x9d, 0xad, 0x11, 0xd1,
                                0x80, 0xb4, 0x00, 0xc0, 0x4f, 0xd4, 0x30, 0xc8};

// A fixed pair of namespace and name with a known result, so UuidV5 is held to the standard and
// not merely to its own earlier output.
TEST(Step, UuidVersionFiveOfAPublishedName) {
    // The version-5 UUID of "python.org" in the DNS namespace, as Python's uuid module documents.
    const TUuid expected = {0x88, 0x63, 0x13, 0xe1, 0x3b, 0x8a, 0x53, 0x72,
                            0x9b, 0x90, 0x0c, 0x9a, 0xee, 0x19, 0x9e, 0x5d};
    EXPECT_EQ(UuidV5(DnsNamespace, "python.org"), expected);
}

// Twenty-two characters of 6 bits hold 132 bits, 4 more than a UUID, so the first character
// carries only the top 2 bits and ends at 3. The digits run 0-9, A-Z, a-z, _ and $. Byte 1 set to
// 1 is bit 15 from the top; the fourth character covers bits 14 to 19, which makes its value 16,
// written G.
TEST(Step, CompressedGuidIsTheUuidInBase64) {
    struct Case {
        TUuid uuid;
        const char* guid;
    } const cases[] = {
        {{}, "0000000000000000000000"},
        {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
          0xff},
         "3$$$$$$$$$$$$$$$$$$$$$"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, "0000000000000000000001"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 64}, "0000000000000000000010"},
        {{0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "2000000000000000000000"},
        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "000G000000000000000000"},
        // 886313e1-3b8a-5372-9b90-0c9aee199e5d as one 128-bit number written in base 64.
        {{0x88, 0x63, 0x13, 0xe1, 0x3b, 0x8a, 0x53, 0x72, 0x9b, 0x90, 0x0c, 0x9a, 0xee, 0x19, 0x9e,
          0x5d},
         "28OnFXEufJSfkG39hk6PvT"},
    };
    for (const Case& c : cases) {
        // Both directions are compared with the literal pair. A mistake shared by the encoder and
        // the decoder would therefore still show.
        EXPECT_EQ(CompressedGuid(c.uuid), c.guid);
        EXPECT_EQ(test::ExpandGuid(c.guid), c.uuid) << c.guid;
    }
}

TEST(Step, IdentifierIsTheNameBasedUuidOfWallAndRole) {
    const TIfcStanje st = NovoIfcStanje("Stambena zgrada", "Primjer", "Z1");
    // Each part is preceded by its length in bytes and a colon, and the role follows without a
    // length. IfcGuid hashes this path with the role appended.
    EXPECT_EQ(st.Put, "15:Stambena zgrada7:Primjer2:Z1");
    EXPECT_EQ(IfcGuid(st, "storey 3"),
              CompressedGuid(UuidV5(MarvokNamespace, "15:Stambena zgrada7:Primjer2:Z1storey 3")));
    const TUuid u = test::ExpandGuid(IfcGuid(st, "storey 3"));
    EXPECT_EQ(u[6] >> 4, 5);      // version 5
    EXPECT_EQ(u[8] & 0xC0, 0x80); // variant of RFC 4122
    // A second state built from the same three names gives the same identifier, so a wall exported
    // again keeps its GlobalId.
    EXPECT_EQ(IfcGuid(st, "storey 3"),
              IfcGuid(NovoIfcStanje("Stambena zgrada", "Primjer", "Z1"), "storey 3"));
}

// Plain joining would make several of these rows the same text "abcx". The length prefixes
// separate them: "ab", "c" gives 2:ab1:c0:x, while "a", "bc" gives 1:a2:bc0:x. A name that itself
// looks like a prefix, such as "1:a", is counted as 3 bytes and cannot pass for one.
TEST(Step, PathsThatReadAlikeWhenJoinedStayApart) {
    struct Case {
        const char* projekt;
        const char* gradjevina;
        const char* oznaka;
        const char* uloga;
    } const cases[] = {
        {"ab", "c", "", "x"},
        {"a", "bc", "", "x"},
        {"a", "b", "c", "x"},
        {"", "ab", "c", "x"},
        {"a", "b", "", "cx"},
        {"", "", "", "abcx"},
        {"1:a", "", "", "x"},
        {"", "1:a", "", "x"},
        {"Čakovec", "", "", "x"},
        {"\xC8"
         "akovec",
         "", "", "x"}, // UTF-8 against a lone byte
    };
    std::set<std::string> ids;
    for (const Case& c : cases)
        ids.insert(IfcGuid(NovoIfcStanje(c.projekt, c.gradjevina, c.oznaka), c.uloga));
    // The set drops duplicates, so one collision anywhere among the rows makes it smaller than the
    // table.
    EXPECT_EQ(ids.size(), std::size(cases));
}

// The counter belongs to the state: 300 entities in one export leave the next export starting at
// #1. IfcRedak writes a line without using up a number, so the entity after ENDSEC is #2.
TEST(Step, EntitiesAreNumberedFromOneInEachExport) {
    TIfcStanje first = NovoIfcStanje("a", "b", "c");
    for (int k = 0; k < 300; ++k) IfcEntitet(first, "IFCDIRECTION((1.,0.,0.))");
    TIfcStanje st = NovoIfcStanje("a", "b", "c");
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

// The fifth decimal is rounded, not cut: 0.000006 becomes 0.00001 and 0.000004 becomes 0.00000.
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
        std::string utf8;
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
        {"5 € 30° α=1", "5 \\X2\\20AC\\X0\\ 30\\X2\\00B0\\X0\\ \\X2\\03B1\\X0\\=1"},
        {"Götz жи", "G\\X2\\00F6\\X0\\tz \\X2\\0436\\X0\\\\X2\\0438\\X0\\"},
        {"a\tb\r\n", "a\\X2\\0009\\X0\\b\\X2\\000D\\X0\\\\X2\\000A\\X0\\"},
        {std::string("x\0y", 3), "x\\X2\\0000\\X0\\y"},
        {"\x07\x1A\x7F", "\\X2\\0007\\X0\\\\X2\\001A\\X0\\\\X2\\007F\\X0\\"},
        {"bad \xFF byte", "bad \\X2\\FFFD\\X0\\ byte"},
        {"kuća \xF0\x9F\x8F\xA2", "ku\\X2\\0107\\X0\\a \\X2\\D83CDFE2\\X0\\"},
        {" !~", " !~"},
    };
    for (const Case& c : cases) EXPECT_EQ(IfcTekst(c.utf8), c.encoded) << c.utf8;
}

TEST(Step, EveryCharacterSurvivesAndOnlyPrintableBytesAreWritten) {
    std::string all; // every ASCII byte, Latin-1, Croatian, Cyrillic, signs and an emoji
    // Starting at 0 puts a NUL into the text, which a writer that stops at the end of a C string
    // would lose.
    for (int b = 0; b < 128; ++b) all += static_cast<char>(b);
    all += "€°öäßŠšŽžČčĆćĐđжЖ€‰–—„“”…ØαβΣ∞\xF0\x9F\x8F\xA2\xEF\xBF\xBF";
    const std::string encoded = IfcTekst(all);
    // The unsigned type matters: a byte above 0x7F held in a signed char would be negative and be
    // reported as such.
    for (unsigned char c : encoded) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << static_cast<int>(c);
    EXPECT_EQ(test::DecodeStepString(encoded), all);
}

} // namespace
} // namespace marvok
