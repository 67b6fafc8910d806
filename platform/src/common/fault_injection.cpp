#include "fault_injection.h"

#include <atomic>

namespace win32::internal {
namespace {

std::atomic<FaultHook> installedHook{nullptr};

} // namespace

void SetFaultHook(FaultHook hook) {
    installedHook.store(hook, std::memory_order_release);
}

bool ShouldFail(FaultPoint call, DWORD& error) {
    const FaultHook hook = installedHook.load(std::memory_order_acquire);
    return hook != nullptr && hook(call, error);
}

} // namespace win32::internal
