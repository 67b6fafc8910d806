#include "recording_window.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

class TerminationSignalTest : public RecordingWindowTest {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        RecordingWindowTest::SetUp();
    }

    // A plain program: its window quits the loop when it is destroyed.
    static int RunProgramUntilSignalled(int signal) {
        handler = [](const LoggedMessage& m) -> std::optional<LRESULT> {
            if (m.message == WM_DESTROY) {
                PostQuitMessage(0);
            }
            return std::nullopt;
        };
        const HWND window =
            CreateWindowExA(0, recordingClassName, "Program", WS_SYSMENU | WS_VISIBLE, 0, 0, 100,
                            100, nullptr, nullptr, nullptr, nullptr);
        if (window == nullptr) {
            return 2;
        }
        raise(signal);
        MSG message{};
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        return IsWindow(window) ? 3 : static_cast<int>(message.wParam);
    }
};

TEST_F(TerminationSignalTest, SignalBecomesACloseRequestForEachTopLevelWindow) {
    const HWND first = CreateRecordingWindow();
    const HWND second = CreateRecordingWindow(WS_POPUP);
    CreateRecordingWindow(WS_CHILD, first);
    raise(SIGINT);
    std::vector<HWND> closed;
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        EXPECT_EQ(message.message, static_cast<UINT>(WM_SYSCOMMAND));
        EXPECT_EQ(message.wParam, static_cast<WPARAM>(SC_CLOSE));
        closed.push_back(message.hwnd);
    }
    EXPECT_EQ(closed, (std::vector<HWND>{first, second}));
}

TEST_F(TerminationSignalTest, ProgramLeavesThroughItsClosePathWithItsExitCode) {
    EXPECT_EXIT(std::exit(RunProgramUntilSignalled(SIGTERM)), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::exit(RunProgramUntilSignalled(SIGINT)), ::testing::ExitedWithCode(0), "");
}

TEST_F(TerminationSignalTest, SecondSignalEndsTheProcessAtOnce) {
    EXPECT_EXIT(
        {
            CreateRecordingWindow();
            raise(SIGTERM);
            raise(SIGTERM);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

TEST_F(TerminationSignalTest, SignalsTheProgramHandlesOrIgnoresStayItsOwn) {
    EXPECT_EXIT(
        {
            std::signal(SIGINT, [](int) { std::_Exit(7); });
            std::signal(SIGTERM, SIG_IGN);
            CreateRecordingWindow();
            raise(SIGTERM);
            MSG message{};
            if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                std::_Exit(1); // the ignored signal became a close request
            }
            raise(SIGINT);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(7), "");
}

} // namespace
