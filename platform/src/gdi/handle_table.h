// The table behind every GDI handle. A handle carries a slot index and the slot's generation, so
// a handle of a deleted object (or one that never came from here) is recognised and refused
// instead of reaching freed memory. Stock objects occupy the first slots for the life of the
// process; they are never deleted and not counted as live.
#ifndef TESSIVANE_GDI_HANDLE_TABLE_H
#define TESSIVANE_GDI_HANDLE_TABLE_H

#include "gdi/gdi_object.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace win32::gdi {

class HandleTable {
public:
    // The new object's handle; null with ERROR_NO_SYSTEM_RESOURCES when no slot is left.
    HGDIOBJ Insert(std::unique_ptr<GdiObject> object);
    // Stock objects may only be added before the first ordinary object.
    HGDIOBJ InsertStock(std::unique_ptr<GdiObject> object);

    // The object a handle names, or null for a null, stale or foreign handle.
    GdiObject* Find(HGDIOBJ handle) const;
    template <class T>
    T* Find(HGDIOBJ handle) const;
    bool IsStock(HGDIOBJ handle) const;

    // Destroys the object and makes its handle stale. Stock objects stay.
    void Erase(HGDIOBJ handle);
    // Destroys every ordinary object; their handles become stale.
    void EraseAll();

    int LiveCount() const { return liveCount; }

private:
    struct Slot {
        std::uint32_t generation = 1;
        std::unique_ptr<GdiObject> object;
    };

    static constexpr std::uintptr_t tag = 0x47;
    static constexpr int indexShift = 8;
    static constexpr std::uintptr_t indexMask = 0xFFFFFF;
    static constexpr int generationShift = 32;
    static constexpr std::uint32_t generationMask = 0x7FFFFFFF;

    static HGDIOBJ Encode(std::size_t index, std::uint32_t generation);
    const Slot* SlotOf(HGDIOBJ handle) const;

    std::vector<Slot> slots;
    std::vector<std::size_t> freeSlots;
    std::size_t stockCount = 0;
    int liveCount = 0;
};

// The process's one table, made with the stock objects in it on first use.
HandleTable& CreateObjectTable();
inline HandleTable& Objects() {
    static HandleTable& table = CreateObjectTable();
    return table;
}

inline GdiObject* HandleTable::Find(HGDIOBJ handle) const {
    const Slot* slot = SlotOf(handle);
    return slot != nullptr ? slot->object.get() : nullptr;
}

template <class T>
T* HandleTable::Find(HGDIOBJ handle) const {
    GdiObject* object = Find(handle);
    return object != nullptr && object->kind == T::objectKind ? static_cast<T*>(object) : nullptr;
}

inline const HandleTable::Slot* HandleTable::SlotOf(HGDIOBJ handle) const {
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    if ((value & 0xFF) != tag) {
        return nullptr;
    }
    const std::size_t index = (value >> indexShift) & indexMask;
    const auto generation = static_cast<std::uint32_t>(value >> generationShift);
    if (index >= slots.size()) {
        return nullptr;
    }
    const Slot& slot = slots[index];
    if (slot.object == nullptr || slot.generation != generation) {
        return nullptr;
    }
    return &slot;
}

// Sets ERROR_INVALID_HANDLE; kept out of line so that lookups stay small enough to inline.
[[gnu::cold, gnu::noinline]] void RefuseHandle();

// Looks a handle up as an object of type T; sets ERROR_INVALID_HANDLE when it names none.
template <class T>
inline T* Resolve(HGDIOBJ handle) {
    T* object = Objects().Find<T>(handle);
    if (object == nullptr) [[unlikely]] {
        RefuseHandle();
    }
    return object;
}

} // namespace win32::gdi

#endif
