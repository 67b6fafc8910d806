#include "recording_window.h"

#include <win32_test.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

using DefaultWindowProcedureTest = RecordingWindowTest;

TEST_F(DefaultWindowProcedureTest, CloseDestroysTheWindow) {
    const HWND window = CreateRecordingWindow();
    EXPECT_EQ(SendMessageA(window, WM_CLOSE, 0, 0), 0);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(DefaultWindowProcedureTest, SystemCloseCommandSendsClose) {
    const HWND window = CreateRecordingWindow();
    handler = [](const LoggedMessage& m) -> std::optional<LRESULT> {
        if (m.message == WM_CLOSE) {
            return 0; // the program decides to stay
        }
        return std::nullopt;
    };
    ClearLog();
    SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_THAT(MessagesOf(window), ElementsAre(WM_SYSCOMMAND, WM_CLOSE));
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(DefaultWindowProcedureTest, AltF4AsksToClose) {
    const HWND window = CreateRecordingWindow();
    handler = [](const LoggedMessage& m) -> std::optional<LRESULT> {
        return m.message == WM_CLOSE ? std::optional<LRESULT>(0) : std::nullopt;
    };
    ClearLog();
    SendMessageA(window, WM_SYSKEYDOWN, VK_F4, LPARAM{1} << 29);
    SendMessageA(window, WM_KEYDOWN, VK_F4, 0);
    EXPECT_EQ(Logged(WM_CLOSE).size(), 1u);
}

TEST_F(DefaultWindowProcedureTest, AnswersOfTheDefaults) {
    const HWND window = CreateRecordingWindow();
    CREATESTRUCTA create{};
    create.lpszName = "Renamed";
    EXPECT_EQ(DefWindowProcA(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)), TRUE);
    char title[16]{};
    GetWindowTextA(window, title, sizeof title);
    EXPECT_STREQ(title, "Renamed");
    EXPECT_EQ(DefWindowProcA(window, WM_NCACTIVATE, FALSE, 0), TRUE);
    EXPECT_EQ(DefWindowProcA(window, WM_USER + 5, 1, 2), 0);
    EXPECT_EQ(DefWindowProcA(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)), 0);
    // A default procedure called for a window that does not exist does nothing harmful.
    EXPECT_EQ(
        DefWindowProcA(reinterpret_cast<HWND>(0x777), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")),
        TRUE);
    EXPECT_EQ(DefWindowProcA(nullptr, WM_CLOSE, 0, 0), 0);
}

TEST_F(DefaultWindowProcedureTest, NonClientSizeTakesFrameAndCaptionOff) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU);
    RECT proposed{100, 100, 300, 200};
    DefWindowProcA(window, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&proposed));
    EXPECT_EQ(proposed.left, 103);
    EXPECT_EQ(proposed.top, 122);
    EXPECT_EQ(proposed.right, 297);
    EXPECT_EQ(proposed.bottom, 197);
}

} // namespace
