// The one place that clips and writes pixels. Every drawing call turns its target into a
// PixelTarget and its coordinates into 64-bit extents, and the functions here clip against the
// target and an optional clip box before touching memory, so no coordinate, however large or
// small, writes outside the pixels.
#ifndef TESSIVANE_GDI_RASTER_H
#define TESSIVANE_GDI_RASTER_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace win32::gdi::raster {

// Mono8: one byte a pixel, 0 black and 1 white (monochrome bitmaps). Bgr24: blue, green, red
// bytes. Xrgb32: a native 32-bit 0x00RRGGBB value (32-bit DIBs and window surfaces alike).
enum class PixelFormat : std::uint8_t { Mono8, Bgr24, Xrgb32 };

constexpr int BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Mono8 ? 1 : (format == PixelFormat::Bgr24 ? 3 : 4);
}

// A view of pixel memory. `topRow` is the first byte of the top row; `stride` is the distance in
// bytes from one row to the row below it and is negative for bottom-up bitmaps. A target with no
// pixels (width or height 0) takes every call and changes nothing.
struct PixelTarget {
    std::uint8_t* topRow = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    PixelFormat format = PixelFormat::Xrgb32;

    bool SharesMemoryWith(const PixelTarget& other) const;
};

// A colour as 0x00RRGGBB.
using Rgb = std::uint32_t;
constexpr Rgb RgbFromColorRef(std::uint32_t colorRef) {
    return ((colorRef & 0xFF) << 16) | (colorRef & 0xFF00) | ((colorRef >> 16) & 0xFF);
}
constexpr std::uint32_t ColorRefFromRgb(Rgb colour) {
    return RgbFromColorRef(colour);
}

// A rectangle in target coordinates, right and bottom exclusive, that may lie anywhere.
struct Extent {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    // The same rectangle with left <= right and top <= bottom.
    Extent Normalized() const;
    Extent Intersect(const Extent& other) const;
};

// The part of a target that may be written: the whole target, narrowed by an optional box.
Extent Bounds(const PixelTarget& target);
Extent Clip(const PixelTarget& target, const Extent& box);

void FillRect(const PixelTarget& target, const Extent& clip, const Extent& area, Rgb colour);

// A binary raster operation, R2_BLACK (1) to R2_WHITE (16): bit (P << 1 | D) of `code - 1` is
// the result for a bit P of the pen or brush and a bit D of the destination, so R2_COPYPEN (13)
// writes the pen and R2_XORPEN (7) flips the destination's bits where the pen has them.
struct Mix {
    static constexpr int copyPen = 13;
    int code = copyPen;

    bool Copies() const { return code == copyPen; }
    Rgb Apply(Rgb pen, Rgb destination) const {
        const unsigned table = static_cast<unsigned>(code - 1);
        Rgb result = 0;
        result |= (table & 1) != 0 ? ~pen & ~destination : 0;
        result |= (table & 2) != 0 ? ~pen & destination : 0;
        result |= (table & 4) != 0 ? pen & ~destination : 0;
        result |= (table & 8) != 0 ? pen & destination : 0;
        return result & 0xFFFFFF;
    }
};

// What a brush lays on each pixel: one colour, or a tile repeated from the origin (hatches and
// pattern brushes), in target coordinates. A tile cell whose `tileDrawn` entry is 0 is left
// alone (the gaps of a hatch drawn transparent); an empty `tileDrawn` draws every cell.
struct Paint {
    Rgb colour = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<Rgb> tile;
    std::vector<std::uint8_t> tileDrawn;
    std::int64_t originX = 0;
    std::int64_t originY = 0;
    Mix mix;

    bool IsSolid() const { return tileWidth <= 0 || tileHeight <= 0; }
};
// Paints the area with the brush under its mix; a solid R2_COPYPEN paint is FillRect.
void PaintRect(const PixelTarget& target, const Extent& clip, const Extent& area,
               const Paint& paint);
// Inverts every bit of each pixel in the area.
void InvertRect(const PixelTarget& target, const Extent& clip, const Extent& area);

// False when the point lies outside the target. Inline: single pixels are drawn thousands of
// times a frame.
inline bool PutPixel(const PixelTarget& target, std::int64_t x, std::int64_t y, Rgb colour);
bool ReadPixel(const PixelTarget& target, std::int64_t x, std::int64_t y, Rgb& colour);

// A line pattern: dashes of `lengths[0]` pixels drawn in the colour, then `lengths[1]` of the
// gap, then `lengths[2]` drawn and so on for `count` lengths, repeated from the start of each
// line; a count of 0 draws a solid line.
struct LinePattern {
    static constexpr int mostLengths = 6;
    int lengths[mostLengths] = {};
    int count = 0;
    bool fillGaps = false;
    Rgb gapColour = 0;

    bool IsSolid() const { return count == 0; }
    int Period() const;
    // Whether the pixel `step` pixels from the line's start falls on a dash.
    bool DrawsAt(std::int64_t step) const;
};

// Draws from (x0, y0) towards (x1, y1), leaving out the end point, with the pixels chosen as
// Bresenham's algorithm chooses them. `width` pixels thick (centred on the thin line). Every
// pixel is written under `mix`.
void DrawLine(const PixelTarget& target, const Extent& clip, std::int64_t x0, std::int64_t y0,
              std::int64_t x1, std::int64_t y1, Rgb colour, int width, const LinePattern& pattern,
              const Mix& mix = {});

// Grey-scale coverage (0 none to 255 full) of `width` by `height` values, `pitch` bytes a row,
// blended in `colour` over the target with its top-left corner at (x, y).
struct Coverage {
    const std::uint8_t* values = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};
void BlendCoverage(const PixelTarget& target, const Extent& clip, std::int64_t x, std::int64_t y,
                   const Coverage& coverage, Rgb colour);

// A colour laid over one background colour at every coverage from 0 to 255: what
// BlendCoverage gives over pixels of that background.
struct CoverageMixes {
    Rgb colour = 0;
    Rgb background = 0;
    Rgb mixed[256] = {};
};
// The mixes of the colours, kept for the last few pairs this thread asked for.
const CoverageMixes& MixesOver(Rgb colour, Rgb background);

// BlendCoverage where every pixel the coverage reaches is known to hold the mixes' background,
// such as the cell an opaque text line has just filled: each pixel is written from the mixes,
// none read. Monochrome targets, which take the colour only where the coverage is at least
// half, are blended as BlendCoverage blends them.
void PaintCoverage(const PixelTarget& target, const Extent& clip, std::int64_t x, std::int64_t y,
                   const Coverage& coverage, const CoverageMixes& mixes);

// How monochrome pixels meet colour ones in a block transfer: a monochrome source becomes the
// destination's text colour for 0 and background colour for 1; a colour source turns into 1
// where it equals the source's background colour when the destination is monochrome.
struct MonoConversion {
    Rgb destinationText = 0x000000;
    Rgb destinationBackground = 0xFFFFFF;
    Rgb sourceBackground = 0xFFFFFF;
};

// A ternary raster operation: bit (P << 2 | S << 1 | D) of `code` is the result for pattern P,
// source S and destination D (0xCC copies the source, 0xF0 the pattern, 0x00 is black).
struct RasterOperation {
    std::uint8_t code = 0xCC;

    bool UsesSource() const;
    bool UsesPattern() const;
    bool UsesDestination() const;
};

// Transfers the width x height block at (sourceX, sourceY) of `source` to (x, y) of
// `destination`. Pixels whose source or destination lies outside its target are left out, so
// the block is clipped on both sides. The source may be the destination itself.
struct BlockTransfer {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t sourceX = 0;
    std::int64_t sourceY = 0;
    RasterOperation operation;
    Rgb pattern = 0;
    MonoConversion mono;
};
void Transfer(const PixelTarget& destination, const Extent& clip, const PixelTarget* source,
              const BlockTransfer& transfer);
// The same transfer clipped to each of several boxes that do not overlap. A source that shares
// the destination's memory is read as it was before the first box was written.
void TransferToBoxes(const PixelTarget& destination, const std::vector<Extent>& clips,
                     const PixelTarget* source, const BlockTransfer& transfer);

namespace detail {

inline std::uint8_t* PixelAddress(const PixelTarget& target, std::int64_t x, std::int64_t y) {
    return target.topRow + static_cast<std::ptrdiff_t>(y) * target.stride +
           static_cast<std::ptrdiff_t>(x) * BytesPerPixel(target.format);
}

// Monochrome targets take the nearer of black and white.
inline std::uint8_t MonoFromRgb(Rgb colour) {
    const unsigned sum = ((colour >> 16) & 0xFF) + ((colour >> 8) & 0xFF) + (colour & 0xFF);
    return sum >= 384 ? 1 : 0;
}

inline void WritePixel(PixelFormat format, std::uint8_t* address, Rgb colour) {
    switch (format) {
    case PixelFormat::Mono8:
        *address = MonoFromRgb(colour);
        break;
    case PixelFormat::Bgr24:
        address[0] = static_cast<std::uint8_t>(colour);
        address[1] = static_cast<std::uint8_t>(colour >> 8);
        address[2] = static_cast<std::uint8_t>(colour >> 16);
        break;
    case PixelFormat::Xrgb32:
        *reinterpret_cast<std::uint32_t*>(address) = colour;
        break;
    }
}

} // namespace detail

inline bool PutPixel(const PixelTarget& target, std::int64_t x, std::int64_t y, Rgb colour) {
    if (x < 0 || y < 0 || x >= target.width || y >= target.height || target.topRow == nullptr) {
        return false;
    }
    detail::WritePixel(target.format, detail::PixelAddress(target, x, y), colour);
    return true;
}

} // namespace win32::gdi::raster

#endif
