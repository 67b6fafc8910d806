// Event objects: manual-reset events stay signalled until reset, auto-reset events let one wait
// through and reset. Named events are shared: a second CreateEventA of the name opens the first.
#include "common/lack_of_memory.h"
#include "kernel/kernel_object_table.h"

#include <map>
#include <string>

namespace win32::internal {
namespace {

class EventObject final : public KernelObject {
public:
    EventObject(bool manualReset, bool signalled)
        : manualReset_(manualReset), signalled_(signalled) {}

    bool IsSignalled() const override { return signalled_; }
    void ConsumeSignal() override {
        if (!manualReset_) {
            signalled_ = false;
        }
    }
    void Set(bool signalled) { signalled_ = signalled; }

private:
    const bool manualReset_;
    bool signalled_;
};

// With the kernel lock held. Entries of events that are gone are dropped as new names come.
std::map<std::string, std::weak_ptr<EventObject>>& NamedEvents() {
    static auto& events = *new std::map<std::string, std::weak_ptr<EventObject>>;
    return events;
}

BOOL SetEventState(HANDLE event, bool signalled) {
    {
        const std::lock_guard lock(KernelLock());
        const auto object = LookUpKernelObject<EventObject>(event);
        if (!object) {
            return FALSE;
        }
        object->Set(signalled);
    }
    if (signalled) {
        NotifyKernelWaiters();
    }
    return TRUE;
}

} // namespace

} // namespace win32::internal

using namespace win32::internal;

HANDLE WINAPI CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState,
                           LPCSTR name) try {
    const std::lock_guard lock(KernelLock());
    if (name != nullptr && name[0] != '\0') {
        std::erase_if(NamedEvents(), [](const auto& entry) { return entry.second.expired(); });
        auto& named = NamedEvents()[name];
        if (const auto existing = named.lock()) {
            const HANDLE handle = AddKernelHandle(existing);
            if (handle != nullptr) {
                SetLastError(ERROR_ALREADY_EXISTS);
            }
            return handle;
        }
        auto event = std::make_shared<EventObject>(manualReset != FALSE, initialState != FALSE);
        const HANDLE handle = AddKernelHandle(event);
        if (handle != nullptr) {
            named = event;
            SetLastError(ERROR_SUCCESS);
        }
        return handle;
    }
    const HANDLE handle =
        AddKernelHandle(std::make_shared<EventObject>(manualReset != FALSE, initialState != FALSE));
    if (handle != nullptr) {
        SetLastError(ERROR_SUCCESS);
    }
    return handle;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HANDLE WINAPI OpenEventA(DWORD, BOOL, LPCSTR name) try {
    if (name == nullptr || name[0] == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::lock_guard lock(KernelLock());
    const auto found = NamedEvents().find(name);
    const auto event = found != NamedEvents().end() ? found->second.lock() : nullptr;
    if (!event) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return AddKernelHandle(event);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

BOOL WINAPI SetEvent(HANDLE event) {
    return SetEventState(event, true);
}

BOOL WINAPI ResetEvent(HANDLE event) {
    return SetEventState(event, false);
}
