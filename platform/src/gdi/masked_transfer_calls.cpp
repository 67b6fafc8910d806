// The transfers that choose per pixel: MaskBlt, and msimg32's TransparentBlt and AlphaBlend.
// Each works out the result over the visible part of the destination in a private buffer, from
// a copy of the destination, and copies it back through the clip.
#include "gdi/bitmap.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/stretch.h"

#include <algorithm>
#include <vector>

using namespace win32::gdi;
using win32::gdi::raster::Extent;
using win32::gdi::raster::PixelFormat;
using win32::gdi::raster::PixelTarget;

namespace {

constexpr raster::RasterOperation copySource{0xCC};

// Pixels of one format, `width` by `height`, owned here.
struct Buffer {
    std::vector<std::uint32_t> storage;
    PixelTarget pixels;

    Buffer(PixelFormat format, std::int64_t width, std::int64_t height) {
        const std::int64_t stride = (width * raster::BytesPerPixel(format) + 3) / 4 * 4;
        storage.resize(static_cast<std::size_t>(stride / 4 * height));
        pixels =
            PixelTarget{reinterpret_cast<std::uint8_t*>(storage.data()), static_cast<int>(width),
                        static_cast<int>(height), static_cast<std::ptrdiff_t>(stride), format};
    }
};

// The destination's pixels over `area`, in the destination's own format.
Buffer CopyOf(const PixelTarget& destination, const Extent& area) {
    Buffer copy(destination.format, area.right - area.left, area.bottom - area.top);
    raster::BlockTransfer transfer;
    transfer.width = copy.pixels.width;
    transfer.height = copy.pixels.height;
    transfer.sourceX = area.left;
    transfer.sourceY = area.top;
    raster::Transfer(copy.pixels, raster::Bounds(copy.pixels), &destination, transfer);
    return copy;
}

// The destination's colours over the stretched image's area, in the image's layout.
std::vector<std::uint32_t> DestinationColours(const DeviceContext& context, const Extent& area) {
    const PixelTarget pixels = context.Pixels();
    std::vector<std::uint32_t> colours;
    colours.reserve(static_cast<std::size_t>((area.right - area.left) * (area.bottom - area.top)));
    for (std::int64_t y = area.top; y < area.bottom; ++y) {
        for (std::int64_t x = area.left; x < area.right; ++x) {
            std::uint32_t value = 0;
            ReadTargetPixel(&pixels, x, y, value);
            colours.push_back(value & 0xFFFFFF);
        }
    }
    return colours;
}

PixelFormat ImageFormatFor(const DeviceContext& context) {
    return context.Pixels().format == PixelFormat::Mono8 ? PixelFormat::Mono8 : PixelFormat::Xrgb32;
}

// `value` weighed by `alpha` of 255, rounded to the nearest.
std::uint32_t Weigh(std::uint32_t value, std::uint32_t alpha) {
    return (value * alpha + 127) / 255;
}

std::uint32_t Blend(std::uint32_t source, std::uint32_t destination, const BLENDFUNCTION& blend) {
    const std::uint32_t constant = blend.SourceConstantAlpha;
    std::uint32_t result = 0;
    if ((blend.AlphaFormat & AC_SRC_ALPHA) == 0) {
        for (int shift = 0; shift <= 16; shift += 8) {
            const std::uint32_t over = Weigh((source >> shift) & 0xFF, constant);
            const std::uint32_t under = Weigh((destination >> shift) & 0xFF, 255 - constant);
            result |= std::min<std::uint32_t>(over + under, 255) << shift;
        }
        return result;
    }
    // Premultiplied: the source's colour already carries its alpha.
    const std::uint32_t alpha = Weigh(source >> 24, constant);
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t over = Weigh((source >> shift) & 0xFF, constant);
        const std::uint32_t under = Weigh((destination >> shift) & 0xFF, 255 - alpha);
        result |= std::min<std::uint32_t>(over + under, 255) << shift;
    }
    return result;
}

// For the two msimg32 calls: the source stretched onto the destination without mixing pixels,
// each pixel of it put over the destination's by `compose`, and the result copied back.
template <class Compose>
void ComposeOver(const DeviceContext& target, const DeviceContext& from, int x, int y, int width,
                 int height, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                 Compose compose) {
    const PixelTarget sourcePixels = from.Pixels();
    StretchedImage image =
        Stretch(StretchAxis::Between(target.PixelX(x), width, from.PixelX(sourceX), sourceWidth),
                StretchAxis::Between(target.PixelY(y), height, from.PixelY(sourceY), sourceHeight),
                VisibleExtent(target), raster::Bounds(sourcePixels), COLORONCOLOR, ReadTargetPixel,
                &sourcePixels);
    if (image.area.IsEmpty()) {
        return;
    }
    std::vector<std::uint32_t> colours = DestinationColours(target, image.area);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = compose(image.values[i], colours[i]);
    }
    image.values = std::move(colours);
    TransferImage(target, image.Pixels(ImageFormatFor(target)), image.area, copySource, 0xFFFFFF);
}

} // namespace

BOOL WINAPI MaskBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
                    int sourceY, HBITMAP mask, int maskX, int maskY, DWORD rop) {
    if (mask == nullptr) {
        return BitBlt(destination, x, y, width, height, source, sourceX, sourceY, rop);
    }
    DeviceContext* target = Resolve<DeviceContext>(destination);
    if (target == nullptr) {
        return FALSE;
    }
    const Bitmap* maskBitmap = Resolve<Bitmap>(mask);
    if (maskBitmap == nullptr) {
        return FALSE;
    }
    if (maskBitmap->BitsPerPixel() != 1) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const raster::RasterOperation fore{static_cast<std::uint8_t>(rop >> 16)};
    const raster::RasterOperation back{static_cast<std::uint8_t>(rop >> 24)};
    const DeviceContext* from = nullptr;
    if (fore.UsesSource() || back.UsesSource()) {
        from = Resolve<DeviceContext>(source);
        if (from == nullptr) {
            return FALSE;
        }
    }
    if (width <= 0 || height <= 0) {
        return TRUE;
    }
    const std::int64_t left = target->PixelX(x);
    const std::int64_t top = target->PixelY(y);
    const Extent area =
        VisibleExtent(*target).Intersect(Extent{left, top, left + width, top + height});
    if (area.IsEmpty()) {
        return TRUE;
    }
    const PixelTarget pixels = target->Pixels();
    const PixelTarget sourcePixels = from != nullptr ? from->Pixels() : PixelTarget{};
    // The destination as each of the two operations would leave it.
    Buffer results[2] = {CopyOf(pixels, area), CopyOf(pixels, area)};
    const raster::RasterOperation operations[2] = {back, fore};
    for (int which = 0; which < 2; ++which) {
        raster::BlockTransfer transfer;
        transfer.x = left - area.left;
        transfer.y = top - area.top;
        transfer.width = width;
        transfer.height = height;
        if (from != nullptr) {
            transfer.sourceX = from->PixelX(sourceX);
            transfer.sourceY = from->PixelY(sourceY);
            transfer.mono.sourceBackground = raster::RgbFromColorRef(from->backgroundColour);
        }
        transfer.operation = operations[which];
        transfer.pattern = raster::RgbFromColorRef(target->brush.object->logBrush.lbColor);
        transfer.mono.destinationText = raster::RgbFromColorRef(target->textColour);
        transfer.mono.destinationBackground = raster::RgbFromColorRef(target->backgroundColour);
        raster::Transfer(results[which].pixels, raster::Bounds(results[which].pixels),
                         from != nullptr ? &sourcePixels : nullptr, transfer);
    }
    // Where the mask is 1 the foreground operation's pixel is kept; outside the mask, 0.
    Buffer& chosen = results[0];
    const PixelTarget maskPixels = maskBitmap->Target();
    const int bytesPerPixel = raster::BytesPerPixel(pixels.format);
    for (int row = 0; row < chosen.pixels.height; ++row) {
        for (int column = 0; column < chosen.pixels.width; ++column) {
            raster::Rgb maskValue = 0;
            raster::ReadPixel(maskPixels, maskX + (area.left + column - left),
                              maskY + (area.top + row - top), maskValue);
            if (maskValue != 0) {
                std::copy_n(raster::detail::PixelAddress(results[1].pixels, column, row),
                            bytesPerPixel,
                            raster::detail::PixelAddress(chosen.pixels, column, row));
            }
        }
    }
    TransferImage(*target, chosen.pixels, area, copySource, 0xFFFFFF);
    return TRUE;
}

BOOL WINAPI TransparentBlt(HDC destination, int x, int y, int width, int height, HDC source,
                           int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                           UINT transparent) {
    DeviceContext* target = Resolve<DeviceContext>(destination);
    const DeviceContext* from = target != nullptr ? Resolve<DeviceContext>(source) : nullptr;
    if (from == nullptr) {
        return FALSE;
    }
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const raster::Rgb key = raster::RgbFromColorRef(transparent);
    ComposeOver(*target, *from, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight,
                [key](std::uint32_t over, std::uint32_t under) {
                    return (over & 0xFFFFFF) != key ? over & 0xFFFFFF : under;
                });
    return TRUE;
}

BOOL WINAPI AlphaBlend(HDC destination, int x, int y, int width, int height, HDC source,
                       int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                       BLENDFUNCTION blend) {
    DeviceContext* target = Resolve<DeviceContext>(destination);
    const DeviceContext* from = target != nullptr ? Resolve<DeviceContext>(source) : nullptr;
    if (from == nullptr) {
        return FALSE;
    }
    const PixelTarget sourcePixels = from->Pixels();
    const std::int64_t left = from->PixelX(sourceX);
    const std::int64_t top = from->PixelY(sourceY);
    // The source rectangle must lie inside the source, and per-pixel alpha needs 32-bit pixels.
    const bool sourceInside = left >= 0 && top >= 0 && left + sourceWidth <= sourcePixels.width &&
                              top + sourceHeight <= sourcePixels.height;
    if (blend.BlendOp != AC_SRC_OVER || blend.BlendFlags != 0 ||
        (blend.AlphaFormat & ~AC_SRC_ALPHA) != 0 || width <= 0 || height <= 0 || sourceWidth <= 0 ||
        sourceHeight <= 0 || !sourceInside ||
        ((blend.AlphaFormat & AC_SRC_ALPHA) != 0 && sourcePixels.format != PixelFormat::Xrgb32)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ComposeOver(
        *target, *from, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight,
        [&blend](std::uint32_t over, std::uint32_t under) { return Blend(over, under, blend); });
    return TRUE;
}
