// The framework timer: the counter conversion at its edges, each source, and the multimedia
// timer's period around the timer's life.
#include "Timer.h"

#include <mmsystem.h>
#include <win32_test.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
};

constexpr std::uint64_t twoTo32 = std::uint64_t{1} << 32;
constexpr std::uint64_t twoTo63 = std::uint64_t{1} << 63;

TEST(CounterToMilliseconds, ConvertsAsUnsignedAndKeepsTheLow32Bits) {
    struct Case {
        std::uint64_t count;
        std::uint64_t frequency;
        DWORD milliseconds;
    };
    const Case cases[] = {
        {1000, 1000, 1000},
        {0, 1000, 0},
        {1, 3, 333},
        {2, 3, 666},
        {twoTo63, twoTo63, 1000},
        {twoTo63, 1'000'000'000, 0x7bd05af6},
        {(twoTo32 + 1), 1000, 1},
        {(twoTo32 - 1), 1000, 0xffffffff},
        {1'500'000'000, 1'000'000'000, 1500},
        {999'999, 1'000'000'000, 0},
        // The quotient passes 2^64: its low 32 bits are still the reading.
        {123'456'789'012'345'678, 1, 0x2f368000},
        {~std::uint64_t{0}, 1, 0},
        {12345, 0, 0},
        {~std::uint64_t{0}, 0, 0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(CounterToMilliseconds(test.count, test.frequency), test.milliseconds)
            << test.count << " / " << test.frequency;
    }
}

TEST_F(TimerTest, PerformanceCounterReadsTheCounterAtTheFrequencyTakenAtConstruction) {
    std::int64_t count = 0;
    win32test::SetPerformanceCounter([&] { return count; });
    win32test::SetPerformanceFrequency(1000);
    const Timer timer(PerformanceCounter);
    win32test::SetPerformanceFrequency(1);

    count = 2500;
    EXPECT_EQ(timer.GetTime(), 2500u);
    count = static_cast<std::int64_t>(twoTo32 + 7);
    EXPECT_EQ(timer.GetTime(), 7u);
    count = INT64_MIN; // 2^63 as an unsigned count
    EXPECT_EQ(timer.GetTime(), CounterToMilliseconds(twoTo63, 1000));
}

TEST_F(TimerTest, PerformanceCounterWithoutFrequencyReadsZero) {
    win32test::SetPerformanceCounter([] { return std::int64_t{123456789}; });
    win32test::SetPerformanceFrequency(0);
    const Timer timer(PerformanceCounter);
    EXPECT_EQ(timer.GetTime(), 0u);
    EXPECT_EQ(timer.GetTime(), 0u);
}

TEST_F(TimerTest, MillisecondSourcesReadTheirClocksUnchanged) {
    DWORD milliseconds = 0xfffffff0;
    win32test::SetMillisecondClock([&] { return milliseconds; });
    for (const TimerSource source : {MultimediaTimer, TickCount}) {
        const Timer timer(source);
        milliseconds = 0xfffffff0;
        EXPECT_EQ(timer.GetTime(), 0xfffffff0u) << source;
        milliseconds = 5;
        EXPECT_EQ(timer.GetTime(), 5u) << source;
    }
}

TEST_F(TimerTest, SourceOutsideTheEnumerationReadsZero) {
    win32test::SetMillisecondClock([] { return DWORD{77}; });
    win32test::SetPerformanceCounter([] { return std::int64_t{77}; });
    for (const std::int32_t value : {3, -1, 1000}) {
        const Timer timer(static_cast<TimerSource>(value));
        EXPECT_EQ(timer.GetTime(), 0u) << value;
        EXPECT_EQ(timer.GetTime(), 0u) << value;
    }
    EXPECT_TRUE(win32test::ActiveTimerPeriods().empty());
}

TEST_F(TimerTest, MultimediaTimerHoldsTheShortestPeriodForItsLife) {
    TIMECAPS caps{};
    ASSERT_EQ(timeGetDevCaps(&caps, sizeof caps), static_cast<MMRESULT>(TIMERR_NOERROR));
    {
        const Timer outer(MultimediaTimer);
        EXPECT_EQ(win32test::ActiveTimerPeriods(), (std::vector<UINT>{caps.wPeriodMin}));
        {
            const Timer inner(MultimediaTimer);
            EXPECT_EQ(win32test::ActiveTimerPeriods(),
                      (std::vector<UINT>{caps.wPeriodMin, caps.wPeriodMin}));
        }
        EXPECT_EQ(win32test::ActiveTimerPeriods(), (std::vector<UINT>{caps.wPeriodMin}));
    }
    EXPECT_TRUE(win32test::ActiveTimerPeriods().empty());
    EXPECT_EQ(timeEndPeriod(caps.wPeriodMin), static_cast<MMRESULT>(TIMERR_NOCANDO))
        << "every end was balanced by the timers' own begins";
}

TEST_F(TimerTest, OtherSourcesBeginNoPeriod) {
    for (const TimerSource source : {PerformanceCounter, TickCount}) {
        const Timer timer(source);
        EXPECT_TRUE(win32test::ActiveTimerPeriods().empty()) << source;
    }
}

} // namespace
