#include "recording_window.h"

#include "user/window_surface.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr std::uint32_t white = 0x00FFFFFF;
constexpr std::uint32_t red = 0x00FF0000;

class PaintingTest : public RecordingWindowTest {
protected:
    // Dispatches what is queued, as a program's pump would.
    void Pump() {
        MSG message{};
        for (int i = 0; i < 100 && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
            DispatchMessageA(&message);
        }
    }

    HWND CreateShownWindow(DWORD style = WS_POPUP | WS_VISIBLE, RECT placement = {0, 0, 40, 30}) {
        const HWND window = CreateRecordingWindow(style, nullptr, placement);
        Pump();
        ClearLog();
        return window;
    }

    static bool AllPixelsAre(const win32test::PresentedSurface& surface, std::uint32_t colour) {
        return !surface.pixels.empty() &&
               std::all_of(surface.pixels.begin(), surface.pixels.end(),
                           [colour](std::uint32_t pixel) { return pixel == colour; });
    }

    static RECT UpdateRectOf(HWND window) {
        RECT rect{-1, -1, -1, -1};
        GetUpdateRect(window, &rect, FALSE);
        return rect;
    }
};

bool operator==(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

TEST_F(PaintingTest, FirstPaintErasesWithTheClassBrushAndPresentsTheClientArea) {
    const HWND window =
        CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE, nullptr, RECT{0, 0, 785 + 6, 400 + 6 + 19});
    Pump();
    EXPECT_EQ(Logged(WM_PAINT).size(), 1u);
    EXPECT_EQ(Logged(WM_ERASEBKGND).size(), 1u);
    const auto presented = win32test::ReadPresentedSurface(window);
    EXPECT_EQ(presented.width, 785);
    EXPECT_EQ(presented.height, 400);
    EXPECT_TRUE(AllPixelsAre(presented, white));
    EXPECT_EQ(win32test::PresentCount(window), 1);
}

TEST_F(PaintingTest, LastFrameStaysReadableAfterTheWindowIsGone) {
    const HWND window = CreateShownWindow();
    DestroyWindow(window);
    EXPECT_EQ(win32test::PresentCount(window), 1);
    EXPECT_TRUE(AllPixelsAre(win32test::ReadPresentedSurface(window), white));
    win32test::ResetPlatform();
    EXPECT_EQ(win32test::PresentCount(window), 0);
    EXPECT_TRUE(win32test::ReadPresentedSurface(window).pixels.empty());
}

TEST_F(PaintingTest, PresentsAreCountedWithoutTheirPixelsWhileNoneAreKept) {
    const HWND window = CreateShownWindow();
    win32test::KeepPresentedPixels(false);
    EXPECT_TRUE(win32test::ReadPresentedSurface(window).pixels.empty()) << "a stale frame is kept";
    InvalidateRect(window, nullptr, TRUE);
    Pump();
    EXPECT_EQ(win32test::PresentCount(window), 2);
    EXPECT_TRUE(win32test::ReadPresentedSurface(window).pixels.empty());

    win32test::KeepPresentedPixels(true);
    InvalidateRect(window, nullptr, TRUE);
    Pump();
    EXPECT_EQ(win32test::PresentCount(window), 3);
    EXPECT_TRUE(AllPixelsAre(win32test::ReadPresentedSurface(window), white));

    win32test::KeepPresentedPixels(false);
    TearDown();
    SetUp();
    const HWND next = CreateShownWindow();
    EXPECT_TRUE(AllPixelsAre(win32test::ReadPresentedSurface(next), white))
        << "a reset keeps pixels again";
}

TEST_F(PaintingTest, WhatTheWindowPaintsIsWhatTheDriverShows) {
    const HWND window = CreateShownWindow();
    RECT painted{};
    handler = [&](const LoggedMessage& m) -> std::optional<LRESULT> {
        if (m.message != WM_PAINT) {
            return std::nullopt;
        }
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(m.window, &paint);
        painted = paint.rcPaint;
        const HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
        const RECT square{10, 5, 20, 15};
        FillRect(dc, &square, brush);
        DeleteObject(brush);
        EndPaint(m.window, &paint);
        return 0;
    };
    const RECT area{5, 5, 25, 20};
    InvalidateRect(window, &area, FALSE);
    Pump();
    EXPECT_TRUE(painted == area);
    const auto presented = win32test::ReadPresentedSurface(window);
    ASSERT_EQ(presented.width, 40);
    EXPECT_EQ(presented.pixels[5 * 40 + 10], red);
    EXPECT_EQ(presented.pixels[14 * 40 + 19], red);
    EXPECT_EQ(presented.pixels[15 * 40 + 19], white);
    EXPECT_EQ(presented.pixels[14 * 40 + 20], white);
}

TEST_F(PaintingTest, UpdateRegionGrowsToTheBoundingRectangleWithinTheClient) {
    const HWND window = CreateShownWindow();
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
    const RECT first{2, 3, 6, 8};
    const RECT second{20, 10, 30, 12};
    const RECT outside{100, 100, 200, 200};
    InvalidateRect(window, &first, FALSE);
    InvalidateRect(window, &second, FALSE);
    InvalidateRect(window, &outside, TRUE);
    EXPECT_TRUE((UpdateRectOf(window) == RECT{2, 3, 30, 12}));

    const RECT overhanging{-10, -10, 5, 5};
    InvalidateRect(window, &overhanging, FALSE);
    EXPECT_TRUE((UpdateRectOf(window) == RECT{0, 0, 30, 12}));
    InvalidateRect(window, nullptr, FALSE);
    EXPECT_TRUE((UpdateRectOf(window) == RECT{0, 0, 40, 30}));
}

TEST_F(PaintingTest, ValidationRemovesExactlyTheRectangle) {
    const HWND window = CreateShownWindow();
    InvalidateRect(window, nullptr, FALSE);
    const RECT topBand{0, 0, 40, 10};
    ValidateRect(window, &topBand);
    EXPECT_TRUE((UpdateRectOf(window) == RECT{0, 10, 40, 30}));
    // A hole in the middle leaves the bounding rectangle as it was, and the region holed.
    const RECT hole{10, 15, 20, 20};
    ValidateRect(window, &hole);
    EXPECT_TRUE((UpdateRectOf(window) == RECT{0, 10, 40, 30}));
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetUpdateRgn(window, region, FALSE), COMPLEXREGION);
    EXPECT_FALSE(PtInRegion(region, 15, 17));
    EXPECT_TRUE(PtInRegion(region, 5, 17));
    DeleteObject(region);
    ValidateRect(window, nullptr);
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
}

TEST_F(PaintingTest, UpdateWindowPaintsAtOnceOnlyWhenNeeded) {
    const HWND window = CreateShownWindow();
    EXPECT_TRUE(UpdateWindow(window));
    EXPECT_TRUE(Logged(WM_PAINT).empty());
    InvalidateRect(window, nullptr, FALSE);
    EXPECT_TRUE(UpdateWindow(window));
    EXPECT_EQ(Logged(WM_PAINT).size(), 1u);
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));

    const HWND hidden = CreateRecordingWindow(WS_POPUP);
    InvalidateRect(hidden, nullptr, FALSE);
    ClearLog();
    UpdateWindow(hidden);
    EXPECT_TRUE(Logged(WM_PAINT).empty());
    EXPECT_FALSE(UpdateWindow(reinterpret_cast<HWND>(0x999)));
}

TEST_F(PaintingTest, EraseFlagReachesThePaintStruct) {
    const HWND window = CreateShownWindow();
    BOOL erasePending = FALSE;
    handler = [&](const LoggedMessage& m) -> std::optional<LRESULT> {
        if (m.message == WM_ERASEBKGND) {
            return 0; // not erased: BeginPaint tells the painter
        }
        if (m.message == WM_PAINT) {
            PAINTSTRUCT paint{};
            BeginPaint(m.window, &paint);
            erasePending = paint.fErase;
            EndPaint(m.window, &paint);
            return 0;
        }
        return std::nullopt;
    };
    InvalidateRect(window, nullptr, TRUE);
    Pump();
    EXPECT_TRUE(erasePending);
    InvalidateRect(window, nullptr, FALSE);
    Pump();
    EXPECT_FALSE(erasePending);
    EXPECT_EQ(Logged(WM_ERASEBKGND).size(), 1u);
}

TEST_F(PaintingTest, GetUpdateRectCanEraseAhead) {
    const HWND window = CreateShownWindow();
    InvalidateRect(window, nullptr, TRUE);
    EXPECT_TRUE(GetUpdateRect(window, nullptr, TRUE));
    EXPECT_EQ(Logged(WM_ERASEBKGND).size(), 1u);
    Pump();
    EXPECT_EQ(Logged(WM_ERASEBKGND).size(), 1u); // BeginPaint does not erase again
}

TEST_F(PaintingTest, InvalidationWhilePaintingComesBackAsAnotherPaint) {
    const HWND window = CreateShownWindow();
    int paints = 0;
    handler = [&](const LoggedMessage& m) -> std::optional<LRESULT> {
        if (m.message == WM_PAINT && ++paints == 1) {
            PAINTSTRUCT paint{};
            BeginPaint(m.window, &paint);
            InvalidateRect(m.window, nullptr, FALSE);
            EndPaint(m.window, &paint);
            return 0;
        }
        return std::nullopt;
    };
    InvalidateRect(window, nullptr, FALSE);
    Pump();
    EXPECT_EQ(paints, 2);
}

struct ResizeCase {
    const char* what;
    UINT classStyle;
    SIZE newSize;
    RECT expectedUpdate; // empty: nothing to paint
};

class ResizeInvalidationTest : public PaintingTest,
                               public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeInvalidationTest, RepaintsWhatTheClassStyleAsks) {
    const ResizeCase resize = GetParam();
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = resize.classStyle;
    windowClass.lpfnWndProc = &RecordingProcedure;
    windowClass.lpszClassName = "Resized";
    ASSERT_NE(RegisterClassExA(&windowClass), 0);
    const HWND window = CreateWindowExA(0, "Resized", "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30,
                                        nullptr, nullptr, nullptr, nullptr);
    Pump();
    SetWindowPos(window, nullptr, 0, 0, resize.newSize.cx, resize.newSize.cy,
                 SWP_NOMOVE | SWP_NOZORDER);
    RECT update{};
    const BOOL pending = GetUpdateRect(window, &update, FALSE);
    EXPECT_EQ(pending != FALSE, !IsRectEmpty(&resize.expectedUpdate));
    if (pending) {
        EXPECT_TRUE(update == resize.expectedUpdate);
    }
    const auto surface = win32::internal::WindowClientSurface(window);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->width, resize.newSize.cx);
    EXPECT_EQ(surface->height, resize.newSize.cy);
}

INSTANTIATE_TEST_SUITE_P(
    ClassStyles, ResizeInvalidationTest,
    ::testing::Values(ResizeCase{"GrownShowsOnlyTheNewStrips", 0, {50, 35}, {0, 0, 50, 35}},
                      ResizeCase{"WiderShowsTheRightStrip", 0, {50, 30}, {40, 0, 50, 30}},
                      ResizeCase{"ShrunkNeedsNothing", 0, {30, 20}, {}},
                      ResizeCase{
                          "HorizontalRedrawRepaintsAll", CS_HREDRAW, {30, 30}, {0, 0, 30, 30}},
                      ResizeCase{"VerticalRedrawIgnoresWidth", CS_VREDRAW, {30, 30}, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(PaintingTest, ClientSurfaceKeepsItsPixelsThroughAResize) {
    const HWND window = CreateShownWindow();
    auto surface = win32::internal::WindowClientSurface(window);
    ASSERT_NE(surface, nullptr);
    surface->pixels[0] = red;
    SetWindowPos(window, nullptr, 0, 0, 60, 60, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(surface->width, 60);
    EXPECT_EQ(surface->pixels[0], red);
    EXPECT_EQ(win32::internal::WindowClientSurface(window), surface);
    EXPECT_EQ(win32::internal::WindowClientSurface(reinterpret_cast<HWND>(0x55)), nullptr);
}

TEST_F(PaintingTest, ClientSurfaceFollowsSizesWithoutColumnsOrRows) {
    const HWND window = CreateShownWindow();
    auto surface = win32::internal::WindowClientSurface(window);
    ASSERT_NE(surface, nullptr);
    for (const SIZE size : {SIZE{0, 30}, SIZE{60, 60}, SIZE{50, 0}, SIZE{0, 0}, SIZE{60, 60}}) {
        SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(surface->width, size.cx);
        EXPECT_EQ(surface->height, size.cy);
    }
    EXPECT_TRUE(std::all_of(surface->pixels.begin(), surface->pixels.end(),
                            [](std::uint32_t pixel) { return pixel == white; }));
}

TEST_F(PaintingTest, ChildWindowsAreNotPresented) {
    const HWND parent = CreateShownWindow();
    const HWND child = CreateRecordingWindow(WS_CHILD | WS_VISIBLE, parent, RECT{0, 0, 10, 10});
    Pump();
    EXPECT_EQ(Logged(WM_PAINT).size(), 1u);
    EXPECT_EQ(win32test::PresentCount(child), 0);
}

// The display shows a window for as long as it is top-level, however it got there.
TEST_F(PaintingTest, SetParentTakesTheWindowOffTheDisplayAndBackOn) {
    const HWND parent = CreateShownWindow();
    const HWND window = CreateShownWindow();
    const int shownBefore = win32test::PresentCount(window);
    ASSERT_GT(shownBefore, 0);

    ASSERT_EQ(SetParent(window, parent), nullptr);
    InvalidateRect(window, nullptr, TRUE);
    Pump();
    EXPECT_EQ(win32test::PresentCount(window), shownBefore) << "a child has no native window";

    ASSERT_EQ(SetParent(window, nullptr), parent);
    InvalidateRect(window, nullptr, TRUE);
    Pump();
    EXPECT_EQ(win32test::PresentCount(window), shownBefore + 1);
}

TEST_F(PaintingTest, BadArgumentsFailCleanly) {
    const HWND window = CreateShownWindow();
    EXPECT_EQ(BeginPaint(window, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    PAINTSTRUCT paint{};
    EXPECT_EQ(BeginPaint(reinterpret_cast<HWND>(0x99), &paint), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(EndPaint(window, nullptr));
    EXPECT_FALSE(InvalidateRect(reinterpret_cast<HWND>(0x99), nullptr, FALSE));
    EXPECT_FALSE(ValidateRect(reinterpret_cast<HWND>(0x99), nullptr));
}

TEST_F(PaintingTest, FrameOfPaintingLeavesNoGdiObjectBehind) {
    const HWND window = CreateShownWindow();
    const int before = win32test::LiveGdiObjectCount();
    for (int i = 0; i < 3; ++i) {
        InvalidateRect(window, nullptr, TRUE);
        Pump();
    }
    // Every frame was painted, erased and presented.
    EXPECT_EQ(Logged(WM_PAINT).size(), 3u);
    EXPECT_EQ(Logged(WM_ERASEBKGND).size(), 3u);
    EXPECT_EQ(win32test::PresentCount(window), 4);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), before);
}

} // namespace
