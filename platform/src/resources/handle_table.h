// Objects behind handles. A handle carries the object's slot, the slot's generation and a kind
// tag, so a handle to a destroyed object, or one of another kind, is told from a live one
// instead of reaching freed or foreign memory.
#ifndef TESSIVANE_PLATFORM_RESOURCES_HANDLE_TABLE_H
#define TESSIVANE_PLATFORM_RESOURCES_HANDLE_TABLE_H

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace win32::internal {

template <typename Object>
class HandleTable {
public:
    explicit HandleTable(std::uint8_t kindTag) : kind(kindTag) {}

    // 0 when every slot a handle can name is taken.
    std::uintptr_t Add(Object object) {
        std::uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            if (slots.size() >= kMaxSlots) {
                return 0;
            }
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        Slot& slot = slots[index];
        slot.object.emplace(std::move(object));
        ++live;
        return Encode(index, slot.generation);
    }

    // Null for a null, stale or foreign handle. The pointer is good until the next Add.
    Object* Find(std::uintptr_t handle) {
        Slot* slot = SlotOf(handle);
        return slot != nullptr ? &*slot->object : nullptr;
    }

    // Takes the object out; its handle is stale from now on.
    std::optional<Object> Remove(std::uintptr_t handle) {
        Slot* slot = SlotOf(handle);
        if (slot == nullptr) {
            return std::nullopt;
        }
        std::optional<Object> object = std::move(slot->object);
        slot->object.reset();
        ++slot->generation;
        freeSlots.push_back(static_cast<std::uint32_t>(slot - slots.data()));
        --live;
        return object;
    }

    // Removes every object; handles given out before stay stale, since generations only grow.
    void Clear() {
        freeSlots.clear();
        for (std::uint32_t index = 0; index < slots.size(); ++index) {
            if (slots[index].object) {
                slots[index].object.reset();
                ++slots[index].generation;
            }
            freeSlots.push_back(index);
        }
        live = 0;
    }

    int LiveCount() const { return live; }

private:
    static constexpr std::size_t kIndexBits = 24;
    static constexpr std::size_t kMaxSlots = (std::size_t{1} << kIndexBits) - 1;
    static constexpr std::size_t kGenerationShift = kIndexBits;
    static constexpr std::size_t kKindShift = 56;

    struct Slot {
        std::uint32_t generation = 1;
        std::optional<Object> object;
    };

    std::uint8_t kind;
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    int live = 0;

    std::uintptr_t Encode(std::uint32_t index, std::uint32_t generation) const {
        return static_cast<std::uintptr_t>(kind) << kKindShift |
               static_cast<std::uintptr_t>(generation) << kGenerationShift |
               static_cast<std::uintptr_t>(index + 1);
    }

    Slot* SlotOf(std::uintptr_t handle) {
        if (handle >> kKindShift != kind) {
            return nullptr;
        }
        const std::uintptr_t indexPlusOne = handle & ((std::uintptr_t{1} << kIndexBits) - 1);
        const auto generation = static_cast<std::uint32_t>(handle >> kGenerationShift);
        if (indexPlusOne == 0 || indexPlusOne > slots.size()) {
            return nullptr;
        }
        Slot& slot = slots[indexPlusOne - 1];
        if (!slot.object || slot.generation != generation) {
            return nullptr;
        }
        return &slot;
    }
};

} // namespace win32::internal

#endif
