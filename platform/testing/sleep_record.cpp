// The calls of Sleep since the last reset.
#include <win32_test.h>

#include "common/reset.h"
#include "kernel/sleep.h"

#include <mutex>

namespace win32test {
namespace {

// Recording starts at the first reset, so that a program's frame loop, which sleeps on every
// pass, does not grow the record for its whole run. Sleep may be called from any thread.
struct SleepRecord {
    std::mutex lock;
    std::vector<DWORD> calls;
};

SleepRecord& Record() {
    static SleepRecord record;
    return record;
}

void Remember(DWORD milliseconds) {
    SleepRecord& record = Record();
    const std::lock_guard guard(record.lock);
    record.calls.push_back(milliseconds);
}

void StartRecording() {
    {
        SleepRecord& record = Record();
        const std::lock_guard guard(record.lock);
        record.calls.clear();
    }
    win32::internal::ObserveSleep(&Remember);
}

const win32::internal::ResetHook resetHook{win32::internal::ResetStage::Kernel, &StartRecording};

} // namespace

std::vector<DWORD> SleepCalls() {
    SleepRecord& record = Record();
    const std::lock_guard guard(record.lock);
    return record.calls;
}

} // namespace win32test
