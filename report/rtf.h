// The RTF writer of the calculation report: ANSI RTF in code page 1250, A4 portrait with an A3
// landscape section, bordered tables and Windows metafile pictures. All texts are inline
// markup (report/markup.h) unless an operation says it takes raw RTF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/crtez.h"
#include "report/document.h"

namespace marvok {

// One report being written: the target path and the document text built so far. The file is
// written only by RtfEnd, in one piece.
struct TRtf {
    std::string Path;
    std::string Text;
};

// Starts a document for `path` (written by RtfEnd): the prologue with font and colour tables,
// the A4 portrait page and a centred footer of `footer` followed by "N od M", the page number
// and the page count as fields.
void RtfBegin(TRtf& rtf, const std::string& path, std::string_view footer);
// Appends `raw` RTF unchanged as one line ended by CR LF.
void RtfLine(TRtf& rtf, std::string_view raw);

// Paragraph kinds, one line each. An empty body paragraph is an empty line of the document.
void RtfParagraph(TRtf& rtf, std::string_view text);
void RtfHeading1(TRtf& rtf, std::string_view text); // chapter heading, outline level 0
void RtfHeading2(TRtf& rtf, std::string_view text); // section heading, outline level 1
void RtfTitle(TRtf& rtf, std::string_view text);    // the report's title, centred
void RtfSubtitle(TRtf& rtf, std::string_view text); // the line under the title

// One bordered table row starting at the left margin. `widths` are the column widths [twip];
// `cells` holds one text per column (a missing one is written empty, extra ones are ignored,
// so that a row always has as many cells as cell definitions). A header row is bold, shaded
// and repeated at the top of every page the table runs onto.
void RtfTableRow(TRtf& rtf, const std::vector<int>& widths, const std::vector<std::string>& cells,
                 bool header);
// The same for a row of the document model; a failed row is red and bold.
void RtfTableRow(TRtf& rtf, const std::vector<int>& widths, const TRow& row);

// A centred metafile picture of `drawing` (consumed), `widthMm` wide on paper [mm] with the
// drawing's own aspect ratio, followed by the caption paragraph unless `caption` is empty.
void RtfPicture(TRtf& rtf, TCrtez drawing, std::string_view caption, double widthMm);

// A drawing sheet (consumed) at its true size on a page of its own: a landscape section as
// large as the sheet, without margins and without footer, holding only the picture.
void RtfSheet(TRtf& rtf, TCrtez sheet);
// Section break back to A4 portrait.
void RtfPortraitSection(TRtf& rtf);

// Appends the line "}" that closes the document group; the text is then complete.
void RtfClose(TRtf& rtf);

// Closes the document (RtfClose) and writes it to the path given to RtfBegin with
// WriteFileAtomically: on failure a file already at the path stays as it was and FileError is
// thrown.
void RtfEnd(TRtf& rtf);

// The document text written so far.
const std::string& RtfText(const TRtf& rtf);

// The whole document as RTF text, closed.
std::string RtfBytes(const TDocument& doc);

// The label of load combination `code` in the inline markup: 1 to 3 the persistent ones, 4 the
// seismic one with +E, any other value the seismic one with -E.
std::string CombinationLabel(int code);

} // namespace marvok
