// Walking the window tree: GetWindow, GetTopWindow, GetAncestor and IsChild.
#include "common/lack_of_memory.h"
#include "user/input_state.h"
#include "user/window_table.h"
#include "user/window_z_order.h"

#include <algorithm>

namespace win32::internal {
namespace {

// The sibling `steps` places below (positive) or above (negative) `window`; null past the end.
HWND SiblingBeside(const WindowRecord& record, int steps) {
    const std::vector<HWND> order = SiblingsTopFirst(record.parent);
    const auto at = std::find(order.begin(), order.end(), record.handle);
    const auto index = (at - order.begin()) + steps;
    if (at == order.end() || index < 0 || index >= static_cast<std::ptrdiff_t>(order.size())) {
        return nullptr;
    }
    return order[static_cast<std::size_t>(index)];
}

HWND FirstOf(const std::vector<HWND>& order) {
    return order.empty() ? nullptr : order.front();
}

// The first enabled pop-up window `owner` owns, in z-order; the owner itself when there is none.
HWND EnabledPopupOf(HWND owner) {
    for (HWND window : SiblingsTopFirst(nullptr)) {
        const auto record = LookUpWindow(window);
        if (record->owner == owner && (record->style & WS_POPUP) != 0 &&
            (record->style & WS_DISABLED) == 0) {
            return window;
        }
    }
    return owner;
}

} // namespace
} // namespace win32::internal

using namespace win32::internal;

HWND WINAPI GetWindow(HWND window, UINT command) try {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return nullptr;
    }
    switch (command) {
    case GW_HWNDFIRST:
        return FirstOf(SiblingsTopFirst(record->parent));
    case GW_HWNDLAST: {
        const std::vector<HWND> order = SiblingsTopFirst(record->parent);
        return order.empty() ? nullptr : order.back();
    }
    case GW_HWNDNEXT:
        return SiblingBeside(*record, 1);
    case GW_HWNDPREV:
        return SiblingBeside(*record, -1);
    case GW_OWNER:
        return record->IsTopLevel() ? record->owner : nullptr;
    case GW_CHILD:
        return FirstOf(SiblingsTopFirst(window));
    case GW_ENABLEDPOPUP:
        return EnabledPopupOf(window);
    default:
        SetLastError(ERROR_INVALID_GW_COMMAND);
        return nullptr;
    }
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HWND WINAPI GetTopWindow(HWND window) try {
    if (window != nullptr && ValidWindow(window) == nullptr) {
        return nullptr;
    }
    return FirstOf(SiblingsTopFirst(window));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

// There is no desktop window: a top-level window's parent is null here.
HWND WINAPI GetAncestor(HWND window, UINT flags) {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return nullptr;
    }
    switch (flags) {
    case GA_PARENT:
        return record->parent;
    case GA_ROOT:
        return TopLevelAncestor(window);
    case GA_ROOTOWNER: {
        // GWLP_HWNDPARENT can make owners a ring: no chain is longer than the windows alive.
        HWND root = TopLevelAncestor(window);
        for (int steps = CountWindows(); steps > 0; --steps) {
            const HWND owner = GetParent(root);
            if (owner == nullptr) {
                break;
            }
            root = TopLevelAncestor(owner);
        }
        return root;
    }
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

BOOL WINAPI IsChild(HWND parent, HWND window) {
    const auto record = LookUpWindow(window);
    if (!record || !LookUpWindow(parent)) {
        return FALSE;
    }
    for (auto ancestor = LookUpWindow(record->parent); ancestor;
         ancestor = LookUpWindow(ancestor->parent)) {
        if (ancestor->handle == parent) {
            return TRUE;
        }
    }
    return FALSE;
}
