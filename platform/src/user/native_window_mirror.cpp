#include "user/native_window_mirror.h"

#include "display/display_driver.h"
#include "resources/menus.h"
#include "user/input_state.h"
#include "user/native_events.h"
#include "user/window_geometry.h"
#include "user/window_picture.h"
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
    record.picture.reset();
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
    if (record.nativeWindowOpen && !record.minimized) {
        display::Driver().MoveWindow(record.handle, record.windowRect, ClientSizeOf(record));
    }
}

void MirrorShowStateChanged(const WindowRecord& record) {
    if (!record.nativeWindowOpen) {
        return;
    }
    display::WindowState state = display::WindowState::Normal;
    if (record.minimized) {
        state = display::WindowState::Minimized;
    } else if (record.maximized) {
        state = display::WindowState::Maximized;
    }
    display::Driver().SetWindowState(record.handle, state);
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
    // A top-level window whose children never painted shows its client surface as it is.
    if (record.IsTopLevel() && !record.picture) {
        if (!record.nativeWindowOpen) {
            return;
        }
        const SIZE size = ClientSizeOf(record);
        const RECT client{0, 0, size.cx, size.cy};
        RECT shown{};
        if (IntersectRect(&shown, &client, &area)) {
            display::Driver().Present(record.handle, *WindowClientSurface(record.handle), shown);
        }
        return;
    }
    const auto topLevel = LookUpWindow(TopLevelAncestor(record.handle));
    if (!topLevel || !topLevel->nativeWindowOpen) {
        return;
    }
    const RECT changed = PaintIntoPicture(record, *topLevel, area);
    if (!IsRectEmpty(&changed)) {
        display::Driver().Present(topLevel->handle, *topLevel->picture, changed);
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
