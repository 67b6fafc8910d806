#include "timer_periods.h"

#include "common/lack_of_memory.h"
#include "common/reset.h"

#include <mmsystem.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

constexpr UINT shortestPeriod = 1;
constexpr UINT longestPeriod = 1'000'000;

// The timer resolution on Linux needs no request; the periods are kept so that every end can be
// checked against an earlier begin, as Win32 requires.
struct ActivePeriods {
    std::mutex lock;
    std::vector<UINT> periods;
};

ActivePeriods& Active() {
    static ActivePeriods active;
    return active;
}

void ResetPeriods() {
    ActivePeriods& active = Active();
    const std::lock_guard guard(active.lock);
    active.periods.clear();
}

win32::internal::ResetHook resetHook{win32::internal::ResetStage::Clocks, &ResetPeriods};

bool IsValidPeriod(UINT period) {
    return period >= shortestPeriod && period <= longestPeriod;
}

} // namespace

MMRESULT WINAPI timeGetDevCaps(LPTIMECAPS caps, UINT size) {
    if (caps == nullptr || size < sizeof(TIMECAPS)) {
        return TIMERR_STRUCT;
    }
    caps->wPeriodMin = shortestPeriod;
    caps->wPeriodMax = longestPeriod;
    return TIMERR_NOERROR;
}

MMRESULT WINAPI timeBeginPeriod(UINT period) try {
    if (!IsValidPeriod(period)) {
        return TIMERR_NOCANDO;
    }
    ActivePeriods& active = Active();
    const std::lock_guard guard(active.lock);
    active.periods.push_back(period);
    return TIMERR_NOERROR;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(TIMERR_NOCANDO)

MMRESULT WINAPI timeEndPeriod(UINT period) {
    if (!IsValidPeriod(period)) {
        return TIMERR_NOCANDO;
    }
    ActivePeriods& active = Active();
    const std::lock_guard guard(active.lock);
    // The most recent begin with the same period is the one this end balances.
    const auto begun = std::find(active.periods.rbegin(), active.periods.rend(), period);
    if (begun == active.periods.rend()) {
        return TIMERR_NOCANDO;
    }
    active.periods.erase(std::next(begun).base());
    return TIMERR_NOERROR;
}

namespace win32::internal {

std::vector<UINT> ActiveTimerPeriods() {
    ActivePeriods& active = Active();
    const std::lock_guard guard(active.lock);
    return active.periods;
}

} // namespace win32::internal
