// The update region as a region: invalidated and validated by regions, the paint context limited
// to it, RedrawWindow's flags, and scrolling a window's or a context's pixels.
#include "recording_window.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);

bool operator==(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

class UpdateRegionTest : public RecordingWindowTest {
protected:
    void Pump() {
        MSG message{};
        for (int i = 0; i < 100 && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
            DispatchMessageA(&message);
        }
    }

    // A shown 40 x 30 pop-up, painted white and validated.
    HWND CreatePaintedWindow(DWORD style = WS_POPUP | WS_VISIBLE) {
        const HWND window = CreateRecordingWindow(style, nullptr, RECT{0, 0, 40, 30});
        Pump();
        Fill(window, RECT{0, 0, 40, 30}, white);
        ValidateRect(window, nullptr);
        ClearLog();
        return window;
    }

    static void Fill(HWND window, const RECT& area, COLORREF colour) {
        const HDC dc = GetDC(window);
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &area, brush);
        DeleteObject(brush);
        ReleaseDC(window, dc);
    }

    static COLORREF PixelOf(HWND window, int x, int y) {
        const HDC dc = GetDC(window);
        const COLORREF pixel = GetPixel(dc, x, y);
        ReleaseDC(window, dc);
        return pixel;
    }

    // The client area in characters: '#' black, '.' white, one row of `width` a line.
    static std::string Picture(HWND window, int width, int height) {
        std::string picture;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const COLORREF pixel = PixelOf(window, x, y);
                picture += pixel == black ? '#' : (pixel == white ? '.' : '?');
            }
            picture += '\n';
        }
        return picture;
    }

    // A window procedure that paints its whole client area black on WM_PAINT.
    void PaintBlackOnPaint() {
        handler = [](const LoggedMessage& message) -> std::optional<LRESULT> {
            if (message.message != WM_PAINT) {
                return std::nullopt;
            }
            PAINTSTRUCT paint{};
            const HDC dc = BeginPaint(message.window, &paint);
            const RECT all{0, 0, 1000, 1000};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            EndPaint(message.window, &paint);
            return 0;
        };
    }
};

TEST_F(UpdateRegionTest, AWindowPaintsOnlyItsUpdateRegionWhateverItDraws) {
    const HWND window = CreatePaintedWindow();
    PaintBlackOnPaint();
    HRGN region = CreateRectRgn(1, 1, 3, 3);
    HRGN other = CreateRectRgn(6, 2, 8, 4);
    CombineRgn(region, region, other, RGN_OR);
    ASSERT_TRUE(InvalidateRgn(window, region, FALSE));
    Pump();
    EXPECT_EQ(Picture(window, 9, 5), ".........\n"
                                     ".##......\n"
                                     ".##...##.\n"
                                     "......##.\n"
                                     ".........\n");
    DeleteObject(other);
    DeleteObject(region);
}

TEST_F(UpdateRegionTest, ThePaintStructHasTheBoundsAndTheEraseFillsOnlyTheRegion) {
    const HWND window = CreatePaintedWindow();
    RECT painted{};
    // The erase fills everything it is handed; its context lets only the region through.
    handler = [&](const LoggedMessage& message) -> std::optional<LRESULT> {
        if (message.message == WM_ERASEBKGND) {
            const RECT all{0, 0, 1000, 1000};
            FillRect(reinterpret_cast<HDC>(message.wParam), &all,
                     static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            return 1;
        }
        if (message.message != WM_PAINT) {
            return std::nullopt;
        }
        PAINTSTRUCT paint{};
        BeginPaint(message.window, &paint);
        painted = paint.rcPaint;
        EndPaint(message.window, &paint);
        return 0;
    };
    const RECT first{0, 0, 2, 1};
    const RECT second{5, 3, 6, 5};
    InvalidateRect(window, &first, TRUE);
    InvalidateRect(window, &second, TRUE);
    Pump();
    const RECT bounds{0, 0, 6, 5};
    EXPECT_TRUE(EqualRect(&painted, &bounds) != FALSE);
    EXPECT_EQ(Picture(window, 7, 5), "##.....\n"
                                     ".......\n"
                                     ".......\n"
                                     ".....#.\n"
                                     ".....#.\n");
}

TEST_F(UpdateRegionTest, RegionsAddAndRemoveExactlyAndAreAnsweredAsRegions) {
    const HWND window = CreatePaintedWindow();
    HRGN region = CreateEllipticRgn(0, 0, 20, 20);
    HRGN answer = CreateRectRgn(0, 0, 0, 0);
    InvalidateRgn(window, region, FALSE);
    EXPECT_EQ(GetUpdateRgn(window, answer, FALSE), COMPLEXREGION);
    EXPECT_TRUE(EqualRgn(answer, region));
    RECT bounds{};
    EXPECT_TRUE(GetUpdateRect(window, &bounds, FALSE));
    EXPECT_TRUE((bounds == RECT{0, 0, 20, 20}));

    // What lies outside the client area is never part of it.
    HRGN beyond = CreateRectRgn(30, 20, 100, 100);
    InvalidateRgn(window, beyond, FALSE);
    GetUpdateRect(window, &bounds, FALSE);
    EXPECT_TRUE((bounds == RECT{0, 0, 40, 30}));
    ValidateRgn(window, beyond);
    ValidateRgn(window, region);
    EXPECT_EQ(GetUpdateRgn(window, answer, FALSE), NULLREGION);
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));

    InvalidateRgn(window, nullptr, FALSE);
    EXPECT_EQ(GetUpdateRgn(window, answer, FALSE), SIMPLEREGION) << "no region: the whole client";
    ValidateRgn(window, nullptr);
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
    for (HRGN each : {region, answer, beyond}) {
        DeleteObject(each);
    }
}

TEST_F(UpdateRegionTest, RedrawWindowPaintsAtOnceOrAsksForAnInternalPaint) {
    const HWND window = CreatePaintedWindow();
    PaintBlackOnPaint();
    const RECT corner{0, 0, 2, 2};
    ASSERT_TRUE(RedrawWindow(window, &corner, nullptr, RDW_INVALIDATE | RDW_UPDATENOW));
    EXPECT_EQ(Logged(WM_PAINT).size(), 1u) << "painted before RedrawWindow returned";
    EXPECT_EQ(PixelOf(window, 1, 1), black);
    EXPECT_EQ(PixelOf(window, 2, 2), white);

    ClearLog();
    ASSERT_TRUE(RedrawWindow(window, nullptr, nullptr, RDW_INTERNALPAINT));
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE)) << "nothing to update";
    Pump();
    EXPECT_EQ(Logged(WM_PAINT).size(), 1u) << "yet one WM_PAINT comes";
    ClearLog();
    Pump();
    EXPECT_TRUE(Logged(WM_PAINT).empty()) << "and only one";

    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    RedrawWindow(window, &corner, nullptr, RDW_VALIDATE | RDW_NOERASE);
    RECT bounds{};
    GetUpdateRect(window, &bounds, FALSE);
    EXPECT_TRUE((bounds == RECT{0, 0, 40, 30}));
    HRGN answer = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(window, answer, FALSE);
    EXPECT_FALSE(PtInRegion(answer, 1, 1)) << "the corner was validated";
    DeleteObject(answer);

    EXPECT_FALSE(RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_VALIDATE));
    DestroyWindow(window);
    SetLastError(0);
    EXPECT_FALSE(RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

struct ChildRule {
    DWORD parentStyle;
    UINT flags;
    bool childInvalidated;
};

class RedrawChildrenTest : public UpdateRegionTest,
                           public ::testing::WithParamInterface<ChildRule> {};

TEST_P(RedrawChildrenTest, ChildrenAreReachedAsTheFlagsAndTheParentsStyleSay) {
    const HWND parent = CreatePaintedWindow(WS_POPUP | WS_VISIBLE | GetParam().parentStyle);
    const HWND child = CreateRecordingWindow(WS_CHILD | WS_VISIBLE, parent, RECT{10, 10, 20, 20});
    Pump();
    ValidateRect(child, nullptr);
    const RECT overChild{12, 12, 14, 14};
    RedrawWindow(parent, &overChild, nullptr, RDW_INVALIDATE | GetParam().flags);
    RECT bounds{};
    EXPECT_EQ(GetUpdateRect(child, &bounds, FALSE) != FALSE, GetParam().childInvalidated);
    if (GetParam().childInvalidated) {
        EXPECT_TRUE((bounds == RECT{2, 2, 4, 4})) << "in the child's own client coordinates";
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, RedrawChildrenTest,
                         ::testing::Values(ChildRule{0, 0, true},
                                           ChildRule{WS_CLIPCHILDREN, 0, false},
                                           ChildRule{WS_CLIPCHILDREN, RDW_ALLCHILDREN, true},
                                           ChildRule{0, RDW_NOCHILDREN, false}));

TEST_F(UpdateRegionTest, ScrollingMovesThePixelsAndInvalidatesWhatItUncovers) {
    const HWND window = CreatePaintedWindow();
    Fill(window, RECT{0, 0, 4, 2}, black);
    HRGN uncovered = CreateRectRgn(0, 0, 0, 0);
    RECT uncoveredBox{};
    const RECT area{0, 0, 6, 6};
    ASSERT_EQ(ScrollWindowEx(window, 1, 2, &area, nullptr, uncovered, &uncoveredBox, SW_INVALIDATE),
              COMPLEXREGION);
    EXPECT_EQ(Picture(window, 7, 6), "####...\n"
                                     "####...\n"
                                     ".####..\n"
                                     ".####..\n"
                                     ".......\n"
                                     ".......\n")
        << "the block moved right by 1 and down by 2; what it uncovered keeps its old pixels";
    EXPECT_TRUE((uncoveredBox == RECT{0, 0, 6, 6}));
    EXPECT_TRUE(PtInRegion(uncovered, 0, 5)) << "the column uncovered on the left";
    EXPECT_TRUE(PtInRegion(uncovered, 5, 1)) << "the rows uncovered at the top";
    EXPECT_FALSE(PtInRegion(uncovered, 3, 3));
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(window, update, FALSE);
    EXPECT_TRUE(EqualRgn(update, uncovered)) << "SW_INVALIDATE adds it to the update region";

    // Part of an update region inside the scrolled area moves along with the pixels.
    ValidateRect(window, nullptr);
    const RECT pending{1, 1, 2, 2};
    InvalidateRect(window, &pending, FALSE);
    ScrollWindowEx(window, 2, 0, &area, nullptr, nullptr, nullptr, 0);
    RECT bounds{};
    GetUpdateRect(window, &bounds, FALSE);
    EXPECT_TRUE((bounds == RECT{3, 1, 4, 2}));
    DeleteObject(update);
    DeleteObject(uncovered);
}

TEST_F(UpdateRegionTest, ScrollingTheWholeClientAreaMovesTheChildren) {
    const HWND parent = CreatePaintedWindow();
    const HWND child = CreateRecordingWindow(WS_CHILD | WS_VISIBLE, parent, RECT{5, 5, 10, 10});
    ASSERT_TRUE(ScrollWindow(parent, 3, -2, nullptr, nullptr));
    RECT placed{};
    GetWindowRect(child, &placed);
    POINT corner{placed.left, placed.top};
    ScreenToClient(parent, &corner);
    EXPECT_EQ(corner.x, 8);
    EXPECT_EQ(corner.y, 3);
    RECT bounds{};
    EXPECT_TRUE(GetUpdateRect(parent, &bounds, FALSE)) << "ScrollWindow invalidates";
}

TEST_F(UpdateRegionTest, ScrollDcMovesAContextsPixelsAndReportsWhatItUncovered) {
    const HWND window = CreatePaintedWindow();
    Fill(window, RECT{0, 0, 2, 2}, black);
    const HDC dc = GetDC(window);
    const RECT area{0, 0, 4, 4};
    RECT uncoveredBox{};
    ASSERT_TRUE(ScrollDC(dc, 2, 0, &area, nullptr, nullptr, &uncoveredBox));
    ReleaseDC(window, dc);
    EXPECT_EQ(Picture(window, 5, 3), "####.\n####.\n.....\n")
        << "moved right by 2; the uncovered pixels stay as they were until painted";
    EXPECT_TRUE((uncoveredBox == RECT{0, 0, 2, 4}));
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE)) << "a context invalidates nothing";
}

TEST_F(UpdateRegionTest, BadHandlesFail) {
    const HWND window = CreatePaintedWindow();
    HBRUSH notARegion = CreateSolidBrush(black);
    EXPECT_FALSE(InvalidateRgn(window, reinterpret_cast<HRGN>(notARegion), FALSE));
    EXPECT_FALSE(ValidateRgn(window, reinterpret_cast<HRGN>(notARegion)));
    EXPECT_EQ(GetUpdateRgn(window, reinterpret_cast<HRGN>(notARegion), FALSE), ERROR);
    EXPECT_EQ(ScrollWindowEx(window, 1, 1, nullptr, nullptr, reinterpret_cast<HRGN>(notARegion),
                             nullptr, 0),
              ERROR);
    DeleteObject(notARegion);
    DestroyWindow(window);
    HRGN region = CreateRectRgn(0, 0, 1, 1);
    EXPECT_FALSE(InvalidateRgn(window, region, FALSE));
    EXPECT_EQ(GetUpdateRgn(window, region, FALSE), ERROR);
    EXPECT_EQ(ScrollWindowEx(window, 1, 1, nullptr, nullptr, nullptr, nullptr, 0), ERROR);
    DeleteObject(region);
}

} // namespace
