#include "reset.h"

#include "fault_injection.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace win32::internal {
namespace {

std::vector<std::pair<ResetStage, void (*)()>>& Hooks() {
    static std::vector<std::pair<ResetStage, void (*)()>> hooks;
    return hooks;
}

} // namespace

ResetHook::ResetHook(ResetStage stage, void (*reset)()) {
    Hooks().emplace_back(stage, reset);
}

} // namespace win32::internal

namespace win32test {

void ResetPlatform() {
    auto hooks = win32::internal::Hooks();
    std::stable_sort(hooks.begin(), hooks.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& hook : hooks) {
        hook.second();
    }
    win32::internal::ResetFaultInjection();
}

} // namespace win32test
