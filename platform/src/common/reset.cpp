#include "reset.h"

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

void ResetAllAreas() {
    auto hooks = Hooks();
    std::stable_sort(hooks.begin(), hooks.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& hook : hooks) {
        hook.second();
    }
}

} // namespace win32::internal
