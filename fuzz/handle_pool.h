// Every handle that one fuzz input has been given, of every kind, kept after the object died,
// so calls can be fed live handles, stale ones, handles of another kind and made-up values.
#ifndef TESSIVANE_FUZZ_HANDLE_POOL_H
#define TESSIVANE_FUZZ_HANDLE_POOL_H

#include "fuzz_input.h"

#include <array>
#include <cstdint>
#include <vector>

enum class HandleKind { Window, Menu, Accelerator, DeviceContext, GdiObject, Count };

class HandlePool {
public:
    void Add(HandleKind kind, const void* handle) {
        if (handle != nullptr) {
            Mutable(kind).push_back(const_cast<void*>(handle));
        }
    }

    const std::vector<void*>& OfKind(HandleKind kind) const {
        return handles_[static_cast<std::size_t>(kind)];
    }

    // Mostly a handle of the asked kind (live or dead), else null, one of another kind, or a
    // forgery: a known handle with its other bits changed, a small number or any bits at all.
    template <typename Handle>
    Handle Pick(FuzzInput& input, HandleKind kind) {
        return reinterpret_cast<Handle>(PickValue(input, kind));
    }

private:
    std::vector<void*>& Mutable(HandleKind kind) {
        return handles_[static_cast<std::size_t>(kind)];
    }

    static void* From(FuzzInput& input, const std::vector<void*>& handles) {
        if (handles.empty()) {
            return nullptr;
        }
        return handles[input.InRange<std::size_t>(0, handles.size() - 1)];
    }

    void* PickValue(FuzzInput& input, HandleKind kind) {
        const int choice = input.Choice(10);
        if (choice < 6) {
            return From(input, OfKind(kind));
        }
        if (choice == 6) {
            return From(input, OfKind(static_cast<HandleKind>(
                                   input.Choice(static_cast<int>(HandleKind::Count)))));
        }
        if (choice == 7) {
            return nullptr;
        }
        const auto known = reinterpret_cast<std::uintptr_t>(From(input, OfKind(kind)));
        switch (input.Choice(4)) {
        case 0:
            return reinterpret_cast<void*>(known ^ (std::uintptr_t{1} << input.InRange(0, 63)));
        case 1:
            return reinterpret_cast<void*>(known + input.Integer<std::int32_t>());
        case 2:
            return reinterpret_cast<void*>(input.Integer<std::intptr_t>());
        default:
            return reinterpret_cast<void*>(input.Integer<std::uint16_t>());
        }
    }

    std::array<std::vector<void*>, static_cast<std::size_t>(HandleKind::Count)> handles_;
};

#endif
