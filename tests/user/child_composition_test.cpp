// Child windows in their top-level window's picture on the headless display: each window's
// painting lands where it is visible, following WS_CLIPCHILDREN, WS_CLIPSIBLINGS, the z-order
// and visibility, and what a child uncovers is painted again.
#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr const char* className = "CompositionWindow";
constexpr COLORREF parentColour = RGB(0, 160, 0);
constexpr COLORREF lowerColour = RGB(200, 0, 0);
constexpr COLORREF upperColour = RGB(0, 0, 220);

// Each window fills what it paints with the colour in its GWLP_USERDATA.
LRESULT CALLBACK PaintWithOwnColour(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) {
        return 1;
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(window, &paint);
        const HBRUSH brush =
            CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrA(window, GWLP_USERDATA)));
        RECT client{};
        GetClientRect(window, &client);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

std::uint32_t Shown(COLORREF colour) {
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

class ChildCompositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32test::ResetPlatform();
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = &PaintWithOwnColour;
        windowClass.lpszClassName = className;
        ASSERT_NE(RegisterClassExA(&windowClass), 0);
    }
    void TearDown() override { win32test::ResetPlatform(); }

    // A frameless top-level window of 200 by 150 with two overlapping children: `lower` at
    // (20, 20) and `upper` above it at (60, 50), both 100 by 80.
    void CreateWindows(DWORD parentStyle, DWORD childStyle) {
        parent = Create(WS_POPUP | WS_VISIBLE | parentStyle, nullptr, RECT{0, 0, 200, 150},
                        parentColour);
        lower =
            Create(WS_CHILD | WS_VISIBLE | childStyle, parent, RECT{20, 20, 120, 100}, lowerColour);
        upper =
            Create(WS_CHILD | WS_VISIBLE | childStyle, parent, RECT{60, 50, 160, 130}, upperColour);
        PaintAll();
    }

    static HWND Create(DWORD style, HWND owner, RECT place, COLORREF colour) {
        const HWND window = CreateWindowExA(0, className, "", style, place.left, place.top,
                                            place.right - place.left, place.bottom - place.top,
                                            owner, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(window, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
        return window;
    }

    static void PaintAll() {
        MSG message{};
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
    }

    std::uint32_t PixelAt(int x, int y) const {
        const win32test::PresentedSurface shown = win32test::ReadPresentedSurface(parent);
        return shown.pixels[static_cast<std::size_t>(y * shown.width + x)];
    }

    // Points only the parent, only `lower`, both children, and only `upper` cover.
    static constexpr POINT parentOnly{5, 5};
    static constexpr POINT lowerOnly{30, 30};
    static constexpr POINT overlap{80, 70};
    static constexpr POINT upperOnly{150, 120};

    std::uint32_t At(POINT point) const { return PixelAt(point.x, point.y); }

    HWND parent = nullptr;
    HWND lower = nullptr;
    HWND upper = nullptr;
};

TEST_F(ChildCompositionTest, ChildrenAppearInTheirParentInZOrder) {
    CreateWindows(0, 0);
    EXPECT_EQ(At(parentOnly), Shown(parentColour));
    EXPECT_EQ(At(lowerOnly), Shown(lowerColour));
    EXPECT_EQ(At(overlap), Shown(upperColour));
    EXPECT_EQ(At(upperOnly), Shown(upperColour));
}

struct ClipCase {
    const char* name;
    DWORD parentStyle;
    DWORD childStyle;
    // After the parent paints again: what shows where only `lower` lies.
    COLORREF lowerAfterParentPaints;
    // After `lower` paints again: what shows where the children overlap.
    COLORREF overlapAfterLowerPaints;
};

class ClipStyleTest : public ChildCompositionTest,
                      public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipStyleTest, PaintingCoversOnlyWhatTheStylesLeave) {
    const ClipCase& test = GetParam();
    CreateWindows(test.parentStyle, test.childStyle);
    InvalidateRect(parent, nullptr, TRUE);
    UpdateWindow(parent);
    EXPECT_EQ(At(lowerOnly), Shown(test.lowerAfterParentPaints));
    EXPECT_EQ(At(parentOnly), Shown(parentColour));

    // Every window painted afresh, parent first, before `lower` paints alone.
    InvalidateRect(nullptr, nullptr, TRUE);
    PaintAll();
    InvalidateRect(lower, nullptr, TRUE);
    UpdateWindow(lower);
    EXPECT_EQ(At(overlap), Shown(test.overlapAfterLowerPaints));
    EXPECT_EQ(At(lowerOnly), Shown(lowerColour));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ClipStyleTest,
    ::testing::Values(ClipCase{"NoClipping", 0, 0, parentColour, lowerColour},
                      ClipCase{"ClipChildren", WS_CLIPCHILDREN, 0, lowerColour, lowerColour},
                      ClipCase{"ClipSiblings", 0, WS_CLIPSIBLINGS, parentColour, upperColour},
                      ClipCase{"Both", WS_CLIPCHILDREN, WS_CLIPSIBLINGS, lowerColour, upperColour}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ChildCompositionTest, RaisingAChildShowsItOnTop) {
    CreateWindows(WS_CLIPCHILDREN, WS_CLIPSIBLINGS);
    ASSERT_TRUE(SetWindowPos(lower, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    PaintAll();
    EXPECT_EQ(At(overlap), Shown(lowerColour));
    EXPECT_EQ(At(upperOnly), Shown(upperColour));
}

TEST_F(ChildCompositionTest, HidingMovingAndDestroyingRepaintWhatIsUncovered) {
    CreateWindows(WS_CLIPCHILDREN, WS_CLIPSIBLINGS);
    ShowWindow(upper, SW_HIDE);
    PaintAll();
    EXPECT_EQ(At(overlap), Shown(lowerColour));
    EXPECT_EQ(At(upperOnly), Shown(parentColour));

    ShowWindow(upper, SW_SHOWNA);
    PaintAll();
    EXPECT_EQ(At(overlap), Shown(upperColour));

    ASSERT_TRUE(MoveWindow(lower, 0, 0, 10, 10, TRUE));
    PaintAll();
    EXPECT_EQ(At(lowerOnly), Shown(parentColour));
    EXPECT_EQ(At(POINT{5, 5}), Shown(lowerColour));

    DestroyWindow(upper);
    PaintAll();
    EXPECT_EQ(At(overlap), Shown(parentColour));
    EXPECT_EQ(At(upperOnly), Shown(parentColour));
}

TEST_F(ChildCompositionTest, MoveWindowRepaintsTheUncoveredAreaOnlyWhenAsked) {
    CreateWindows(WS_CLIPCHILDREN, WS_CLIPSIBLINGS);
    RECT update{};
    ASSERT_TRUE(MoveWindow(upper, 150, 100, 40, 40, FALSE));
    EXPECT_FALSE(GetUpdateRect(parent, &update, FALSE));
    EXPECT_FALSE(GetUpdateRect(upper, &update, FALSE));

    ASSERT_TRUE(MoveWindow(upper, 0, 0, 40, 40, TRUE));
    ASSERT_TRUE(GetUpdateRect(parent, &update, FALSE));
    // The place it left, at (150, 100).
    EXPECT_LE(update.left, 150);
    EXPECT_GE(update.right, 190);
    EXPECT_TRUE(GetUpdateRect(upper, &update, FALSE));
    RECT moved{};
    GetWindowRect(upper, &moved);
    EXPECT_EQ(moved.left, 0);
    EXPECT_EQ(moved.right, 40);
}

TEST_F(ChildCompositionTest, AChildGivenAnotherParentMovesToItsPicture) {
    CreateWindows(WS_CLIPCHILDREN, WS_CLIPSIBLINGS);
    const HWND other = Create(WS_POPUP | WS_VISIBLE, nullptr, RECT{300, 0, 400, 100}, parentColour);
    PaintAll();
    ASSERT_EQ(SetParent(upper, other), parent);
    ASSERT_TRUE(MoveWindow(upper, 0, 0, 50, 50, TRUE));
    PaintAll();
    EXPECT_EQ(At(upperOnly), Shown(parentColour));
    const win32test::PresentedSurface shown = win32test::ReadPresentedSurface(other);
    ASSERT_EQ(shown.width, 100);
    EXPECT_EQ(shown.pixels[10 * 100 + 10], Shown(upperColour));
    EXPECT_EQ(shown.pixels[60 * 100 + 60], Shown(parentColour));
}

TEST_F(ChildCompositionTest, AGrandchildShowsOnlyInsideItsParent) {
    CreateWindows(WS_CLIPCHILDREN, WS_CLIPSIBLINGS);
    // At (90, 10) of `lower`'s client area, 30 by 30: half of it hangs out to the right.
    Create(WS_CHILD | WS_VISIBLE, lower, RECT{90, 10, 120, 40}, RGB(250, 250, 0));
    PaintAll();
    EXPECT_EQ(PixelAt(20 + 95, 20 + 15), Shown(RGB(250, 250, 0)));
    EXPECT_EQ(PixelAt(20 + 105, 20 + 15), Shown(parentColour));
}

TEST_F(ChildCompositionTest, HiddenChildPaintsNothing) {
    CreateWindows(0, 0);
    const int presents = win32test::PresentCount(parent);
    ShowWindow(lower, SW_HIDE);
    InvalidateRect(lower, nullptr, TRUE);
    UpdateWindow(lower);
    PaintAll();
    EXPECT_EQ(At(lowerOnly), Shown(parentColour));
    EXPECT_GT(win32test::PresentCount(parent), presents);
}

} // namespace
