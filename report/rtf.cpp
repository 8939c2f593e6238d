// The RTF writer: the document is built in memory line by line and written in one piece.
#include "report/rtf.h"

#include <cstdint>

#include "core/file_io.h"
#include "core/numbers.h"
#include "drawing/wmf.h"
#include "report/markup.h"

namespace marvok {
namespace {

// Millimetres to twips: 1440 / 25.4 = 56.692913... rounded to four decimals, the factor the
// picture sizes on paper are defined with.
constexpr double TwipsPerMm = 56.6929;
// Metafile words per line of the picture's hexadecimal dump (160 digits).
constexpr size_t WordsPerLine = 40;

// One paragraph line: prefix + the markup as RTF + suffix.
void WriteParagraph(TRtf& rtf, std::string_view prefix, std::string_view text,
                    std::string_view suffix) {
    std::string line(prefix);
    line += MarkupToRtf(text);
    line += suffix;
    RtfLine(rtf, line);
}

// Two upper-case hexadecimal digits per byte, low byte of each word first: the metafile's
// bytes in file order.
void AppendWordHex(std::string& out, std::uint16_t word) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (int byte : {word & 0xFF, word >> 8}) {
        out += Hex[byte >> 4];
        out += Hex[byte & 15];
    }
}

// Header line of the picture: natural size in 0.01 mm, size on paper in twips.
std::string PictureHeader(const TCrtez& drawing, double widthMm) {
    const double w = drawing.Width;
    const double h = drawing.Height;
    return "\\pard\\qc\\sb80\\sa40\\keepn{\\pict\\wmetafile8\\picw" +
           std::to_string(RoundToInt(100 * w)) + "\\pich" + std::to_string(RoundToInt(100 * h)) +
           "\\picwgoal" + std::to_string(RoundToInt(TwipsPerMm * widthMm)) + "\\pichgoal" +
           std::to_string(RoundToInt(TwipsPerMm * (widthMm * h / w)));
}

} // namespace

void RtfBegin(TRtf& rtf, const std::string& path, std::string_view footer) {
    rtf.Path = path;
    rtf.Text.clear();
    // ANSI RTF in code page 1250, one fallback character after every \u escape, Arial with the
    // Central European character set.
    RtfLine(rtf,
            "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}");
    // Colour 3 is the shade of table header rows.
    RtfLine(rtf, "{\\colortbl;\\red200\\green0\\blue0;\\red0\\green120\\blue60;\\red225\\green232"
                 "\\blue240;}");
    // A4 portrait, 20 mm margins, Arial 10 pt.
    RtfLine(rtf,
            "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\\f0\\fs20");
    WriteParagraph(rtf, "{\\footer\\pard\\qc\\f0\\fs16 ", footer,
                   "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}");
}

void RtfLine(TRtf& rtf, std::string_view raw) {
    rtf.Text += raw;
    rtf.Text += "\r\n";
}

void RtfParagraph(TRtf& rtf, std::string_view text) {
    WriteParagraph(rtf, "\\pard\\sa60\\sl260\\slmult1 ", text, "\\par");
}

void RtfHeading1(TRtf& rtf, std::string_view text) {
    WriteParagraph(rtf, "\\pard\\keepn\\sb240\\sa100\\outlinelevel0\\b\\fs26 ", text,
                   "\\b0\\fs20\\par");
}

void RtfHeading2(TRtf& rtf, std::string_view text) {
    WriteParagraph(rtf, "\\pard\\keepn\\sb140\\sa60\\outlinelevel1\\b\\fs22 ", text,
                   "\\b0\\fs20\\par");
}

void RtfTitle(TRtf& rtf, std::string_view text) {
    WriteParagraph(rtf, "\\pard\\qc\\sb1200\\sa200\\b\\fs40 ", text, "\\b0\\fs20\\par");
}

void RtfSubtitle(TRtf& rtf, std::string_view text) {
    WriteParagraph(rtf, "\\pard\\qc\\sa120\\fs28 ", text, "\\fs20\\par");
}

void RtfTableRow(TRtf& rtf, const std::vector<int>& widths, const std::vector<std::string>& cells,
                 bool header) {
    // Row definition: single 8-twip borders on every side, right edges as running sums.
    std::string row = "\\trowd\\trgaph60\\trleft0";
    if (header) row += "\\trhdr";
    long long rightEdge = 0;
    for (int width : widths) {
        rightEdge += width;
        if (header) row += "\\clcbpat3";
        row += "\\clbrdrt\\brdrs\\brdrw8\\clbrdrl\\brdrs\\brdrw8\\clbrdrb\\brdrs\\brdrw8"
               "\\clbrdrr\\brdrs\\brdrw8\\cellx" +
               std::to_string(rightEdge);
    }
    RtfLine(rtf, row);

    std::string content = "\\pard\\intbl\\fs17 ";
    if (header) content += "\\b ";
    for (size_t i = 0; i < widths.size(); ++i) {
        if (i < cells.size()) content += MarkupToRtf(cells[i]);
        content += "\\cell ";
    }
    if (header) content += "\\b0 ";
    content += "\\row\\pard\\fs20";
    RtfLine(rtf, content);
}

void RtfPicture(TRtf& rtf, TCrtez drawing, std::string_view caption, double widthMm) {
    const TWordArr words = ToWmf(drawing);
    RtfLine(rtf, PictureHeader(drawing, widthMm));
    std::string line;
    for (size_t i = 0; i < words.size(); ++i) {
        AppendWordHex(line, words[i]);
        if ((i + 1) % WordsPerLine == 0) {
            RtfLine(rtf, line);
            line.clear();
        }
    }
    RtfLine(rtf, line + "}\\par");
    if (!caption.empty())
        WriteParagraph(rtf, "\\pard\\qc\\sa120\\i\\fs18 ", caption, "\\i0\\fs20\\par");
}

void RtfLandscapeSection(TRtf& rtf) {
    // A3 landscape (420 x 297 mm). \lndscpsxn is the section's own orientation; the document-level
    // \landscape would be carried by some readers into the portrait section that follows.
    RtfLine(rtf, "\\sect\\sectd\\lndscpsxn\\pgwsxn23811\\pghsxn16838\\marglsxn600\\margrsxn600"
                 "\\margtsxn600\\margbsxn600");
}

void RtfPortraitSection(TRtf& rtf) {
    // Back to A4 portrait with the document's margins.
    RtfLine(rtf, "\\sect\\sectd\\pgwsxn11906\\pghsxn16838\\marglsxn1134\\margrsxn1134"
                 "\\margtsxn1134\\margbsxn1134");
}

void RtfClose(TRtf& rtf) {
    RtfLine(rtf, "}");
}

void RtfEnd(TRtf& rtf) {
    RtfClose(rtf);
    WriteFileAtomically(rtf.Path, rtf.Text);
}

const std::string& RtfText(const TRtf& rtf) {
    return rtf.Text;
}

std::string CombinationLabel(int code) {
    switch (code) {
    case 1:
        return "1,35G + 1,5Q + 1,5`y W";
    case 2:
        return "1,35G + 1,5`y Q + 1,5W";
    case 3:
        return "1,0G + 1,5W";
    case 4:
        return "G + `y_{2}Q + E";
    default:
        return "G + `y_{2}Q - E";
    }
}

} // namespace marvok
