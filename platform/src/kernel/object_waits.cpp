#include "kernel/object_waits.h"

#include "common/lack_of_memory.h"
#include "kernel/kernel_object_table.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace win32::internal {
namespace {

using Clock = std::chrono::steady_clock;
using Objects = std::vector<std::shared_ptr<KernelObject>>;

// With the kernel lock held: the satisfied index, after taking the signals the wait consumes.
std::optional<DWORD> TakeSignals(const Objects& objects, bool waitAll) {
    if (waitAll) {
        if (objects.empty() || !std::all_of(objects.begin(), objects.end(), [](const auto& object) {
                return object->IsSignalled();
            })) {
            return std::nullopt;
        }
        for (const auto& object : objects) {
            object->ConsumeSignal();
        }
        return WAIT_OBJECT_0;
    }
    for (std::size_t index = 0; index < objects.size(); ++index) {
        if (objects[index]->IsSignalled()) {
            objects[index]->ConsumeSignal();
            return static_cast<DWORD>(WAIT_OBJECT_0 + index);
        }
    }
    return std::nullopt;
}

// With the kernel lock held: the objects behind the handles, or none with the last error set.
std::optional<Objects> Resolve(DWORD count, const HANDLE* handles) {
    Objects objects;
    objects.reserve(count);
    for (DWORD index = 0; index < count; ++index) {
        auto object = LookUpKernelHandle(handles[index]);
        if (!object) {
            return std::nullopt;
        }
        objects.push_back(std::move(object));
    }
    return objects;
}

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

} // namespace

DWORD WaitForObjects(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds,
                     const MessageWait* messages) {
    if (count > MAXIMUM_WAIT_OBJECTS || (count > 0 && handles == nullptr) ||
        (count == 0 && messages == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    const bool forever = milliseconds == INFINITE;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    std::unique_lock lock(KernelLock());
    const std::optional<Objects> objects = Resolve(count, handles);
    if (!objects) {
        return WAIT_FAILED;
    }
    const bool messagesJoinAll = messages != nullptr && waitAll;
    for (;;) {
        if (!messagesJoinAll) {
            if (const auto satisfied = TakeSignals(*objects, waitAll)) {
                return *satisfied;
            }
        }
        // Messages come after every handle; with waitAll only once all objects are signalled.
        if (messages != nullptr && messages->ready() &&
            (!messagesJoinAll || count == 0 || TakeSignals(*objects, true))) {
            return WAIT_OBJECT_0 + count;
        }
        if (!forever && Clock::now() >= deadline) {
            return WAIT_TIMEOUT;
        }
        Clock::time_point wakeAt = deadline;
        bool wakes = !forever;
        if (messages != nullptr && messages->nextDue) {
            if (const int due = messages->nextDue(); due >= 0) {
                const Clock::time_point dueAt = Clock::now() + std::chrono::milliseconds(due);
                wakeAt = wakes ? std::min(wakeAt, dueAt) : dueAt;
                wakes = true;
            }
        }
        if (messages != nullptr && messages->block) {
            lock.unlock();
            messages->block(wakes ? MillisecondsLeft(wakeAt) : -1);
            lock.lock();
        } else if (wakes) {
            KernelCondition().wait_until(lock, wakeAt);
        } else {
            KernelCondition().wait(lock);
        }
    }
}

} // namespace win32::internal

using namespace win32::internal;

DWORD WINAPI WaitForSingleObject(HANDLE object, DWORD milliseconds) try {
    return WaitForObjects(1, &object, false, milliseconds, nullptr);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(WAIT_FAILED)

DWORD WINAPI WaitForMultipleObjects(DWORD count, const HANDLE* objects, BOOL waitAll,
                                    DWORD milliseconds) try {
    if (count == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    return WaitForObjects(count, objects, waitAll != FALSE, milliseconds, nullptr);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(WAIT_FAILED)
