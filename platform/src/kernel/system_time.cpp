// The wall clock in SYSTEMTIME form and the 64-bit tick count.
#include <windows.h>

#include <ctime>

namespace {

constexpr long nanosecondsPerMillisecond = 1'000'000;

SYSTEMTIME ToSystemTime(const std::tm& calendar, long nanoseconds) {
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(calendar.tm_year + 1900);
    time.wMonth = static_cast<WORD>(calendar.tm_mon + 1);
    time.wDayOfWeek = static_cast<WORD>(calendar.tm_wday);
    time.wDay = static_cast<WORD>(calendar.tm_mday);
    time.wHour = static_cast<WORD>(calendar.tm_hour);
    time.wMinute = static_cast<WORD>(calendar.tm_min);
    // A leap second (60) is folded into the last ordinary one, as SYSTEMTIME has no room for it.
    time.wSecond = static_cast<WORD>(calendar.tm_sec > 59 ? 59 : calendar.tm_sec);
    time.wMilliseconds = static_cast<WORD>(nanoseconds / nanosecondsPerMillisecond);
    return time;
}

} // namespace

ULONGLONG WINAPI GetTickCount64(void) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<ULONGLONG>(now.tv_sec) * 1000u +
           static_cast<ULONGLONG>(now.tv_nsec / nanosecondsPerMillisecond);
}

void WINAPI GetSystemTime(LPSYSTEMTIME systemTime) {
    if (systemTime == nullptr) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm calendar{};
    gmtime_r(&now.tv_sec, &calendar);
    *systemTime = ToSystemTime(calendar, now.tv_nsec);
}

void WINAPI GetLocalTime(LPSYSTEMTIME localTime) {
    if (localTime == nullptr) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm calendar{};
    localtime_r(&now.tv_sec, &calendar);
    *localTime = ToSystemTime(calendar, now.tv_nsec);
}
