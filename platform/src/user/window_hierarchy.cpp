#include "common/lack_of_memory.h"
#include "user/input_state.h"
#include "user/native_window_mirror.h"
#include "user/update_region.h"
#include "user/window_table.h"
#include "user/window_z_order.h"

#include <algorithm>

using namespace win32::internal;

// The window keeps its coordinates, now read in the new parent's client area. Win32 answers
// the desktop window for a window that had no parent; we have none to give, so the result is
// null with the last error cleared, which tells it from a failure.
HWND WINAPI SetParent(HWND child, HWND newParent) try {
    const auto record = LookUpWindow(child);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (newParent != nullptr) {
        const WindowRecord* parentRecord = ValidWindow(newParent);
        if (parentRecord == nullptr) {
            return nullptr;
        }
        // A window on its way out takes no new children: they would outlive it.
        if (parentRecord->destroying) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        if (IsSelfOrDescendant(newParent, child)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
    }
    const HWND previous = record->parent;
    if (previous == newParent) {
        if (previous == nullptr) {
            SetLastError(ERROR_SUCCESS);
        }
        return previous;
    }
    if (previous == nullptr) {
        // A top-level window becoming a child leaves the desktop. Giving up activation and
        // focus runs window procedures, which may destroy or move either window meanwhile.
        GiveUpInputState(child);
        const auto parentRecord = LookUpWindow(newParent);
        if (!IsWindow(child) || record->parent != previous || !parentRecord ||
            parentRecord->destroying || IsSelfOrDescendant(newParent, child)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
    }
    const bool shown = (record->style & WS_VISIBLE) != 0;
    if (const auto oldParent = LookUpWindow(previous)) {
        // What the child covered there is painted again.
        if (shown) {
            InvalidateWithDescendants(*oldParent, record->windowRect);
        }
        std::erase(oldParent->children, child);
    }
    record->parent = newParent;
    PlaceOnTop(*record);
    if (const auto parentRecord = LookUpWindow(newParent)) {
        parentRecord->children.push_back(child);
        record->owner = nullptr;
    }
    MirrorPlacedInHierarchy(*record);
    if (shown) {
        AddToUpdateRegion(*record, nullptr, true);
    }
    if (previous == nullptr) {
        SetLastError(ERROR_SUCCESS);
    }
    return previous;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HWND WINAPI GetParent(HWND window) {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return nullptr;
    }
    if ((record->style & WS_CHILD) != 0) {
        return record->parent;
    }
    if ((record->style & WS_POPUP) != 0) {
        return record->owner;
    }
    return record->parent;
}
