// ScrollWindowEx, ScrollWindow and ScrollDC: the pixels move within the client area or the
// context, and the area they uncover is reported, and for a window invalidated when asked.
#include "common/lack_of_memory.h"
#include "gdi/handle_table.h"
#include "gdi/region_object.h"
#include "user/native_window_mirror.h"
#include "user/update_region.h"
#include "user/window_table.h"
#include "user/wrapping_arithmetic.h"

#include <vector>

namespace {

using win32::gdi::Region;
using win32::gdi::raster::Extent;

Extent ExtentOf(const RECT& rect) {
    return Extent{rect.left, rect.top, rect.right, rect.bottom};
}

RECT RectOf(const Extent& extent) {
    return RECT{static_cast<LONG>(extent.left), static_cast<LONG>(extent.top),
                static_cast<LONG>(extent.right), static_cast<LONG>(extent.bottom)};
}

// What scrolling `area` by (dx, dy) uncovers: the part of the area that no moved pixel lands on.
Region Uncovered(const Extent& area, int dx, int dy) {
    Region moved = Region::FromRect(area);
    moved.Offset(dx, dy);
    return Region::Combine(Region::FromRect(area), moved, Region::Operation::Diff);
}

// Moves the pixels of `scroll` by (dx, dy) inside `clip`, all in the context's logical units.
void MovePixels(HDC dc, const Extent& scroll, const Extent& clip, int dx, int dy) {
    SaveDC(dc);
    IntersectClipRect(dc, static_cast<int>(clip.left), static_cast<int>(clip.top),
                      static_cast<int>(clip.right), static_cast<int>(clip.bottom));
    BitBlt(dc, static_cast<int>(scroll.left + dx), static_cast<int>(scroll.top + dy),
           static_cast<int>(scroll.right - scroll.left),
           static_cast<int>(scroll.bottom - scroll.top), dc, static_cast<int>(scroll.left),
           static_cast<int>(scroll.top), SRCCOPY);
    RestoreDC(dc, -1);
}

bool ReportUncovered(const Region& uncovered, HRGN updateRegion, LPRECT updateRect) {
    if (updateRegion != nullptr) {
        auto* target = win32::gdi::Resolve<win32::gdi::RegionObject>(updateRegion);
        if (target == nullptr) {
            return false;
        }
        target->region = uncovered;
    }
    if (updateRect != nullptr) {
        *updateRect = uncovered.IsEmpty() ? RECT{0, 0, 0, 0} : RectOf(uncovered.Bounds());
    }
    return true;
}

} // namespace

int WINAPI ScrollWindowEx(HWND window, int dx, int dy, const RECT* scrollRect, const RECT* clipRect,
                          HRGN updateRegion, LPRECT updateRect, UINT flags) try {
    using namespace win32::internal;
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return ERROR;
    }
    const Extent client = ClientRegion(*record).Bounds();
    const Extent scroll =
        scrollRect != nullptr ? ExtentOf(*scrollRect).Normalized().Intersect(client) : client;
    const Extent clip =
        clipRect != nullptr ? ExtentOf(*clipRect).Normalized().Intersect(client) : client;
    const Extent area = scroll.Intersect(clip);
    const Region uncovered = area.IsEmpty() ? Region() : Uncovered(area, dx, dy);

    if (!area.IsEmpty()) {
        const HDC dc = GetDC(window);
        if (dc != nullptr) {
            MovePixels(dc, scroll, clip, dx, dy);
            ReleaseDC(window, dc);
        }
        // The part of the update region that was scrolled moves with the pixels.
        const Region areaRegion = Region::FromRect(area);
        Region moving = Region::Combine(record->updateRegion, areaRegion, Region::Operation::And);
        moving.Offset(dx, dy);
        record->updateRegion =
            Region::Combine(record->updateRegion, areaRegion, Region::Operation::Diff);
        record->updateRegion = Region::Combine(
            record->updateRegion, Region::Combine(moving, areaRegion, Region::Operation::And),
            Region::Operation::Or);
        MirrorPainted(*record, RectOf(area));
    }
    if ((flags & SW_SCROLLCHILDREN) != 0) {
        const std::vector<HWND> children = record->children;
        for (HWND child : children) {
            const auto childRecord = LookUpWindow(child);
            if (!childRecord) {
                continue;
            }
            const RECT placed = childRecord->windowRect;
            // With a scroll rectangle, only the children it touches move.
            if (scrollRect != nullptr &&
                ExtentOf(placed).Intersect(ExtentOf(*scrollRect)).IsEmpty()) {
                continue;
            }
            SetWindowPos(child, nullptr, WrapAdd(placed.left, dx), WrapAdd(placed.top, dy), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (const auto after = LookUpWindow(window);
        after && (flags & (SW_INVALIDATE | SW_ERASE)) != 0) {
        AddToUpdateRegion(*after, uncovered, (flags & SW_ERASE) != 0);
    }
    if (!ReportUncovered(uncovered, updateRegion, updateRect)) {
        return ERROR;
    }
    return win32::gdi::ComplexityOf(uncovered);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(ERROR)

BOOL WINAPI ScrollWindow(HWND window, int dx, int dy, const RECT* scrollRect,
                         const RECT* clipRect) try {
    // Without a rectangle the whole client area scrolls, children included.
    const UINT flags = SW_INVALIDATE | SW_ERASE | (scrollRect == nullptr ? SW_SCROLLCHILDREN : 0);
    return ScrollWindowEx(window, dx, dy, scrollRect, clipRect, nullptr, nullptr, flags) != ERROR
               ? TRUE
               : FALSE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI ScrollDC(HDC dc, int dx, int dy, const RECT* scrollRect, const RECT* clipRect,
                     HRGN updateRegion, LPRECT updateRect) try {
    RECT box{};
    if (GetClipBox(dc, &box) == ERROR) {
        return FALSE;
    }
    const Extent scroll =
        scrollRect != nullptr ? ExtentOf(*scrollRect).Normalized() : ExtentOf(box);
    const Extent clip = clipRect != nullptr ? ExtentOf(*clipRect).Normalized() : scroll;
    MovePixels(dc, scroll, clip, dx, dy);
    const Extent area = scroll.Intersect(clip);
    const Region uncovered = area.IsEmpty() ? Region() : Uncovered(area, dx, dy);
    return ReportUncovered(uncovered, updateRegion, updateRect) ? TRUE : FALSE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
