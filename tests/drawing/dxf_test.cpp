/*
 * Builds small display lists, turns them into DXF text with DxfBytes and compares the group pairs
 * found there with literal expectations. PairsOf splits the bytes into code and value lines, and
 * Entities cuts the drawn part out of that result, so the tests on single elements needn't repeat
 * the header or layer table. DxfLayer and DxfText are also called directly, for layer names and
 * text conversion. The last two tests go through WriteDxf to disk, once into a writable folder and
 * once into one where the write must fail. No state is shared between tests.
 */
#include "drawing/dxf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "core/file_io.h"
#include "test_support.h"

namespace marvok {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The group pairs of a file; every line must end with CR LF.
Pairs PairsOf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t end = bytes.find("\r\n", pos);
        // A last line without its ending fails the test and is dropped; the pairs before it are
        // still returned. A bare LF doesn't end a line here, it stays inside the value.
        if (end == std::string::npos) {
            ADD_FAILURE() << "line without CR LF at byte " << pos;
            break;
        }
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    EXPECT_EQ(lines.size() % 2, 0u);
    Pairs pairs;
    // The bound i + 1 keeps an unpaired last line from being read past the end, since the parity
    // check above only records a failure and goes on. With no lines the loop doesn't run.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) pairs.emplace_back(lines[i], lines[i + 1]);
    return pairs;
}

// The pairs of the ENTITIES section, without its SECTION, name and ENDSEC.
Pairs Entities(const TCrtez& crtez) {
    const Pairs pairs = PairsOf(DxfBytes(crtez));
    const Pairs start = {{"0", "SECTION"}, {"2", "ENTITIES"}};
    // Both pairs are searched for together, because the SECTION pair alone also opens the header.
    const auto first = std::search(pairs.begin(), pairs.end(), start.begin(), start.end());
    if (first == pairs.end() || pairs.size() < 2) {
        ADD_FAILURE() << "no ENTITIES section";
        return {};
    }
    const Pairs end = {{"0", "ENDSEC"}, {"0", "EOF"}};
    // ENTITIES has to be the last section: its ENDSEC must stand directly before EOF. A mismatch
    // is recorded, but the last two pairs are cut off below all the same.
    EXPECT_TRUE(std::equal(end.begin(), end.end(), pairs.end() - 2));
    return Pairs(first + 2, pairs.end() - 2);
}

TEST(Dxf, EmptyListIsACompleteFile) {
    TCrtez crtez(420, 297);
    const std::string bytes = DxfBytes(crtez);
    const Pairs pairs = PairsOf(bytes);
    const Pairs header = {{"0", "SECTION"},   {"2", "HEADER"},       {"9", "$ACADVER"},
                          {"1", "AC1009"},    {"9", "$DWGCODEPAGE"}, {"3", "ANSI_1250"},
                          {"9", "$INSUNITS"}, {"70", "4"},           {"9", "$EXTMIN"},
                          {"10", "0.0"},      {"20", "0.0"},         {"9", "$EXTMAX"},
                          {"10", "420.00"},   {"20", "297.00"},      {"0", "ENDSEC"}};
    // Guards the comparison below, which reads as many pairs from the file as the header has.
    ASSERT_GT(pairs.size(), header.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), pairs.begin()));
    EXPECT_TRUE(Entities(crtez).empty());
    // The 19 bytes are 3 + 8 + 3 + 5, each line counted with its CR LF, so nothing may follow EOF,
    // not even a blank line.
    EXPECT_EQ(bytes.substr(bytes.size() - 19), "0\r\nENDSEC\r\n0\r\nEOF\r\n");
}

TEST(Dxf, LayerTable) {
    const Pairs pairs = PairsOf(DxfBytes(TCrtez(100, 100)));
    Pairs layers;
    // A layer record is read as five pairs in fixed order: the LAYER pair, name, flags, colour,
    // line type. Hence the bound i + 4. Names and colours are gathered in file order, so the final
    // comparison also fixes the order of the layers.
    for (size_t i = 0; i + 4 < pairs.size(); ++i)
        if (pairs[i] == std::pair<std::string, std::string>{"0", "LAYER"}) {
            EXPECT_EQ(pairs[i + 2], (std::pair<std::string, std::string>{"70", "0"}));
            EXPECT_EQ(pairs[i + 4], (std::pair<std::string, std::string>{"6", "CONTINUOUS"}));
            layers.emplace_back(pairs[i + 1].second, pairs[i + 3].second);
        }
    EXPECT_EQ(layers, (Pairs{{"BETON", "7"},
                             {"ARMATURA", "1"},
                             {"KOTE", "5"},
                             {"TEKST", "7"},
                             {"OKVIR", "7"},
                             {"POMOCNO", "8"}}));
}

TEST(Dxf, LayerNames) {
    const std::pair<int, const char*> cases[] = {{0, "BETON"},   {1, "ARMATURA"}, {2, "KOTE"},
                                                 {3, "TEKST"},   {4, "OKVIR"},    {5, "POMOCNO"},
                                                 {6, "POMOCNO"}, {255, "POMOCNO"}};
    // Numbers past the last named layer, here 6 and 255, fall back to POMOCNO, the name of layer
    // 5.
    for (const auto& [layer, name] : cases) EXPECT_EQ(DxfLayer(layer), name);
}

TEST(Dxf, OpenTwoPointPolylineIsALine) {
    TCrtez crtez(100, 100);
    // Coordinates are written with three decimals, so 30.12345 becomes 30.123.
    crtez.AddLine(LayerArmatura, 1, 2.5, 30.12345, 4);
    EXPECT_EQ(Entities(crtez), (Pairs{{"0", "LINE"},
                                      {"8", "ARMATURA"},
                                      {"10", "1.000"},
                                      {"20", "2.500"},
                                      {"30", "0.0"},
                                      {"11", "30.123"},
                                      {"21", "4.000"},
                                      {"31", "0.0"}}));
}

TEST(Dxf, OtherPolylinesKeepTheirVertices) {
    TCrtez crtez(100, 100);
    const TPt open[] = {Pt(0, 0), Pt(1, 0), Pt(1, 1)};
    crtez.AddPolyline(LayerBeton, open, true, false); // filled has no effect here
    // The 0.0 coordinates in the POLYLINE pairs are not a vertex; the three points follow as
    // VERTEX records with three decimals. SEQEND ends the run and repeats the layer.
    const Pairs expected = {{"0", "POLYLINE"}, {"8", "BETON"},  {"66", "1"},     {"70", "0"},
                            {"10", "0.0"},     {"20", "0.0"},   {"30", "0.0"},   {"0", "VERTEX"},
                            {"8", "BETON"},    {"10", "0.000"}, {"20", "0.000"}, {"30", "0.0"},
                            {"0", "VERTEX"},   {"8", "BETON"},  {"10", "1.000"}, {"20", "0.000"},
                            {"30", "0.0"},     {"0", "VERTEX"}, {"8", "BETON"},  {"10", "1.000"},
                            {"20", "1.000"},   {"30", "0.0"},   {"0", "SEQEND"}, {"8", "BETON"}};
    EXPECT_EQ(Entities(crtez), expected);
}

TEST(Dxf, ClosedPolylineDoesNotRepeatItsFirstVertex) {
    struct Case {
        std::vector<TPt> points;
        size_t vertices;
    } const cases[] = {
        {{Pt(0, 0), Pt(5, 0), Pt(5, 5), Pt(0, 5)}, 4},
        {{Pt(0, 0), Pt(5, 5)}, 2}, // two closed points stay a polyline
    };
    for (const auto& c : cases) {
        TCrtez crtez(100, 100);
        crtez.AddPolyline(LayerOkvir, c.points, false, true);
        const Pairs entities = Entities(crtez);
        ASSERT_GE(entities.size(), 4u);
        EXPECT_EQ(entities[0].second, "POLYLINE");
        // Closing is told by flag 70 = 1 alone, which is why four points must give four vertices
        // and not five.
        EXPECT_EQ(entities[3], (std::pair<std::string, std::string>{"70", "1"}));
        size_t vertices = 0;
        // The comparison adds 1 for a VERTEX pair and 0 for another.
        for (const auto& pair : entities) vertices += pair.second == "VERTEX";
        EXPECT_EQ(vertices, c.vertices);
    }
}

TEST(Dxf, FilledCircleIsAnOrdinaryCircle) {
    TCrtez crtez(100, 100);
    crtez.AddCircle(LayerArmatura, true, 10.0005, 20, 0.25);
    EXPECT_EQ(Entities(crtez), (Pairs{{"0", "CIRCLE"},
                                      {"8", "ARMATURA"},
                                      {"10", "10.001"},
                                      {"20", "20.000"},
                                      {"30", "0.0"},
                                      {"40", "0.250"}}));
}

TEST(Dxf, TurnedCentredDimensionText) {
    TCrtez crtez(100, 100);
    crtez.AddDimV("1500", 40, 10, 20);
    const Pairs entities = Entities(crtez);
    // AddDimV puts its text 0.8 left of the line, 40 - 0.8 = 39.2, and halfway between 10 and 20.
    // Centred text (72 = 1) needs its point a second time, under 11, 21 and 31.
    const Pairs text = {{"0", "TEXT"},     {"8", "KOTE"},  {"10", "39.200"}, {"20", "15.000"},
                        {"30", "0.0"},     {"40", "1.58"}, {"1", "1500"},    {"50", "90"},
                        {"7", "STANDARD"}, {"72", "1"},    {"11", "39.200"}, {"21", "15.000"},
                        {"31", "0.0"}};
    ASSERT_GE(entities.size(), text.size());
    // The dimension's lines come before its text, so only the tail is compared; the size check
    // above keeps the start of that tail inside the list.
    EXPECT_EQ(Pairs(entities.end() - static_cast<long>(text.size()), entities.end()), text);
}

TEST(Dxf, LeftTextHasNoRotationOrAlignment) {
    TCrtez crtez(100, 100);
    // The height written is smaller than the one given: 2.6 becomes 1.86, about 0.72 of it.
    crtez.AddText(LayerTekst, "Hrbat", 5, 6, 2.6, AlignLeft, 0);
    EXPECT_EQ(Entities(crtez), (Pairs{{"0", "TEXT"},
                                      {"8", "TEKST"},
                                      {"10", "5.000"},
                                      {"20", "6.000"},
                                      {"30", "0.0"},
                                      {"40", "1.86"},
                                      {"1", "Hrbat"},
                                      {"7", "STANDARD"}}));
}

TEST(Dxf, RightTextWritesItsAlignment) {
    TCrtez crtez(100, 100);
    crtez.AddText(LayerKote, "+3,00", 5, 6, 2.2, AlignRight, 0);
    const Pairs entities = Entities(crtez);
    // The eight pairs of a left text plus 72, 11, 21 and 31 make twelve. There is no pair 50 at
    // angle 0, which puts 72 at index 8.
    ASSERT_EQ(entities.size(), 12u);
    EXPECT_EQ(entities[8], (std::pair<std::string, std::string>{"72", "2"}));
}

TEST(Dxf, DiameterSignBecomesAControlCode) {
    EXPECT_EQ(DxfText("P3 16@12"), "P3 16%%c12");
    EXPECT_EQ(DxfText("@8/@10"), "%%c8/%%c10");
    EXPECT_EQ(DxfText("Građevina"), "Građevina");
    // CR, LF and tab each become one space, hence two spaces after Zid. A line break left in a
    // text would split its value and shift the pairs after it.
    EXPECT_EQ(DxfText("Zid\r\nZ1\t"), "Zid  Z1 ");
    // The user's own at signs and backslashes stay as typed, beside a diameter sign.
    EXPECT_EQ(DxfText("ZIDA " + DoslovniTekst("Z@1\\") + " 2@16"), "ZIDA Z@1\\ 2%%c16");
}

// A coordinate that is not finite or is absurdly large is written as a finite number of at
// most 1e9 mm, never as "nan" or "inf".
TEST(Dxf, NonFiniteAndHugeValuesStayNumbers) {
    TCrtez crtez(100, 100);
    crtez.AddCircle(LayerArmatura, false, NAN, HUGE_VAL, -1e300);
    crtez.AddText(LayerTekst, "x", 1e12, -HUGE_VAL, NAN, AlignLeft, 0);
    // NaN becomes zero, while infinities and huge values stop at the limit and keep their sign,
    // even for a radius. The NaN text height comes out as 0.00, with the two decimals of heights.
    EXPECT_EQ(Entities(crtez), (Pairs{{"0", "CIRCLE"},
                                      {"8", "ARMATURA"},
                                      {"10", "0.000"},
                                      {"20", "1000000000.000"},
                                      {"30", "0.0"},
                                      {"40", "-1000000000.000"},
                                      {"0", "TEXT"},
                                      {"8", "TEKST"},
                                      {"10", "1000000000.000"},
                                      {"20", "-1000000000.000"},
                                      {"30", "0.0"},
                                      {"40", "0.00"},
                                      {"1", "x"},
                                      {"7", "STANDARD"}}));
}

TEST(Dxf, CroatianTextIsWrittenInCodePage1250) {
    TCrtez crtez(100, 100);
    crtez.AddText(LayerTekst, "Građevina: Čakovec, kritično područje", 5, 6, 2.8, AlignLeft, 0);
    const std::string bytes = DxfBytes(crtez);
    // The literal is split because a hex escape swallows the hex digits after it: the e of "evina"
    // would otherwise join \xF0. The CR LF at both ends shows that the text fills its whole line.
    EXPECT_NE(bytes.find("\r\nGra\xF0"
                         "evina: \xC8"
                         "akovec, kriti\xE8"
                         "no podru\xE8"
                         "je\r\n"),
              std::string::npos);
}

TEST(Dxf, WriteDxfWritesTheBytes) {
    test::TempDir dir;
    TCrtez crtez(100, 100);
    crtez.AddCircle(LayerArmatura, true, 1, 2, 3);
    WriteDxf(crtez, dir.Path("nacrt.dxf"));
    EXPECT_EQ(test::ReadBytes(dir.Path("nacrt.dxf")), DxfBytes(crtez));
}

TEST(Dxf, FailedWriteKeepsTheOldFile) {
    test::TempDir dir;
    const std::string path = dir.Path("nacrt.dxf");
    test::WriteBytes(path, "old drawing");
    // The old file must be written before the folder loses its write permission. After that no
    // entry can be created or replaced in it, although the file's own mode is unchanged.
    chmod(dir.path.c_str(), 0555);
    // Root ignores permission bits, so the write has to run without privileges to fail. The error
    // text that comes back must name the target path.
    const std::string error = test::RunUnprivileged([&] {
        TCrtez crtez(100, 100);
        crtez.AddLine(LayerBeton, 0, 0, 1, 1);
        WriteDxf(crtez, path);
    });
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(test::ReadBytes(path), "old drawing");
}

} // namespace
} // namespace marvok
