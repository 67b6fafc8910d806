// DrawTextA and TextOutA: alignment, clipping, measuring, lines, prefixes and colours.
#include "gdi_test_support.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

using gdi_test::Canvas;
using gdi_test::DibSurface;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;
using gdi_test::white;

constexpr std::uint32_t red = 0xFF0000;

// A canvas with a 12-pixel DejaVu Sans selected.
class TextDrawingTest : public GdiTest {
protected:
    void SetUp() override {
        GdiTest::SetUp();
        canvas = std::make_unique<Canvas>(100, 40);
        font =
            CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
        previous = SelectObject(canvas->dc, font);
    }
    void TearDown() override {
        SelectObject(canvas->dc, previous);
        DeleteObject(font);
        canvas.reset();
        GdiTest::TearDown();
    }

    SIZE Extent(const char* text) const {
        SIZE size{};
        EXPECT_TRUE(
            GetTextExtentPoint32A(canvas->dc, text, static_cast<int>(std::strlen(text)), &size));
        return size;
    }
    // Pixels outside `box` that are not white.
    int InkOutside(const RECT& box) const {
        int count = 0;
        for (int y = 0; y < canvas->height; ++y) {
            for (int x = 0; x < canvas->width; ++x) {
                const bool inside =
                    x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                count += !inside && canvas->At(x, y) != white ? 1 : 0;
            }
        }
        return count;
    }

    std::unique_ptr<Canvas> canvas;
    HFONT font = nullptr;
    HGDIOBJ previous = nullptr;
};

TEST_F(TextDrawingTest, SingleLinesAlignInTheirRectangle) {
    // In opaque mode the text's cell is filled with the background colour, so the cell's
    // position can be read back exactly.
    SetBkColor(canvas->dc, RGB(255, 0, 0));
    const RECT box{10, 5, 90, 35};
    const SIZE cell = Extent("Hi");
    const LONG centreX = box.left + (box.right - box.left - cell.cx) / 2;
    const LONG centreY = box.top + (box.bottom - box.top - cell.cy) / 2;
    struct AlignmentCase {
        const char* name;
        UINT format;
        LONG left;
        LONG top;
        int result;
    };
    const AlignmentCase cases[] = {
        {"left top", DT_LEFT | DT_TOP, box.left, box.top, cell.cy},
        {"centre top", DT_CENTER, centreX, box.top, cell.cy},
        {"right top", DT_RIGHT, box.right - cell.cx, box.top, cell.cy},
        {"left middle", DT_VCENTER, box.left, centreY, centreY - box.top + cell.cy},
        {"centre middle", DT_CENTER | DT_VCENTER, centreX, centreY, centreY - box.top + cell.cy},
        {"right bottom", DT_RIGHT | DT_BOTTOM, box.right - cell.cx, box.bottom - cell.cy,
         box.bottom - box.top},
    };
    for (const AlignmentCase& alignment : cases) {
        SCOPED_TRACE(alignment.name);
        canvas->Fill(white);
        RECT rect = box;
        EXPECT_EQ(DrawTextA(canvas->dc, "Hi", -1, &rect, alignment.format | DT_SINGLELINE),
                  alignment.result);
        const RECT ink = canvas->InkBounds();
        EXPECT_EQ(ink.left, alignment.left);
        EXPECT_EQ(ink.top, alignment.top);
        EXPECT_EQ(ink.right, alignment.left + cell.cx);
        EXPECT_EQ(ink.bottom, alignment.top + cell.cy);
        EXPECT_EQ(canvas->At(ink.left, ink.top), red);
    }
}

TEST_F(TextDrawingTest, VerticalAlignmentNeedsASingleLine) {
    RECT rect{0, 0, 100, 40};
    const SIZE cell = Extent("Hi");
    EXPECT_EQ(DrawTextA(canvas->dc, "Hi", -1, &rect, DT_VCENTER), cell.cy);
    EXPECT_LE(canvas->InkBounds().bottom, cell.cy);
}

TEST_F(TextDrawingTest, TextIsClippedToItsRectangleUnlessNoClipIsAsked) {
    const RECT box{30, 10, 50, 25};
    for (const UINT format :
         {UINT{DT_LEFT}, UINT{DT_CENTER | DT_VCENTER}, UINT{DT_RIGHT | DT_BOTTOM}}) {
        SCOPED_TRACE(format);
        canvas->Fill(white);
        RECT rect = box;
        DrawTextA(canvas->dc, "WWWWWWWWWW", -1, &rect, format | DT_SINGLELINE);
        EXPECT_EQ(InkOutside(box), 0);
        EXPECT_NE(canvas->InkBounds().right, 0);
    }
    canvas->Fill(white);
    RECT rect = box;
    DrawTextA(canvas->dc, "WWWWWWWWWW", -1, &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(InkOutside(box), 0);
    // An inverted rectangle clips everything away.
    canvas->Fill(white);
    RECT inverted{50, 25, 30, 10};
    DrawTextA(canvas->dc, "WW", -1, &inverted, DT_SINGLELINE);
    EXPECT_EQ(canvas->InkBounds().right, 0);
}

TEST_F(TextDrawingTest, CalcRectMeasuresWithoutDrawing) {
    const SIZE hello = Extent("Hello");
    RECT rect{10, 5, 11, 6};
    EXPECT_EQ(DrawTextA(canvas->dc, "Hello", -1, &rect, DT_CALCRECT | DT_SINGLELINE), hello.cy);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 5);
    EXPECT_EQ(rect.right, 10 + hello.cx);
    EXPECT_EQ(rect.bottom, 5 + hello.cy);
    EXPECT_EQ(canvas->InkBounds().right, 0);

    rect = RECT{0, 0, 100, 0};
    EXPECT_EQ(DrawTextA(canvas->dc, "a\r\nbbb\nc", -1, &rect, DT_CALCRECT), 3 * hello.cy);
    EXPECT_EQ(rect.right, Extent("bbb").cx);
    EXPECT_EQ(rect.bottom, 3 * hello.cy);

    // Breaking at words: each line holds what fits, a long word keeps a line of its own.
    const LONG fits = Extent("aaa bbb").cx;
    rect = RECT{0, 0, fits, 0};
    EXPECT_EQ(
        DrawTextA(canvas->dc, "aaa bbb ccc dddddddddddd e", -1, &rect, DT_CALCRECT | DT_WORDBREAK),
        4 * hello.cy);
    EXPECT_EQ(rect.right, Extent("dddddddddddd").cx);

    rect = RECT{3, 4, 50, 50};
    EXPECT_EQ(DrawTextA(canvas->dc, "", -1, &rect, DT_CALCRECT), 0);
    EXPECT_EQ(rect.right, 3);
    EXPECT_EQ(rect.bottom, 4);
}

TEST_F(TextDrawingTest, LengthMinusOneRunsToTheTerminatingZero) {
    RECT whole{0, 0, 100, 40};
    RECT part = whole;
    DrawTextA(canvas->dc, "Hello", -1, &whole, DT_CALCRECT | DT_SINGLELINE);
    DrawTextA(canvas->dc, "Hello", 2, &part, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(whole.right, Extent("Hello").cx);
    EXPECT_EQ(part.right, Extent("He").cx);
}

TEST_F(TextDrawingTest, PrefixesUnderlineAndDisappear) {
    RECT rect{0, 0, 100, 40};
    DrawTextA(canvas->dc, "&File", -1, &rect, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(rect.right, Extent("File").cx);
    rect = RECT{0, 0, 100, 40};
    DrawTextA(canvas->dc, "A&&B", -1, &rect, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(rect.right, Extent("A&B").cx);
    rect = RECT{0, 0, 100, 40};
    DrawTextA(canvas->dc, "&File", -1, &rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(rect.right, Extent("&File").cx);

    // The underline lies below the baseline, under the marked letter only.
    SetBkMode(canvas->dc, TRANSPARENT);
    rect = RECT{0, 0, 100, 40};
    DrawTextA(canvas->dc, "F", -1, &rect, DT_SINGLELINE);
    const RECT plain = canvas->InkBounds();
    canvas->Fill(white);
    DrawTextA(canvas->dc, "&F", -1, &rect, DT_SINGLELINE);
    const RECT marked = canvas->InkBounds();
    EXPECT_GT(marked.bottom, plain.bottom);
    EXPECT_LE(marked.right, Extent("F").cx);
}

TEST_F(TextDrawingTest, LinesStackDownwardsAndAlignEach) {
    SetBkColor(canvas->dc, RGB(255, 0, 0));
    RECT rect{0, 0, 100, 40};
    const SIZE cell = Extent("W");
    EXPECT_EQ(DrawTextA(canvas->dc, "W\nWW", -1, &rect, DT_RIGHT), 2 * cell.cy);
    // The first line ends at the right edge, one cell high; the second below it.
    EXPECT_EQ(canvas->At(99, 0), red);
    EXPECT_EQ(canvas->At(100 - cell.cx - 1, cell.cy / 2), white);
    EXPECT_EQ(canvas->At(100 - 2 * cell.cx, cell.cy + 1), red);
    EXPECT_EQ(canvas->InkBounds().bottom, 2 * cell.cy);
}

TEST_F(TextDrawingTest, ColoursAndBackgroundModes) {
    const SIZE cell = Extent("Ag");
    SetTextColor(canvas->dc, RGB(0, 0, 255));
    SetBkColor(canvas->dc, RGB(0, 255, 0));
    TextOutA(canvas->dc, 5, 5, "Ag", 2);
    const RECT opaque = canvas->InkBounds();
    EXPECT_EQ(opaque.left, 5);
    EXPECT_EQ(opaque.top, 5);
    EXPECT_EQ(opaque.right, 5 + cell.cx);
    EXPECT_EQ(opaque.bottom, 5 + cell.cy);
    bool sawText = false;
    bool sawBlend = false;
    for (int y = opaque.top; y < opaque.bottom; ++y) {
        for (int x = opaque.left; x < opaque.right; ++x) {
            const std::uint32_t pixel = canvas->At(x, y);
            EXPECT_EQ(pixel & 0xFF0000, 0u) << "nothing red over a green background";
            sawText = sawText || pixel == 0x0000FF;
            sawBlend = sawBlend || (pixel != 0x0000FF && pixel != 0x00FF00);
        }
    }
    EXPECT_TRUE(sawText);
    EXPECT_TRUE(sawBlend) << "edges are smoothed in grey levels of the text colour";

    canvas->Fill(white);
    SetBkMode(canvas->dc, TRANSPARENT);
    TextOutA(canvas->dc, 5, 5, "Ag", 2);
    for (int y = 0; y < canvas->height; ++y) {
        for (int x = 0; x < canvas->width; ++x) {
            const std::uint32_t pixel = canvas->At(x, y);
            EXPECT_EQ(pixel & 0xFF, 0xFFu) << "transparent text only darkens towards blue";
        }
    }
    EXPECT_NE(canvas->InkBounds().right, 0);
}

TEST_F(TextDrawingTest, NonAntialiasedFontsDrawPureColours) {
    HFONT sharp = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0,
                              NONANTIALIASED_QUALITY, 0, "DejaVu Sans");
    HGDIOBJ old = SelectObject(canvas->dc, sharp);
    SetBkMode(canvas->dc, TRANSPARENT);
    TextOutA(canvas->dc, 2, 2, "Sampling", 8);
    SelectObject(canvas->dc, old);
    DeleteObject(sharp);
    EXPECT_EQ(canvas->Picture().find('?'), std::string::npos);
    EXPECT_NE(canvas->InkBounds().right, 0);
}

TEST_F(TextDrawingTest, UnderlinedAndStruckOutFonts) {
    SetBkMode(canvas->dc, TRANSPARENT);
    TextOutA(canvas->dc, 0, 0, "ace", 3);
    const RECT plain = canvas->InkBounds();
    for (const bool underline : {true, false}) {
        canvas->Fill(white);
        HFONT decorated = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, underline ? 1 : 0,
                                      underline ? 0 : 1, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
        HGDIOBJ old = SelectObject(canvas->dc, decorated);
        TextOutA(canvas->dc, 0, 0, "ace", 3);
        SelectObject(canvas->dc, old);
        DeleteObject(decorated);
        const RECT ink = canvas->InkBounds();
        if (underline) {
            EXPECT_GT(ink.bottom, plain.bottom);
        } else {
            // The strike-out bar runs through the letters from the first pen position.
            EXPECT_EQ(ink.bottom, plain.bottom);
            EXPECT_EQ(ink.left, 0);
        }
    }
}

TEST_F(TextDrawingTest, WordBreaksDrawEachLineBelowTheLast) {
    const SIZE cell = Extent("aaa bbb");
    RECT rect{0, 0, cell.cx, 40};
    SetBkMode(canvas->dc, TRANSPARENT);
    EXPECT_EQ(DrawTextA(canvas->dc, "aaa bbb ccc", -1, &rect, DT_WORDBREAK), 2 * cell.cy);
    const std::string wrapped = canvas->Picture();
    canvas->Fill(white);
    TextOutA(canvas->dc, 0, 0, "aaa bbb", 7);
    TextOutA(canvas->dc, 0, cell.cy, "ccc", 3);
    EXPECT_EQ(canvas->Picture(), wrapped);
}

TEST_F(TextDrawingTest, TabsExpandToEveryEighthAverageWidth) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(canvas->dc, &metrics);
    const LONG stop = 8 * metrics.tmAveCharWidth;
    RECT rect{0, 0, 300, 40};
    DrawTextA(canvas->dc, "a\tb", -1, &rect, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    EXPECT_EQ(rect.right, stop + Extent("b").cx);
    rect = RECT{0, 0, 300, 40};
    DrawTextA(canvas->dc, "a\tb", -1, &rect, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(rect.right, Extent("a\tb").cx) << "without the flag a tab is a character";
    SetBkMode(canvas->dc, TRANSPARENT);
    rect = RECT{0, 0, 100, 40};
    DrawTextA(canvas->dc, "\tb", -1, &rect, DT_SINGLELINE | DT_EXPANDTABS);
    const std::string tabbed = canvas->Picture();
    canvas->Fill(white);
    TextOutA(canvas->dc, stop, 0, "b", 1);
    EXPECT_EQ(canvas->Picture(), tabbed);
}

// The text an ellipsis flag draws in a box `width` wide: the picture is one of the candidates,
// the longest that fits.
TEST_F(TextDrawingTest, EllipsesCutWhatDoesNotFit) {
    struct EllipsisCase {
        const char* name;
        const char* text;
        UINT format;
        LONG width;
        std::vector<std::string> candidates; // the longest first
    };
    const LONG narrow = Extent("Sampling pa...").cx;
    const LONG path = Extent("C:\\d...\\file.txt").cx;
    const EllipsisCase cases[] = {
        {"fits unchanged", "Sampling", DT_END_ELLIPSIS, 100, {"Sampling"}},
        {"end",
         "Sampling patterns",
         DT_END_ELLIPSIS,
         narrow,
         {"Sampling pa...", "Sampling p...", "Sampling ..."}},
        {"path keeps the file name",
         "C:\\docs\\work\\file.txt",
         DT_PATH_ELLIPSIS,
         path,
         {"C:\\do...\\file.txt", "C:\\d...\\file.txt", "C:\\...\\file.txt"}},
        {"path without a backslash",
         "Sampling patterns",
         DT_PATH_ELLIPSIS,
         narrow,
         {"Sampling pa...", "Sampling p..."}},
        {"path whose name is too long",
         "C:\\verylongfilename.txt",
         DT_PATH_ELLIPSIS,
         Extent("...\\very...").cx,
         {"...\\very...", "...\\ver..."}},
    };
    SetBkMode(canvas->dc, TRANSPARENT);
    for (const EllipsisCase& ellipsis : cases) {
        SCOPED_TRACE(ellipsis.name);
        canvas->Fill(white);
        RECT rect{0, 0, ellipsis.width, 40};
        DrawTextA(canvas->dc, ellipsis.text, -1, &rect, ellipsis.format | DT_SINGLELINE);
        const std::string drawn = canvas->Picture();
        std::string matched;
        for (const std::string& candidate : ellipsis.candidates) {
            if (Extent(candidate.c_str()).cx > ellipsis.width) {
                continue;
            }
            canvas->Fill(white);
            TextOutA(canvas->dc, 0, 0, candidate.data(), static_cast<int>(candidate.size()));
            if (canvas->Picture() == drawn) {
                matched = candidate;
            }
            break;
        }
        EXPECT_FALSE(matched.empty()) << "not the longest candidate that fits";
        RECT measured{0, 0, ellipsis.width, 40};
        DrawTextA(canvas->dc, ellipsis.text, -1, &measured,
                  ellipsis.format | DT_SINGLELINE | DT_CALCRECT);
        EXPECT_EQ(measured.right, Extent(matched.c_str()).cx);
    }
}

TEST_F(TextDrawingTest, TextAtExtremeCoordinates) {
    for (const POINT at : {POINT{INT_MIN, INT_MIN}, POINT{INT_MAX, INT_MAX}, POINT{INT_MAX, 0},
                           POINT{-200, 10}, POINT{0, 40}}) {
        EXPECT_TRUE(TextOutA(canvas->dc, at.x, at.y, "Hello", 5));
        RECT rect{at.x, at.y, at.x / 2 + INT_MAX / 2, INT_MAX};
        DrawTextA(canvas->dc, "Hello", -1, &rect, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
    }
    EXPECT_EQ(canvas->InkBounds().right, 0);
    // Centred in the whole int range, the text's middle lands on the canvas origin.
    RECT everything{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    DrawTextA(canvas->dc, "Hello", -1, &everything, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    const RECT ink = canvas->InkBounds();
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.top, 0);
    EXPECT_LT(ink.right, Extent("Hello").cx);
}

TEST_F(TextDrawingTest, TextCallsRefuseMissingArguments) {
    RECT rect{0, 0, 10, 10};
    SIZE size{};
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(DrawTextA(canvas->dc, "a", -1, nullptr, 0), 0); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(DrawTextA(canvas->dc, nullptr, 3, &rect, 0), 0); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(TextOutA(canvas->dc, 0, 0, nullptr, 2)); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(TextOutA(canvas->dc, 0, 0, "a", -1)); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(GetTextExtentPoint32A(canvas->dc, "a", 1, nullptr)); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(GetTextMetricsA(canvas->dc, nullptr)); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_TRUE(GetTextExtentPoint32A(canvas->dc, nullptr, 0, &size));
    EXPECT_EQ(size.cx, 0);
}

TEST_F(TextDrawingTest, ACentredLabelLiesCentredInItsBox) {
    // The demonstration's labels: 9-pixel Tahoma centred in a 63 x 87 box.
    HFONT label = CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Tahoma");
    Canvas panel(80, 100);
    HGDIOBJ old = SelectObject(panel.dc, label);
    for (const char* text : {"Hammersley", "Stratified", "Random", "Ordered"}) {
        SCOPED_TRACE(text);
        panel.Fill(white);
        RECT box{0, 10, 63, 97};
        EXPECT_GT(DrawTextA(panel.dc, text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE), 0);
        const RECT ink = panel.InkBounds();
        ASSERT_NE(ink.right, 0);
        EXPECT_GE(ink.left, 0);
        EXPECT_LE(ink.right, 63);
        EXPECT_GE(ink.top, 10);
        EXPECT_LE(ink.bottom, 97);
        EXPECT_NEAR((ink.left + ink.right) / 2.0, 31.5, 2.0);
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 53.5, 2.5);
    }
    SelectObject(panel.dc, old);
    DeleteObject(label);
}

// Text in opaque mode lies on the background it has just filled, so its glyphs may be written
// without reading the pixels under them. Whatever the shortcut, the bytes must be those of the
// same text blended in transparent mode over a cell that already holds the background: for
// 24-bit and 32-bit pixels, for a slanted font whose glyphs reach into each other, through a
// clip that cuts glyphs, across a tab, and for more pairs of colours than are kept at once.
// (No glyph reaches past the ends of its cell, where the reference's first pass would blend the
// background over the white.)
TEST_F(TextDrawingTest, OpaqueTextGivesTheBytesOfTextBlendedOverItsFilledCell) {
    constexpr int surfaceWidth = 120;
    constexpr int surfaceHeight = 30;
    enum class Call { DrawLine, DrawTabbed, TextOut };
    struct TextCase {
        const char* name;
        Call call;
        BYTE italic;
        bool clipped;
    };
    const TextCase cases[] = {
        {"DrawTextA", Call::DrawLine, FALSE, false},
        {"DrawTextA, slanted", Call::DrawLine, TRUE, false},
        {"DrawTextA, clipped through glyphs", Call::DrawLine, FALSE, true},
        {"DrawTextA across a tab", Call::DrawTabbed, FALSE, false},
        {"TextOutA, slanted", Call::TextOut, TRUE, false},
        {"TextOutA, clipped through glyphs", Call::TextOut, TRUE, true},
    };
    // Text on background; more pairs than the four kept.
    const COLORREF colours[][2] = {
        {RGB(0, 0, 0), RGB(255, 255, 255)},   {RGB(200, 30, 90), RGB(10, 240, 130)},
        {RGB(255, 255, 255), RGB(0, 0, 128)}, {RGB(17, 34, 51), RGB(250, 200, 150)},
        {RGB(0, 128, 0), RGB(255, 255, 0)},   {RGB(90, 90, 90), RGB(160, 160, 160)},
    };
    const auto draw = [](HDC dc, Call call) {
        RECT box{3, 4, 117, 26};
        switch (call) {
        case Call::DrawLine:
            DrawTextA(dc, "Hammersley wavy", -1, &box, DT_SINGLELINE | DT_VCENTER);
            break;
        case Call::DrawTabbed:
            DrawTextA(dc, "AV\tWym", -1, &box, DT_EXPANDTABS);
            break;
        case Call::TextOut:
            TextOutA(dc, 2, 5, "Stratified fjord", 16);
            break;
        }
    };
    for (const int bitCount : {24, 32}) {
        for (const TextCase& textCase : cases) {
            for (const auto& pair : colours) {
                SCOPED_TRACE(testing::Message()
                             << bitCount << "-bit, " << textCase.name << ", text " << std::hex
                             << pair[0] << " on " << pair[1]);
                const HFONT caseFont = CreateFontA(-15, 0, 0, 0, FW_NORMAL, textCase.italic, 0, 0,
                                                   ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
                DibSurface shortcut(surfaceWidth, -surfaceHeight, bitCount);
                DibSurface blended(surfaceWidth, -surfaceHeight, bitCount);
                for (DibSurface* surface : {&shortcut, &blended}) {
                    SelectObject(surface->dc, caseFont);
                    PatBlt(surface->dc, 0, 0, surfaceWidth, surfaceHeight, WHITENESS);
                    if (textCase.clipped) {
                        const HRGN region = CreateRectRgn(20, 0, 47, 16);
                        SelectClipRgn(surface->dc, region);
                        DeleteObject(region);
                    }
                    SetBkColor(surface->dc, pair[1]);
                }
                SetTextColor(shortcut.dc, pair[0]);
                draw(shortcut.dc, textCase.call);
                // The reference: the cell filled first (text in the background's own colour
                // leaves nothing else), then the text blended over it.
                SetTextColor(blended.dc, pair[1]);
                draw(blended.dc, textCase.call);
                SetBkMode(blended.dc, TRANSPARENT);
                SetTextColor(blended.dc, pair[0]);
                draw(blended.dc, textCase.call);
                const std::vector<std::uint8_t> expected = blended.Bytes();
                const std::vector<std::uint8_t> actual = shortcut.Bytes();
                ASSERT_EQ(actual.size(), expected.size());
                std::size_t differing = 0;
                for (std::size_t i = 0; i < actual.size(); ++i) {
                    differing += actual[i] != expected[i] ? 1 : 0;
                }
                EXPECT_EQ(differing, 0u);
                DibSurface untouched(surfaceWidth, -surfaceHeight, bitCount);
                PatBlt(untouched.dc, 0, 0, surfaceWidth, surfaceHeight, WHITENESS);
                EXPECT_NE(expected, untouched.Bytes()) << "the text was drawn";
                for (DibSurface* surface : {&shortcut, &blended}) {
                    SelectObject(surface->dc, GetStockObject(SYSTEM_FONT));
                }
                DeleteObject(caseFont);
            }
        }
    }
}

} // namespace
