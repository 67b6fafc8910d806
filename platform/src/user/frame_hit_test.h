// DefWindowProcA's answer to WM_NCHITTEST: which part of the window a screen point is in, as
// far as the layer knows the frame.
#ifndef TESSIVANE_PLATFORM_FRAME_HIT_TEST_H
#define TESSIVANE_PLATFORM_FRAME_HIT_TEST_H

#include <windows.h>

namespace win32::internal {

LRESULT HitTestByDefault(HWND window, POINT screen);

} // namespace win32::internal

#endif
