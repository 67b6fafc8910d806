// Where a window and its client area stand, worked out from the record.
#ifndef TESSIVANE_PLATFORM_WINDOW_GEOMETRY_H
#define TESSIVANE_PLATFORM_WINDOW_GEOMETRY_H

#include "user/frame_geometry.h"
#include "user/window_record.h"

namespace win32::internal {

FrameInsets InsetsOf(const WindowRecord& record);
SIZE ClientSizeOf(const WindowRecord& record);
// The screen position of the point (0, 0) of the window's parent's client area.
POINT ParentClientOriginOnScreen(const WindowRecord& record);
RECT WindowRectOnScreen(const WindowRecord& record);
// What WM_GETMINMAXINFO starts from: no least size, the maximised window covering the screen.
MINMAXINFO DefaultMinMaxInfo(const WindowRecord& record);

} // namespace win32::internal

#endif
