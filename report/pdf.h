// The PDF writer of the report, drawn with cairo and laid out with Pango: A4 portrait pages with
// 20 mm margins, drawing sheets on pages of their own size at 1:1, embedded fonts, vector
// pictures from the display lists, table header rows repeated on every page, captions kept with
// their pictures, a footer "stranica N od M" and an outline of the chapters.
#pragma once

#include <string>
#include <vector>

#include "drawing/crtez.h"
#include "report/document.h"

namespace marvok {

// The document as the bytes of a PDF file. Throws FileError when cairo cannot produce it.
std::string PdfBytes(const TDocument& doc);

// Where a table of the document begins in the PDF: its block, its page (from 1), the body rows
// that page holds (a table that runs on breaks after them) and its body rows in all.
struct TTableStart {
    size_t Block = 0;
    int Page = 0;
    size_t RowsOnFirstPage = 0;
    size_t BodyRows = 0;
};
std::vector<TTableStart> TableStarts(const TDocument& doc);

// Each drawing sheet on a page of its own size at 1:1, without anything added; `title` is the
// document title and `datum` ("dd.mm.yyyy.") its creation date.
std::string SheetsPdfBytes(const std::vector<TCrtez>& sheets, const std::string& title,
                           const std::string& datum);

} // namespace marvok
