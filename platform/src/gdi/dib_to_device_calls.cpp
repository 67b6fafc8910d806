// SetDIBitsToDevice and StretchDIBits: device-independent bits drawn into a context. The source
// rectangle of a bottom-up DIB counts its y from the bottom row, as its scan lines do.
#include "gdi/device_context.h"
#include "gdi/dib_format.h"
#include "gdi/handle_table.h"
#include "gdi/stretch.h"

#include <algorithm>

using namespace win32::gdi;
using win32::gdi::raster::Extent;

namespace {

// The scan lines [firstScan, firstScan + scanCount) of a DIB, read by their rows from the top.
struct DibBand {
    const DibFormat* format;
    const std::uint8_t* bits;
    std::int64_t firstScan;
    std::int64_t scanCount;
};

bool ReadBandPixel(const void* source, std::int64_t x, std::int64_t row, std::uint32_t& value) {
    const auto& band = *static_cast<const DibBand*>(source);
    const DibFormat& format = *band.format;
    if (x < 0 || x >= format.width || row < 0 || row >= format.height) {
        return false;
    }
    const std::int64_t scan = format.topDown ? row : format.height - 1 - row;
    const std::int64_t index = scan - band.firstScan;
    if (index < 0 || index >= band.scanCount) {
        return false;
    }
    value = format.Read(band.bits + static_cast<std::size_t>(index) * format.stride,
                        static_cast<int>(x));
    return true;
}

// Stretches the band onto the context; the source y is the DIB's own, from the bottom of a
// bottom-up DIB.
void DrawBand(const DeviceContext& context, const DibBand& band, std::int64_t x, std::int64_t y,
              std::int64_t width, std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
              std::int64_t sourceWidth, std::int64_t sourceHeight,
              raster::RasterOperation operation, int mode) {
    const DibFormat& format = *band.format;
    StretchAxis down = StretchAxis::Between(context.PixelY(y), height, sourceY, sourceHeight);
    if (!format.topDown) {
        down.sourceStart = format.height - (down.sourceStart + down.sourceCount);
    }
    // Only the rows of the band's scan lines can be read.
    const std::int64_t firstRow =
        format.topDown ? band.firstScan : format.height - (band.firstScan + band.scanCount);
    StretchedImage image = Stretch(
        StretchAxis::Between(context.PixelX(x), width, sourceX, sourceWidth), down,
        VisibleExtent(context), Extent{0, firstRow, format.width, firstRow + band.scanCount}, mode,
        ReadBandPixel, &band);
    if (image.area.IsEmpty()) {
        return;
    }
    const raster::PixelTarget pixels = image.Pixels(
        context.Pixels().format == raster::PixelFormat::Mono8 ? raster::PixelFormat::Mono8
                                                              : raster::PixelFormat::Xrgb32);
    TransferImage(context, pixels, image.area, operation, 0xFFFFFF);
}

} // namespace

int WINAPI SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int sourceX,
                             int sourceY, UINT start, UINT lines, const void* bits,
                             const BITMAPINFO* info, UINT usage) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return 0;
    }
    const std::optional<DibFormat> format = ReadDibFormatOfBits(info, usage, bits);
    if (!format.has_value()) {
        return 0;
    }
    const std::int64_t scans =
        start >= static_cast<UINT>(format->height)
            ? 0
            : std::min<std::int64_t>(lines, static_cast<std::int64_t>(format->height) - start);
    const DibBand band{&*format, static_cast<const std::uint8_t*>(bits), start, scans};
    DrawBand(*context, band, x, y, width, height, sourceX, sourceY, width, height,
             raster::RasterOperation{0xCC}, COLORONCOLOR);
    return static_cast<int>(scans);
}

int WINAPI StretchDIBits(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY,
                         int sourceWidth, int sourceHeight, const void* bits,
                         const BITMAPINFO* info, UINT usage, DWORD rop) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return 0;
    }
    const std::optional<DibFormat> format = ReadDibFormatOfBits(info, usage, bits);
    if (!format.has_value()) {
        return 0;
    }
    if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const DibBand band{&*format, static_cast<const std::uint8_t*>(bits), 0, format->height};
    DrawBand(*context, band, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight,
             raster::RasterOperation{static_cast<std::uint8_t>(rop >> 16)}, context->stretchMode);
    const std::int64_t rows = sourceHeight < 0 ? -static_cast<std::int64_t>(sourceHeight)
                                               : static_cast<std::int64_t>(sourceHeight);
    return static_cast<int>(std::min<std::int64_t>(rows, INT32_MAX));
}
