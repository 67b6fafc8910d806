#include "recording_window.h"

#include "user/native_events.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <thread>
#include <tuple>
#include <vector>

namespace {

class HeadlessDriverTest : public RecordingWindowTest {
protected:
    std::vector<MSG> Pending() {
        std::vector<MSG> taken;
        MSG message{};
        while (taken.size() < 100 && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_PAINT) {
                ValidateRect(message.hwnd, nullptr);
                continue;
            }
            taken.push_back(message);
        }
        return taken;
    }
};

TEST_F(HeadlessDriverTest, InjectedCloseBecomesTheSystemCloseCommand) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    win32test::InjectClose(window);
    const auto taken = Pending();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].hwnd, window);
    EXPECT_EQ(taken[0].message, static_cast<UINT>(WM_SYSCOMMAND));
    EXPECT_EQ(taken[0].wParam, static_cast<WPARAM>(SC_CLOSE));
    DispatchMessageA(&taken[0]);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(HeadlessDriverTest, InjectedMenuCommandAndKeys) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    win32test::InjectMenuCommand(window, 104);
    win32test::InjectKey(window, VK_OEM_2, true);
    win32test::InjectKey(window, 'X', false);
    const auto taken = Pending();
    ASSERT_EQ(taken.size(), 5u);
    EXPECT_EQ(taken[0].message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(taken[0].wParam, MAKEWPARAM(104, 0));
    EXPECT_EQ(taken[1].message, static_cast<UINT>(WM_SYSKEYDOWN));
    EXPECT_EQ(taken[1].wParam, static_cast<WPARAM>(VK_OEM_2));
    EXPECT_NE(taken[1].lParam & (LPARAM{1} << 29), 0); // Alt held
    EXPECT_EQ(taken[2].message, static_cast<UINT>(WM_SYSKEYUP));
    EXPECT_NE(taken[2].lParam & (LPARAM{1} << 31), 0); // released
    EXPECT_EQ(taken[3].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(taken[4].message, static_cast<UINT>(WM_KEYUP));
}

TEST_F(HeadlessDriverTest, InputToDisabledOrDeadWindowsIsDropped) {
    const HWND disabled = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    EnableWindow(disabled, FALSE);
    const HWND dead = CreateRecordingWindow();
    DestroyWindow(dead);
    win32test::InjectClose(disabled);
    win32test::InjectMenuCommand(dead, 1);
    win32test::InjectKey(disabled, 'A', false);
    EXPECT_TRUE(Pending().empty());
    // Enabled again, the window takes the same input.
    EnableWindow(disabled, TRUE);
    win32test::InjectClose(disabled);
    win32test::InjectKey(disabled, 'A', false);
    EXPECT_EQ(Pending().size(), 3u);
}

TEST_F(HeadlessDriverTest, PumpHookRunsBeforeEachPumpLooksAtTheQueue) {
    const HWND window = CreateRecordingWindow();
    int pumps = 0;
    win32test::SetPumpHook([&] {
        if (++pumps == 3) {
            PostMessageA(window, WM_USER, 3, 0);
        }
    });
    MSG message{};
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(pumps, 1);
    // GetMessageA asks the hook again rather than waiting for it.
    EXPECT_TRUE(GetMessageA(&message, nullptr, 0, 0));
    EXPECT_EQ(message.wParam, 3u);
    EXPECT_EQ(pumps, 3);
}

TEST_F(HeadlessDriverTest, HookMayRemoveItself) {
    int calls = 0;
    win32test::SetPumpHook([&] {
        ++calls;
        win32test::SetPumpHook(nullptr);
    });
    MSG message{};
    PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
    PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
    EXPECT_EQ(calls, 1);
}

TEST_F(HeadlessDriverTest, WaitingGetMessageWakesForAnInjectionFromAnotherThread) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    Pending();
    std::thread desktop([window] { win32test::InjectClose(window); });
    MSG message{};
    EXPECT_TRUE(GetMessageA(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_SYSCOMMAND));
    desktop.join();
}

TEST_F(HeadlessDriverTest, DesktopMovesAreAppliedAtTheNextPump) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    Pending();
    ClearLog();
    win32::internal::NativeMoved(window, 40, 60);
    EXPECT_TRUE(log.empty()); // nothing is sent from inside the driver's event
    Pending();
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 40);
    EXPECT_EQ(rect.top, 60);
    EXPECT_EQ(Logged(WM_MOVE).size(), 1u);
}

// The window manager reports a window more than once while it frames and places it: only the
// last place is where the window stands, and the program hears of that one alone.
TEST_F(HeadlessDriverTest, DesktopMovesInOneTurnApplyTheLastPlaceOfEachWindow) {
    const HWND first = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    const HWND second = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    Pending();
    ClearLog();
    win32::internal::NativeMoved(first, 0, 0);
    win32::internal::NativeMoved(second, 30, 30);
    win32::internal::NativeMoved(first, 245, 276);
    win32::internal::NativeMoved(first, 247, 279);
    Pending();
    for (const auto& [window, x, y] : {std::tuple{first, 247, 279}, std::tuple{second, 30, 30}}) {
        RECT rect{};
        GetWindowRect(window, &rect);
        EXPECT_EQ(rect.left, x);
        EXPECT_EQ(rect.top, y);
        POINT client{0, 0};
        ClientToScreen(window, &client);
        std::vector<LPARAM> heard;
        for (const LoggedMessage& move : Logged(WM_MOVE)) {
            if (move.window == window) {
                heard.push_back(move.lParam);
            }
        }
        EXPECT_EQ(heard, std::vector<LPARAM>{MAKELPARAM(client.x, client.y)});
    }
}

TEST_F(HeadlessDriverTest, LosingTheDisplayEndsTheProcessWithOneLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(win32::internal::NativeDisplayLost("the server went away"),
                ::testing::ExitedWithCode(1), "lost the display: the server went away\n$");
}

TEST_F(HeadlessDriverTest, ResetClearsInjectionsAndHooks) {
    const HWND window = CreateRecordingWindow();
    win32test::InjectClose(window);
    bool hookCalled = false;
    win32test::SetPumpHook([&] { hookCalled = true; });
    win32test::ResetPlatform();
    MSG message{};
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(hookCalled);
}

} // namespace
