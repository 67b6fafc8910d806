// What the window manager asks of window contexts beyond GetDC and ReleaseDC.
#ifndef TESSIVANE_GDI_WINDOW_DC_H
#define TESSIVANE_GDI_WINDOW_DC_H

#include "gdi/region.h"

#include <windows.h>

namespace win32::gdi {

// Limits a window context to a paint session's update region, given in client coordinates;
// false when there was no memory for it.
bool LimitToPaintRegion(HDC dc, const Region& clientRegion);

} // namespace win32::gdi

#endif
