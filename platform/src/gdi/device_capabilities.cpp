// GetDeviceCaps: every context of this layer draws for the one screen, a 32-bit display at
// 96 pixels an inch, so memory contexts answer for it too, as Win32's do for their reference
// device.
#include "common/lack_of_memory.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"

using namespace win32::gdi;

namespace {

constexpr int pixelsPerInch = 96;
constexpr int bitsPerPixel = 32;
// What GDI can do with bitmaps on these contexts.
constexpr int rasterCapabilities =
    RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
// Square pixels: the relative width, height and diagonal of one.
constexpr int pixelAspect = 36;
constexpr int pixelAspectDiagonal = 51;

int Millimetres(int pixels) {
    return (pixels * 254 + pixelsPerInch * 5) / (pixelsPerInch * 10);
}

} // namespace

int WINAPI GetDeviceCaps(HDC dc, int index) try {
    if (Resolve<DeviceContext>(dc) == nullptr) {
        return 0;
    }
    switch (index) {
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZRES:
    case DESKTOPHORZRES:
        return GetSystemMetrics(SM_CXSCREEN);
    case VERTRES:
    case DESKTOPVERTRES:
        return GetSystemMetrics(SM_CYSCREEN);
    case HORZSIZE:
        return Millimetres(GetSystemMetrics(SM_CXSCREEN));
    case VERTSIZE:
        return Millimetres(GetSystemMetrics(SM_CYSCREEN));
    case BITSPIXEL:
        return bitsPerPixel;
    case PLANES:
        return 1;
    case NUMCOLORS:
        // More than 256 colours: no colour table.
        return -1;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return pixelsPerInch;
    case RASTERCAPS:
        return rasterCapabilities;
    case CLIPCAPS:
        return CP_RECTANGLE;
    case ASPECTX:
    case ASPECTY:
        return pixelAspect;
    case ASPECTXY:
        return pixelAspectDiagonal;
    case VREFRESH:
        // 1 stands for the display's default rate, which is all the layer knows.
        return 1;
    default:
        // Palette sizes and the capabilities of drivers that draw curves themselves: none here.
        return 0;
    }
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)
