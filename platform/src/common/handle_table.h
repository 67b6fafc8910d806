// The table behind every kind of handle the layer gives out: windows, GDI objects, menus,
// accelerator tables and kernel objects each keep their objects in one of these. A handle names a
// slot and carries the slot's generation and the table's kind tag, all in the low 31 bits,
// because Win32 programs keep handles in DWORDs and LONGs and extend them back:
//
//     bit 31 clear | bits 20-30 generation | bits 4-19 slot index | bits 0-3 kind
//
// With bit 31 clear, a handle zero-extended from a DWORD and one sign-extended from a LONG are
// the very value given out, so the rest of the layer may compare handles as values. A null
// handle, a made-up value, a handle of another kind or one whose object is gone is refused by a
// few compares instead of reaching freed or foreign memory. Generations run from 1 to 2047 and
// wrap back to 1, so no value below 2^20 (null and every small integer among them) names an
// object. Freeing a slot moves its generation on, which makes every handle given out for it
// before stale until the generation comes round again. Freed slots are reused last freed first.
//
// The table is not synchronised and keeps no state beside its slots. A table shared by threads
// is guarded by its owner's lock around every call and holds shared pointers, so that an object
// found under the lock (Share) stays alive after the lock is let go even if another thread
// removes it; a table used by one thread pays nothing for that.
#ifndef TESSIVANE_PLATFORM_COMMON_HANDLE_TABLE_H
#define TESSIVANE_PLATFORM_COMMON_HANDLE_TABLE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace win32::internal {

// Each table's tag, one for each kind of handle, so that a handle of one kind is never taken
// for another. Tags are 1 to 12: 13 to 15 stay unused, so that the special values -1, -2 and -3
// (HWND_TOPMOST and its kin) never name an object whatever their other bits say.
enum class HandleKind : std::uint8_t {
    AcceleratorTable = 1,
    GdiObject = 2,
    Menu = 3,
    Window = 4,
    KernelObject = 5,
    // Icons and cursors are shared and never freed, so they have no table: their handles carry
    // these tags and hold the icon's or cursor's own number in place of slot and generation.
    SharedIcon = 6,
    SharedCursor = 7,
};

// How many low bits of a handle hold its kind tag; what a handle names starts above them.
inline constexpr int handleKindBits = 4;

// Handle is the handle type given out (a Win32 handle type or std::uintptr_t); Holder the
// owning pointer a slot keeps (std::unique_ptr or std::shared_ptr); kind the tag its handles
// carry.
template <class Handle, class Holder, HandleKind kind>
class HandleTable {
    static constexpr int indexShift = handleKindBits;
    static constexpr int generationShift = 20;
    static constexpr std::uint32_t indexMask = (1u << (generationShift - indexShift)) - 1;
    static constexpr std::uint32_t kindBits = static_cast<std::uint32_t>(kind);
    static constexpr std::uint32_t lastGeneration = (1u << (31 - generationShift)) - 1;
    // The bits that must read as the kind tag: the tag and every bit outside slot and generation.
    static constexpr std::uintptr_t tagMask = ~(std::uintptr_t{lastGeneration} << generationShift |
                                                std::uintptr_t{indexMask} << indexShift);
    static_assert(kindBits >= 1 && kindBits <= 12);

public:
    using Object = typename Holder::element_type;

    // Every slot that a handle can name.
    static constexpr std::size_t maxCapacity = indexMask + 1;

    explicit HandleTable(std::size_t slotLimit = maxCapacity)
        : capacity(std::min(slotLimit, maxCapacity)) {}

    // The new object's handle; null for a null object or when every slot is taken.
    Handle Add(Holder object) {
        if (object == nullptr) {
            return Handle{};
        }
        std::size_t index = 0;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else if (slots.size() < capacity) {
            index = slots.size();
            slots.emplace_back();
        } else {
            return Handle{};
        }
        Slot& slot = slots[index];
        slot.object = std::move(object);
        ++live;
        return Encode(index, slot.generation);
    }

    // The object a handle names, or null for a null, stale, made-up or other kind's handle.
    Object* Find(Handle handle) const {
        const Slot* slot = LiveSlot(handle);
        return slot != nullptr ? slot->object.get() : nullptr;
    }

    // As Find, with a share of the ownership (for tables of shared pointers).
    Holder Share(Handle handle) const {
        const Slot* slot = LiveSlot(handle);
        return slot != nullptr ? slot->object : Holder{};
    }

    // Takes the object out, or null when the handle names none; its handle is stale from now
    // on. The slot is free before the caller lets the object go, so a destructor that looks
    // handles up meets a consistent table.
    Holder Remove(Handle handle) {
        const Slot* slot = LiveSlot(handle);
        if (slot == nullptr) {
            return Holder{};
        }
        return Release(static_cast<std::size_t>(slot - slots.data()));
    }

    // Removes every object from slot firstSlot on, in slot order, each destroyed after its
    // slot is free; handles given out before stay stale.
    void Clear(std::size_t firstSlot = 0) {
        for (std::size_t index = firstSlot; index < slots.size(); ++index) {
            if (slots[index].object != nullptr) {
                Release(index);
            }
        }
    }

    // The slot a live handle names; slots are taken in order while none has been freed.
    static std::size_t SlotIndex(Handle handle) {
        return (Value(handle) >> indexShift) & indexMask;
    }

    int LiveCount() const { return live; }

private:
    struct Slot {
        std::uint32_t generation = 1;
        Holder object;
    };

    static std::uintptr_t Value(Handle handle) { return reinterpret_cast<std::uintptr_t>(handle); }

    static Handle Encode(std::size_t index, std::uint32_t generation) {
        return reinterpret_cast<Handle>(std::uintptr_t{generation} << generationShift |
                                        std::uintptr_t{index} << indexShift | kindBits);
    }

    const Slot* LiveSlot(Handle handle) const {
        const std::uintptr_t value = Value(handle);
        const std::size_t index = SlotIndex(handle);
        if ((value & tagMask) != kindBits || index >= slots.size()) {
            return nullptr;
        }
        const Slot& slot = slots[index];
        if (slot.generation != value >> generationShift || slot.object == nullptr) {
            return nullptr;
        }
        return &slot;
    }

    Holder Release(std::size_t index) {
        Slot& slot = slots[index];
        Holder object = std::move(slot.object);
        slot.object = nullptr;
        --live;
        // Past the last generation comes 1 again: 0 would make a handle a small integer.
        slot.generation = slot.generation < lastGeneration ? slot.generation + 1 : 1;
        freeSlots.push_back(index);
        return object;
    }

    std::size_t capacity;
    std::vector<Slot> slots;
    std::vector<std::size_t> freeSlots;
    int live = 0;
};

} // namespace win32::internal

#endif
