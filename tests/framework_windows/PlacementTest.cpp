// Placement in the work area: the halves, the centring arithmetic with its logical halving and
// 32-bit wrapping, and the current position that is added to the result.
#include "Window.h"
#include "WindowClass.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }

    static void SetWorkArea(const RECT& workArea) {
        win32test::ScreenSetup screen;
        screen.workArea = workArea;
        win32test::SetScreen(screen);
    }
};

TEST_F(PlacementTest, PlacementAreaHalvesTheWidthTruncatingTowardZero) {
    struct Case {
        Rect work;
        PlacementMode mode;
        Rect area;
    };
    const Case cases[] = {
        {{0, 0, 1280, 994}, PlacementMode::Center, {0, 0, 1280, 994}},
        {{0, 0, 1280, 994}, PlacementMode::LeftHalf, {0, 0, 640, 994}},
        {{0, 0, 1280, 994}, PlacementMode::RightHalf, {640, 0, 1280, 994}},
        // An odd width: both halves keep the middle column.
        {{0, 0, 1365, 994}, PlacementMode::LeftHalf, {0, 0, 683, 994}},
        {{0, 0, 1365, 994}, PlacementMode::RightHalf, {682, 0, 1365, 994}},
        // An inverted area: the signed division truncates toward zero.
        {{0, 0, -5, 10}, PlacementMode::LeftHalf, {0, 0, -3, 10}},
        {{0, 0, -5, 10}, PlacementMode::RightHalf, {-2, 0, -5, 10}},
        // Unknown modes place as Center does.
        {{0, 0, 1365, 994}, static_cast<PlacementMode>(7), {0, 0, 1365, 994}},
        {{0, 0, 1365, 994}, static_cast<PlacementMode>(-1), {0, 0, 1365, 994}},
        // A width beyond 32 bits wraps: INT_MAX - INT_MIN is -1, whose half is 0.
        {{INT_MIN, 0, INT_MAX, 1}, PlacementMode::LeftHalf, {INT_MIN, 0, INT_MAX, 1}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PlacementArea(test.work, test.mode), test.area)
            << test.work.left << ".." << test.work.right << " mode " << static_cast<int>(test.mode);
    }
}

// Stands at a given rectangle and records the move that CenterWindow asks for.
class FakePositionWindow : public Window {
public:
    explicit FakePositionWindow(RECT standingAt) : standing(standingAt) {}

    using Window::GetWindowRect;
    using Window::SetWindowPos;
    BOOL GetWindowRect(RECT* rect) override {
        *rect = standing;
        return TRUE;
    }
    BOOL SetWindowPos(int x, int y, int cx, int cy, UINT flags) override {
        moves.push_back({x, y, cx, cy, flags});
        return TRUE;
    }

    struct Move {
        int x;
        int y;
        int cx;
        int cy;
        UINT flags;
    };
    RECT standing;
    std::vector<Move> moves;
};

TEST_F(PlacementTest, CenterWindowMovesByTheCentredOffsetPlusTheCurrentPosition) {
    struct Case {
        const char* name;
        RECT work;
        RECT standing;
        PlacementMode mode;
        int x;
        int y;
    };
    const RECT workArea{0, 0, 1280, 994};
    const Case cases[] = {
        {"centre", workArea, {0, 0, 791, 444}, PlacementMode::Center, 245, 275},
        {"left half overhangs", workArea, {0, 0, 791, 444}, PlacementMode::LeftHalf, -75, 275},
        {"right half", workArea, {0, 0, 791, 444}, PlacementMode::RightHalf, 565, 275},
        {"current position added", workArea, {100, 50, 891, 494}, PlacementMode::Center, 345, 325},
        {"unknown mode", workArea, {0, 0, 791, 444}, static_cast<PlacementMode>(7), 245, 275},
        {"odd sizes round down",
         {0, 0, 1365, 995},
         {0, 0, 3, 5},
         PlacementMode::RightHalf,
         1022,
         495},
        {"work area offset",
         {40, 30, 1320, 1024},
         {0, 0, 791, 444},
         PlacementMode::Center,
         285,
         305},
        // The width INT_MAX - INT_MIN wraps to -1, which halves logically to INT_MAX; the sum
        // wraps back into range.
        {"wrapping width", workArea, {INT_MIN, 0, INT_MAX, 444}, PlacementMode::Center, 641, 275},
        // A negative window width halves logically, not toward zero.
        {"inverted window", workArea, {0, 0, -2, 444}, PlacementMode::Center, 640 - INT_MAX, 275},
    };
    for (const Case& test : cases) {
        SetWorkArea(test.work);
        FakePositionWindow window(test.standing);
        window.CenterWindow(test.mode);
        ASSERT_EQ(window.moves.size(), 1u) << test.name;
        EXPECT_EQ(window.moves[0].x, test.x) << test.name;
        EXPECT_EQ(window.moves[0].y, test.y) << test.name;
        EXPECT_EQ(window.moves[0].cx, 0) << test.name;
        EXPECT_EQ(window.moves[0].cy, 0) << test.name;
        EXPECT_EQ(window.moves[0].flags,
                  static_cast<UINT>(SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
            << test.name;
    }
}

TEST_F(PlacementTest, CenterWindowCentresARealWindowStandingAtTheOrigin) {
    ASSERT_EQ(InitFramework(), 1);
    Window window;
    ASSERT_EQ(window.Create(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, nullptr, "centred", nullptr,
                            nullptr),
              1);
    ASSERT_NE(window.SetSize(791, 444), 0);
    window.CenterWindow(PlacementMode::Center);
    EXPECT_EQ(window.GetWindowRect(), (Rect{245, 275, 245 + 791, 275 + 444}));
}

} // namespace
