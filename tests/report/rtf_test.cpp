// The RTF writer: document frame, paragraph kinds, table rows, pictures, sections and the file.
#include "report/rtf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/file_io.h"
#include "drawing/wmf.h"
#include "test_support.h"

namespace marvok {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The lines of a document text, each without its CR LF; fails on a line ended otherwise.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "last line without CR LF";
        // EXPECT_NE does not stop the function. Without this break, `end + 2` would wrap round to
        // 1 and the loop would start over on the same text.
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        // The search above splits only at the pair CR LF, so a lone CR or LF stays inside the line
        // and is caught here.
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos) << lines.back();
        start = end + 2;
    }
    return lines;
}

// The lines that one operation appends to a started document.
template <class Operation> std::vector<std::string> LinesOf(Operation operation) {
    TRtf rtf;
    RtfBegin(rtf, "unused.rtf", "");
    // RtfBegin has already put the font table, colours, paper and footer into the text. Cutting at
    // this length leaves just what the operation wrote.
    const size_t prologue = RtfText(rtf).size();
    operation(rtf);
    return Lines(RtfText(rtf).substr(prologue));
}

TEST(Rtf, DocumentFrame) {
    TempDir dir; // RtfEnd writes the file
    TRtf rtf;
    RtfBegin(rtf, dir.Path("okvir.rtf"), "Z1 - proračun zida - stranica ");
    const std::vector<std::string> expected = {
        "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}",
        "{\\colortbl;\\red200\\green0\\blue0;\\red0\\green120\\blue60;\\red225\\green232\\blue240;"
        "}",
        "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\\f0\\fs20",
        "{\\footer\\pard\\qc\\f0\\fs16 Z1 - prora\\'e8un zida - stranica "
        "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} od "
        "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}",
    };
    EXPECT_EQ(Lines(RtfText(rtf)), expected);
    // RtfEnd adds a fifth line, the brace that closes the group opened by {\rtf1. The text stays
    // readable through RtfText afterwards.
    RtfEnd(rtf);
    EXPECT_EQ(Lines(RtfText(rtf)).back(), "}");
    EXPECT_EQ(Lines(RtfText(rtf)).size(), 5u);
}

TEST(Rtf, BeginStartsAFreshDocument) {
    TRtf rtf;
    RtfBegin(rtf, "a.rtf", "");
    RtfParagraph(rtf, "prvi");
    RtfBegin(rtf, "b.rtf", "");
    EXPECT_EQ(rtf.Path, "b.rtf");
    // Four lines are the prologue alone; a paragraph left over from the first document would make
    // a fifth.
    EXPECT_EQ(Lines(RtfText(rtf)).size(), 4u);
}

TEST(Rtf, ParagraphKinds) {
    using Write = void (*)(TRtf&, std::string_view);
    struct Case {
        Write write;
        std::string text;
        std::string line;
    } const cases[] = {
        {RtfParagraph, "Građevina b_{w}",
         "\\pard\\sa60\\sl260\\slmult1 Gra\\'f0evina b{\\sub w}\\par"},
        {RtfParagraph, "", "\\pard\\sa60\\sl260\\slmult1 \\par"},
        {RtfHeading1, "1. Ulazni podaci",
         "\\pard\\keepn\\sb240\\sa100\\outlinelevel0\\b\\fs26 1. Ulazni podaci\\b0\\fs20\\par"},
        {RtfHeading2, "3.1 Spektar `g_{I}",
         "\\pard\\keepn\\sb140\\sa60\\outlinelevel1\\b\\fs22 3.1 Spektar \\u947?{\\sub I}"
         "\\b0\\fs20\\par"},
        {RtfTitle, "PRORAČUN", "\\pard\\qc\\sb1200\\sa200\\b\\fs40 PRORA\\'c8UN\\b0\\fs20\\par"},
        {RtfSubtitle, "Zid Z1", "\\pard\\qc\\sa120\\fs28 Zid Z1\\fs20\\par"},
        {RtfParagraph, "a}b{c", "\\pard\\sa60\\sl260\\slmult1 a\\}b\\{c\\par"},
    };
    // Comparing with a vector of one line also proves that a paragraph, even an empty one, takes
    // exactly one line.
    for (const Case& c : cases) {
        EXPECT_EQ(LinesOf([&](TRtf& rtf) { c.write(rtf, c.text); }),
                  std::vector<std::string>{c.line})
            << c.text;
    }
}

// RtfLine does no escaping or code page conversion: the brace and the ž come out as given, so its
// caller has to pass finished RTF.
TEST(Rtf, RawLineIsUnchanged) {
    EXPECT_EQ(LinesOf([](TRtf& rtf) { RtfLine(rtf, "\\page ž{"); }),
              std::vector<std::string>{"\\page ž{"});
}

// Ends in \cellx because the number that follows is the right edge of the cell, counted from the
// left of the row, not its width: 3200, 3200 and 3238 give 3200, 6400 and 9638.
const std::string Border =
    "\\clbrdrt\\brdrs\\brdrw8\\clbrdrl\\brdrs\\brdrw8\\clbrdrb\\brdrs\\brdrw8"
    "\\clbrdrr\\brdrs\\brdrw8\\cellx";

// \trhdr makes the row repeat at the top of every page the table runs over, and \clcbpat3 shades
// the cells with the third colour of the prologue. The last edge, 9638, is the text width of the
// page: 11906 - 2 * 1134.
TEST(Rtf, HeaderRow) {
    const std::vector<std::string> expected = {
        "\\trowd\\trgaph60\\trleft0\\trhdr\\clcbpat3" + Border + "3200\\clcbpat3" + Border +
            "6400\\clcbpat3" + Border + "9638",
        "\\pard\\intbl\\fs17 \\b E{\\sub d}\\cell R{\\sub d}\\cell Jed.\\cell \\b0 "
        "\\row\\pard\\fs20",
    };
    EXPECT_EQ(LinesOf([](TRtf& rtf) {
                  RtfTableRow(rtf, {3200, 3200, 3238}, {"E_{d}", "R_{d}", "Jed."}, true);
              }),
              expected);
}

// The widths decide how many cells a row has. Two widths with the one text "a" give a second,
// empty \cell; one width with "a" and "b" drops "b".
TEST(Rtf, ContentRows) {
    struct Case {
        std::vector<int> widths;
        std::vector<std::string> cells;
        std::string definition;
        std::string content;
    } const cases[] = {
        {{3000, 6638},
         {"Građevina", "Stambena zgrada"},
         "\\trowd\\trgaph60\\trleft0" + Border + "3000" + Border + "9638",
         "\\pard\\intbl\\fs17 Gra\\'f0evina\\cell Stambena zgrada\\cell \\row\\pard\\fs20"},
        {{5000, 4638},
         {"", ""},
         "\\trowd\\trgaph60\\trleft0" + Border + "5000" + Border + "9638",
         "\\pard\\intbl\\fs17 \\cell \\cell \\row\\pard\\fs20"},
        // One cell per cell definition, whatever the caller passed.
        {{5000, 4638},
         {"a"},
         "\\trowd\\trgaph60\\trleft0" + Border + "5000" + Border + "9638",
         "\\pard\\intbl\\fs17 a\\cell \\cell \\row\\pard\\fs20"},
        {{9638},
         {"a", "b"},
         "\\trowd\\trgaph60\\trleft0" + Border + "9638",
         "\\pard\\intbl\\fs17 a\\cell \\row\\pard\\fs20"},
    };
    for (const Case& c : cases) {
        // The parentheses round the expected vector keep the macro from taking the comma between
        // its two elements as an argument separator.
        EXPECT_EQ(LinesOf([&](TRtf& rtf) { RtfTableRow(rtf, c.widths, c.cells, false); }),
                  (std::vector<std::string>{c.definition, c.content}));
    }
}

// A sheet gets a landscape section of its own size without margins and without footer (its only
// page takes the empty first-page footer), and its picture fills the page at 1:1.
TEST(Rtf, SheetAtFullSizeAndBackToPortrait) {
    // Page and picture sizes agree in twips: 420 mm * 1440 / 25.4 = 23811 and 297 mm gives 16838.
    // \picw and \pich hold the same sizes in hundredths of a millimetre.
    const std::vector<std::string> lines =
        LinesOf([](TRtf& rtf) { RtfSheet(rtf, TCrtez(420, 297)); });
    // Fatal, because the lines are indexed below.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "\\sect\\sectd\\lndscpsxn\\pgwsxn23811\\pghsxn16838\\marglsxn0"
                        "\\margrsxn0\\margtsxn0\\margbsxn0\\titlepg");
    EXPECT_EQ(lines[1], "\\pard\\ql\\sb0\\sa0\\sl0{\\pict\\wmetafile8\\picw42000\\pich29700"
                        "\\picwgoal23811\\pichgoal16838");
    EXPECT_TRUE(lines.back().ends_with("}\\par"));
    // The portrait section states the paper and margins of the prologue again, since the sheet's
    // section had set its own. It has no \titlepg, so the footer shows again from its first page.
    EXPECT_EQ(LinesOf(RtfPortraitSection),
              std::vector<std::string>{"\\sect\\sectd\\pgwsxn11906\\pghsxn16838"
                                       "\\marglsxn1134\\margrsxn1134\\margtsxn1134\\margbsxn1134"});
}

// A failed row is red (colour 1) and bold; its row definition is that of any body row.
TEST(Rtf, FailedRowIsRedAndBold) {
    EXPECT_EQ(
        LinesOf([](TRtf& rtf) {
            // Bold and colour are switched off before \row, so they do not run on into the text
            // after this row.
            RtfTableRow(rtf, {3000, 6638}, TRow{{"Potres", "NE"}, TRowStyle::Failed});
        }),
        (std::vector<std::string>{
            "\\trowd\\trgaph60\\trleft0" + Border + "3000" + Border + "9638",
            "\\pard\\intbl\\fs17 \\b\\cf1 Potres\\cell NE\\cell \\b0\\cf0 \\row\\pard\\fs20"}));
}

// The document model is written block by block with the writer's operations.
TEST(Rtf, DocumentBlocksInOrder) {
    // The same report is built twice, as a document model and by direct calls of the writer, and
    // the two texts must match byte for byte.
    TDocument doc;
    // The model holds the footer without its ending; " - stranica " is added when the document is
    // written, as the expected text shows.
    doc.Footer = "Z1 - proračun zida";
    AddText(doc, TTextStyle::Title, "Naslov");
    AddText(doc, TTextStyle::Subtitle, "Zid Z1");
    AddText(doc, TTextStyle::Heading1, "1. Poglavlje");
    AddText(doc, TTextStyle::Heading2, "1.1 Odjeljak");
    AddParagraph(doc, "Tekst `a");
    AddTable(doc, {3000, 6638}, {{{"a", "b"}, TRowStyle::Header}, {{"c", "d"}, TRowStyle::Body}});
    // A table without rows writes nothing, so it has no counterpart among the expected calls.
    AddTable(doc, {9638}, {});
    AddFigure(doc, TCrtez(200, 100), "Slika", 160);
    // This section has no call of its own below either: RtfSheet opens the landscape section
    // itself. The title "Nacrt" of the sheet does not reach the text.
    AddSection(doc, TPageFormat::A3Landscape);
    AddSheet(doc, TCrtez(420, 297), "Nacrt");
    AddSection(doc, TPageFormat::A4Portrait);

    TRtf expected;
    RtfBegin(expected, "", "Z1 - proračun zida - stranica ");
    RtfTitle(expected, "Naslov");
    RtfSubtitle(expected, "Zid Z1");
    RtfHeading1(expected, "1. Poglavlje");
    RtfHeading2(expected, "1.1 Odjeljak");
    RtfParagraph(expected, "Tekst `a");
    RtfTableRow(expected, {3000, 6638}, {"a", "b"}, true);
    RtfTableRow(expected, {3000, 6638}, {"c", "d"}, false);
    RtfPicture(expected, TCrtez(200, 100), "Slika", 160);
    RtfSheet(expected, TCrtez(420, 297));
    RtfPortraitSection(expected);
    // RtfClose and not RtfEnd, because the comparison is made in memory and RtfEnd would write a
    // file.
    RtfClose(expected);
    EXPECT_EQ(RtfBytes(doc), RtfText(expected));
}

TEST(Rtf, CombinationLabels) {
    // Codes 5 and -1 lie just outside 0 to 4 and get the label of code 0. The labels are still in
    // the report's markup, not in RTF.
    const std::pair<int, std::string> cases[] = {
        {0, "G + `y_{2}Q - E"},  {1, "1,35G + 1,5Q + 1,5`y W"}, {2, "1,35G + 1,5`y Q + 1,5W"},
        {3, "1,0G + 1,5W"},      {4, "G + `y_{2}Q + E"},        {5, "G + `y_{2}Q - E"},
        {-1, "G + `y_{2}Q - E"},
    };
    for (const auto& [code, label] : cases) EXPECT_EQ(CombinationLabel(code), label) << code;
}

// A circle and an open polyline of eight vertices on one layer: 41 + 19 + 20 = 80 words.
TCrtez EightyWordDrawing() {
    TCrtez drawing(200, 100);
    drawing.AddCircle(LayerBeton, false, 50, 50, 10);
    std::vector<TPt> points;
    // Eight vertices make the polyline record 3 + 1 + 2 * 8 = 20 words long. That brings the
    // drawing to 80 words, or 320 hexadecimal digits, which fill two dump lines with nothing left
    // over.
    for (int i = 0; i < 8; ++i) points.push_back(Pt(10 * i, i % 2 == 0 ? 10 : 20));
    drawing.AddPolyline(LayerBeton, points, false, false);
    return drawing;
}

// The words of the hexadecimal dump lines (the picture lines after the header, "}\par" cut).
std::vector<std::uint16_t> DumpWords(std::vector<std::string> dump) {
    // The five characters cut are "}\par", so the dump must not be empty and must end with the
    // picture, not with a caption. After 80 words this line holds nothing else and becomes empty.
    dump.back().resize(dump.back().size() - 5);
    std::string hex;
    for (const std::string& line : dump) hex += line;
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    std::vector<std::uint16_t> words;
    for (size_t i = 0; i + 4 <= hex.size(); i += 4) {
        // Bytes stand in file order, low byte first: "0900" gives low 9 and high 0, the word 9,
        // while "0003" gives 0x0300.
        unsigned low = static_cast<unsigned>(std::stoul(hex.substr(i, 2), nullptr, 16));
        unsigned high = static_cast<unsigned>(std::stoul(hex.substr(i + 2, 2), nullptr, 16));
        words.push_back(static_cast<std::uint16_t>(low | high << 8));
    }
    return words;
}

// A dump line holds at most 160 digits, that is 40 words. With 41 words the last line has 4 digits
// and the 5 characters of "}\par"; with 80 words the closing characters stand alone on a third
// line.
TEST(Rtf, PictureDumpLines) {
    struct Case {
        TCrtez (*make)();
        size_t words;
        std::vector<size_t> lineLengths; // of the dump lines, the last with its "}\par"
    } const cases[] = {
        {[] { return TCrtez(200, 100); }, 41, {160, 4 + 5}}, // an empty drawing
        {EightyWordDrawing, 80, {160, 160, 5}},
    };
    for (const Case& c : cases) {
        const TWordArr words = ToWmf(c.make());
        // Checked first, because the expected line lengths hold for exactly this number of words.
        ASSERT_EQ(words.size(), c.words);
        std::vector<std::string> lines =
            LinesOf([&](TRtf& rtf) { RtfPicture(rtf, c.make(), "", 160); });
        ASSERT_EQ(lines.size(), 1 + c.lineLengths.size()) << c.words;
        std::vector<std::string> dump(lines.begin() + 1, lines.end());
        for (size_t i = 0; i < dump.size(); ++i) EXPECT_EQ(dump[i].size(), c.lineLengths[i]);
        EXPECT_TRUE(dump.back().ends_with("}\\par"));
        EXPECT_EQ(DumpWords(dump), words) << c.words;
    }
}

TEST(Rtf, PictureBytesInFileOrder) {
    std::vector<std::string> lines =
        LinesOf([](TRtf& rtf) { RtfPicture(rtf, TCrtez(200, 100), "", 160); });
    // The header word 1 then 9 (memory metafile, header size): low byte first, upper case.
    EXPECT_TRUE(lines[1].starts_with("010009000003")) << lines[1];
}

// \picw and \pich are the drawing's size in hundredths of a millimetre; the goal sizes are twips
// on paper, with the height following the drawing's proportions. At 160 mm wide, 200 x 100 becomes
// 9071 by 4535 (80 mm). The sides 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true
// halves and go to 12 and 38.
TEST(Rtf, PictureSizes) {
    struct Case {
        double width, height, paperWidth;
        std::string header;
    } const cases[] = {
        {200, 100, 160, "\\picw20000\\pich10000\\picwgoal9071\\pichgoal4535"},
        {420, 297, 420, "\\picw42000\\pich29700\\picwgoal23811\\pichgoal16838"},
        // Halves go to the even integer.
        {0.125, 0.375, 10, "\\picw12\\pich38\\picwgoal567\\pichgoal1701"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = LinesOf(
            [&](TRtf& rtf) { RtfPicture(rtf, TCrtez(c.width, c.height), "", c.paperWidth); });
        EXPECT_EQ(lines[0], "\\pard\\qc\\sb80\\sa40\\keepn{\\pict\\wmetafile8" + c.header);
    }
}

TEST(Rtf, PictureCaption) {
    std::vector<std::string> with = LinesOf([](TRtf& rtf) {
        RtfPicture(rtf, TCrtez(200, 100), "Slika 1. Shema zida i opterećenja", 160);
    });
    EXPECT_EQ(with.back(),
              "\\pard\\qc\\sa120\\i\\fs18 Slika 1. Shema zida i optere\\'e6enja\\i0\\fs20\\par");
    std::vector<std::string> without =
        LinesOf([](TRtf& rtf) { RtfPicture(rtf, TCrtez(200, 100), "", 160); });
    // The caption is one paragraph after the picture, and an empty caption leaves no empty
    // paragraph behind. \keepn in the picture's paragraph holds the two on the same page.
    EXPECT_EQ(without.size() + 1, with.size());
    EXPECT_TRUE(without.back().ends_with("}\\par"));
}

// A drawing without width or height still gives a document (sizes clamp, nothing divides by 0
// into a crash).
TEST(Rtf, DegenerateDrawingDoesNotCrash) {
    std::vector<std::string> lines =
        LinesOf([](TRtf& rtf) { RtfPicture(rtf, TCrtez(0, 0), "", 160); });
    // The comparison stops before the goal sizes, as a drawing of 0 by 0 has no proportions to
    // derive a height from.
    EXPECT_TRUE(
        lines[0].starts_with("\\pard\\qc\\sb80\\sa40\\keepn{\\pict\\wmetafile8\\picw0\\pich0"));
}

TEST(Rtf, EndWritesTheDocument) {
    TempDir dir;
    TRtf rtf;
    RtfBegin(rtf, dir.Path("izvjestaj.rtf"), "Zid - stranica ");
    RtfTitle(rtf, "PRORAČUN ARMIRANOBETONSKOG ZIDA");
    // The Greek letter, the arrow and the emoji are outside code page 1250, so they put the check
    // for plain ASCII below to the test.
    RtfTableRow(rtf, {3000, 6638}, {"Projekt", "α → 😀"}, false);
    RtfPicture(rtf, EightyWordDrawing(), "Slika", 160);
    RtfEnd(rtf);
    const std::string bytes = ReadBytes(dir.Path("izvjestaj.rtf"));
    EXPECT_EQ(bytes, RtfText(rtf));
    EXPECT_TRUE(bytes.ends_with("\r\n}\r\n"));
    // The cast matters where char is signed: a byte such as 0xC4 would be negative there and pass
    // as less than 128.
    for (char ch : bytes) ASSERT_LT(static_cast<unsigned char>(ch), 128u);
}

TEST(Rtf, FailedWriteKeepsTheOldFile) {
    TempDir dir;
    const std::string folder = dir.Path("ro");
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/izvjestaj.rtf";
    WriteBytes(path, "old report");
    // Takes the write permission from the folder, not from the file, so no new file can be created
    // beside the old report.
    chmod(folder.c_str(), 0555);
    // Root is not held back by permission bits, so the write has to run without privileges to
    // fail. The message of the error comes back as a string.
    const std::string error = test::RunUnprivileged([&] {
        TRtf rtf;
        RtfBegin(rtf, path, "");
        RtfParagraph(rtf, "novi");
        RtfEnd(rtf);
    });
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("nema dozvole"), std::string::npos) << error;
    // A failed write must leave the earlier report whole, neither emptied nor partly overwritten.
    EXPECT_EQ(ReadBytes(path), "old report");
}

TEST(Rtf, MissingFolderIsAFileError) {
    TempDir dir;
    TRtf rtf;
    // Stands outside the try block: RtfBegin has to accept a path whose folder does not exist, and
    // the error is expected from RtfEnd.
    RtfBegin(rtf, dir.Path("nema/izvjestaj.rtf"), "");
    try {
        RtfEnd(rtf);
        // Reached only if RtfEnd returns normally. FAIL records the failure and leaves the test
        // without throwing, so the handler below does not see it.
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(dir.Path("nema/izvjestaj.rtf")), std::string::npos);
    }
}

} // namespace
} // namespace marvok
