// The multimedia timer's device capabilities and the balance of its periods.
#include <mmsystem.h>
#include <win32_test.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

class TimerPeriods : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
};

TEST_F(TimerPeriods, DeviceCapsNeedAWholeRecord) {
    TIMECAPS caps{};
    EXPECT_EQ(timeGetDevCaps(&caps, sizeof caps), static_cast<MMRESULT>(TIMERR_NOERROR));
    EXPECT_EQ(caps.wPeriodMin, 1u);
    EXPECT_EQ(caps.wPeriodMax, 1'000'000u);

    TIMECAPS untouched{77, 88};
    EXPECT_EQ(timeGetDevCaps(&untouched, sizeof untouched - 1),
              static_cast<MMRESULT>(TIMERR_STRUCT));
    EXPECT_EQ(untouched.wPeriodMin, 77u);
    EXPECT_EQ(timeGetDevCaps(nullptr, sizeof caps), static_cast<MMRESULT>(TIMERR_STRUCT));
}

TEST_F(TimerPeriods, EachEndBalancesOneEarlierBeginOfTheSamePeriod) {
    EXPECT_EQ(timeBeginPeriod(1), static_cast<MMRESULT>(TIMERR_NOERROR));
    EXPECT_EQ(timeBeginPeriod(5), static_cast<MMRESULT>(TIMERR_NOERROR));
    EXPECT_EQ(timeBeginPeriod(1), static_cast<MMRESULT>(TIMERR_NOERROR));
    EXPECT_EQ(win32test::ActiveTimerPeriods(), (std::vector<UINT>{1, 5, 1}));

    EXPECT_EQ(timeEndPeriod(2), static_cast<MMRESULT>(TIMERR_NOCANDO)) << "never begun";
    EXPECT_EQ(timeEndPeriod(1), static_cast<MMRESULT>(TIMERR_NOERROR));
    EXPECT_EQ(win32test::ActiveTimerPeriods(), (std::vector<UINT>{1, 5}));
    EXPECT_EQ(timeEndPeriod(1), static_cast<MMRESULT>(TIMERR_NOERROR));
    EXPECT_EQ(timeEndPeriod(1), static_cast<MMRESULT>(TIMERR_NOCANDO)) << "already balanced";
    EXPECT_EQ(timeEndPeriod(5), static_cast<MMRESULT>(TIMERR_NOERROR));
    EXPECT_TRUE(win32test::ActiveTimerPeriods().empty());
}

TEST_F(TimerPeriods, PeriodsOutsideTheDeviceRangeAreRefused) {
    for (const UINT period : {0u, 1'000'001u, 0xffffffffu}) {
        EXPECT_EQ(timeBeginPeriod(period), static_cast<MMRESULT>(TIMERR_NOCANDO)) << period;
        EXPECT_EQ(timeEndPeriod(period), static_cast<MMRESULT>(TIMERR_NOCANDO)) << period;
    }
    EXPECT_EQ(timeBeginPeriod(1'000'000), static_cast<MMRESULT>(TIMERR_NOERROR));
    EXPECT_EQ(win32test::ActiveTimerPeriods(), (std::vector<UINT>{1'000'000}));
}

TEST_F(TimerPeriods, ResetEndsEveryPeriod) {
    timeBeginPeriod(1);
    win32test::ResetPlatform();
    EXPECT_TRUE(win32test::ActiveTimerPeriods().empty());
    EXPECT_EQ(timeEndPeriod(1), static_cast<MMRESULT>(TIMERR_NOCANDO));
}

} // namespace
