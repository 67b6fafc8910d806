// ShowWindow's minimised and maximised states and EnableWindow, with the messages Win32 sends.
#include "recording_window.h"

#include <win32_test.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ShowStateTest : public RecordingWindowTest {
protected:
    void SetUp() override {
        RecordingWindowTest::SetUp();
        window = CreateRecordingWindow(WS_OVERLAPPEDWINDOW, nullptr, RECT{40, 30, 440, 330});
    }

    // The messages from WM_WINDOWPOSCHANGING up to the first WM_SIZE.
    std::vector<UINT> PositionMessages() const {
        std::vector<UINT> messages = MessagesOf(window);
        const auto start = std::find(messages.begin(), messages.end(), WM_WINDOWPOSCHANGING);
        const auto size = std::find(start, messages.end(), WM_SIZE);
        return std::vector<UINT>(start, size == messages.end() ? size : size + 1);
    }

    HWND window = nullptr;
};

struct ShowCase {
    const char* name;
    int command;
    bool iconic;
    bool zoomed;
    WPARAM sizeKind;
};

class ShowCommandTest : public ShowStateTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowCommandTest, LeavesTheStateAndReportsItInWmSize) {
    const ShowCase& test = GetParam();
    ShowWindow(window, SW_SHOWNORMAL);
    ClearLog();
    EXPECT_TRUE(ShowWindow(window, test.command)) << "it was visible";
    EXPECT_EQ(IsIconic(window) != FALSE, test.iconic);
    EXPECT_EQ(IsZoomed(window) != FALSE, test.zoomed);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(PositionMessages(), (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_NCCALCSIZE,
                                                     WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}));
    const std::vector<LoggedMessage> sizes = Logged(WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].wParam, test.sizeKind);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(sizes[0].lParam, MAKELPARAM(client.right, client.bottom));
    EXPECT_EQ(Logged(WM_SHOWWINDOW).size(), 0u) << "already visible";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ShowCommandTest,
    ::testing::Values(ShowCase{"Minimize", SW_MINIMIZE, true, false, SIZE_MINIMIZED},
                      ShowCase{"ShowMinimized", SW_SHOWMINIMIZED, true, false, SIZE_MINIMIZED},
                      ShowCase{"ShowMinNoActive", SW_SHOWMINNOACTIVE, true, false, SIZE_MINIMIZED},
                      ShowCase{"Maximize", SW_MAXIMIZE, false, true, SIZE_MAXIMIZED}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ShowStateTest, MinimisedWindowHasNoClientAreaAndRestoreBringsItBack) {
    ShowWindow(window, SW_SHOWNORMAL);
    RECT before{};
    GetWindowRect(window, &before);
    ShowWindow(window, SW_MINIMIZE);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_TRUE(IsRectEmpty(&client));
    EXPECT_NE(GetActiveWindow(), window) << "SW_MINIMIZE passes activation on";

    ClearLog();
    EXPECT_TRUE(ShowWindow(window, SW_RESTORE));
    EXPECT_FALSE(IsIconic(window));
    RECT after{};
    GetWindowRect(window, &after);
    EXPECT_TRUE(EqualRect(&before, &after));
    const std::vector<LoggedMessage> sizes = Logged(WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].wParam, static_cast<WPARAM>(SIZE_RESTORED));
    EXPECT_EQ(GetActiveWindow(), window);
}

TEST_F(ShowStateTest, MaximisedWindowFillsTheWorkAreaAndRestores) {
    win32test::SetScreen(win32test::ScreenSetup{800, 600, RECT{0, 0, 800, 570}});
    ShowWindow(window, SW_SHOWNORMAL);
    ASSERT_TRUE(Logged(WM_GETMINMAXINFO).size() >= 1u);
    ClearLog();
    ShowWindow(window, SW_SHOWMAXIMIZED);
    EXPECT_EQ(Logged(WM_GETMINMAXINFO).size(), 1u);
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(client.right, 800) << "the frame lies just outside the work area";

    // Minimised from maximised, then restored: SW_SHOWNORMAL restores too.
    ShowWindow(window, SW_MINIMIZE);
    EXPECT_FALSE(IsZoomed(window));
    ShowWindow(window, SW_SHOWNORMAL);
    RECT restored{};
    GetWindowRect(window, &restored);
    EXPECT_EQ(restored.left, 40);
    EXPECT_EQ(restored.right, 440);
}

TEST_F(ShowStateTest, ShowingMinimisedFromHiddenSendsWmShowWindowFirst) {
    ClearLog();
    EXPECT_FALSE(ShowWindow(window, SW_SHOWMINIMIZED));
    const std::vector<UINT> messages = MessagesOf(window);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), static_cast<UINT>(WM_SHOWWINDOW));
    EXPECT_TRUE(IsIconic(window));
    EXPECT_TRUE(IsWindowVisible(window));
    // Hiding keeps the state; a plain SW_SHOW shows it as it was.
    ShowWindow(window, SW_HIDE);
    EXPECT_TRUE(IsIconic(window));
    EXPECT_FALSE(IsWindowVisible(window));
    ShowWindow(window, SW_SHOW);
    EXPECT_TRUE(IsIconic(window));
}

TEST_F(ShowStateTest, SystemCommandsMinimiseMaximiseAndRestore) {
    ShowWindow(window, SW_SHOWNORMAL);
    SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(window));
    SendMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(IsZoomed(window));
    SendMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(window));
    EXPECT_FALSE(IsZoomed(window));
}

TEST_F(ShowStateTest, RepeatedCommandsChangeNothing) {
    ShowWindow(window, SW_SHOWMAXIMIZED);
    ClearLog();
    ShowWindow(window, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(Logged(WM_SIZE).empty());
    EXPECT_TRUE(Logged(WM_GETMINMAXINFO).empty());
    EXPECT_TRUE(IsZoomed(window));
}

TEST_F(ShowStateTest, EnableWindowSendsWmEnableAndAnswersThePreviousState) {
    const HWND child = CreateRecordingWindow(WS_CHILD | WS_VISIBLE, window, RECT{0, 0, 10, 10});
    ClearLog();
    EXPECT_FALSE(EnableWindow(window, FALSE)) << "it was enabled";
    EXPECT_FALSE(IsWindowEnabled(window));
    EXPECT_TRUE(IsWindowEnabled(child)) << "a child keeps its own state";
    const std::vector<LoggedMessage> enables = Logged(WM_ENABLE);
    ASSERT_EQ(enables.size(), 1u);
    EXPECT_EQ(enables[0].window, window);
    EXPECT_EQ(enables[0].wParam, static_cast<WPARAM>(FALSE));

    ClearLog();
    EXPECT_TRUE(EnableWindow(window, FALSE)) << "already disabled";
    EXPECT_TRUE(Logged(WM_ENABLE).empty());
    EXPECT_TRUE(EnableWindow(window, TRUE));
    EXPECT_EQ(Logged(WM_ENABLE).size(), 1u);

    DestroyWindow(child);
    SetLastError(0);
    EXPECT_FALSE(EnableWindow(child, TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    SetLastError(0);
    EXPECT_FALSE(IsIconic(child));
    EXPECT_FALSE(IsZoomed(child));
}

} // namespace
