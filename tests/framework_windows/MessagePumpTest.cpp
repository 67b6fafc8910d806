// The two pumps and the application's default Run: what they take and dispatch, when they
// return, what becomes of the quit request, and when accelerators are translated.
#include "Application.h"
#include "MessageLog.h"
#include "MessagePump.h"
#include "WindowClass.h"
#include "resource.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class MessagePumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32test::ResetPlatform();
        ASSERT_EQ(InitFramework(), 1);
        win32test::SetPumpHook([this] { ++pumpCalls; });
    }
    void TearDown() override { win32test::SetPumpHook(nullptr); }

    static bool QueueIsEmpty() {
        MSG message{};
        return ::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) == 0;
    }

    // The application messages the window received, in order.
    static std::vector<UINT> ApplicationMessages(const LoggingWindow& window) {
        std::vector<UINT> messages;
        for (const ReceivedMessage& m : window.received) {
            if (m.message >= WM_APP) {
                messages.push_back(m.message);
            }
        }
        return messages;
    }

    int pumpCalls = 0;
};

TEST_F(MessagePumpTest, PumpingAnEmptyQueuePeeksOnceAndReturns) {
    // A GetMessageA here would wait for ever; one pump call means one PeekMessageA.
    PumpPendingMessages(nullptr, nullptr);
    EXPECT_EQ(pumpCalls, 1);
}

TEST_F(MessagePumpTest, PumpDispatchesWhatIsQueuedAndUsesUpTheQuitRequest) {
    LoggingWindow window;
    ASSERT_EQ(window.Create(WS_POPUP, 0, nullptr, "pumped", nullptr, nullptr), 1);
    ASSERT_NE(window.PostMessage(WM_APP + 1, 0, 0), 0);
    ASSERT_NE(window.PostMessage(WM_APP + 2, 0, 0), 0);
    ASSERT_NE(window.PostMessage(WM_APP + 3, 0, 0), 0);
    ::PostQuitMessage(5);

    PumpPendingMessages(nullptr, nullptr);
    EXPECT_EQ(ApplicationMessages(window), (std::vector<UINT>{WM_APP + 1, WM_APP + 2, WM_APP + 3}));

    // The quit request was taken: the next call finds nothing at all.
    window.received.clear();
    pumpCalls = 0;
    PumpPendingMessages(nullptr, nullptr);
    EXPECT_EQ(pumpCalls, 1);
    EXPECT_TRUE(window.received.empty());
}

TEST_F(MessagePumpTest, PumpStopsAtTheQuitRequestAndLeavesLaterMessagesQueued) {
    LoggingWindow window;
    ASSERT_EQ(window.Create(WS_POPUP, 0, nullptr, "pumped", nullptr, nullptr), 1);
    // The handler of the first message asks to quit, then posts one more message; posted
    // messages come before the quit request, so that one is still handled in this call.
    window.onMessage = [&window](HWND, UINT message, WPARAM, LPARAM) {
        if (message == WM_APP + 1) {
            ::PostQuitMessage(0);
            window.PostMessage(WM_APP + 2, 0, 0);
        }
    };
    window.PostMessage(WM_APP + 1, 0, 0);
    PumpPendingMessages(nullptr, nullptr);
    EXPECT_EQ(ApplicationMessages(window), (std::vector<UINT>{WM_APP + 1, WM_APP + 2}));
    EXPECT_TRUE(QueueIsEmpty());
}

TEST_F(MessagePumpTest, PumpHandlesMessagesPostedByTheHandlersItRuns) {
    LoggingWindow window;
    ASSERT_EQ(window.Create(WS_POPUP, 0, nullptr, "pumped", nullptr, nullptr), 1);
    window.onMessage = [&window](HWND, UINT message, WPARAM, LPARAM) {
        if (message == WM_APP + 1 || message == WM_APP + 2) {
            window.PostMessage(message + 1, 0, 0);
        }
    };
    window.PostMessage(WM_APP + 1, 0, 0);
    // A message for the thread rather than a window is taken too.
    ASSERT_NE(::PostMessageA(nullptr, WM_APP + 9, 0, 0), 0);

    PumpPendingMessages(nullptr, nullptr);
    EXPECT_EQ(ApplicationMessages(window), (std::vector<UINT>{WM_APP + 1, WM_APP + 2, WM_APP + 3}));
    EXPECT_TRUE(QueueIsEmpty());
}

TEST_F(MessagePumpTest, RunMessageLoopReturnsTheQuitCode) {
    struct Case {
        const char* name;
        std::function<int()> run;
    };
    const Case cases[] = {
        {"RunMessageLoop", [] { return RunMessageLoop(nullptr, nullptr); }},
        {"Application::Run", [] { return Application().Run(); }},
    };
    for (const Case& test : cases) {
        LoggingWindow window;
        ASSERT_EQ(window.Create(WS_POPUP, 0, nullptr, "idle", nullptr, nullptr), 1);
        window.received.clear();
        ::PostQuitMessage(3);
        EXPECT_EQ(test.run(), 3) << test.name;
        EXPECT_TRUE(window.received.empty()) << test.name;
    }
}

TEST_F(MessagePumpTest, RunMessageLoopDispatchesUntilAHandlerAsksToQuit) {
    LoggingWindow window;
    ASSERT_EQ(window.Create(WS_POPUP, 0, nullptr, "looping", nullptr, nullptr), 1);
    window.onMessage = [&window](HWND, UINT message, WPARAM, LPARAM) {
        if (message == WM_APP + 1) {
            window.PostMessage(WM_APP + 2, 0, 0);
        } else if (message == WM_APP + 2) {
            ::PostQuitMessage(-7);
        }
    };
    window.PostMessage(WM_APP + 1, 0, 0);
    EXPECT_EQ(RunMessageLoop(nullptr, nullptr), -7);
    EXPECT_EQ(ApplicationMessages(window), (std::vector<UINT>{WM_APP + 1, WM_APP + 2}));
}

bool ReceivedCommand(const LoggingWindow& window, WORD command) {
    for (const ReceivedMessage& m : window.received) {
        if (m.message == WM_COMMAND && LOWORD(m.wParam) == command) {
            return true;
        }
    }
    return false;
}

TEST_F(MessagePumpTest, AcceleratorsAreTranslatedOnlyWithBothATableAndAWindow) {
    struct Case {
        bool withTable;
        bool withWindow;
    };
    const Case cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& test : cases) {
        win32test::ResetPlatform();
        ASSERT_EQ(InitFramework(), 1);
        HACCEL table =
            ::LoadAcceleratorsA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINMENU));
        ASSERT_NE(table, nullptr);
        LoggingWindow window;
        ASSERT_EQ(window.Create(WS_POPUP, 0, nullptr, "keys", nullptr, nullptr), 1);

        // Alt with "/" is the table's About key.
        win32test::InjectKey(window.handle, VK_OEM_2, true);
        PumpPendingMessages(test.withTable ? table : nullptr,
                            test.withWindow ? window.handle : nullptr);

        const bool translated = test.withTable && test.withWindow;
        const char* name = translated ? "table and window" : "table or window missing";
        EXPECT_EQ(ReceivedCommand(window, IDM_ABOUT), translated) << name;
        // Without translation the key reaches the window, and TranslateMessage made its
        // character message.
        EXPECT_EQ(window.Received(WM_SYSCHAR), !translated) << name;
        EXPECT_TRUE(window.Received(WM_SYSKEYDOWN)) << name;
    }
}

TEST_F(MessagePumpTest, RunMessageLoopTranslatesAcceleratorsForItsWindow) {
    HACCEL table = ::LoadAcceleratorsA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINMENU));
    ASSERT_NE(table, nullptr);
    LoggingWindow window;
    ASSERT_EQ(window.Create(WS_POPUP, 0, nullptr, "keys", nullptr, nullptr), 1);
    // Ends the loop whichever way the key arrives, so that a fault cannot hang the test.
    window.onMessage = [](HWND, UINT message, WPARAM, LPARAM) {
        if (message == WM_COMMAND || message == WM_SYSCHAR) {
            ::PostQuitMessage(0);
        }
    };
    win32test::InjectKey(window.handle, VK_OEM_2, true);
    EXPECT_EQ(RunMessageLoop(table, window.handle), 0);
    EXPECT_TRUE(ReceivedCommand(window, IDM_ABOUT));
    EXPECT_FALSE(window.Received(WM_SYSCHAR));
}

} // namespace
