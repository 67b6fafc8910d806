// The one way from our windows to the display driver. The rest of the window manager says what
// changed about a window; this module decides what the driver is told. A top-level window has a
// native window of its own; a child window's painting is composed into its top-level window's
// picture (user/window_picture.h), which the native window shows.
#ifndef TESSIVANE_PLATFORM_NATIVE_WINDOW_MIRROR_H
#define TESSIVANE_PLATFORM_NATIVE_WINDOW_MIRROR_H

#include "user/window_record.h"

#include <windows.h>

namespace win32::internal {

// The window got its place in the hierarchy: created (once its client area is known), or
// given another parent. A top-level window opens its native window, shown if it is visible; a
// window that became a child gives its native window up.
void MirrorPlacedInHierarchy(WindowRecord& record);
// The window leaves for good: its native window closes.
void MirrorRemoved(WindowRecord& record);
// Its window or client rectangle moved or changed size, or its frame changed. A minimised
// window's native window keeps its place: the desktop shows it as an icon.
void MirrorMoved(const WindowRecord& record);
// ShowWindow minimised, maximised or restored it.
void MirrorShowStateChanged(const WindowRecord& record);
// WS_VISIBLE changed.
void MirrorVisibilityChanged(const WindowRecord& record);
void MirrorTitleChanged(const WindowRecord& record);
// Its menu bar was replaced or asked to be drawn again.
void MirrorMenuChanged(const WindowRecord& record);
// `area` (client coordinates) of its client surface was painted.
void MirrorPainted(const WindowRecord& record, const RECT& area);

// The window whose native window shows `window`: itself or an ancestor; null when none does.
HWND NativeWindowShowing(HWND window);

} // namespace win32::internal

#endif
