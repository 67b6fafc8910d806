// SetStretchBltMode, GetStretchBltMode and StretchBlt.
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/stretch.h"

using namespace win32::gdi;
using win32::gdi::raster::Extent;

int WINAPI SetStretchBltMode(HDC dc, int mode) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return 0;
    }
    if (mode < BLACKONWHITE || mode > HALFTONE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int previous = context->stretchMode;
    context->stretchMode = mode;
    return previous;
}

int WINAPI GetStretchBltMode(HDC dc) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    return context != nullptr ? context->stretchMode : 0;
}

BOOL WINAPI StretchBlt(HDC destination, int x, int y, int width, int height, HDC source,
                       int sourceX, int sourceY, int sourceWidth, int sourceHeight, DWORD rop) {
    DeviceContext* target = Resolve<DeviceContext>(destination);
    if (target == nullptr) {
        return FALSE;
    }
    const raster::RasterOperation operation{static_cast<std::uint8_t>(rop >> 16)};
    const DeviceContext* from = nullptr;
    if (operation.UsesSource()) {
        from = Resolve<DeviceContext>(source);
        if (from == nullptr) {
            return FALSE;
        }
        if (sourceWidth == 0 || sourceHeight == 0) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }
    if (width == 0 || height == 0 ||
        (operation.UsesPattern() && target->brush.object->PaintsNothing())) {
        return TRUE;
    }
    if (from == nullptr) {
        // Nothing is read, so nothing stretches: the destination rectangle is filled.
        return PatBlt(destination, x, y, width, height, rop);
    }
    const raster::PixelTarget sourcePixels = from->Pixels();
    StretchedImage image = Stretch(
        StretchAxis::Between(target->PixelX(x), width, from->PixelX(sourceX), sourceWidth),
        StretchAxis::Between(target->PixelY(y), height, from->PixelY(sourceY), sourceHeight),
        VisibleExtent(*target), raster::Bounds(sourcePixels), target->stretchMode, ReadTargetPixel,
        &sourcePixels);
    if (image.area.IsEmpty()) {
        return TRUE;
    }
    const raster::PixelTarget pixels = image.Pixels(
        sourcePixels.format == raster::PixelFormat::Mono8 ? raster::PixelFormat::Mono8
                                                          : raster::PixelFormat::Xrgb32);
    TransferImage(*target, pixels, image.area, operation,
                  raster::RgbFromColorRef(from->backgroundColour));
    return TRUE;
}
