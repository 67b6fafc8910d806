// MulDiv, the 64-bit tick count and the wall clock in SYSTEMTIME form.
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

struct MulDivCase {
    int number;
    int numerator;
    int denominator;
    int expected;
};

class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, MultipliesWideAndRoundsHalfAwayFromZero) {
    const MulDivCase& c = GetParam();
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
}

INSTANTIATE_TEST_SUITE_P(Cases, MulDivTest,
                         ::testing::Values(MulDivCase{10, 3, 4, 8},   // 7.5 rounds up
                                           MulDivCase{10, 1, 4, 3},   // 2.5 rounds up
                                           MulDivCase{10, 1, 3, 3},   // 3.33 rounds down
                                           MulDivCase{-10, 1, 4, -3}, // -2.5 rounds away from zero
                                           MulDivCase{10, 1, -4, -3}, MulDivCase{-10, 1, -4, 3},
                                           MulDivCase{-10, 1, 3, -3},
                                           // The point size to pixels idiom: -MulDiv(9, 96, 72).
                                           MulDivCase{9, 96, 72, 12},
                                           // The product overflows 32 bits, the quotient does not.
                                           MulDivCase{INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                                           MulDivCase{100000, 100000, 1000, 10000000},
                                           // Failures: -1.
                                           MulDivCase{5, 5, 0, -1}, MulDivCase{INT_MAX, 2, 1, -1},
                                           MulDivCase{INT_MIN, 1, -1, -1}));

TEST(TickCount64, DoesNotWrapAndAgreesWithTheThirtyTwoBitCount) {
    const ULONGLONG first = GetTickCount64();
    const DWORD shortCount = GetTickCount();
    Sleep(20);
    const ULONGLONG second = GetTickCount64();
    EXPECT_GE(second - first, 20u);
    // GetTickCount is the low half of the same count, read between the two.
    EXPECT_LE(static_cast<DWORD>(shortCount - static_cast<DWORD>(first)),
              static_cast<DWORD>(second - first));
}

TEST(SystemTime, UtcAndLocalTimeDescribeTheCurrentMoment) {
    const char* savedZone = std::getenv("TZ");
    const std::string saved = savedZone != nullptr ? savedZone : "";
    setenv("TZ", "UTC-3", 1); // three hours east of UTC, with no daylight saving
    tzset();

    const std::time_t before = std::time(nullptr);
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    GetSystemTime(&utc);
    GetLocalTime(&local);
    const std::time_t after = std::time(nullptr);

    std::tm expected{};
    gmtime_r(&before, &expected);
    EXPECT_EQ(utc.wYear, expected.tm_year + 1900);
    EXPECT_EQ(utc.wMonth, expected.tm_mon + 1) << "months count from 1";
    EXPECT_EQ(utc.wDayOfWeek, expected.tm_wday) << "Sunday is 0";
    EXPECT_LT(utc.wMilliseconds, 1000);
    std::tm utcCalendar{};
    utcCalendar.tm_year = utc.wYear - 1900;
    utcCalendar.tm_mon = utc.wMonth - 1;
    utcCalendar.tm_mday = utc.wDay;
    utcCalendar.tm_hour = utc.wHour;
    utcCalendar.tm_min = utc.wMinute;
    utcCalendar.tm_sec = utc.wSecond;
    const std::time_t utcSeconds = timegm(&utcCalendar);
    EXPECT_GE(utcSeconds, before);
    EXPECT_LE(utcSeconds, after);

    const int utcMinutes = utc.wHour * 60 + utc.wMinute;
    const int localMinutes = local.wHour * 60 + local.wMinute;
    EXPECT_EQ(((localMinutes - utcMinutes) % 1440 + 1440) % 1440, 180)
        << "the local clock is the zone's three hours ahead";

    GetSystemTime(nullptr); // nothing to write to: no effect
    if (savedZone != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

} // namespace
