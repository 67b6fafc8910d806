#include "display/headless/headless_script.h"

#include <atomic>

namespace win32::display::headless {
namespace {

std::atomic<Script*> attached{nullptr};

} // namespace

void AttachScript(Script* script) {
    attached.store(script, std::memory_order_release);
}

Script* AttachedScript() {
    return attached.load(std::memory_order_acquire);
}

} // namespace win32::display::headless
