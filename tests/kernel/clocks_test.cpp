// The kernel's and the multimedia timer's clocks, real and scripted, and Sleep.
#include <mmsystem.h>
#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The real clocks are CLOCK_MONOTONIC, which steady_clock also reads here.
std::int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

DWORD SteadyMilliseconds() {
    return static_cast<DWORD>(SteadyNanoseconds() / 1'000'000);
}

// A busy machine may stop the test between two readings; a scripted clock is far further off.
constexpr int readingSlackMilliseconds = 50;

// How far apart two wrapping millisecond readings are, either way round.
int MillisecondsApart(DWORD a, DWORD b) {
    return std::abs(static_cast<std::int32_t>(a - b));
}

::testing::AssertionResult ReadsTheRealClocks() {
    LARGE_INTEGER count{};
    LARGE_INTEGER frequency{};
    const std::int64_t before = SteadyNanoseconds();
    QueryPerformanceCounter(&count);
    const std::int64_t after = SteadyNanoseconds();
    QueryPerformanceFrequency(&frequency);
    if (frequency.QuadPart != 1'000'000'000) {
        return ::testing::AssertionFailure() << "frequency " << frequency.QuadPart;
    }
    if (count.QuadPart < before || count.QuadPart > after) {
        return ::testing::AssertionFailure()
               << "counter " << count.QuadPart << " outside " << before << ".." << after;
    }
    const DWORD now = SteadyMilliseconds();
    if (MillisecondsApart(GetTickCount(), now) > readingSlackMilliseconds ||
        MillisecondsApart(timeGetTime(), now) > readingSlackMilliseconds) {
        return ::testing::AssertionFailure() << "millisecond clocks " << GetTickCount() << ", "
                                             << timeGetTime() << " against " << now;
    }
    return ::testing::AssertionSuccess();
}

class Clocks : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
};

TEST_F(Clocks, RealClocksReadTheMonotonicClock) {
    EXPECT_TRUE(ReadsTheRealClocks());
}

TEST_F(Clocks, ScriptedClocksDriveTheReadingsUntilReset) {
    std::int64_t count = -5;
    win32test::SetPerformanceCounter([&] { return count; });
    win32test::SetPerformanceFrequency(1000);
    DWORD milliseconds = 0xfffffffe;
    win32test::SetMillisecondClock([&] { return milliseconds++; });

    LARGE_INTEGER reading{};
    ASSERT_TRUE(QueryPerformanceCounter(&reading));
    EXPECT_EQ(reading.QuadPart, -5);
    count = 1'000'000;
    ASSERT_TRUE(QueryPerformanceCounter(&reading));
    EXPECT_EQ(reading.QuadPart, 1'000'000);
    ASSERT_TRUE(QueryPerformanceFrequency(&reading));
    EXPECT_EQ(reading.QuadPart, 1000);
    EXPECT_EQ(GetTickCount(), 0xfffffffeu);
    EXPECT_EQ(timeGetTime(), 0xffffffffu);
    EXPECT_EQ(GetTickCount(), 0u);

    win32test::ResetPlatform();
    EXPECT_TRUE(ReadsTheRealClocks());
}

TEST_F(Clocks, NullFunctionsGoBackToTheRealClocks) {
    win32test::SetPerformanceCounter([] { return std::int64_t{42}; });
    win32test::SetMillisecondClock([] { return DWORD{42}; });
    win32test::SetPerformanceCounter(nullptr);
    win32test::SetMillisecondClock(nullptr);
    EXPECT_TRUE(ReadsTheRealClocks());
}

TEST_F(Clocks, FrequencyZeroIsASystemWithoutCounter) {
    win32test::SetPerformanceFrequency(0);
    LARGE_INTEGER frequency{};
    frequency.QuadPart = 7;
    SetLastError(0);
    EXPECT_FALSE(QueryPerformanceFrequency(&frequency));
    EXPECT_EQ(frequency.QuadPart, 0);
    EXPECT_NE(GetLastError(), 0u);
}

TEST_F(Clocks, CountersRefuseANullDestination) {
    SetLastError(0);
    EXPECT_FALSE(QueryPerformanceCounter(nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    EXPECT_FALSE(QueryPerformanceFrequency(nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(Clocks, SleepIsRecordedSinceTheLastReset) {
    Sleep(0);
    Sleep(1);
    Sleep(0);
    EXPECT_EQ(win32test::SleepCalls(), (std::vector<DWORD>{0, 1, 0}));
    win32test::ResetPlatform();
    EXPECT_TRUE(win32test::SleepCalls().empty());
}

TEST_F(Clocks, SleepWaitsAtLeastTheTimeAsked) {
    const auto before = std::chrono::steady_clock::now();
    Sleep(3);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(3));
}

} // namespace
