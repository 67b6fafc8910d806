#include "user/update_region.h"

#include "user/message_dispatch.h"
#include "user/window_geometry.h"
#include "user/window_table.h"
#include "user/wrapping_arithmetic.h"

#include <algorithm>

namespace win32::internal {
namespace {

RECT WholeClientArea(const WindowRecord& record) {
    const SIZE size = ClientSizeOf(record);
    return RECT{0, 0, size.cx, size.cy};
}

bool Covers(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

} // namespace

void AddToUpdateRegion(WindowRecord& record, const RECT* area, bool erase) {
    RECT added = WholeClientArea(record);
    if (area != nullptr && !IntersectRect(&added, &added, area)) {
        return;
    }
    if (IsRectEmpty(&added)) {
        return;
    }
    if (record.updatePending) {
        UnionRect(&record.updateBounds, &record.updateBounds, &added);
    } else {
        record.updateBounds = added;
        record.updatePending = true;
    }
    record.erasePending = record.erasePending || erase;
}

void InvalidateWithDescendants(WindowRecord& record, const RECT& area) {
    AddToUpdateRegion(record, &area, true);
    for (HWND child : record.children) {
        const auto childRecord = LookUpWindow(child);
        RECT covered{};
        if (!childRecord || (childRecord->style & WS_VISIBLE) == 0 ||
            !IntersectRect(&covered, &area, &childRecord->windowRect)) {
            continue;
        }
        OffsetRect(&covered, WrapSubtract(0, childRecord->clientRect.left),
                   WrapSubtract(0, childRecord->clientRect.top));
        InvalidateWithDescendants(*childRecord, covered);
    }
}

void RemoveFromUpdateRegion(WindowRecord& record, const RECT* area) {
    if (!record.updatePending) {
        return;
    }
    RECT& bounds = record.updateBounds;
    if (area == nullptr || Covers(*area, bounds)) {
        bounds = RECT{};
        record.updatePending = false;
        record.erasePending = false;
        return;
    }
    // A band across the whole width or height can be cut off one side.
    if (area->left <= bounds.left && area->right >= bounds.right) {
        if (area->top <= bounds.top && area->bottom > bounds.top) {
            bounds.top = area->bottom;
        } else if (area->bottom >= bounds.bottom && area->top < bounds.bottom) {
            bounds.bottom = area->top;
        }
    } else if (area->top <= bounds.top && area->bottom >= bounds.bottom) {
        if (area->left <= bounds.left && area->right > bounds.left) {
            bounds.left = area->right;
        } else if (area->right >= bounds.right && area->left < bounds.right) {
            bounds.right = area->left;
        }
    }
    if (IsRectEmpty(&bounds)) {
        bounds = RECT{};
        record.updatePending = false;
        record.erasePending = false;
    }
}

bool IsShownOnScreen(const WindowRecord& record) {
    if ((record.style & WS_VISIBLE) == 0) {
        return false;
    }
    for (auto parent = LookUpWindow(record.parent); parent; parent = LookUpWindow(parent->parent)) {
        if ((parent->style & WS_VISIBLE) == 0) {
            return false;
        }
    }
    return true;
}

bool NeedsPaint(const WindowRecord& record) {
    return record.updatePending && !record.destroying && IsShownOnScreen(record);
}

} // namespace win32::internal

using namespace win32::internal;

BOOL WINAPI InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    if (window == nullptr) {
        // Win32 redraws every window then.
        for (HWND each : AllWindows()) {
            if (const auto record = LookUpWindow(each)) {
                AddToUpdateRegion(*record, nullptr, erase != FALSE);
            }
        }
        return TRUE;
    }
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    AddToUpdateRegion(*record, rect, erase != FALSE);
    return TRUE;
}

BOOL WINAPI ValidateRect(HWND window, const RECT* rect) {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    RemoveFromUpdateRegion(*record, rect);
    return TRUE;
}

BOOL WINAPI UpdateWindow(HWND window) {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    if (NeedsPaint(*record)) {
        SendToWindow(window, WM_PAINT);
    }
    return TRUE;
}
