#include "kernel/kernel_object_table.h"

#include "common/wakeup.h"

#include <cstdint>
#include <vector>

namespace win32::internal {
namespace {

// As many handles as a program of this kind could plausibly hold open.
constexpr std::size_t maxHandles = 1u << 16;
constexpr int indexBits = 16;
constexpr std::uintptr_t indexMask = (std::uintptr_t{1} << indexBits) - 1;
// Keeps every handle clear of the pseudo-handles (-1, -2) and of small integers.
constexpr std::uintptr_t maxGeneration = (std::uintptr_t{1} << 40) - 1;

struct Slot {
    std::uintptr_t generation = 1;
    std::shared_ptr<KernelObject> object;
};

struct Table {
    std::vector<Slot> slots;
    std::vector<std::size_t> freeSlots;
};

Table& TheTable() {
    static Table table;
    return table;
}

Slot* SlotFor(HANDLE handle) {
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    const std::uintptr_t indexPart = value & indexMask;
    if (indexPart == 0) {
        return nullptr;
    }
    Table& table = TheTable();
    const std::size_t index = indexPart - 1;
    if (index >= table.slots.size()) {
        return nullptr;
    }
    Slot& slot = table.slots[index];
    if (!slot.object || slot.generation != (value >> indexBits)) {
        return nullptr;
    }
    return &slot;
}

} // namespace

std::mutex& KernelLock() {
    static std::mutex lock;
    return lock;
}

std::condition_variable& KernelCondition() {
    static std::condition_variable condition;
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
    Table& table = TheTable();
    std::size_t index = 0;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else if (table.slots.size() < maxHandles) {
        index = table.slots.size();
        table.slots.emplace_back();
    } else {
        SetLastError(ERROR_NO_SYSTEM_RESOURCES);
        return nullptr;
    }
    Slot& slot = table.slots[index];
    slot.object = std::move(object);
    return reinterpret_cast<HANDLE>((slot.generation << indexBits) | (index + 1));
}

std::shared_ptr<KernelObject> LookUpKernelHandle(HANDLE handle) {
    Slot* slot = SlotFor(handle);
    if (!slot) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return slot->object;
}

std::shared_ptr<KernelObject> RemoveKernelHandle(HANDLE handle) {
    Slot* slot = SlotFor(handle);
    if (!slot) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    std::shared_ptr<KernelObject> object = std::move(slot->object);
    slot->generation = slot->generation == maxGeneration ? 1 : slot->generation + 1;
    TheTable().freeSlots.push_back(static_cast<std::size_t>(slot - TheTable().slots.data()));
    return object;
}

} // namespace win32::internal
