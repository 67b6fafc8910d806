// BeginPaint and EndPaint, and the background erase that both they and GetUpdateRect ask for.
#include "user/paint_session.h"

#include "common/lack_of_memory.h"
#include "gdi/handle_table.h"
#include "gdi/region_object.h"
#include "gdi/window_dc.h"
#include "user/message_dispatch.h"
#include "user/native_window_mirror.h"
#include "user/update_region.h"
#include "user/window_class.h"
#include "user/window_geometry.h"
#include "user/window_table.h"

namespace win32::internal {
namespace {

// Sends WM_ERASEBKGND for `area`; true when the window says it erased.
bool EraseBackground(HWND window, HDC dc, const RECT& area) {
    if (const auto record = LookUpWindow(window)) {
        record->erasing = true;
        record->eraseArea = area;
    }
    const LRESULT erased = SendToWindow(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc));
    if (const auto record = LookUpWindow(window)) {
        record->erasing = false;
    }
    return erased != 0;
}

} // namespace

LRESULT PaintByDefault(HWND window) {
    PAINTSTRUCT paint{};
    if (BeginPaint(window, &paint) != nullptr) {
        EndPaint(window, &paint);
    }
    return 0;
}

LRESULT EraseBackgroundByDefault(HWND window, HDC dc) {
    const auto record = LookUpWindow(window);
    if (!record || dc == nullptr || !record->windowClass ||
        record->windowClass->background == nullptr) {
        return 0;
    }
    const SIZE size = ClientSizeOf(*record);
    const RECT area = record->erasing ? record->eraseArea : RECT{0, 0, size.cx, size.cy};
    FillRect(dc, &area, record->windowClass->background);
    return 1;
}

} // namespace win32::internal

using namespace win32::internal;

// Win32 makes the update region valid here, before the window paints, so that anything
// invalidated while it paints comes back as another WM_PAINT. The context draws only inside
// the region that was to be updated, the erase included.
HDC WINAPI BeginPaint(HWND window, LPPAINTSTRUCT paint) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return nullptr;
    }
    if (paint == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Everything that may fail for lack of memory comes before the context exists, or gives it
    // back, so a failed call leaves no context behind.
    const win32::gdi::Region region = VisibleUpdateRegion(*record);
    const RECT area = UpdateBounds(*record);
    const bool erase = HasUpdateRegion(*record) && record->erasePending;
    const HDC dc = GetDC(window);
    if (dc == nullptr) {
        return nullptr;
    }
    if (!win32::gdi::LimitToPaintRegion(dc, region)) {
        ReleaseDC(window, dc);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    RemoveFromUpdateRegion(*record, static_cast<const RECT*>(nullptr));

    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    paint->rcPaint = area;
    if (erase) {
        paint->fErase = EraseBackground(window, dc, area) ? FALSE : TRUE;
    }
    return dc;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

// Gives the context back and shows the painted area.
BOOL WINAPI EndPaint(HWND window, const PAINTSTRUCT* paint) try {
    if (paint == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto record = LookUpWindow(window);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    ReleaseDC(window, paint->hdc);
    MirrorPainted(*record, paint->rcPaint);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

namespace {

// Sends the erase that GetUpdateRect and GetUpdateRgn may ask for, in a context limited to the
// update region.
void EraseUpdateRegion(HWND window, const WindowRecord& record) {
    const RECT area = UpdateBounds(record);
    const win32::gdi::Region region = VisibleUpdateRegion(record);
    const HDC dc = GetDC(window);
    if (dc == nullptr) {
        return;
    }
    if (!win32::gdi::LimitToPaintRegion(dc, region)) {
        ReleaseDC(window, dc);
        return;
    }
    const bool erased = EraseBackground(window, dc, area);
    ReleaseDC(window, dc);
    if (const auto after = LookUpWindow(window); after && erased) {
        after->erasePending = false;
    }
}

} // namespace

BOOL WINAPI GetUpdateRect(HWND window, LPRECT rect, BOOL erase) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    const bool pending = HasUpdateRegion(*record);
    if (rect != nullptr) {
        *rect = UpdateBounds(*record);
    }
    if (pending && erase && record->erasePending) {
        EraseUpdateRegion(window, *record);
    }
    return pending ? TRUE : FALSE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

int WINAPI GetUpdateRgn(HWND window, HRGN region, BOOL erase) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return ERROR;
    }
    auto* target = win32::gdi::Resolve<win32::gdi::RegionObject>(region);
    if (target == nullptr) {
        return ERROR;
    }
    target->region = VisibleUpdateRegion(*record);
    const int complexity = win32::gdi::ComplexityOf(target->region);
    if (HasUpdateRegion(*record) && erase && record->erasePending) {
        EraseUpdateRegion(window, *record);
    }
    return complexity;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(ERROR)
