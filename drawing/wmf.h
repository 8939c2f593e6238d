// The 16-bit Windows metafile of a display list (MS-WMF, no placeable header, 0.1 mm per
// logical unit), built in memory word by word for the pictures of the report.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/crtez.h"

namespace marvok {

using TWordArr = std::vector<std::uint16_t>;

// Record functions (MS-WMF 2.1.1.1 RecordType).
inline constexpr std::uint16_t WmfEof = 0x0000;
inline constexpr std::uint16_t WmfSetBkMode = 0x0102;
inline constexpr std::uint16_t WmfSetMapMode = 0x0103;
inline constexpr std::uint16_t WmfSelectObject = 0x012D;
inline constexpr std::uint16_t WmfSetTextAlign = 0x012E;
inline constexpr std::uint16_t WmfDeleteObject = 0x01F0;
inline constexpr std::uint16_t WmfSetWindowOrg = 0x020B;
inline constexpr std::uint16_t WmfSetWindowExt = 0x020C;
inline constexpr std::uint16_t WmfSetTextColor = 0x0209;
inline constexpr std::uint16_t WmfCreatePenIndirect = 0x02FA;
inline constexpr std::uint16_t WmfCreateFontIndirect = 0x02FB;
inline constexpr std::uint16_t WmfCreateBrushIndirect = 0x02FC;
inline constexpr std::uint16_t WmfPolygon = 0x0324;
inline constexpr std::uint16_t WmfPolyline = 0x0325;
inline constexpr std::uint16_t WmfEllipse = 0x0418;
inline constexpr std::uint16_t WmfTextOut = 0x0521;

// Size of the metafile header [words] and of the playback object table [entries].
inline constexpr std::int32_t WmfHeaderWords = 9;
inline constexpr int WmfObjectSlots = 4;

// Millimetres -> logical units of 0.1 mm, the nearest integer with halves to even.
int Mm10(double v);

// A Windows COLORREF: red in the low byte, then green, then blue.
std::int32_t ColorRef(TRgb color);

// Collects the records of one metafile and keeps the currently selected objects, so that a
// run of elements with the same pen, brush or font writes its object once.
class TWmfW {
public:
    TWmfW();

    // Number of words written, the header's room included.
    std::int32_t Count() const { return static_cast<std::int32_t>(Buf.size()); }

    void PutWord(std::uint16_t w);
    // A record of params.size() + 3 words: size (32 bits), function, the low 16 bits of each
    // parameter.
    void PutRecord(std::uint16_t function, std::span<const int> params);
    void PutRecord(std::uint16_t function, std::initializer_list<int> params);
    // The first free entry of the object table, now marked used.
    int AllocSlot();
    // After a CREATE... record: selects the new object into the entry a player gives it (the
    // lowest free one), deletes the object that `slot` held and makes `slot` the new entry.
    void SelectNew(int& slot);
    // Each writes its records only when the request differs from the last one.
    void SetPen(std::int32_t color, std::int32_t width);
    void SetBrush(std::int32_t color, std::int32_t style);
    void SetFont(std::int32_t height, std::int32_t angle);
    void SetTextColor(std::int32_t color);
    void SetTextAlign(std::int32_t flags);
    // TEXTOUT of the UTF-8 text s in code page 1250 at (x, y) [logical units]; nothing when
    // s is empty.
    void TextOut(int x, int y, std::string_view s);

    TWordArr Buf;            // the metafile so far; words 0..8 are filled in at the end
    std::int32_t MaxRec = 0; // size of the largest record [words]
    std::array<bool, WmfObjectSlots> SlotUsed = {};
    int PenSlot = -1; // object-table entries of the selected objects; -1 before the first
    int BrushSlot = -1;
    int FontSlot = -1;
    // The last requests; -1 (width 0) matches no request, so the first always writes.
    std::int32_t PenColor = -1;
    std::int32_t PenWidth = 0;
    std::int32_t BrushColor = -1;
    std::int32_t BrushStyle = -1;
    std::int32_t FontHeight = -1;
    std::int32_t FontAngle = -1;
    std::int32_t TextColor = -1;
    std::int32_t TextAlign = -1;
};

// The whole metafile of the display list, exactly as many words as its header states.
TWordArr ToWmf(const TCrtez& crtez);

// The metafile as the bytes of a file: its 16-bit words, low byte first.
std::string WmfBytes(const TWordArr& words);

} // namespace marvok
