// The RTF writer: the document is built in memory line by line and written in one piece.
#include "report/rtf.h"

#include <cstdint>
#include <variant>

#include "core/file_io.h"
#include "core/numbers.h"
#include "drawing/wmf.h"
#include "report/markup.h"

namespace marvok {
namespace {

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

// Millimetres to twips, rounded.
std::string Twips(double mm) {
    return std::to_string(RoundToInt(TwipsPerMm * mm));
}

// The picture paragraph: `paragraph` (its formatting), then the picture with its natural size in
// 0.01 mm and its size on paper in twips, and the metafile's bytes in lines of 160 digits.
void PictureParagraph(TRtf& rtf, std::string_view paragraph, const TCrtez& drawing,
                      double widthMm) {
    const double w = drawing.Width;
    const double h = drawing.Height;
    RtfLine(rtf, std::string(paragraph) + "{\\pict\\wmetafile8\\picw" +
                     std::to_string(RoundToInt(100 * w)) + "\\pich" +
                     std::to_string(RoundToInt(100 * h)) + "\\picwgoal" + Twips(widthMm) +
                     "\\pichgoal" + Twips(widthMm * h / w));
    const TWordArr words = ToWmf(drawing);
    std::string line;
    for (size_t i = 0; i < words.size(); ++i) {
        AppendWordHex(line, words[i]);
        if ((i + 1) % WordsPerLine == 0) {
            RtfLine(rtf, line);
            line.clear();
        }
    }
    RtfLine(rtf, line + "}\\par");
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
                   "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} od "
                   "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}");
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
    RtfTableRow(rtf, widths, TRow{cells, header ? TRowStyle::Header : TRowStyle::Body});
}

void RtfTableRow(TRtf& rtf, const std::vector<int>& widths, const TRow& row) {
    const bool header = row.Style == TRowStyle::Header;
    const std::vector<std::string>& cells = row.Cells;
    // Row definition: single 8-twip borders on every side, right edges as running sums.
    std::string definition = "\\trowd\\trgaph60\\trleft0";
    if (header) definition += "\\trhdr";
    long long rightEdge = 0;
    for (int width : widths) {
        rightEdge += width;
        if (header) definition += "\\clcbpat3";
        definition += "\\clbrdrt\\brdrs\\brdrw8\\clbrdrl\\brdrs\\brdrw8\\clbrdrb\\brdrs\\brdrw8"
                      "\\clbrdrr\\brdrs\\brdrw8\\cellx" +
                      std::to_string(rightEdge);
    }
    RtfLine(rtf, definition);

    // A failed row is bold in colour 1, red.
    const bool failed = row.Style == TRowStyle::Failed;
    std::string content = "\\pard\\intbl\\fs17 ";
    if (header) content += "\\b ";
    if (failed) content += "\\b\\cf1 ";
    for (size_t i = 0; i < widths.size(); ++i) {
        if (i < cells.size()) content += MarkupToRtf(cells[i]);
        content += "\\cell ";
    }
    if (header) content += "\\b0 ";
    if (failed) content += "\\b0\\cf0 ";
    content += "\\row\\pard\\fs20";
    RtfLine(rtf, content);
}

void RtfPicture(TRtf& rtf, TCrtez drawing, std::string_view caption, double widthMm) {
    // Centred and kept with its caption.
    PictureParagraph(rtf, "\\pard\\qc\\sb80\\sa40\\keepn", drawing, widthMm);
    if (!caption.empty())
        WriteParagraph(rtf, "\\pard\\qc\\sa120\\i\\fs18 ", caption, "\\i0\\fs20\\par");
}

void RtfSheet(TRtf& rtf, TCrtez sheet) {
    // A landscape section of the sheet's size (A3: 420 x 297 mm) whose margins are 0, so that the
    // picture covers the page at 1:1. \lndscpsxn is the section's own orientation; the
    // document-level \landscape would be carried by some readers into the portrait section that
    // follows. \titlepg gives the section's only page the first-page footer, which is empty: a
    // footer would take its height from the page and cut the sheet.
    RtfLine(rtf, "\\sect\\sectd\\lndscpsxn\\pgwsxn" + Twips(sheet.Width) + "\\pghsxn" +
                     Twips(sheet.Height) + "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0\\titlepg");
    PictureParagraph(rtf, "\\pard\\ql\\sb0\\sa0\\sl0", sheet, sheet.Width);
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

namespace {

void WriteBlock(TRtf& rtf, const TTextBlock& text) {
    switch (text.Style) {
    case TTextStyle::Title:
        RtfTitle(rtf, text.Text);
        return;
    case TTextStyle::Subtitle:
        RtfSubtitle(rtf, text.Text);
        return;
    case TTextStyle::Heading1:
        RtfHeading1(rtf, text.Text);
        return;
    case TTextStyle::Heading2:
        RtfHeading2(rtf, text.Text);
        return;
    case TTextStyle::Body:
        RtfParagraph(rtf, text.Text);
        return;
    }
}

void WriteBlock(TRtf& rtf, const TTable& table) {
    for (const TRow& row : table.Rows) RtfTableRow(rtf, table.Widths, row);
}

void WriteBlock(TRtf& rtf, const TFigure& figure) {
    RtfPicture(rtf, figure.Drawing, figure.Caption, figure.WidthMm);
}

// The landscape sections begin with their sheets, one section per sheet.
void WriteBlock(TRtf& rtf, const TSection& section) {
    if (section.Format == TPageFormat::A4Portrait) RtfPortraitSection(rtf);
}

void WriteBlock(TRtf& rtf, const TSheet& sheet) {
    RtfSheet(rtf, sheet.Drawing);
}

} // namespace

std::string RtfBytes(const TDocument& doc) {
    TRtf rtf;
    RtfBegin(rtf, "", doc.Footer + " - stranica ");
    for (const TBlock& block : doc.Blocks)
        std::visit([&](const auto& b) { WriteBlock(rtf, b); }, block);
    RtfClose(rtf);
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
