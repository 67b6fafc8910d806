#include "recording_window.h"

#include <win32_test.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

using InputStateTest = RecordingWindowTest;

TEST_F(InputStateTest, NoActiveWindowUntilOneIsShown) {
    const HWND window = CreateRecordingWindow();
    EXPECT_EQ(GetActiveWindow(), nullptr);
    ClearLog();
    EXPECT_FALSE(ShowWindow(window, SW_SHOW));
    EXPECT_EQ(GetActiveWindow(), window);
    EXPECT_EQ(GetFocus(), window);
    EXPECT_THAT(MessagesOf(window),
                ElementsAre(WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_ACTIVATEAPP, WM_NCACTIVATE,
                            WM_ACTIVATE, WM_SETFOCUS, WM_WINDOWPOSCHANGED));
    EXPECT_TRUE(ShowWindow(window, SW_SHOW));
}

TEST_F(InputStateTest, ShowCommandsThatDoNotActivate) {
    const HWND window = CreateRecordingWindow();
    EXPECT_FALSE(ShowWindow(window, SW_SHOWNA));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_TRUE(ShowWindow(window, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_FALSE(ShowWindow(window, SW_HIDE));
    EXPECT_FALSE(ShowWindow(window, 99));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(InputStateTest, ActivationMovesWithMessagesToBothWindows) {
    const HWND first = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    const HWND second = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    ClearLog();
    EXPECT_EQ(SetActiveWindow(first), second);
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_THAT(MessagesOf(second), ElementsAre(WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS));
    EXPECT_THAT(MessagesOf(first), ElementsAre(WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS));
    const auto deactivated = Logged(WM_ACTIVATE).front();
    EXPECT_EQ(LOWORD(deactivated.wParam), WA_INACTIVE);
    EXPECT_EQ(deactivated.lParam, reinterpret_cast<LPARAM>(first));
}

TEST_F(InputStateTest, HidingOrDestroyingTheActiveWindowClearsIt) {
    const HWND owner = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    const HWND popup = CreateRecordingWindow(WS_POPUP | WS_VISIBLE, owner);
    EXPECT_EQ(GetActiveWindow(), popup);
    DestroyWindow(popup);
    EXPECT_EQ(GetActiveWindow(), owner);
    ShowWindow(owner, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(InputStateTest, CaptureReportsThePreviousHolderAndIsReleasedWithTheWindow) {
    const HWND first = CreateRecordingWindow();
    const HWND second = CreateRecordingWindow();
    EXPECT_EQ(SetCapture(first), nullptr);
    EXPECT_EQ(SetCapture(second), first);
    ASSERT_EQ(Logged(WM_CAPTURECHANGED).size(), 1u);
    EXPECT_EQ(Logged(WM_CAPTURECHANGED)[0].window, first);
    EXPECT_EQ(GetCapture(), second);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);

    SetCapture(first);
    DestroyWindow(first);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(SetCapture(first), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(InputStateTest, FocusGoesToChildrenAndNotToDisabledWindows) {
    const HWND parent = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    const HWND child = CreateRecordingWindow(WS_CHILD | WS_VISIBLE, parent);
    EXPECT_EQ(SetFocus(child), parent);
    EXPECT_EQ(GetFocus(), child);

    EXPECT_FALSE(EnableWindow(parent, FALSE));
    EXPECT_FALSE(IsWindowEnabled(parent));
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(SetFocus(child), nullptr);
    EXPECT_TRUE(EnableWindow(parent, TRUE));
    EXPECT_EQ(Logged(WM_ENABLE).size(), 2u);
    EXPECT_EQ(SetFocus(child), nullptr);
    EXPECT_EQ(GetFocus(), child);
    EXPECT_EQ(SetFocus(nullptr), child);
}

} // namespace
