// Kernel objects (threads, events) and the handles that name them, kept in the layer's handle
// table (common/handle_table.h), so a closed or made-up handle is recognised instead of reaching
// a freed object. Several handles may name one object; the object lives while any handle or its
// own thread holds it. Objects are shared between threads: the table and every object's state
// are guarded by the one kernel lock, and whoever changes a state that a wait may be watching
// calls NotifyKernelWaiters.
#ifndef TESSIVANE_PLATFORM_KERNEL_OBJECT_TABLE_H
#define TESSIVANE_PLATFORM_KERNEL_OBJECT_TABLE_H

#include <windows.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace win32::internal {

// The handles that always mean the calling thread and the calling process.
inline HANDLE CurrentThreadPseudoHandle() {
    return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2));
}
inline HANDLE CurrentProcessPseudoHandle() {
    return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));
}

class KernelObject {
public:
    virtual ~KernelObject() = default;
    // Both with the kernel lock held.
    virtual bool IsSignalled() const = 0;
    // What a satisfied wait does to the object (an auto-reset event resets).
    virtual void ConsumeSignal() {}
};

std::mutex& KernelLock();
// Waits sleep on this with the kernel lock.
std::condition_variable& KernelCondition();
// Wakes every wait that may be watching: kernel waits, message waits and a waiting display
// pump. Call it without the kernel lock, after the change.
void NotifyKernelWaiters();

// The rest with the kernel lock held.
// Null with ERROR_NO_SYSTEM_RESOURCES when the table is full.
HANDLE AddKernelHandle(std::shared_ptr<KernelObject> object);
// Null with ERROR_INVALID_HANDLE for a handle that names no object.
std::shared_ptr<KernelObject> LookUpKernelHandle(HANDLE handle);
// Frees the handle and gives back its object, to be let go after the lock; null with
// ERROR_INVALID_HANDLE for a handle that names no object.
std::shared_ptr<KernelObject> RemoveKernelHandle(HANDLE handle);

// The object behind the handle when it is of the kind asked for; null with ERROR_INVALID_HANDLE
// otherwise.
template <typename Object>
std::shared_ptr<Object> LookUpKernelObject(HANDLE handle) {
    auto object = std::dynamic_pointer_cast<Object>(LookUpKernelHandle(handle));
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return object;
}

} // namespace win32::internal

#endif
