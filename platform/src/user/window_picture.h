// The picture of a top-level window with child windows: what its client area shows, each window's
// painting composed in as the screen would take it. A window's painting lands where the window is
// visible: inside its ancestors' client areas, not over its children with WS_CLIPCHILDREN, not
// over siblings above it with WS_CLIPSIBLINGS. What a window paints over stays until the windows
// beneath paint again, as on Win32's one shared screen.
#ifndef TESSIVANE_PLATFORM_WINDOW_PICTURE_H
#define TESSIVANE_PLATFORM_WINDOW_PICTURE_H

#include "user/window_record.h"

namespace win32::internal {

// Puts the painted `area` (client coordinates) of `record` into the picture of `topLevel`, its
// top-level window, making the picture first from the top-level window's client surface.
// Returns the part of the picture that changed, in the top-level window's client coordinates.
RECT PaintIntoPicture(const WindowRecord& record, WindowRecord& topLevel, const RECT& area);

} // namespace win32::internal

#endif
