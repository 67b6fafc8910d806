#include "fault_injection.h"

#include <array>

namespace win32::internal {
namespace {

struct PlannedFailure {
    bool armed = false;
    DWORD error = 0;
    int callsBeforeFailing = 0;
    int failuresLeft = 0;
};

std::array<PlannedFailure, static_cast<std::size_t>(win32test::Fault::Count)> planned;

PlannedFailure& PlanFor(win32test::Fault call) {
    return planned[static_cast<std::size_t>(call)];
}

} // namespace

bool ShouldFail(win32test::Fault call, DWORD& error) {
    PlannedFailure& plan = PlanFor(call);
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

void ResetFaultInjection() {
    planned = {};
}

} // namespace win32::internal

namespace win32test {

void InjectFailure(Fault call, DWORD error, int afterCalls, int times) {
    if (call >= Fault::Count) {
        return;
    }
    auto& plan = win32::internal::PlanFor(call);
    plan.armed = true;
    plan.error = error;
    plan.callsBeforeFailing = afterCalls > 0 ? afterCalls : 0;
    plan.failuresLeft = times > 0 ? times : 0;
}

void ClearFailures() {
    win32::internal::ResetFaultInjection();
}

} // namespace win32test
