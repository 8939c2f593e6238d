#include "drawing/paint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codec.h"

namespace marvok {
namespace {

std::string Rgb(TRgb c) {
    return std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B);
}

// A canvas that writes down every call; a character is 7 pixels wide.
class TRecorder : public TPlatno {
public:
    void SetPen(TRgb color, int width) override {
        Log("pen " + Rgb(color) + " " + std::to_string(width));
    }
    void SetSolidBrush(TRgb color) override { Log("brush " + Rgb(color)); }
    void SetClearBrush() override { Log("brush clear"); }
    void SetFont(TRgb color, int height) override {
        Log("font " + Rgb(color) + " " + std::to_string(height));
    }
    void FillRect(int left, int top, int right, int bottom) override {
        Log("fill " + Box(left, top, right, bottom));
    }
    void Polyline(std::span<const TPiksel> points) override {
        std::string s = "polyline";
        for (const TPiksel& p : points) s += ' ' + Pair(p.X, p.Y);
        Log(s);
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        Log("ellipse " + Box(left, top, right, bottom));
    }
    void TextOut(int x, int y, const std::string& text) override {
        Log("text " + Pair(x, y) + ' ' + text);
    }
    void TextOutRotated(int x, int y, int angle, const std::string& text) override {
        Log("text " + Pair(x, y) + " @" + std::to_string(angle) + ' ' + text);
    }
    int TextWidth(const std::string& text) override {
        return 7 * static_cast<int>(DecodeUtf8(text).size());
    }

    std::vector<std::string> Calls;

private:
    void Log(std::string call) { Calls.push_back(std::move(call)); }
    static std::string Pair(int x, int y) { return std::to_string(x) + ',' + std::to_string(y); }
    static std::string Box(int left, int top, int right, int bottom) {
        return Pair(left, top) + ' ' + Pair(right, bottom);
    }
};

using Calls = std::vector<std::string>;

// The calls that paint the elements, after the white background.
Calls Paint(const TCrtez& crtez, int w, int h) {
    TRecorder canvas;
    PaintCrtez(canvas, w, h, &crtez);
    EXPECT_GE(canvas.Calls.size(), 3u);
    return Calls(canvas.Calls.begin() + 3, canvas.Calls.end());
}

TEST(PaintCrtez, NoListPaintsWhiteOnly) {
    TRecorder canvas;
    PaintCrtez(canvas, 640, 480, nullptr);
    EXPECT_EQ(canvas.Calls, (Calls{"pen 255,255,255 1", "brush 255,255,255", "fill 0,0 640,480"}));
}

TEST(PaintCrtez, EmptyListOrSheetWithoutSizePaintsWhiteOnly) {
    EXPECT_TRUE(Paint(TCrtez(420, 297), 640, 480).empty());
    TCrtez flat(0, 0);
    flat.AddLine(LayerBeton, 0, 0, 1, 1);
    EXPECT_TRUE(Paint(flat, 640, 480).empty());
    TCrtez sheet(420, 297);
    sheet.AddLine(LayerBeton, 0, 0, 1, 1);
    EXPECT_TRUE(Paint(sheet, 0, 0).empty());
}

// Sheet 10 x 10 mm in 25 x 20 pixels: s = 2, ox = 2.5, oy = 0, so x = 0, 0.5, 1 and 1.5 fall
// on 2.5, 3.5, 4.5 and 5.5 pixels and round to the even neighbours 2, 4, 4 and 6.
TEST(PaintCrtez, ScalesCentresFlipsAndRoundsHalvesToEven) {
    TCrtez crtez(10, 10);
    const TPt points[] = {Pt(0, 0), Pt(0.5, 10), Pt(1, 2.25), Pt(1.5, 7.75)};
    crtez.AddPolyline(LayerArmatura, points, true, false);
    EXPECT_EQ(Paint(crtez, 25, 20), (Calls{"pen 200,0,0 1", "polyline 2,20 4,0 4,16 6,4"}));
}

TEST(PaintCrtez, TallClientCentresVertically) {
    TCrtez crtez(100, 50);
    crtez.AddLine(LayerKote, 0, 0, 100, 50);
    // s = min(2, 4) = 2, oy = (200 - 100) / 2 = 50.
    EXPECT_EQ(Paint(crtez, 200, 200), (Calls{"pen 0,64,128 1", "polyline 0,150 200,50"}));
}

TEST(PaintCrtez, ClosedPolylineRepeatsItsFirstVertex) {
    TCrtez crtez(10, 10);
    crtez.AddRect(LayerPomocno, 1, 1, 4, 3);
    EXPECT_EQ(Paint(crtez, 20, 20),
              (Calls{"pen 128,128,128 1", "polyline 2,18 8,18 8,14 2,14 2,18"}));
}

TEST(PaintCrtez, CircleRectangleAndBrush) {
    TCrtez crtez(10, 10);
    crtez.AddCircle(LayerArmatura, true, 5, 5, 1);
    crtez.AddCircle(LayerBeton, false, 5, 5, 1);
    // left nint(2.5 + 8) = 10, top 2 * 4 = 8, right nint(14.5) + 1, bottom 12 + 1.
    EXPECT_EQ(Paint(crtez, 25, 20), (Calls{"pen 200,0,0 1", "brush 200,0,0", "ellipse 10,8 15,13",
                                           "pen 0,0,0 1", "brush clear", "ellipse 10,8 15,13"}));
}

// Sheet 100 x 100 in 200 x 200 pixels (s = 2): the insertion point (20, 50) is pixel (40, 100).
// The recorder measures "abc" as 21 pixels: centred shifts by 21 div 2 = 10, right by 21.
TEST(PaintCrtez, TextShiftAndCharacterHeight) {
    struct Case {
        int align;
        double textH;
        const char* font;
        const char* text;
    } const cases[] = {
        {AlignLeft, 3, "font 0,0,0 8", "text 40,92 abc"},   // nint(3 * 2 * 1.25) = nint(7.5)
        {AlignLeft, 3.4, "font 0,0,0 8", "text 40,92 abc"}, // nint(8.5) goes to the even 8
        {AlignCenter, 3, "font 0,0,0 8", "text 30,92 abc"},
        {AlignRight, 1, "font 0,0,0 6", "text 19,94 abc"}, // nint(2.5) = 2, raised to 6
    };
    for (const auto& c : cases) {
        TCrtez crtez(100, 100);
        crtez.AddText(LayerTekst, "abc", 20, 50, c.textH, c.align, 0);
        EXPECT_EQ(Paint(crtez, 200, 200), (Calls{"pen 0,0,0 1", "brush clear", c.font, c.text}))
            << c.align << " " << c.textH;
    }
}

// A 90 degree text is painted too: its cell's corner lies one character height left of the
// insertion point and the centring shift runs down the turned baseline. "@" shows as "Ø".
TEST(PaintCrtez, RotatedTextWithDiameterSign) {
    TCrtez crtez(100, 100);
    crtez.AddDimV("@12", 20.8, 45, 55);
    const Calls calls = Paint(crtez, 200, 200);
    ASSERT_EQ(calls.size(), 10u); // three lines with their pens, then the text
    EXPECT_EQ(calls[6], "pen 0,64,128 1");
    EXPECT_EQ(calls[7], "brush clear");
    EXPECT_EQ(calls[8], "font 0,64,128 6"); // nint(2.2 * 2 * 1.25) = nint(5.5) = 6
    EXPECT_EQ(calls[9], "text 34,110 @90 \u00D812");
}

TEST(PaintCrtez, EveryDiameterSignIsReplaced) {
    TCrtez crtez(100, 100);
    crtez.AddText(LayerArmatura, "P1 2@16, @8 " + DoslovniTekst("a@b\\"), 0, 0, 5, AlignLeft, 0);
    const Calls calls = Paint(crtez, 100, 100);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3], "text 0,94 P1 2\u00D816, \u00D88 a@b\\");
}

} // namespace
} // namespace marvok
