// The window operations: the ones built on SetWindowPos go through its override, the getters of
// an object without a window give zeros, and the forwarding ones reach the object's own window.
#include "Window.h"
#include "WindowClass.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

class WindowOperationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32test::ResetPlatform();
        ASSERT_EQ(InitFramework(), 1);
    }
};

struct PositionRequest {
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;

    friend bool operator==(const PositionRequest&, const PositionRequest&) = default;
};

// Records what reaches the coordinate form of SetWindowPos instead of moving anything.
class PositionRecordingWindow : public Window {
public:
    using Window::SetWindowPos;
    BOOL SetWindowPos(int x, int y, int cx, int cy, UINT flags) override {
        requests.push_back({x, y, cx, cy, flags});
        return 77;
    }
    std::vector<PositionRequest> requests;
};

TEST_F(WindowOperationsTest, SizeAndRectangleSettersGoThroughTheCoordinateSetWindowPos) {
    struct Case {
        const char* name;
        std::function<BOOL(WindowBase&)> call;
        PositionRequest expected;
    };
    const Case cases[] = {
        {"SetSize keeps position and Z order",
         [](WindowBase& w) { return w.SetSize(791, 444); },
         {0, 0, 791, 444, SWP_NOMOVE | SWP_NOZORDER}},
        {"SetWindowRect keeps the Z order",
         [](WindowBase& w) {
             return w.SetWindowRect(Rect{10, 20, 110, 70});
         },
         {10, 20, 100, 50, SWP_NOZORDER}},
        {"SetWindowRect with an inverted rectangle passes negative sizes",
         [](WindowBase& w) {
             return w.SetWindowRect(Rect{110, 70, 10, 20});
         },
         {110, 70, -100, -50, SWP_NOZORDER}},
        {"SetWindowRect wraps a width beyond 32 bits",
         [](WindowBase& w) {
             return w.SetWindowRect(Rect{-2147483647 - 1, 0, 2147483647, 1});
         },
         {-2147483647 - 1, 0, -1, 1, SWP_NOZORDER}},
    };
    for (const Case& test : cases) {
        PositionRecordingWindow window;
        EXPECT_EQ(test.call(window), 77) << test.name;
        ASSERT_EQ(window.requests.size(), 1u) << test.name;
        EXPECT_EQ(window.requests[0], test.expected) << test.name;
    }
}

TEST_F(WindowOperationsTest, SettersMoveAndSizeTheRealWindow) {
    Window window;
    ASSERT_EQ(window.Create(WS_POPUP, 0, nullptr, "geometry", nullptr, nullptr), 1);

    EXPECT_NE(window.SetWindowRect(Rect{10, 20, 110, 70}), 0);
    EXPECT_EQ(window.GetWindowRect(), (Rect{10, 20, 110, 70}));

    EXPECT_NE(window.SetSize(791, 444), 0);
    EXPECT_EQ(window.GetWindowRect(), (Rect{10, 20, 801, 464}));

    const RECT target{-5, 7, 95, 57};
    EXPECT_NE(window.SetWindowPos(&target, SWP_NOZORDER), 0);
    RECT actual{};
    EXPECT_NE(window.GetWindowRect(&actual), 0);
    EXPECT_EQ((Rect{actual.left, actual.top, actual.right, actual.bottom}), (Rect{-5, 7, 95, 57}));

    // A popup has no frame: the client area is the whole window.
    EXPECT_EQ(window.GetClientRect(), (Rect{0, 0, 100, 50}));
}

TEST_F(WindowOperationsTest, RectangleFormOfSetWindowPosRefusesANullRectangle) {
    Window window;
    ASSERT_EQ(window.Create(WS_POPUP, 0, nullptr, "geometry", nullptr, nullptr), 1);
    ::SetLastError(0);
    EXPECT_EQ(window.SetWindowPos(static_cast<const RECT*>(nullptr), SWP_NOZORDER), FALSE);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(WindowOperationsTest, AnObjectWithoutAWindowReportsZeroRectanglesAndNoWindow) {
    Window window;
    EXPECT_EQ(window.GetWindowRect(), (Rect{0, 0, 0, 0}));
    EXPECT_EQ(window.GetClientRect(), (Rect{0, 0, 0, 0}));
    EXPECT_EQ(window.IsWindow(), FALSE);
    EXPECT_EQ(window.handle, nullptr);
}

TEST_F(WindowOperationsTest, SetParentPassesTheParentsHandleOrNull) {
    Window parent;
    Window child;
    ASSERT_EQ(parent.Create(WS_OVERLAPPED, 0, nullptr, "parent", nullptr, nullptr), 1);
    ASSERT_EQ(child.Create(WS_CHILD, 0, nullptr, "child", &parent, nullptr), 1);
    EXPECT_EQ(::GetParent(child.handle), parent.handle);

    EXPECT_EQ(child.SetParent(nullptr), parent.handle);
    EXPECT_EQ(::GetParent(child.handle), nullptr);

    EXPECT_EQ(child.SetParent(&parent), nullptr);
    EXPECT_EQ(::GetParent(child.handle), parent.handle);
}

TEST_F(WindowOperationsTest, ForwardingOperationsActOnTheObjectsOwnWindow) {
    Window window;
    Window other;
    ASSERT_EQ(window.Create(WS_OVERLAPPED | WS_CAPTION, WS_EX_TOOLWINDOW, nullptr, "first", nullptr,
                            nullptr),
              1);
    ASSERT_EQ(other.Create(WS_CHILD, 0, nullptr, "other", &window, nullptr), 1);

    EXPECT_NE(window.SetWindowText("renamed"), 0);
    char text[32] = {};
    EXPECT_EQ(window.GetWindowText(text, sizeof text), 7);
    EXPECT_STREQ(text, "renamed");
    EXPECT_EQ(::GetWindowTextA(other.handle, text, sizeof text), 5);

    EXPECT_EQ(window.GetStyle() & static_cast<LONG>(WS_CAPTION), static_cast<LONG>(WS_CAPTION));
    EXPECT_EQ(window.GetStyle(), ::GetWindowLongA(window.handle, GWL_STYLE));
    EXPECT_EQ(window.GetExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);

    // A child's identifier; the top-level window without a menu keeps 0 there.
    EXPECT_EQ(other.SetWindowLong(GWL_ID, 42), 0);
    EXPECT_EQ(other.SetWindowLong(GWL_ID, 43), 42);
    EXPECT_EQ(other.GetWindowLong(GWL_ID), 43);
    EXPECT_EQ(window.GetWindowLong(GWL_ID), 0);

    EXPECT_EQ(window.SetCapture(), nullptr);
    EXPECT_EQ(::GetCapture(), window.handle);
    EXPECT_EQ(other.SetCapture(), window.handle);
    EXPECT_NE(window.ReleaseCapture(), 0);
    EXPECT_EQ(::GetCapture(), nullptr);

    HDC dc = window.GetDC();
    EXPECT_NE(dc, nullptr);
    EXPECT_EQ(window.ReleaseDC(dc), 1);
}

} // namespace
