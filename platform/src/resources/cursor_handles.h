// What a cursor handle from LoadCursorA stands for.
#ifndef TESSIVANE_PLATFORM_CURSOR_HANDLES_H
#define TESSIVANE_PLATFORM_CURSOR_HANDLES_H

#include <windows.h>

namespace win32::internal {

// The IDC_ number of a standard cursor's handle; 0 for anything else.
WORD StandardCursorNumber(HCURSOR cursor);

} // namespace win32::internal

#endif
