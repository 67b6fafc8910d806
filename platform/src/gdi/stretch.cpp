#include "gdi/stretch.h"

#include <algorithm>

namespace win32::gdi {

namespace {

__extension__ typedef __int128 WideInt;

using raster::Extent;

struct SourceRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

// The spans of the destination pixels [from, to) of an axis, clipped to the source's
// [low, high); `from` and `to` move in to the pixels whose first source pixel lies inside.
std::vector<SourceRange> SpansOf(const StretchAxis& axis, std::int64_t& from, std::int64_t& to,
                                 std::int64_t low, std::int64_t high) {
    std::vector<SourceRange> spans;
    std::int64_t firstInside = to;
    std::int64_t lastInside = from;
    for (std::int64_t position = from; position < to; ++position) {
        SourceRange span;
        axis.SourceSpan(position - axis.destinationStart, span.first, span.last);
        span.first += axis.sourceStart;
        span.last = std::min(span.last + axis.sourceStart, high);
        if (span.first >= low && span.first < high) {
            firstInside = std::min(firstInside, position);
            lastInside = position + 1;
        }
        spans.push_back(span);
    }
    if (firstInside >= lastInside) {
        from = to;
        return {};
    }
    spans.erase(spans.begin() + (lastInside - from), spans.end());
    spans.erase(spans.begin(), spans.begin() + (firstInside - from));
    from = firstInside;
    to = lastInside;
    return spans;
}

std::uint32_t Combine(int mode, const SourceRange& across, const SourceRange& down,
                      ReadSourcePixel read, const void* source) {
    std::uint32_t value = 0;
    if (mode == COLORONCOLOR || (across.last - across.first == 1 && down.last - down.first == 1)) {
        read(source, across.first, down.first, value);
        return value;
    }
    std::uint64_t sums[4] = {0, 0, 0, 0};
    std::uint32_t combined = mode == BLACKONWHITE ? 0xFFFFFFFF : 0;
    std::uint64_t count = 0;
    for (std::int64_t y = down.first; y < down.last; ++y) {
        for (std::int64_t x = across.first; x < across.last; ++x) {
            if (!read(source, x, y, value)) {
                continue;
            }
            ++count;
            if (mode == BLACKONWHITE) {
                combined &= value;
            } else if (mode == WHITEONBLACK) {
                combined |= value;
            } else {
                for (int channel = 0; channel < 4; ++channel) {
                    sums[channel] += (value >> (8 * channel)) & 0xFF;
                }
            }
        }
    }
    if (mode != HALFTONE) {
        return count != 0 ? combined : 0;
    }
    std::uint32_t average = 0;
    for (int channel = 0; channel < 4 && count != 0; ++channel) {
        average |= static_cast<std::uint32_t>((sums[channel] + count / 2) / count) << (8 * channel);
    }
    return average;
}

} // namespace

StretchAxis StretchAxis::Between(std::int64_t destination, std::int64_t destinationExtent,
                                 std::int64_t source, std::int64_t sourceExtent) {
    StretchAxis axis;
    axis.destinationStart = destinationExtent < 0 ? destination + destinationExtent : destination;
    axis.destinationCount = destinationExtent < 0 ? -destinationExtent : destinationExtent;
    axis.sourceStart = sourceExtent < 0 ? source + sourceExtent : source;
    axis.sourceCount = sourceExtent < 0 ? -sourceExtent : sourceExtent;
    axis.mirrored = (destinationExtent < 0) != (sourceExtent < 0);
    return axis;
}

void StretchAxis::SourceSpan(std::int64_t index, std::int64_t& first, std::int64_t& last) const {
    const std::int64_t step = mirrored ? destinationCount - 1 - index : index;
    first = static_cast<std::int64_t>(static_cast<WideInt>(step) * sourceCount / destinationCount);
    last =
        static_cast<std::int64_t>(static_cast<WideInt>(step + 1) * sourceCount / destinationCount);
    last = std::max(last, first + 1);
}

raster::PixelTarget StretchedImage::Pixels(raster::PixelFormat format) {
    const int width = static_cast<int>(area.right - area.left);
    const int height = static_cast<int>(area.bottom - area.top);
    if (format != raster::PixelFormat::Mono8) {
        return raster::PixelTarget{reinterpret_cast<std::uint8_t*>(values.data()), width, height,
                                   static_cast<std::ptrdiff_t>(width) * 4,
                                   raster::PixelFormat::Xrgb32};
    }
    monoValues.resize(values.size());
    std::transform(values.begin(), values.end(), monoValues.begin(), [](std::uint32_t value) {
        return raster::detail::MonoFromRgb(value & 0xFFFFFF);
    });
    return raster::PixelTarget{monoValues.data(), width, height, width, raster::PixelFormat::Mono8};
}

StretchedImage Stretch(const StretchAxis& across, const StretchAxis& down, const Extent& visible,
                       const Extent& sourceBounds, int mode, ReadSourcePixel read,
                       const void* source) {
    StretchedImage image;
    if (across.destinationCount <= 0 || down.destinationCount <= 0 || across.sourceCount <= 0 ||
        down.sourceCount <= 0) {
        return image;
    }
    const Extent area = visible.Intersect(Extent{across.destinationStart, down.destinationStart,
                                                 across.destinationStart + across.destinationCount,
                                                 down.destinationStart + down.destinationCount});
    if (area.IsEmpty()) {
        return image;
    }
    image.area = area;
    const std::vector<SourceRange> columns =
        SpansOf(across, image.area.left, image.area.right, sourceBounds.left, sourceBounds.right);
    const std::vector<SourceRange> rows =
        SpansOf(down, image.area.top, image.area.bottom, sourceBounds.top, sourceBounds.bottom);
    if (columns.empty() || rows.empty()) {
        image.area = Extent{};
        return image;
    }
    image.values.reserve(columns.size() * rows.size());
    for (const SourceRange& row : rows) {
        for (const SourceRange& column : columns) {
            image.values.push_back(Combine(mode, column, row, read, source));
        }
    }
    return image;
}

Extent VisibleExtent(const DeviceContext& context) {
    Extent visible = raster::Bounds(context.Pixels());
    if (!context.clipped) {
        return visible;
    }
    Extent reach{0, 0, 0, 0};
    for (const Extent& box : context.clipBoxes) {
        reach = reach.IsEmpty()
                    ? box
                    : Extent{std::min(reach.left, box.left), std::min(reach.top, box.top),
                             std::max(reach.right, box.right), std::max(reach.bottom, box.bottom)};
    }
    return visible.Intersect(reach);
}

void TransferImage(const DeviceContext& destination, const raster::PixelTarget& image,
                   const Extent& area, raster::RasterOperation operation,
                   raster::Rgb sourceBackground) {
    raster::BlockTransfer transfer;
    transfer.x = area.left;
    transfer.y = area.top;
    transfer.width = area.right - area.left;
    transfer.height = area.bottom - area.top;
    transfer.operation = operation;
    transfer.pattern = raster::RgbFromColorRef(destination.brush.object->logBrush.lbColor);
    transfer.mono.destinationText = raster::RgbFromColorRef(destination.textColour);
    transfer.mono.destinationBackground = raster::RgbFromColorRef(destination.backgroundColour);
    transfer.mono.sourceBackground = sourceBackground;
    const raster::PixelTarget pixels = destination.Pixels();
    ForEachClipBox(destination,
                   [&](const Extent& clip) { raster::Transfer(pixels, clip, &image, transfer); });
}

bool ReadTargetPixel(const void* target, std::int64_t x, std::int64_t y, std::uint32_t& value) {
    const auto& pixels = *static_cast<const raster::PixelTarget*>(target);
    raster::Rgb colour = 0;
    if (!raster::ReadPixel(pixels, x, y, colour)) {
        return false;
    }
    value = colour;
    if (pixels.format == raster::PixelFormat::Xrgb32) {
        value |= *(raster::detail::PixelAddress(pixels, x, y) + 3) << 24;
    }
    return true;
}

} // namespace win32::gdi
