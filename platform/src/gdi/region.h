// A set of pixels as y-x banded rectangles: bands of rows, top to bottom, that do not overlap,
// each with its runs of columns left to right, apart and not touching. Two regions holding the
// same pixels have the same bands, so equality is a plain comparison, and every operation works
// band by band, the way Win32 keeps and combines its regions.
#ifndef TESSIVANE_GDI_REGION_H
#define TESSIVANE_GDI_REGION_H

#include "gdi/raster.h"

#include <cstdint>
#include <vector>

namespace win32::gdi {

// Columns [left, right) of one row or band.
struct Span {
    std::int64_t left = 0;
    std::int64_t right = 0;

    bool operator==(const Span&) const = default;
};

// The runs of one row, as scan conversion produces them.
struct RowSpans {
    std::int64_t y = 0;
    std::vector<Span> spans; // sorted, apart
};

class Region {
public:
    enum class Operation { And, Or, Xor, Diff };

    // Region coordinates are 28-bit signed numbers, as Win32 keeps them.
    static constexpr std::int64_t smallestCoordinate = -(std::int64_t{1} << 27);
    static constexpr std::int64_t largestCoordinate = (std::int64_t{1} << 27) - 1;
    static std::int64_t Clamp(std::int64_t coordinate);
    static raster::Extent Clamp(const raster::Extent& rect);

    Region() = default;
    // The pixels of a rectangle, right and bottom edges excluded, clamped to the coordinate
    // range; empty when it is.
    static Region FromRect(const raster::Extent& rect);
    // The pixels of rows given top to bottom, each row at most once.
    static Region FromRows(const std::vector<RowSpans>& rows);
    static Region Combine(const Region& first, const Region& second, Operation operation);

    void Offset(std::int64_t dx, std::int64_t dy);
    // Whether the region moved so stays inside the coordinate range, as a region object must.
    bool FitsAfterOffset(std::int64_t dx, std::int64_t dy) const;

    bool IsEmpty() const { return bands.empty(); }
    // One rectangle, or more.
    bool IsRectangle() const { return bands.size() == 1 && bands.front().spans.size() == 1; }
    // The smallest rectangle holding every pixel; all zero when empty.
    raster::Extent Bounds() const;
    bool Contains(std::int64_t x, std::int64_t y) const;
    // Whether any pixel of the rectangle is in the region.
    bool Overlaps(const raster::Extent& rect) const;
    // The region's rectangles in band order, top to bottom and left to right.
    std::vector<raster::Extent> Rectangles() const;

    bool operator==(const Region& other) const { return bands == other.bands; }

private:
    struct Band {
        std::int64_t top = 0;
        std::int64_t bottom = 0;
        std::vector<Span> spans;

        bool operator==(const Band&) const = default;
    };

    // Appends a band below the last one, merging it into the last when they touch and hold the
    // same runs.
    void AppendBand(std::int64_t top, std::int64_t bottom, std::vector<Span> spans);
    const std::vector<Span>* SpansAt(std::int64_t y) const;

    std::vector<Band> bands;
};

} // namespace win32::gdi

#endif
