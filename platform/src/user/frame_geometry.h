// The non-client frame Win32 draws around a window's client area: border or frame, caption
// and menu bar, as the system metrics size them.
#ifndef TESSIVANE_PLATFORM_FRAME_GEOMETRY_H
#define TESSIVANE_PLATFORM_FRAME_GEOMETRY_H

#include "display/display_driver.h"

#include <windows.h>

namespace win32::internal {

struct FrameInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

FrameInsets NonClientInsets(DWORD style, DWORD exStyle, bool hasMenu,
                            const display::ScreenMetrics& metrics);

// The client rectangle inside `windowRect`, in the same coordinates; empty, never inverted,
// when the frame does not fit.
RECT ClientRectInside(const RECT& windowRect, const FrameInsets& insets);

// Win32 gives a window that is neither a child nor a pop-up a caption, whatever its style says.
DWORD StyleAsCreated(DWORD style);

} // namespace win32::internal

#endif
