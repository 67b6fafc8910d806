#include "common/reset.h"

#include <win32_test.h>

#include <cerrno>
#include <ctime>
#include <mutex>
#include <sched.h>

namespace {

// Sleep calls are recorded only once a test has reset the layer, so that a program's frame loop,
// which sleeps on every pass, does not grow the record for its whole run.
struct SleepRecord {
    std::mutex lock;
    bool recording = false;
    std::vector<DWORD> calls;
};

SleepRecord& Record() {
    static SleepRecord record;
    return record;
}

void StartRecording() {
    SleepRecord& record = Record();
    const std::lock_guard guard(record.lock);
    record.recording = true;
    record.calls.clear();
}

win32::internal::ResetHook resetHook{win32::internal::ResetStage::Kernel, &StartRecording};

void Remember(DWORD milliseconds) {
    SleepRecord& record = Record();
    const std::lock_guard guard(record.lock);
    if (record.recording) {
        record.calls.push_back(milliseconds);
    }
}

} // namespace

void WINAPI Sleep(DWORD milliseconds) {
    Remember(milliseconds);
    if (milliseconds == 0) {
        // Gives the rest of the time slice to any other ready thread.
        sched_yield();
        return;
    }
    timespec remaining{static_cast<time_t>(milliseconds / 1000),
                       static_cast<long>(milliseconds % 1000) * 1'000'000L};
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

namespace win32test {

std::vector<DWORD> SleepCalls() {
    SleepRecord& record = Record();
    const std::lock_guard guard(record.lock);
    return record.calls;
}

} // namespace win32test

DWORD WINAPI SleepEx(DWORD milliseconds, BOOL) {
    Sleep(milliseconds);
    return 0;
}
