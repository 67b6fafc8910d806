// What the window manager shares with GDI about a window: the pixels of its client area, kept
// the size of its client rectangle.
#ifndef TESSIVANE_PLATFORM_WINDOW_SURFACE_H
#define TESSIVANE_PLATFORM_WINDOW_SURFACE_H

#include "common/surface.h"

#include <windows.h>

#include <memory>

namespace win32::internal {

struct WindowRecord;

// The client surface of a window, sized to its client rectangle; null for a handle that names
// no window. A DC keeps its shared pointer, so a window destroyed under a live DC leaves the DC
// drawing into pixels nobody shows instead of into freed memory.
std::shared_ptr<Surface> WindowClientSurface(HWND window);
// Resizes an allocated surface after the client rectangle changed, keeping the pixels that
// still fit; a surface not yet allocated is made at its first use.
void SyncClientSurface(WindowRecord& record);
// Gives `surface` the size asked for in place, keeping the pixels that still fit; new pixels
// are the window colour.
void ResizeSurfaceKeepingPixels(Surface& surface, int width, int height);

} // namespace win32::internal

#endif
