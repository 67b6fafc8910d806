#include "gdi/bitmap.h"

#include <new>

namespace win32::gdi {

namespace {

raster::PixelFormat FormatFor(int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1:
        return raster::PixelFormat::Mono8;
    case 24:
        return raster::PixelFormat::Bgr24;
    default:
        return raster::PixelFormat::Xrgb32;
    }
}

} // namespace

Bitmap::Bitmap(int pixelWidth, int pixelHeight, int bits, Layout rowLayout, bool isDib,
               std::ptrdiff_t rowBytes, std::unique_ptr<std::uint32_t[]> pixels)
    : GdiObject(objectKind), width(pixelWidth), height(pixelHeight), bitsPerPixel(bits),
      layout(rowLayout), dibSection(isDib), stride(rowBytes), storage(std::move(pixels)) {}

std::unique_ptr<Bitmap> Bitmap::Create(int width, int height, int bitsPerPixel, Layout layout,
                                       bool isDibSection) {
    if (width <= 0 || height <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Monochrome pixels are kept one byte each; every row is padded to whole 32-bit values.
    const int storedBytesPerPixel = raster::BytesPerPixel(FormatFor(bitsPerPixel));
    const std::uint64_t rowBytes =
        (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(storedBytesPerPixel) + 3) /
        4 * 4;
    const std::uint64_t totalBytes = rowBytes * static_cast<std::uint64_t>(height);
    if (totalBytes > maximumBytes) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // Zero-filled, as fresh DIB sections are.
    std::unique_ptr<std::uint32_t[]> pixels(new (std::nothrow) std::uint32_t[totalBytes / 4]());
    if (pixels == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return std::unique_ptr<Bitmap>(new Bitmap(width, height, bitsPerPixel, layout, isDibSection,
                                              static_cast<std::ptrdiff_t>(rowBytes),
                                              std::move(pixels)));
}

raster::PixelTarget Bitmap::Target() const {
    auto* base = reinterpret_cast<std::uint8_t*>(storage.get());
    if (layout == Layout::TopDown) {
        return raster::PixelTarget{base, width, height, stride, FormatFor(bitsPerPixel)};
    }
    return raster::PixelTarget{base + (height - 1) * stride, width, height, -stride,
                               FormatFor(bitsPerPixel)};
}

BITMAP Bitmap::Description() const {
    BITMAP description{};
    description.bmType = 0;
    description.bmWidth = width;
    description.bmHeight = height;
    // A DIB section's rows are its memory's; a device-dependent bitmap reports its rows as
    // packed bits in whole 16-bit words.
    description.bmWidthBytes =
        dibSection
            ? static_cast<LONG>(stride)
            : static_cast<LONG>((static_cast<std::int64_t>(width) * bitsPerPixel + 15) / 16 * 2);
    description.bmPlanes = 1;
    description.bmBitsPixel = static_cast<WORD>(bitsPerPixel);
    description.bmBits = dibSection ? storage.get() : nullptr;
    return description;
}

DIBSECTION Bitmap::DibSectionDescription() const {
    DIBSECTION description{};
    description.dsBm = Description();
    BITMAPINFOHEADER& header = description.dsBmih;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = layout == Layout::TopDown ? -height : height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitsPerPixel);
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(stride * height);
    return description;
}

} // namespace win32::gdi
