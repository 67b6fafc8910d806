#include "user/window_table.h"

#include "common/reset.h"
#include "user/window_manager_state.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace win32::internal {
namespace {

// As many windows as a Win32 process may hold by default.
constexpr std::size_t maxWindows = 10000;
constexpr int indexBits = 16;
constexpr std::uintptr_t indexMask = (std::uintptr_t{1} << indexBits) - 1;

struct Slot {
    std::uintptr_t generation = 1;
    std::shared_ptr<WindowRecord> record;
};

// Windows are looked up from every thread that posts or sends to them; the lock guards the slots
// and the order, never a record's contents.
struct Table {
    std::mutex lock;
    std::vector<Slot> slots;
    std::vector<std::size_t> freeSlots;
    std::vector<HWND> creationOrder;
};

Table& TheTable() {
    static Table table;
    return table;
}

// Registered here, in the file every use of windows links, so a test's reset always reaches
// the window manager.
const ResetHook windowManagerReset{ResetStage::Windows, &ResetWindowManager};

HWND EncodeHandle(std::size_t index, std::uintptr_t generation) {
    return reinterpret_cast<HWND>((generation << indexBits) | (index + 1));
}

Slot* SlotFor(HWND window) {
    const auto value = reinterpret_cast<std::uintptr_t>(window);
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
    if (!slot.record || slot.generation != (value >> indexBits)) {
        return nullptr;
    }
    return &slot;
}

} // namespace

std::shared_ptr<WindowRecord> LookUpWindow(HWND window) {
    const std::lock_guard guard(TheTable().lock);
    Slot* slot = SlotFor(window);
    return slot ? slot->record : nullptr;
}

WindowRecord* ValidWindow(HWND window) {
    const std::lock_guard guard(TheTable().lock);
    Slot* slot = SlotFor(window);
    if (!slot) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return slot->record.get();
}

HWND AddWindow(std::shared_ptr<WindowRecord> record) {
    Table& table = TheTable();
    const std::lock_guard guard(TheTable().lock);
    std::size_t index = 0;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else if (table.slots.size() < maxWindows) {
        index = table.slots.size();
        table.slots.emplace_back();
    } else {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Slot& slot = table.slots[index];
    const HWND handle = EncodeHandle(index, slot.generation);
    record->handle = handle;
    slot.record = std::move(record);
    table.creationOrder.push_back(handle);
    return handle;
}

void RemoveWindow(HWND window) {
    const std::lock_guard guard(TheTable().lock);
    Slot* slot = SlotFor(window);
    if (!slot) {
        return;
    }
    Table& table = TheTable();
    slot->record.reset();
    ++slot->generation;
    table.freeSlots.push_back(static_cast<std::size_t>(slot - table.slots.data()));
    std::erase(table.creationOrder, window);
}

std::vector<HWND> AllWindows() {
    const std::lock_guard guard(TheTable().lock);
    return TheTable().creationOrder;
}

const std::vector<HWND>& WindowsInCreationOrder() {
    return TheTable().creationOrder;
}

int CountWindows() {
    const std::lock_guard guard(TheTable().lock);
    return static_cast<int>(TheTable().creationOrder.size());
}

void ClearWindowTable() {
    Table& table = TheTable();
    const std::lock_guard guard(TheTable().lock);
    // Generations keep counting, so handles from before the reset stay invalid.
    for (std::size_t index = 0; index < table.slots.size(); ++index) {
        Slot& slot = table.slots[index];
        if (slot.record) {
            slot.record.reset();
            ++slot.generation;
            table.freeSlots.push_back(index);
        }
    }
    table.creationOrder.clear();
}

} // namespace win32::internal
