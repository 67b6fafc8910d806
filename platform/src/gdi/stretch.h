// Stretching a block of pixels to another size, as StretchBlt's modes choose them, and handing
// the result to a device context through its clip. The stretched block is worked out in a
// private buffer the size of the visible part of the destination, then transferred as BitBlt
// transfers, so every pixel of the destination is still written by the raster module.
#ifndef TESSIVANE_GDI_STRETCH_H
#define TESSIVANE_GDI_STRETCH_H

#include "gdi/device_context.h"
#include "gdi/raster.h"

#include <cstdint>
#include <vector>

namespace win32::gdi {

// One axis of a stretch: `destinationCount` pixels from `destinationStart` show `sourceCount`
// pixels from `sourceStart`, in reverse order when `mirrored`. Negative extents are normalised
// to the rectangle they span, and mirror the image when the two signs differ.
struct StretchAxis {
    std::int64_t destinationStart = 0;
    std::int64_t destinationCount = 0;
    std::int64_t sourceStart = 0;
    std::int64_t sourceCount = 0;
    bool mirrored = false;

    static StretchAxis Between(std::int64_t destination, std::int64_t destinationExtent,
                               std::int64_t source, std::int64_t sourceExtent);
    // The source pixels [first, last) that destination pixel `index` (from the start) shows.
    void SourceSpan(std::int64_t index, std::int64_t& first, std::int64_t& last) const;
};

// A stretched block in the destination's pixels: `values` are 0x00RRGGBB colours (the top byte
// keeps the alpha of 32-bit sources), row by row over `area`.
struct StretchedImage {
    raster::Extent area;
    std::vector<std::uint32_t> values;
    std::vector<std::uint8_t> monoValues;

    // The image as pixels of `format` (Mono8 or Xrgb32) whose (0, 0) is the area's corner.
    raster::PixelTarget Pixels(raster::PixelFormat format);
};

// Reads a source pixel: false when (x, y) lies outside the source.
using ReadSourcePixel = bool (*)(const void* source, std::int64_t x, std::int64_t y,
                                 std::uint32_t& value);

// Stretches the source onto the part of the destination rectangle inside `visible`; the
// destination pixels whose source lies outside `sourceBounds` are left out. `mode` is one of
// the stretching modes: BLACKONWHITE ands, WHITEONBLACK ors and HALFTONE averages the source
// pixels that fall on one destination pixel; COLORONCOLOR keeps the first of them.
StretchedImage Stretch(const StretchAxis& across, const StretchAxis& down,
                       const raster::Extent& visible, const raster::Extent& sourceBounds, int mode,
                       ReadSourcePixel read, const void* source);

// Where a context's drawing may reach in its pixels: the pixels, met with its clip's extent.
raster::Extent VisibleExtent(const DeviceContext& context);

// Transfers `image`, whose (0, 0) is the corner of `area` in the destination's pixels, to the
// destination through its clip with `operation`, converting monochrome and colour pixels as
// BitBlt does (`sourceBackground` is the colour a colour image turns white for).
void TransferImage(const DeviceContext& destination, const raster::PixelTarget& image,
                   const raster::Extent& area, raster::RasterOperation operation,
                   raster::Rgb sourceBackground);

// Reads a pixel of a raster::PixelTarget, with the alpha of 32-bit pixels.
bool ReadTargetPixel(const void* target, std::int64_t x, std::int64_t y, std::uint32_t& value);

} // namespace win32::gdi

#endif
