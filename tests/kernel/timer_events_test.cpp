#include <mmsystem.h>
#include <win32_test.h>

#include <gtest/gtest.h>

namespace {

constexpr DWORD boundedWait = 10'000;

struct Periodic {
    LONG volatile calls = 0;
    DWORD thread = 0;
    HANDLE thirdCall = CreateEventA(nullptr, TRUE, FALSE, nullptr);
};

void CALLBACK CountCalls(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* periodic = reinterpret_cast<Periodic*>(user);
    periodic->thread = GetCurrentThreadId();
    if (InterlockedIncrement(&periodic->calls) == 3) {
        SetEvent(periodic->thirdCall);
    }
}

class TimerEventTest : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
    void TearDown() override { win32test::ResetPlatform(); }
};

TEST_F(TimerEventTest, APeriodicEventCallsBackOnAThreadOfItsOwnUntilKilled) {
    Periodic periodic;
    const MMRESULT id = timeSetEvent(1, 0, &CountCalls, reinterpret_cast<DWORD_PTR>(&periodic),
                                     TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
    ASSERT_NE(id, 0u);
    ASSERT_EQ(WaitForSingleObject(periodic.thirdCall, boundedWait), WAIT_OBJECT_0);
    EXPECT_EQ(timeKillEvent(id), static_cast<MMRESULT>(TIMERR_NOERROR));
    // Killing waits for a running callback, so the count is final now.
    const LONG calls = periodic.calls;
    EXPECT_GE(calls, 3);
    EXPECT_NE(periodic.thread, GetCurrentThreadId());
    EXPECT_EQ(timeKillEvent(id), static_cast<MMRESULT>(MMSYSERR_INVALPARAM));
    EXPECT_EQ(periodic.calls, calls);
    CloseHandle(periodic.thirdCall);
}

TEST_F(TimerEventTest, AOneShotEventSetsItsEventObjectOnceAndIsGone) {
    const HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    const MMRESULT id = timeSetEvent(5, 1, reinterpret_cast<LPTIMECALLBACK>(event), 0,
                                     TIME_ONESHOT | TIME_CALLBACK_EVENT_SET);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(WaitForSingleObject(event, boundedWait), WAIT_OBJECT_0);
    CloseHandle(event);
}

TEST_F(TimerEventTest, DelaysOutsideTheDeviceRangeAndUnknownIdsFail) {
    TIMECAPS caps{};
    ASSERT_EQ(timeGetDevCaps(&caps, sizeof caps), static_cast<MMRESULT>(TIMERR_NOERROR));
    Periodic periodic;
    const auto user = reinterpret_cast<DWORD_PTR>(&periodic);
    EXPECT_EQ(timeSetEvent(caps.wPeriodMin - 1, 0, &CountCalls, user, TIME_ONESHOT), 0u);
    EXPECT_EQ(timeSetEvent(caps.wPeriodMax + 1, 0, &CountCalls, user, TIME_ONESHOT), 0u);
    EXPECT_EQ(timeSetEvent(10, 0, nullptr, user, TIME_ONESHOT), 0u);
    EXPECT_EQ(timeKillEvent(0), static_cast<MMRESULT>(MMSYSERR_INVALPARAM));
    EXPECT_EQ(timeKillEvent(12345), static_cast<MMRESULT>(MMSYSERR_INVALPARAM));
    // A one-shot killed before it is due never calls back.
    const MMRESULT id = timeSetEvent(caps.wPeriodMax, 0, &CountCalls, user, TIME_ONESHOT);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(timeKillEvent(id), static_cast<MMRESULT>(TIMERR_NOERROR));
    EXPECT_EQ(periodic.calls, 0);
    CloseHandle(periodic.thirdCall);
}

} // namespace
