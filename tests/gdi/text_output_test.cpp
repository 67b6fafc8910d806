// TextOutA and ExtTextOutA: the alignment on the reference point, the current position, the
// opaque and clipping rectangle, caller's advances, extra space between characters and fonts
// drawn along their escapement.
#include "gdi_test_support.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using gdi_test::Canvas;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;
using gdi_test::white;

constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t blue = 0x0000FF;

HFONT DejaVu(int height, int escapement = 0, DWORD underline = 0, DWORD quality = DEFAULT_QUALITY) {
    return CreateFontA(height, 0, escapement, escapement, FW_NORMAL, 0, underline, 0, ANSI_CHARSET,
                       0, 0, quality, 0, "DejaVu Sans");
}

// A canvas with a font of its own selected; in opaque mode with a red background, so that the
// text's cell can be read back exactly.
class TextOutputTest : public GdiTest {
protected:
    void SetUp() override {
        GdiTest::SetUp();
        canvas = std::make_unique<Canvas>(200, 200);
        Use(DejaVu(-12));
        SetBkColor(canvas->dc, RGB(255, 0, 0));
    }
    void TearDown() override {
        Use(nullptr);
        canvas.reset();
        GdiTest::TearDown();
    }
    // Selects `next` in place of the test's current font, which is deleted.
    void Use(HFONT next) {
        if (font != nullptr) {
            SelectObject(canvas->dc, previous);
            DeleteObject(font);
        }
        font = next;
        if (font != nullptr) {
            previous = SelectObject(canvas->dc, font);
        }
    }
    SIZE Extent(const char* text) const {
        SIZE size{};
        EXPECT_TRUE(
            GetTextExtentPoint32A(canvas->dc, text, static_cast<int>(std::strlen(text)), &size));
        return size;
    }
    TEXTMETRICA Metrics() const {
        TEXTMETRICA metrics{};
        EXPECT_TRUE(GetTextMetricsA(canvas->dc, &metrics));
        return metrics;
    }
    POINT CurrentPosition() const {
        POINT position{};
        MoveToEx(canvas->dc, 0, 0, &position);
        MoveToEx(canvas->dc, position.x, position.y, nullptr);
        return position;
    }

    std::unique_ptr<Canvas> canvas;
    HFONT font = nullptr;
    HGDIOBJ previous = nullptr;
};

TEST_F(TextOutputTest, AlignmentPlacesTheCellOnTheReferencePoint) {
    const SIZE cell = Extent("Hi");
    const LONG ascent = Metrics().tmAscent;
    struct AlignmentCase {
        const char* name;
        UINT align;
        LONG left;
        LONG top;
    };
    const AlignmentCase cases[] = {
        {"left top", TA_LEFT | TA_TOP, 100, 100},
        {"right top", TA_RIGHT | TA_TOP, 100 - cell.cx, 100},
        {"centre top", TA_CENTER | TA_TOP, 100 - cell.cx / 2, 100},
        {"left bottom", TA_LEFT | TA_BOTTOM, 100, 100 - cell.cy},
        {"right baseline", TA_RIGHT | TA_BASELINE, 100 - cell.cx, 100 - ascent},
        {"centre baseline", TA_CENTER | TA_BASELINE, 100 - cell.cx / 2, 100 - ascent},
    };
    for (const bool extended : {false, true}) {
        for (const AlignmentCase& alignment : cases) {
            SCOPED_TRACE(alignment.name);
            SCOPED_TRACE(extended ? "ExtTextOutA" : "TextOutA");
            canvas->Fill(white);
            EXPECT_EQ(SetTextAlign(canvas->dc, alignment.align), GetTextAlign(canvas->dc));
            EXPECT_EQ(GetTextAlign(canvas->dc), alignment.align);
            EXPECT_TRUE(extended ? ExtTextOutA(canvas->dc, 100, 100, 0, nullptr, "Hi", 2, nullptr)
                                 : TextOutA(canvas->dc, 100, 100, "Hi", 2));
            const RECT ink = canvas->InkBounds();
            EXPECT_EQ(ink.left, alignment.left);
            EXPECT_EQ(ink.top, alignment.top);
            EXPECT_EQ(ink.right, alignment.left + cell.cx);
            EXPECT_EQ(ink.bottom, alignment.top + cell.cy);
        }
    }
    EXPECT_EQ(SetTextAlign(nullptr, TA_LEFT), static_cast<UINT>(GDI_ERROR));
    EXPECT_EQ(ErrorOf([] { EXPECT_EQ(GetTextAlign(nullptr), static_cast<UINT>(GDI_ERROR)); }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(TextOutputTest, UpdatingTheCurrentPositionChainsTextInLogicalCoordinates) {
    // The window origin moves the drawing, not the current position, which stays logical.
    SetWindowOrgEx(canvas->dc, -20, -10, nullptr);
    const SIZE ab = Extent("ab");
    const SIZE cd = Extent("cd");
    struct ChainCase {
        const char* name;
        UINT align;
        LONG firstLeft; // logical
        LONG movedTo;
    };
    const ChainCase cases[] = {
        {"left", TA_LEFT, 30, 30 + ab.cx},
        {"right", TA_RIGHT, 30 - ab.cx, 30 - ab.cx},
        {"centre", TA_CENTER, 30 - ab.cx / 2, 30},
    };
    for (const ChainCase& chain : cases) {
        SCOPED_TRACE(chain.name);
        canvas->Fill(white);
        SetTextAlign(canvas->dc, chain.align | TA_UPDATECP);
        MoveToEx(canvas->dc, 30, 40, nullptr);
        // The coordinates given are not used.
        EXPECT_TRUE(TextOutA(canvas->dc, 150, 150, "ab", 2));
        EXPECT_EQ(canvas->InkBounds().left, chain.firstLeft + 20);
        EXPECT_EQ(canvas->InkBounds().top, 40 + 10);
        EXPECT_EQ(CurrentPosition().x, chain.movedTo);
        EXPECT_EQ(CurrentPosition().y, 40);
        canvas->Fill(white);
        EXPECT_TRUE(ExtTextOutA(canvas->dc, 0, 0, 0, nullptr, "cd", 2, nullptr));
        const LONG secondLeft = (chain.align == TA_RIGHT)    ? chain.movedTo - cd.cx
                                : (chain.align == TA_CENTER) ? chain.movedTo - cd.cx / 2
                                                             : chain.movedTo;
        EXPECT_EQ(canvas->InkBounds().left, secondLeft + 20);
    }
}

TEST_F(TextOutputTest, OpaqueAndClippingRectangles) {
    SetBkMode(canvas->dc, TRANSPARENT);
    SetBkColor(canvas->dc, RGB(0, 0, 255));
    const RECT box{10, 20, 60, 45};
    struct RectangleCase {
        const char* name;
        UINT options;
        const char* text;
        RECT ink;
    };
    const SIZE wide = Extent("WWWWWWWWWW");
    const RectangleCase cases[] = {
        {"opaque fills the rectangle, even transparent", ETO_OPAQUE, nullptr, box},
        {"opaque and clipped", ETO_OPAQUE | ETO_CLIPPED, "WWWWWWWWWW", box},
        {"clipped", ETO_CLIPPED, "WWWWWWWWWW", RECT{10, 20, 60, 45}},
        {"neither", 0, "WWWWWWWWWW", RECT{10, 20, 10 + wide.cx, 20 + wide.cy}},
    };
    for (const RectangleCase& rectangle : cases) {
        SCOPED_TRACE(rectangle.name);
        canvas->Fill(white);
        const UINT length = rectangle.text != nullptr ? 10 : 0;
        EXPECT_TRUE(ExtTextOutA(canvas->dc, 10, 20, rectangle.options, &box, rectangle.text, length,
                                nullptr));
        const RECT ink = canvas->InkBounds();
        EXPECT_GE(ink.left, rectangle.ink.left);
        EXPECT_GE(ink.top, rectangle.ink.top);
        EXPECT_LE(ink.right, rectangle.ink.right);
        EXPECT_LE(ink.bottom, rectangle.ink.bottom);
        EXPECT_NE(ink.right, 0);
        if ((rectangle.options & ETO_OPAQUE) != 0) {
            EXPECT_EQ(canvas->At(box.left, box.top), blue);
            EXPECT_EQ(canvas->At(box.right - 1, box.bottom - 1), blue);
            EXPECT_EQ(ink.right, box.right);
            EXPECT_EQ(ink.bottom, box.bottom);
        }
    }
    // An inverted rectangle is empty: nothing filled, everything clipped away.
    canvas->Fill(white);
    const RECT inverted{60, 45, 10, 20};
    EXPECT_TRUE(
        ExtTextOutA(canvas->dc, 10, 20, ETO_OPAQUE | ETO_CLIPPED, &inverted, "W", 1, nullptr));
    EXPECT_EQ(canvas->InkBounds().right, 0);
}

TEST_F(TextOutputTest, TheContextsClipHoldsTextAndOpaqueRectangles) {
    IntersectClipRect(canvas->dc, 20, 20, 60, 40);
    ExcludeClipRect(canvas->dc, 30, 20, 40, 40);
    const RECT box{0, 0, 200, 200};
    EXPECT_TRUE(ExtTextOutA(canvas->dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr));
    EXPECT_TRUE(TextOutA(canvas->dc, 15, 15, "WWWWWWWWWW", 10));
    SetTextAlign(canvas->dc, TA_UPDATECP);
    EXPECT_TRUE(ExtTextOutA(canvas->dc, 0, 0, 0, nullptr, "WWWWWWWWWW", 10, nullptr));
    for (int y = 0; y < canvas->height; ++y) {
        for (int x = 0; x < canvas->width; ++x) {
            const bool inside = x >= 20 && x < 60 && y >= 20 && y < 40 && !(x >= 30 && x < 40);
            if (!inside) {
                ASSERT_EQ(canvas->At(x, y), white) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(canvas->At(55, 39), red) << "the opaque rectangle fills what the clip leaves";
    EXPECT_NE(canvas->InkBounds().right, 0);
}

TEST_F(TextOutputTest, CallersAdvancesPlaceEachCharacter) {
    const INT advances[] = {30, 25, 40};
    const SIZE cell = Extent("i");
    // Opaque cells show where the text begins and ends.
    EXPECT_TRUE(ExtTextOutA(canvas->dc, 10, 10, 0, nullptr, "iii", 3, advances));
    RECT ink = canvas->InkBounds();
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.right, 10 + 30 + 25 + 40);
    // Each glyph lands at its own start: "i" drawn alone at 10 + 30 looks the same.
    canvas->Fill(white);
    SetBkMode(canvas->dc, TRANSPARENT);
    ExtTextOutA(canvas->dc, 10, 10, 0, nullptr, "iii", 3, advances);
    const std::string spaced = canvas->Picture();
    canvas->Fill(white);
    for (const int x : {10, 40, 65}) {
        TextOutA(canvas->dc, x, 10, "i", 1);
    }
    EXPECT_EQ(canvas->Picture(), spaced);
    // Right alignment counts the advances given.
    canvas->Fill(white);
    SetBkMode(canvas->dc, OPAQUE);
    SetTextAlign(canvas->dc, TA_RIGHT);
    ExtTextOutA(canvas->dc, 150, 10, 0, nullptr, "iii", 3, advances);
    ink = canvas->InkBounds();
    EXPECT_EQ(ink.left, 150 - 95);
    EXPECT_EQ(ink.bottom, 10 + cell.cy);
}

TEST_F(TextOutputTest, ExtraSpaceFollowsEveryCharacter) {
    const SIZE plain = Extent("abc");
    EXPECT_EQ(SetTextCharacterExtra(canvas->dc, 4), 0);
    EXPECT_EQ(GetTextCharacterExtra(canvas->dc), 4);
    EXPECT_EQ(Extent("abc").cx, plain.cx + 3 * 4);
    TextOutA(canvas->dc, 10, 10, "abc", 3);
    EXPECT_EQ(canvas->InkBounds().right, 10 + plain.cx + 3 * 4);
    // The glyphs move apart: "b" drawn alone where the pen reaches it looks the same.
    canvas->Fill(white);
    SetBkMode(canvas->dc, TRANSPARENT);
    TextOutA(canvas->dc, 10, 10, "ab", 2);
    const std::string spaced = canvas->Picture();
    canvas->Fill(white);
    TextOutA(canvas->dc, 10, 10, "a", 1);
    TextOutA(canvas->dc, 10 + Extent("a").cx, 10, "b", 1);
    EXPECT_EQ(canvas->Picture(), spaced);

    RECT rect{0, 0, 200, 0};
    DrawTextA(canvas->dc, "abc", -1, &rect, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(rect.right, plain.cx + 3 * 4);
    // SaveDC keeps both settings.
    const int saved = SaveDC(canvas->dc);
    SetTextCharacterExtra(canvas->dc, 0);
    SetTextAlign(canvas->dc, TA_RIGHT | TA_UPDATECP);
    RestoreDC(canvas->dc, saved);
    EXPECT_EQ(GetTextCharacterExtra(canvas->dc), 4);
    EXPECT_EQ(GetTextAlign(canvas->dc), static_cast<UINT>(TA_LEFT | TA_TOP));
    EXPECT_EQ(SetTextCharacterExtra(nullptr, 1), INT_MIN);
    EXPECT_EQ(GetTextCharacterExtra(nullptr), INT_MIN);
}

TEST_F(TextOutputTest, ExtTextOutRefusesBadArguments) {
    RECT box{0, 0, 10, 10};
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_FALSE(ExtTextOutA(nullptr, 0, 0, ETO_OPAQUE, &box, "a", 1, nullptr));
              }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_FALSE(ExtTextOutA(canvas->dc, 0, 0, 0, nullptr, nullptr, 2, nullptr));
              }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_FALSE(
                      ExtTextOutA(canvas->dc, 0, 0, 0, nullptr, "a", UINT{1} << 31, nullptr));
              }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(canvas->InkBounds().right, 0);
    EXPECT_TRUE(ExtTextOutA(canvas->dc, 0, 0, 0, nullptr, nullptr, 0, nullptr));
    EXPECT_TRUE(ExtTextOutA(canvas->dc, INT_MAX, INT_MIN, ETO_OPAQUE | ETO_CLIPPED, &box, "Hi", 2,
                            nullptr));
}

// Every ink pixel of text drawn from `origin` at `degrees`, in the text's own frame: along the
// baseline from the start, and down across it from the baseline.
struct Frame {
    double alongMin = 1e9, alongMax = -1e9, downMin = 1e9, downMax = -1e9;
    int pixels = 0;
};
Frame InkInTextFrame(const Canvas& canvas, POINT baselineStart, double degrees) {
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    Frame frame;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (canvas.At(x, y) == white) {
                continue;
            }
            const double dx = x + 0.5 - baselineStart.x;
            const double dy = y + 0.5 - baselineStart.y;
            const double along = dx * std::cos(radians) - dy * std::sin(radians);
            const double down = dx * std::sin(radians) + dy * std::cos(radians);
            frame.alongMin = std::min(frame.alongMin, along);
            frame.alongMax = std::max(frame.alongMax, along);
            frame.downMin = std::min(frame.downMin, down);
            frame.downMax = std::max(frame.downMax, down);
            ++frame.pixels;
        }
    }
    return frame;
}

TEST_F(TextOutputTest, EscapementTurnsTheTextAboutItsReferencePoint) {
    const SIZE upright = Extent("Hellog");
    ABC uprightAbc{};
    ASSERT_TRUE(GetCharABCWidthsA(canvas->dc, 'H', 'H', &uprightAbc));
    for (const int escapement : {900, 450, 1800, 2700, 300, -450}) {
        SCOPED_TRACE(escapement);
        Use(DejaVu(-12, escapement));
        EXPECT_EQ(Extent("Hellog").cx, upright.cx) << "measured along the baseline";
        ABC abc{};
        ASSERT_TRUE(GetCharABCWidthsA(canvas->dc, 'H', 'H', &abc));
        EXPECT_NEAR(abc.abcA, uprightAbc.abcA, 1);
        EXPECT_NEAR(abc.abcB, uprightAbc.abcB, 1);
        EXPECT_EQ(abc.abcA + static_cast<int>(abc.abcB) + abc.abcC,
                  uprightAbc.abcA + static_cast<int>(uprightAbc.abcB) + uprightAbc.abcC);
        const TEXTMETRICA metrics = Metrics();
        canvas->Fill(white);
        SetBkMode(canvas->dc, TRANSPARENT);
        SetTextAlign(canvas->dc, TA_BASELINE);
        TextOutA(canvas->dc, 100, 100, "Hellog", 6);
        const Frame frame = InkInTextFrame(*canvas, POINT{100, 100}, escapement / 10.0);
        ASSERT_GT(frame.pixels, 0);
        // The ink lies along the turned baseline, within the cell above and below it.
        EXPECT_GE(frame.alongMin, -1.5);
        EXPECT_LE(frame.alongMax, upright.cx + 1.5);
        EXPECT_GT(frame.alongMax, upright.cx - 4.0);
        EXPECT_GE(frame.downMin, -metrics.tmAscent - 1.5);
        EXPECT_LE(frame.downMax, metrics.tmDescent + 1.5);
        EXPECT_GT(frame.downMax, 1.0) << "the descender of g lies below the baseline";
    }
}

TEST_F(TextOutputTest, RotatedCellsUnderlinesAndSharpGlyphs) {
    const SIZE cell = Extent("HHHH");
    Use(DejaVu(-12, 900));
    const TEXTMETRICA metrics = Metrics();
    // Turned a quarter counter-clockwise the text runs upwards, its cell right of the point.
    TextOutA(canvas->dc, 50, 150, "HHHH", 4);
    RECT ink = canvas->InkBounds();
    EXPECT_EQ(ink.left, 50);
    EXPECT_EQ(ink.right, 50 + cell.cy);
    EXPECT_EQ(ink.top, 150 - cell.cx);
    EXPECT_EQ(ink.bottom, 150);

    // The underline runs the text's length below the baseline: right of it, turned.
    SetBkMode(canvas->dc, TRANSPARENT);
    Use(DejaVu(-12, 900, 1));
    canvas->Fill(white);
    TextOutA(canvas->dc, 50, 150, "HHHH", 4);
    ink = canvas->InkBounds();
    EXPECT_GT(ink.right, 50 + metrics.tmAscent);
    EXPECT_LE(ink.right, 50 + cell.cy);
    for (int y = 150 - cell.cx + 1; y < 149; ++y) {
        bool underlined = false;
        for (int x = 50 + metrics.tmAscent; x < 50 + cell.cy; ++x) {
            underlined = underlined || canvas->At(x, y) != white;
        }
        EXPECT_TRUE(underlined) << "row " << y;
    }

    // Without smoothing, turned text has only the text colour.
    for (const int escapement : {0, 450, 900}) {
        SCOPED_TRACE(escapement);
        Use(DejaVu(-12, escapement, 0, NONANTIALIASED_QUALITY));
        canvas->Fill(white);
        TextOutA(canvas->dc, 60, 100, "Sampling", 8);
        EXPECT_EQ(canvas->Picture().find('?'), std::string::npos);
        EXPECT_NE(canvas->InkBounds().right, 0);
    }
}

} // namespace
