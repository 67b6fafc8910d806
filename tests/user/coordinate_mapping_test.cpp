// ClientToScreen, ScreenToClient and MapWindowPoints through top-level and child windows.
#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

namespace {

constexpr const char* className = "CoordinateMappingWindow";

class CoordinateMappingTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32test::ResetPlatform();
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = className;
        ASSERT_NE(RegisterClassExA(&windowClass), 0);
        top = CreateWindowExA(0, className, "top", WS_SYSMENU, 100, 50, 300, 200, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
        child = CreateWindowExA(0, className, "", WS_CHILD | WS_BORDER, 10, 20, 80, 60, top,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(child, nullptr);
        clientLeft = 100 + GetSystemMetrics(SM_CXDLGFRAME);
        clientTop = 50 + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION);
    }
    void TearDown() override { win32test::ResetPlatform(); }

    HWND top = nullptr;
    HWND child = nullptr;
    int clientLeft = 0;
    int clientTop = 0;
};

TEST_F(CoordinateMappingTest, ClientPointsGoToTheScreenAndBack) {
    POINT point{5, 6};
    ASSERT_TRUE(ClientToScreen(top, &point));
    EXPECT_EQ(point.x, clientLeft + 5);
    EXPECT_EQ(point.y, clientTop + 6);
    ASSERT_TRUE(ScreenToClient(top, &point));
    EXPECT_EQ(point.x, 5);
    EXPECT_EQ(point.y, 6);

    // The child's client area lies inside its one-pixel border, at (10, 20) in the parent's.
    POINT inChild{0, 0};
    ASSERT_TRUE(ClientToScreen(child, &inChild));
    EXPECT_EQ(inChild.x, clientLeft + 10 + GetSystemMetrics(SM_CXBORDER));
    EXPECT_EQ(inChild.y, clientTop + 20 + GetSystemMetrics(SM_CYBORDER));
}

TEST_F(CoordinateMappingTest, MapWindowPointsMovesEveryPointAndReturnsTheOffset) {
    POINT points[2] = {{0, 0}, {3, 4}};
    SetLastError(0);
    const int offset = MapWindowPoints(child, top, points, 2);
    const int dx = 10 + GetSystemMetrics(SM_CXBORDER);
    const int dy = 20 + GetSystemMetrics(SM_CYBORDER);
    EXPECT_EQ(static_cast<short>(LOWORD(offset)), dx);
    EXPECT_EQ(static_cast<short>(HIWORD(offset)), dy);
    EXPECT_EQ(points[1].x, 3 + dx);
    EXPECT_EQ(points[1].y, 4 + dy);

    // A null window is the screen; the way back gives negative offsets.
    POINT screenPoint{clientLeft, clientTop};
    const int back = MapWindowPoints(nullptr, top, &screenPoint, 1);
    EXPECT_EQ(screenPoint.x, 0);
    EXPECT_EQ(screenPoint.y, 0);
    EXPECT_EQ(static_cast<short>(LOWORD(back)), -clientLeft);
    EXPECT_EQ(static_cast<short>(HIWORD(back)), -clientTop);
    EXPECT_EQ(MapWindowPoints(top, top, points, 2), 0);
    EXPECT_EQ(GetLastError(), 0u) << "a zero offset is no failure";
}

TEST_F(CoordinateMappingTest, BadWindowsAndMissingPointsFail) {
    const HWND stale = child;
    DestroyWindow(stale);
    POINT point{1, 1};
    for (const HWND window : {stale, static_cast<HWND>(nullptr)}) {
        SetLastError(0);
        EXPECT_FALSE(ClientToScreen(window, &point));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
        EXPECT_FALSE(ScreenToClient(window, &point));
    }
    EXPECT_EQ(point.x, 1) << "a failed call leaves the point alone";
    SetLastError(0);
    EXPECT_EQ(MapWindowPoints(stale, top, &point, 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(ClientToScreen(top, nullptr));
    SetLastError(0);
    EXPECT_EQ(MapWindowPoints(top, nullptr, nullptr, 3), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

} // namespace
