#include "kernel/kernel_object_table.h"

#include "common/handle_table.h"
#include "common/wakeup.h"

namespace win32::internal {
namespace {

// As many handles as a program of this kind could plausibly hold open.
constexpr std::size_t maxHandles = 1u << 16;

using Table = HandleTable<HANDLE, std::shared_ptr<KernelObject>, HandleKind::KernelObject>;

// The table, the lock and the condition are never destroyed: threads that still run while the
// process exits may use them.
Table& TheTable() {
    static Table& table = *new Table{maxHandles};
    return table;
}

} // namespace

std::mutex& KernelLock() {
    static std::mutex& lock = *new std::mutex;
    return lock;
}

std::condition_variable& KernelCondition() {
    static std::condition_variable& condition = *new std::condition_variable;
    return condition;
}

void NotifyKernelWaiters() {
    {
        // Taking the lock orders the notification after a waiter's last look at the states.
        const std::lock_guard lock(KernelLock());
    }
    KernelCondition().notify_all();
    Wake();
}

HANDLE AddKernelHandle(std::shared_ptr<KernelObject> object) {
    const HANDLE handle = TheTable().Add(std::move(object));
    if (handle == nullptr) {
        SetLastError(ERROR_NO_SYSTEM_RESOURCES);
    }
    return handle;
}

std::shared_ptr<KernelObject> LookUpKernelHandle(HANDLE handle) {
    auto object = TheTable().Share(handle);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return object;
}

std::shared_ptr<KernelObject> RemoveKernelHandle(HANDLE handle) {
    auto object = TheTable().Remove(handle);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return object;
}

} // namespace win32::internal
