#include "recording_window.h"

#include <win32_test.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

using ::testing::ElementsAre;

using MessageQueueTest = RecordingWindowTest;

TEST_F(MessageQueueTest, PostedInOrderThenQuitThenPaint) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    Drain();
    InvalidateRect(window, nullptr, FALSE);
    PostQuitMessage(3);
    PostMessageA(window, WM_USER + 1, 0, 0);
    PostMessageA(nullptr, WM_USER + 2, 0, 0);
    PostMessageA(window, WM_USER + 3, 0, 0);

    const auto taken = Drain();
    EXPECT_THAT(Kinds(taken),
                ElementsAre(WM_USER + 1, WM_USER + 2, WM_USER + 3, WM_QUIT, WM_PAINT));
    EXPECT_EQ(taken[1].hwnd, nullptr);
    EXPECT_EQ(taken[3].hwnd, nullptr);
    EXPECT_EQ(taken[3].wParam, 3u);
    EXPECT_EQ(taken[4].hwnd, window);
}

TEST_F(MessageQueueTest, PeekWithoutRemovingLeavesTheMessage) {
    PostMessageA(nullptr, WM_USER, 7, 8);
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_USER));
    EXPECT_EQ(message.wParam, 7u);
    EXPECT_EQ(message.lParam, 8);
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, QuitIsTakenOnceAndEndsGetMessage) {
    PostQuitMessage(42);
    MSG message{};
    EXPECT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(GetMessageA(&message, nullptr, 0, 0), FALSE);
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 42u);
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, FiltersChooseByWindowAndRangeButQuitAlwaysComes) {
    const HWND first = CreateRecordingWindow();
    const HWND second = CreateRecordingWindow();
    PostMessageA(first, WM_USER + 1, 0, 0);
    PostMessageA(second, WM_USER + 2, 0, 0);
    PostMessageA(nullptr, WM_USER + 3, 0, 0);
    PostMessageA(first, WM_APP, 0, 0);

    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, second, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_USER + 2));
    ASSERT_TRUE(PeekMessageA(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_USER + 3));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_APP, WM_APP, PM_REMOVE));
    EXPECT_EQ(message.hwnd, first);
    EXPECT_FALSE(PeekMessageA(&message, second, 0, 0, PM_REMOVE));

    PostQuitMessage(5);
    ASSERT_TRUE(PeekMessageA(&message, second, WM_APP, WM_APP, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
}

TEST_F(MessageQueueTest, BadArgumentsFailAsWin32Does) {
    MSG message{};
    EXPECT_EQ(GetMessageA(nullptr, nullptr, 0, 0), -1);
    EXPECT_EQ(GetMessageA(&message, reinterpret_cast<HWND>(0x4242), 0, 0), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(PeekMessageA(nullptr, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(DispatchMessageA(nullptr), 0);
}

TEST_F(MessageQueueTest, MessagesOfADestroyedWindowAreDropped) {
    const HWND doomed = CreateRecordingWindow();
    const HWND survivor = CreateRecordingWindow();
    PostMessageA(doomed, WM_USER, 0, 0);
    PostMessageA(survivor, WM_USER, 0, 0);
    DestroyWindow(doomed);
    const auto taken = Drain();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].hwnd, survivor);
}

TEST_F(MessageQueueTest, PaintComesOnlyForVisibleWindowsWithAnUpdateRegion) {
    const HWND hidden = CreateRecordingWindow();
    InvalidateRect(hidden, nullptr, TRUE);
    EXPECT_TRUE(Drain().empty());

    ShowWindow(hidden, SW_SHOW);
    const auto taken = Drain();
    ASSERT_EQ(Kinds(taken), (std::vector<UINT>{WM_PAINT}));
    EXPECT_TRUE(Drain().empty());
}

TEST_F(MessageQueueTest, PaintKeepsComingUntilValidated) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    MSG message{};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(message.message, static_cast<UINT>(WM_PAINT));
    }
    DispatchMessageA(&message); // the default procedure validates
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(Logged(WM_PAINT).size(), 1u);
    EXPECT_EQ(Logged(WM_PAINT)[0].window, window);
}

TEST_F(MessageQueueTest, SendRunsAtOnceAndDispatchCallsTheProcedure) {
    const HWND window = CreateRecordingWindow();
    handler = [](const LoggedMessage& m) -> std::optional<LRESULT> {
        if (m.message == WM_USER) {
            return static_cast<LRESULT>(m.wParam * 2);
        }
        return std::nullopt;
    };
    EXPECT_EQ(SendMessageA(window, WM_USER, 21, 0), 42);

    PostMessageA(window, WM_USER, 5, 0);
    MSG message{};
    ASSERT_TRUE(GetMessageA(&message, nullptr, 0, 0));
    EXPECT_EQ(DispatchMessageA(&message), 10);
    // Thread messages have nowhere to go.
    const MSG threadMessage{nullptr, WM_USER, 1, 0, 0, {}};
    const size_t before = log.size();
    EXPECT_EQ(DispatchMessageA(&threadMessage), 0);
    EXPECT_EQ(log.size(), before);
}

TEST_F(MessageQueueTest, CallWindowProcCallsTheGivenProcedure) {
    const HWND window = CreateRecordingWindow();
    ClearLog();
    CallWindowProcA(&RecordingProcedure, window, WM_USER, 1, 2);
    EXPECT_THAT(MessagesOf(window), ElementsAre(WM_USER));
}

struct KeyCase {
    const char* what;
    UINT keyMessage;
    UINT virtualKey;
    UINT characterMessage; // 0: no character
    WPARAM character;
};

class TranslateMessageTest : public MessageQueueTest,
                             public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TranslateMessageTest, PostsTheCharacterOfAKey) {
    const KeyCase key = GetParam();
    const HWND window = CreateRecordingWindow();
    const MSG pressed{window, key.keyMessage, key.virtualKey, 1, 0, {}};
    TranslateMessage(&pressed);
    const auto taken = Drain();
    if (key.characterMessage == 0) {
        EXPECT_TRUE(taken.empty());
        return;
    }
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].message, key.characterMessage);
    EXPECT_EQ(taken[0].wParam, key.character);
    EXPECT_EQ(taken[0].hwnd, window);
}

INSTANTIATE_TEST_SUITE_P(Keys, TranslateMessageTest,
                         ::testing::Values(KeyCase{"Letter", WM_KEYDOWN, 'A', WM_CHAR, 'a'},
                                           KeyCase{"Digit", WM_KEYDOWN, '7', WM_CHAR, '7'},
                                           KeyCase{"AltSlash", WM_SYSKEYDOWN, VK_OEM_2, WM_SYSCHAR,
                                                   '/'},
                                           KeyCase{"Return", WM_KEYDOWN, VK_RETURN, WM_CHAR, '\r'},
                                           KeyCase{"FunctionKey", WM_KEYDOWN, VK_F4, 0, 0},
                                           KeyCase{"Release", WM_KEYUP, 'A', 0, 0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(MessageQueueTest, PostFromAnotherThreadWakesAWaitingGetMessage) {
    const HWND window = CreateRecordingWindow();
    std::thread poster([window] { PostMessageA(window, WM_USER, 9, 0); });
    MSG message{};
    EXPECT_TRUE(GetMessageA(&message, nullptr, 0, 0));
    EXPECT_EQ(message.wParam, 9u);
    poster.join();
}

} // namespace
