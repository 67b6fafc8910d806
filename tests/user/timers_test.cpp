#include "recording_window.h"

#include <win32_test.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// Timers driven by a scripted millisecond clock, so that "due" is a matter of setting a number.
class TimerTest : public RecordingWindowTest {
protected:
    void SetUp() override {
        RecordingWindowTest::SetUp();
        win32test::SetMillisecondClock([this] { return now; });
        window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
        ASSERT_NE(window, nullptr);
        Drain();
    }

    std::vector<MSG> TakeTimers() {
        std::vector<MSG> timers;
        for (const MSG& message : Drain()) {
            if (message.message == WM_TIMER) {
                timers.push_back(message);
            }
        }
        return timers;
    }

    DWORD now = 1000;
    HWND window = nullptr;
};

TEST_F(TimerTest, AWindowTimerIsDueAfterItsInterval) {
    ASSERT_NE(SetTimer(window, 7, 100, nullptr), 0u);
    now += 99;
    EXPECT_TRUE(TakeTimers().empty());
    now += 1;
    const auto timers = TakeTimers();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].hwnd, window);
    EXPECT_EQ(timers[0].wParam, 7u);
    EXPECT_EQ(timers[0].lParam, 0);
    // The next interval starts when the message was taken.
    now += 99;
    EXPECT_TRUE(TakeTimers().empty());
    now += 1;
    EXPECT_EQ(TakeTimers().size(), 1u);
}

TEST_F(TimerTest, AtMostOneMessageIsPendingHoweverLateThePump) {
    ASSERT_NE(SetTimer(window, 1, 10, nullptr), 0u);
    now += 1000;
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(message.message, WM_TIMER);
    EXPECT_EQ(TakeTimers().size(), 1u);
    EXPECT_TRUE(TakeTimers().empty());
}

TEST_F(TimerTest, TimerMessagesComeAfterPostedInputAndPaint) {
    ASSERT_NE(SetTimer(window, 1, 10, nullptr), 0u);
    now += 10;
    InvalidateRect(window, nullptr, FALSE);
    PostMessageA(window, WM_KEYDOWN, VK_SPACE, 1);
    PostMessageA(window, WM_USER, 0, 0);
    EXPECT_THAT(Kinds(Drain()), ElementsAre(WM_KEYDOWN, WM_USER, WM_PAINT, WM_TIMER));
}

struct IntervalCase {
    const char* name;
    UINT elapse;
    DWORD notYetDue;
    DWORD due;
};

class TimerIntervalTest : public TimerTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(TimerIntervalTest, IntervalsAreKeptWithinTheLimits) {
    const IntervalCase& interval = GetParam();
    const DWORD start = now;
    ASSERT_NE(SetTimer(window, 1, interval.elapse, nullptr), 0u);
    now = start + interval.notYetDue;
    EXPECT_TRUE(TakeTimers().empty());
    now = start + interval.due;
    EXPECT_EQ(TakeTimers().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, TimerIntervalTest,
    ::testing::Values(IntervalCase{"zero", 0, USER_TIMER_MINIMUM - 1, USER_TIMER_MINIMUM},
                      IntervalCase{"below_minimum", 1, USER_TIMER_MINIMUM - 1, USER_TIMER_MINIMUM},
                      IntervalCase{"ordinary", 250, 249, 250},
                      IntervalCase{"above_maximum", 0xFFFFFFFFu, USER_TIMER_MAXIMUM - 1,
                                   USER_TIMER_MAXIMUM}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TimerTest, ASecondSetTimerOfTheSameIdReplacesTheFirst) {
    ASSERT_NE(SetTimer(window, 3, 10, nullptr), 0u);
    ASSERT_NE(SetTimer(window, 3, 500, nullptr), 0u);
    now += 100;
    EXPECT_TRUE(TakeTimers().empty());
    now += 400;
    EXPECT_EQ(TakeTimers().size(), 1u);
}

TEST_F(TimerTest, ThreadTimersGetANewIdentifierUnlessTheyNameAnExistingOne) {
    const UINT_PTR first = SetTimer(nullptr, 5, 50, nullptr);
    ASSERT_NE(first, 0u);
    EXPECT_NE(first, 5u);
    const UINT_PTR second = SetTimer(nullptr, 0, 50, nullptr);
    EXPECT_NE(second, 0u);
    EXPECT_NE(second, first);
    // Naming an existing thread timer replaces it.
    EXPECT_EQ(SetTimer(nullptr, first, 500, nullptr), first);
    ASSERT_TRUE(KillTimer(nullptr, second));

    now += 50;
    EXPECT_TRUE(TakeTimers().empty());
    now += 450;
    const auto timers = TakeTimers();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].hwnd, nullptr);
    EXPECT_EQ(timers[0].wParam, first);
}

UINT_PTR procedureCalls = 0;
HWND procedureWindow = nullptr;

void CALLBACK CountingTimerProcedure(HWND window, UINT message, UINT_PTR id, DWORD) {
    if (message == WM_TIMER) {
        procedureCalls += id;
        procedureWindow = window;
    }
}

TEST_F(TimerTest, DispatchCallsTheTimerProcedureInsteadOfTheWindowProcedure) {
    procedureCalls = 0;
    ASSERT_NE(SetTimer(window, 4, 10, &CountingTimerProcedure), 0u);
    now += 10;
    ClearLog();
    const auto timers = TakeTimers();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].lParam, reinterpret_cast<LPARAM>(&CountingTimerProcedure));
    DispatchMessageA(&timers[0]);
    EXPECT_EQ(procedureCalls, 4u);
    EXPECT_EQ(procedureWindow, window);
    EXPECT_TRUE(Logged(WM_TIMER).empty());
}

TEST_F(TimerTest, APostedTimerMessageCannotCallAnArbitraryAddress) {
    procedureCalls = 0;
    const MSG forged{window, WM_TIMER,   9, reinterpret_cast<LPARAM>(&CountingTimerProcedure),
                     0,      POINT{0, 0}};
    DispatchMessageA(&forged);
    EXPECT_EQ(procedureCalls, 0u);
}

TEST_F(TimerTest, ADestroyedWindowTakesItsTimersAlong) {
    ASSERT_NE(SetTimer(window, 1, 10, nullptr), 0u);
    ASSERT_TRUE(DestroyWindow(window));
    now += 100;
    EXPECT_TRUE(TakeTimers().empty());
    SetLastError(0);
    EXPECT_FALSE(KillTimer(window, 1));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(TimerTest, KillTimerStopsTheTimerAndFailsForAnUnknownOne) {
    ASSERT_NE(SetTimer(window, 1, 10, nullptr), 0u);
    EXPECT_TRUE(KillTimer(window, 1));
    now += 100;
    EXPECT_TRUE(TakeTimers().empty());
    for (const UINT_PTR unknown : {UINT_PTR{1}, UINT_PTR{2}}) {
        SetLastError(0);
        EXPECT_FALSE(KillTimer(window, unknown));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
}

TEST_F(TimerTest, AnInvalidWindowGetsNoTimer) {
    const HWND invalid = reinterpret_cast<HWND>(0x5555);
    SetLastError(0);
    EXPECT_EQ(SetTimer(invalid, 1, 10, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(TimerTest, TheFilterDecidesWhichTimersAreTaken) {
    const HWND other = CreateRecordingWindow(WS_SYSMENU);
    Drain();
    ASSERT_NE(SetTimer(window, 1, 10, nullptr), 0u);
    ASSERT_NE(SetTimer(other, 2, 10, nullptr), 0u);
    now += 10;
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, other, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.hwnd, other);
    EXPECT_EQ(message.wParam, 2u);
    EXPECT_FALSE(PeekMessageA(&message, other, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_REMOVE));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(message.hwnd, window);
}

// With the real clock and nothing else to wake it, GetMessageA returns when the timer is due.
TEST_F(TimerTest, GetMessageWakesForATimerWithNothingElsePending) {
    win32test::SetMillisecondClock(nullptr);
    ASSERT_NE(SetTimer(window, 6, USER_TIMER_MINIMUM, nullptr), 0u);
    MSG message{};
    ASSERT_EQ(GetMessageA(&message, nullptr, 0, 0), TRUE);
    EXPECT_EQ(message.message, WM_TIMER);
    EXPECT_EQ(message.wParam, 6u);
}

} // namespace
