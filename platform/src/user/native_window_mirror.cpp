#include "user/native_window_mirror.h"

#include "display/display_driver.h"
#include "resources/menus.h"
#include "user/native_events.h"
#include "user/window_geometry.h"
#include "user/window_surface.h"
#include "user/window_table.h"

namespace win32::internal {
namespace {

display::NativeWindowSpec NativeSpecOf(const WindowRecord& record) {
    display::NativeWindowSpec native;
    native.window = record.handle;
    native.style = record.style;
    native.exStyle = record.exStyle;
    native.title = record.title;
    native.windowRect = record.windowRect;
    native.clientSize = ClientSizeOf(record);
    native.menu = DescribeMenu(record.menu);
    return native;
}

bool IsVisible(const WindowRecord& record) {
    return (record.style & WS_VISIBLE) != 0;
}

void OpenNativeWindow(WindowRecord& record) {
    display::Driver().OpenWindow(NativeSpecOf(record));
    record.nativeWindowOpen = true;
    if (IsVisible(record)) {
        display::Driver().ShowWindow(record.handle, true);
    }
}

void CloseNativeWindow(WindowRecord& record) {
    record.nativeWindowOpen = false;
    display::Driver().CloseWindow(record.handle);
}

} // namespace

void MirrorPlacedInHierarchy(WindowRecord& record) {
    // The display is only ever driven from the main thread (GTK is not thread-safe), so the
    // top-level windows of other threads have no native window: they get their messages but
    // are not shown.
    if (record.IsTopLevel() && !record.nativeWindowOpen && IsDisplayThread()) {
        OpenNativeWindow(record);
    } else if (!record.IsTopLevel() && record.nativeWindowOpen) {
        CloseNativeWindow(record);
    }
}

void MirrorRemoved(WindowRecord& record) {
    if (record.nativeWindowOpen) {
        CloseNativeWindow(record);
    }
}

void MirrorMoved(const WindowRecord& record) {
    if (record.nativeWindowOpen) {
        display::Driver().MoveWindow(record.handle, record.windowRect, ClientSizeOf(record));
    }
}

void MirrorVisibilityChanged(const WindowRecord& record) {
    if (record.nativeWindowOpen) {
        display::Driver().ShowWindow(record.handle, IsVisible(record));
    }
}

void MirrorTitleChanged(const WindowRecord& record) {
    if (record.nativeWindowOpen) {
        display::Driver().SetTitle(record.handle, record.title);
    }
}

void MirrorMenuChanged(const WindowRecord& record) {
    if (record.nativeWindowOpen) {
        display::Driver().SetMenu(record.handle, DescribeMenu(record.menu));
    }
}

void MirrorPainted(const WindowRecord& record, const RECT& area) {
    if (!record.nativeWindowOpen) {
        return;
    }
    const SIZE size = ClientSizeOf(record);
    const RECT client{0, 0, size.cx, size.cy};
    RECT shown{};
    if (IntersectRect(&shown, &client, &area)) {
        display::Driver().Present(record.handle, *WindowClientSurface(record.handle), shown);
    }
}

HWND NativeWindowShowing(HWND window) {
    for (auto record = LookUpWindow(window); record; record = LookUpWindow(record->parent)) {
        if (record->nativeWindowOpen) {
            return record->handle;
        }
    }
    return nullptr;
}

} // namespace win32::internal
