// RedrawWindow: adds to or takes from the update regions of a window and, as the flags ask, of
// its children, and paints or erases at once instead of waiting for the message loop.
#include "common/lack_of_memory.h"
#include "gdi/handle_table.h"
#include "gdi/region_object.h"
#include "user/message_dispatch.h"
#include "user/update_region.h"
#include "user/window_table.h"

#include <vector>

namespace {

using win32::gdi::Region;
using win32::internal::WindowRecord;

// Whether the operation reaches the window's children: as asked, or else unless the window
// clips its children.
bool ReachesChildren(const WindowRecord& record, UINT flags) {
    if ((flags & RDW_ALLCHILDREN) != 0) {
        return true;
    }
    if ((flags & RDW_NOCHILDREN) != 0) {
        return false;
    }
    return (record.style & WS_CLIPCHILDREN) == 0;
}

// Applies the flags to one window, `area` in its client coordinates, then to the children it
// reaches, each with the area moved into its own client coordinates.
void Redraw(HWND window, const Region& area, UINT flags, std::vector<HWND>& touched) {
    const auto record = win32::internal::LookUpWindow(window);
    if (!record) {
        return;
    }
    if ((flags & RDW_INVALIDATE) != 0) {
        win32::internal::AddToUpdateRegion(*record, area, (flags & RDW_ERASE) != 0);
    } else if ((flags & RDW_VALIDATE) != 0) {
        win32::internal::RemoveFromUpdateRegion(*record, area);
    }
    if ((flags & RDW_INTERNALPAINT) != 0) {
        record->internalPaintPending = true;
    } else if ((flags & RDW_NOINTERNALPAINT) != 0) {
        record->internalPaintPending = false;
    }
    if ((flags & RDW_NOERASE) != 0) {
        record->erasePending = false;
    }
    touched.push_back(window);
    if (!ReachesChildren(*record, flags)) {
        return;
    }
    const std::vector<HWND> children = record->children;
    for (HWND child : children) {
        const auto childRecord = win32::internal::LookUpWindow(child);
        if (!childRecord) {
            continue;
        }
        Region childArea = area;
        childArea.Offset(-std::int64_t{childRecord->clientRect.left},
                         -std::int64_t{childRecord->clientRect.top});
        Redraw(child, childArea, flags, touched);
    }
}

} // namespace

BOOL WINAPI RedrawWindow(HWND window, const RECT* updateRect, HRGN updateRegion, UINT flags) try {
    if ((flags & RDW_INVALIDATE) != 0 && (flags & RDW_VALIDATE) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<HWND> windows;
    if (window == nullptr) {
        // The desktop: every top-level window.
        for (HWND each : win32::internal::AllWindows()) {
            if (const auto record = win32::internal::LookUpWindow(each);
                record && !record->parent) {
                windows.push_back(each);
            }
        }
    } else if (win32::internal::ValidWindow(window) == nullptr) {
        return FALSE;
    } else {
        windows.push_back(window);
    }
    const Region* givenRegion = nullptr;
    if (updateRegion != nullptr) {
        const auto* object = win32::gdi::Resolve<win32::gdi::RegionObject>(updateRegion);
        if (object == nullptr) {
            return FALSE;
        }
        givenRegion = &object->region;
    }
    std::vector<HWND> touched;
    for (HWND each : windows) {
        const auto record = win32::internal::LookUpWindow(each);
        if (!record) {
            continue;
        }
        // A region wins over a rectangle; with neither, the whole client area.
        const Region area =
            givenRegion != nullptr
                ? *givenRegion
                : (updateRect != nullptr ? Region::FromRect(win32::gdi::raster::Extent{
                                               updateRect->left, updateRect->top, updateRect->right,
                                               updateRect->bottom})
                                         : win32::internal::ClientRegion(*record));
        Redraw(each, area, flags, touched);
    }
    for (HWND each : touched) {
        if ((flags & RDW_UPDATENOW) != 0) {
            UpdateWindow(each);
        } else if ((flags & RDW_ERASENOW) != 0) {
            GetUpdateRect(each, nullptr, TRUE);
        }
    }
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
