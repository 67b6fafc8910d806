// The failures a test has planned, answered at the layer's fault points.
#include <win32_test.h>

#include <array>
#include <cstddef>

namespace win32test {
namespace {

using win32::internal::FaultPoint;

struct PlannedFailure {
    bool armed = false;
    DWORD error = 0;
    int callsBeforeFailing = 0;
    int failuresLeft = 0;
};

std::array<PlannedFailure, static_cast<std::size_t>(FaultPoint::Count)> planned;

bool FailsAsPlanned(FaultPoint call, DWORD& error) {
    PlannedFailure& plan = planned[static_cast<std::size_t>(call)];
    if (!plan.armed) {
        return false;
    }
    if (plan.callsBeforeFailing > 0) {
        --plan.callsBeforeFailing;
        return false;
    }
    error = plan.error;
    if (plan.failuresLeft > 0 && --plan.failuresLeft == 0) {
        plan.armed = false;
    }
    return true;
}

[[maybe_unused]] const bool hookSet = [] {
    win32::internal::SetFaultHook(&FailsAsPlanned);
    return true;
}();

} // namespace

void InjectFailure(Fault call, DWORD error, int afterCalls, int times) {
    if (call >= Fault::Count) {
        return;
    }
    PlannedFailure& plan = planned[static_cast<std::size_t>(call)];
    plan.armed = true;
    plan.error = error;
    plan.callsBeforeFailing = afterCalls > 0 ? afterCalls : 0;
    plan.failuresLeft = times > 0 ? times : 0;
}

void ClearFailures() {
    planned = {};
}

} // namespace win32test
