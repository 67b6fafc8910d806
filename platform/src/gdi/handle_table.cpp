#include "gdi/handle_table.h"

#include "common/reset.h"
#include "gdi/stock_objects.h"

namespace win32::gdi {

HGDIOBJ HandleTable::Encode(std::size_t index, std::uint32_t generation) {
    const std::uintptr_t value = (static_cast<std::uintptr_t>(generation) << generationShift) |
                                 (static_cast<std::uintptr_t>(index) << indexShift) | tag;
    return reinterpret_cast<HGDIOBJ>(value);
}

HGDIOBJ HandleTable::InsertStock(std::unique_ptr<GdiObject> object) {
    const std::size_t index = slots.size();
    slots.push_back(Slot{1, std::move(object)});
    stockCount = slots.size();
    return Encode(index, 1);
}

HGDIOBJ HandleTable::Insert(std::unique_ptr<GdiObject> object) {
    std::size_t index = 0;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else if (slots.size() <= indexMask) {
        index = slots.size();
        slots.emplace_back();
    } else {
        SetLastError(ERROR_NO_SYSTEM_RESOURCES);
        return nullptr;
    }
    Slot& slot = slots[index];
    slot.object = std::move(object);
    ++liveCount;
    return Encode(index, slot.generation);
}

bool HandleTable::IsStock(HGDIOBJ handle) const {
    const Slot* slot = SlotOf(handle);
    return slot != nullptr && static_cast<std::size_t>(slot - slots.data()) < stockCount;
}

void HandleTable::Erase(HGDIOBJ handle) {
    const Slot* found = SlotOf(handle);
    if (found == nullptr) {
        return;
    }
    const auto index = static_cast<std::size_t>(found - slots.data());
    if (index < stockCount) {
        return;
    }
    Slot& slot = slots[index];
    // Move the object out first: its destructor may look handles up again.
    std::unique_ptr<GdiObject> object = std::move(slot.object);
    slot.generation = (slot.generation + 1) & generationMask;
    if (slot.generation == 0) {
        slot.generation = 1;
    }
    freeSlots.push_back(index);
    --liveCount;
    object.reset();
}

void HandleTable::EraseAll() {
    for (std::size_t index = stockCount; index < slots.size(); ++index) {
        if (slots[index].object != nullptr) {
            Erase(Encode(index, slots[index].generation));
        }
    }
}

void RefuseHandle() {
    SetLastError(ERROR_INVALID_HANDLE);
}

HandleTable& CreateObjectTable() {
    // Never destroyed: fonts release FreeType faces when they go, and at exit the order of
    // static destructors would not promise that FreeType is still there.
    auto* created = new HandleTable;
    AddStockObjects(*created);
    return *created;
}

namespace {

void ResetGdi() {
    Objects().EraseAll();
    ResetStockObjects();
}

const internal::ResetHook resetHook{internal::ResetStage::Gdi, &ResetGdi};

} // namespace

} // namespace win32::gdi
