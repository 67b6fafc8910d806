// The clocks a test scripts, put in the place of the real ones.
#include <win32_test.h>

#include "common/reset.h"
#include "kernel/clocks.h"

#include <utility>

namespace win32test {
namespace {

// Scripted from the GUI thread between calls, as the tests do.
struct ScriptedClocks {
    std::function<std::int64_t()> performanceCounter;
    bool frequencyScripted = false;
    std::int64_t performanceFrequency = 0;
    std::function<DWORD()> milliseconds;
};

ScriptedClocks scripted;

std::int64_t ScriptedCounter() {
    return scripted.performanceCounter();
}

std::int64_t ScriptedFrequency() {
    return scripted.performanceFrequency;
}

DWORD ScriptedMilliseconds() {
    return scripted.milliseconds();
}

// Only the clocks a test scripted stand in for the real ones.
void InstallScriptedClocks() {
    win32::internal::ClockOverrides overrides;
    if (scripted.performanceCounter) {
        overrides.performanceCounter = &ScriptedCounter;
    }
    if (scripted.frequencyScripted) {
        overrides.performanceFrequency = &ScriptedFrequency;
    }
    if (scripted.milliseconds) {
        overrides.milliseconds = &ScriptedMilliseconds;
    }
    win32::internal::OverrideClocks(overrides);
}

void RestoreRealClocks() {
    scripted = ScriptedClocks{};
    InstallScriptedClocks();
}

const win32::internal::ResetHook resetHook{win32::internal::ResetStage::Clocks, &RestoreRealClocks};

} // namespace

void SetPerformanceCounter(std::function<std::int64_t()> counter) {
    scripted.performanceCounter = std::move(counter);
    InstallScriptedClocks();
}

void SetPerformanceFrequency(std::int64_t ticksPerSecond) {
    scripted.frequencyScripted = true;
    scripted.performanceFrequency = ticksPerSecond;
    InstallScriptedClocks();
}

void SetMillisecondClock(std::function<DWORD()> milliseconds) {
    scripted.milliseconds = std::move(milliseconds);
    InstallScriptedClocks();
}

} // namespace win32test
