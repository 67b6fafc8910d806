// Flags the window manager adds to WM_WINDOWPOSCHANGED's WINDOWPOS, as Win32 does, so that the
// default procedure sends WM_MOVE and WM_SIZE only for what really changed.
#ifndef TESSIVANE_PLATFORM_WINDOW_POSITION_FLAGS_H
#define TESSIVANE_PLATFORM_WINDOW_POSITION_FLAGS_H

#include <windows.h>

namespace win32::internal {

constexpr UINT swpNoClientSize = 0x0800;
constexpr UINT swpNoClientMove = 0x1000;

} // namespace win32::internal

#endif
