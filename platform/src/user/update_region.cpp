#include "user/update_region.h"

#include "common/lack_of_memory.h"
#include "gdi/handle_table.h"
#include "gdi/region_object.h"
#include "user/message_dispatch.h"
#include "user/window_geometry.h"
#include "user/window_table.h"
#include "user/wrapping_arithmetic.h"

namespace win32::internal {
namespace {

using gdi::Region;

Region RegionOf(const RECT& rect) {
    return Region::FromRect(gdi::raster::Extent{rect.left, rect.top, rect.right, rect.bottom});
}

} // namespace

Region ClientRegion(const WindowRecord& record) {
    const SIZE size = ClientSizeOf(record);
    return RegionOf(RECT{0, 0, size.cx, size.cy});
}

void AddToUpdateRegion(WindowRecord& record, const Region& area, bool erase) {
    // Only the client area can need painting.
    const Region added = Region::Combine(ClientRegion(record), area, Region::Operation::And);
    if (added.IsEmpty()) {
        return;
    }
    record.updateRegion = Region::Combine(record.updateRegion, added, Region::Operation::Or);
    record.erasePending = record.erasePending || erase;
}

void AddToUpdateRegion(WindowRecord& record, const RECT* area, bool erase) {
    AddToUpdateRegion(record, area != nullptr ? RegionOf(*area) : ClientRegion(record), erase);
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

void RemoveFromUpdateRegion(WindowRecord& record, const Region& area) {
    record.updateRegion = Region::Combine(record.updateRegion, area, Region::Operation::Diff);
    if (record.updateRegion.IsEmpty()) {
        record.erasePending = false;
    }
}

void RemoveFromUpdateRegion(WindowRecord& record, const RECT* area) {
    if (area == nullptr) {
        record.updateRegion = Region();
        record.erasePending = false;
        record.internalPaintPending = false;
        return;
    }
    RemoveFromUpdateRegion(record, RegionOf(*area));
}

void KeepUpdateRegionInClient(WindowRecord& record) {
    if (!record.updateRegion.IsEmpty()) {
        record.updateRegion =
            Region::Combine(record.updateRegion, ClientRegion(record), Region::Operation::And);
    }
}

Region VisibleUpdateRegion(const WindowRecord& record) {
    return Region::Combine(record.updateRegion, ClientRegion(record), Region::Operation::And);
}

// The client area may have shrunk under the region by any path (a menu bar, a style): only what
// lies inside it counts.
bool HasUpdateRegion(const WindowRecord& record) {
    if (record.updateRegion.IsEmpty()) {
        return false;
    }
    const SIZE size = ClientSizeOf(record);
    return record.updateRegion.Overlaps(gdi::raster::Extent{0, 0, size.cx, size.cy});
}

RECT UpdateBounds(const WindowRecord& record) {
    const gdi::raster::Extent bounds = VisibleUpdateRegion(record).Bounds();
    return RECT{static_cast<LONG>(bounds.left), static_cast<LONG>(bounds.top),
                static_cast<LONG>(bounds.right), static_cast<LONG>(bounds.bottom)};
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
    return (HasUpdateRegion(record) || record.internalPaintPending) && !record.destroying &&
           IsShownOnScreen(record);
}

} // namespace win32::internal

using namespace win32::internal;

BOOL WINAPI InvalidateRect(HWND window, const RECT* rect, BOOL erase) try {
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
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI ValidateRect(HWND window, const RECT* rect) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    RemoveFromUpdateRegion(*record, rect);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI InvalidateRgn(HWND window, HRGN region, BOOL erase) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    if (region == nullptr) {
        AddToUpdateRegion(*record, nullptr, erase != FALSE);
        return TRUE;
    }
    const auto* area = win32::gdi::Resolve<win32::gdi::RegionObject>(region);
    if (area == nullptr) {
        return FALSE;
    }
    AddToUpdateRegion(*record, area->region, erase != FALSE);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI ValidateRgn(HWND window, HRGN region) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    if (region == nullptr) {
        RemoveFromUpdateRegion(*record, static_cast<const RECT*>(nullptr));
        return TRUE;
    }
    const auto* area = win32::gdi::Resolve<win32::gdi::RegionObject>(region);
    if (area == nullptr) {
        return FALSE;
    }
    RemoveFromUpdateRegion(*record, area->region);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI UpdateWindow(HWND window) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    if (HasUpdateRegion(*record) && NeedsPaint(*record)) {
        SendToWindow(window, WM_PAINT);
    }
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
