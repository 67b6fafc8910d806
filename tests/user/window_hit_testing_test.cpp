// Hit testing through the z-order: WindowFromPoint, the ChildWindowFromPoint family and the
// routing of pointer events to the deepest child that takes input.
#include "recording_window.h"
#include "user/window_hit_testing.h"

#include <windows.h>

#include <string>

namespace {

using win32::internal::PointerTarget;
using win32::internal::RoutePointerEvent;

class HitTestingTest : public RecordingWindowTest {
protected:
    void SetUp() override {
        RecordingWindowTest::SetUp();
        // Frameless, so client and window coordinates agree and the screen is offset by (100, 50).
        parent = CreateRecordingWindow(WS_POPUP | WS_VISIBLE, nullptr, RECT{100, 50, 400, 250});
        lower = CreateRecordingWindow(WS_CHILD | WS_VISIBLE, parent, RECT{10, 10, 110, 110});
        upper = CreateRecordingWindow(WS_CHILD | WS_VISIBLE | WS_BORDER, parent,
                                      RECT{60, 60, 160, 160});
        inner = CreateRecordingWindow(WS_CHILD | WS_VISIBLE, upper, RECT{10, 10, 30, 30});
    }

    HWND parent = nullptr;
    HWND lower = nullptr;
    HWND upper = nullptr;
    HWND inner = nullptr;
};

TEST_F(HitTestingTest, PointerEventsGoToTheDeepestChildInItsClientCoordinates) {
    const PointerTarget onInner = RoutePointerEvent(parent, POINT{60 + 1 + 15, 60 + 1 + 12});
    EXPECT_EQ(onInner.window, inner);
    EXPECT_EQ(onInner.clientPoint.x, 5);
    EXPECT_EQ(onInner.clientPoint.y, 2);

    // The overlap belongs to the child on top; outside every child, to the parent.
    EXPECT_EQ(RoutePointerEvent(parent, POINT{100, 100}).window, upper);
    EXPECT_EQ(RoutePointerEvent(parent, POINT{20, 20}).window, lower);
    const PointerTarget onParent = RoutePointerEvent(parent, POINT{250, 20});
    EXPECT_EQ(onParent.window, parent);
    EXPECT_EQ(onParent.clientPoint.x, 250);
}

TEST_F(HitTestingTest, HiddenChildrenAreLookedThroughAndDisabledOnesPassToTheirParent) {
    ShowWindow(upper, SW_HIDE);
    EXPECT_EQ(RoutePointerEvent(parent, POINT{100, 100}).window, lower);
    ShowWindow(upper, SW_SHOWNA);
    EnableWindow(upper, FALSE);
    EXPECT_EQ(RoutePointerEvent(parent, POINT{100, 100}).window, parent);
    EnableWindow(parent, FALSE);
    EXPECT_EQ(RoutePointerEvent(parent, POINT{250, 20}).window, nullptr);
}

TEST_F(HitTestingTest, WindowFromPointTakesScreenCoordinates) {
    EXPECT_EQ(WindowFromPoint(POINT{100 + 20, 50 + 20}), lower);
    EXPECT_EQ(WindowFromPoint(POINT{100 + 250, 50 + 20}), parent);
    EXPECT_EQ(WindowFromPoint(POINT{10, 10}), nullptr);
    ShowWindow(parent, SW_HIDE);
    EXPECT_EQ(WindowFromPoint(POINT{100 + 20, 50 + 20}), nullptr);
}

struct ChildPointCase {
    const char* name;
    UINT flags;
    bool hideUpper;
    bool disableUpper;
    bool transparentUpper;
    const char* expected; // "upper", "lower" or "parent"
};

class ChildWindowFromPointTest : public HitTestingTest,
                                 public ::testing::WithParamInterface<ChildPointCase> {};

TEST_P(ChildWindowFromPointTest, SkipsWhatTheFlagsSay) {
    const ChildPointCase& test = GetParam();
    if (test.hideUpper) {
        ShowWindow(upper, SW_HIDE);
    }
    if (test.disableUpper) {
        EnableWindow(upper, FALSE);
    }
    if (test.transparentUpper) {
        SetWindowLongA(upper, GWL_EXSTYLE, WS_EX_TRANSPARENT);
    }
    const std::string expected = test.expected;
    const HWND want = expected == "upper" ? upper : (expected == "lower" ? lower : parent);
    // At (100, 100) both children lie; at (150, 150) only `upper`.
    EXPECT_EQ(ChildWindowFromPointEx(parent, POINT{100, 100}, test.flags), want);
    if (test.flags == CWP_ALL) {
        EXPECT_EQ(ChildWindowFromPoint(parent, POINT{100, 100}), want);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ChildWindowFromPointTest,
    ::testing::Values(
        ChildPointCase{"AllFindsHidden", CWP_ALL, true, false, false, "upper"},
        ChildPointCase{"SkipInvisible", CWP_SKIPINVISIBLE, true, false, false, "lower"},
        ChildPointCase{"AllFindsDisabled", CWP_ALL, false, true, false, "upper"},
        ChildPointCase{"SkipDisabled", CWP_SKIPDISABLED, false, true, false, "lower"},
        ChildPointCase{"SkipTransparent", CWP_SKIPTRANSPARENT, false, false, true, "lower"},
        ChildPointCase{"VisibleIsNotSkipped", CWP_SKIPINVISIBLE, false, false, false, "upper"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(HitTestingTest, ChildWindowFromPointSearchesOnlyDirectChildren) {
    EXPECT_EQ(ChildWindowFromPoint(parent, POINT{60 + 1 + 15, 60 + 1 + 12}), upper);
    EXPECT_EQ(ChildWindowFromPoint(parent, POINT{250, 20}), parent);
    EXPECT_EQ(ChildWindowFromPoint(parent, POINT{-5, 20}), nullptr) << "outside the parent";
    ShowWindow(upper, SW_HIDE);
    EXPECT_EQ(RealChildWindowFromPoint(parent, POINT{100, 100}), lower);

    DestroyWindow(lower);
    SetLastError(0);
    EXPECT_EQ(ChildWindowFromPoint(lower, POINT{1, 1}), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

} // namespace
