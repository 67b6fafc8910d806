#include "gdi/raster.h"

#include "gdi/pixel_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

namespace win32::gdi::raster {

static_assert(std::endian::native == std::endian::little,
              "32-bit pixels are stored as native 0x00RRGGBB values that must read as B, G, R");

using detail::MonoFromRgb;
using detail::PixelAddress;
using detail::WritePixel;

namespace {

__extension__ typedef __int128 WideInt;

constexpr Rgb white = 0xFFFFFF;
constexpr std::uint32_t allBits = 0xFFFFFFFF;

Rgb ReadPixelAt(PixelFormat format, const std::uint8_t* address) {
    switch (format) {
    case PixelFormat::Mono8:
        return *address != 0 ? white : 0;
    case PixelFormat::Bgr24:
        return static_cast<Rgb>(address[0]) | static_cast<Rgb>(address[1]) << 8 |
               static_cast<Rgb>(address[2]) << 16;
    case PixelFormat::Xrgb32:
        return *reinterpret_cast<const std::uint32_t*>(address) & white;
    }
    return 0;
}

// Writes `colour` mixed with the pixel already there. A monochrome target mixes the colour as
// it would store it, black or white.
void MixInto(PixelFormat format, std::uint8_t* address, Rgb colour, const Mix& mix) {
    if (mix.Copies()) {
        WritePixel(format, address, colour);
        return;
    }
    const Rgb pen = format == PixelFormat::Mono8 ? (MonoFromRgb(colour) != 0 ? white : 0) : colour;
    WritePixel(format, address, mix.Apply(pen, ReadPixelAt(format, address)));
}

Extent Visible(const PixelTarget& target, const Extent& clip, const Extent& area) {
    return Bounds(target).Intersect(clip).Intersect(area);
}

int ToInt(std::int64_t value) {
    return static_cast<int>(value);
}

void FillRow(PixelFormat format, std::uint8_t* row, int count, Rgb colour) {
    switch (format) {
    case PixelFormat::Mono8:
        std::memset(row, MonoFromRgb(colour), static_cast<std::size_t>(count));
        break;
    case PixelFormat::Bgr24:
        FillBgr24Rows(row, 0, 1, count, colour);
        break;
    case PixelFormat::Xrgb32:
        std::fill_n(reinterpret_cast<std::uint32_t*>(row), count, colour);
        break;
    }
}

std::uint32_t ApplyOperation(std::uint8_t code, std::uint32_t pattern, std::uint32_t source,
                             std::uint32_t destination) {
    std::uint32_t result = 0;
    for (int term = 0; term < 8; ++term) {
        if (((code >> term) & 1) != 0) {
            result |= ((term & 4) != 0 ? pattern : ~pattern) &
                      ((term & 2) != 0 ? source : ~source) &
                      ((term & 1) != 0 ? destination : ~destination);
        }
    }
    return result;
}

// A private copy of the block a transfer reads, for a source that overlaps its destination.
struct SourceCopy {
    std::vector<std::uint8_t> bytes;
    PixelTarget target;
};

SourceCopy CopyBlock(const PixelTarget& source, const Extent& block) {
    SourceCopy copy;
    const int bytesPerPixel = BytesPerPixel(source.format);
    const auto width = static_cast<std::size_t>(block.right - block.left);
    const auto height = static_cast<std::size_t>(block.bottom - block.top);
    const std::size_t rowBytes = width * static_cast<std::size_t>(bytesPerPixel);
    // Rounded up to whole 32-bit values so that 32-bit pixels stay aligned.
    const std::size_t stride = (rowBytes + 3) / 4 * 4;
    copy.bytes.resize(stride * height + 4);
    for (std::size_t row = 0; row < height; ++row) {
        std::memcpy(copy.bytes.data() + row * stride,
                    PixelAddress(source, block.left, block.top + static_cast<std::int64_t>(row)),
                    rowBytes);
    }
    copy.target = PixelTarget{copy.bytes.data(), static_cast<int>(width), static_cast<int>(height),
                              static_cast<std::ptrdiff_t>(stride), source.format};
    return copy;
}

void CopyRow(PixelFormat to, std::uint8_t* destination, PixelFormat from,
             const std::uint8_t* source, int count) {
    if (to == from) {
        std::memmove(destination, source,
                     static_cast<std::size_t>(count) * static_cast<std::size_t>(BytesPerPixel(to)));
        return;
    }
    // The two colour conversions of every paint get loops of their own.
    if (to == PixelFormat::Xrgb32 && from == PixelFormat::Bgr24) {
        WidenBgr24Row(reinterpret_cast<std::uint32_t*>(destination), source, count);
        return;
    }
    if (to == PixelFormat::Bgr24 && from == PixelFormat::Xrgb32) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(source);
        for (int i = 0; i < count; ++i, destination += 3) {
            destination[0] = static_cast<std::uint8_t>(in[i]);
            destination[1] = static_cast<std::uint8_t>(in[i] >> 8);
            destination[2] = static_cast<std::uint8_t>(in[i] >> 16);
        }
        return;
    }
    const int toBytes = BytesPerPixel(to);
    const int fromBytes = BytesPerPixel(from);
    for (int i = 0; i < count; ++i) {
        WritePixel(to, destination + static_cast<std::ptrdiff_t>(i) * toBytes,
                   ReadPixelAt(from, source + static_cast<std::ptrdiff_t>(i) * fromBytes));
    }
}

// Operands and result of a general transfer, in the destination's terms: colour values for a
// colour destination, all-zero or all-one values for a monochrome one.
void TransferGeneral(const PixelTarget& destination, const Extent& area, const PixelTarget* source,
                     std::int64_t sourceDx, std::int64_t sourceDy, const BlockTransfer& transfer) {
    const bool monoDestination = destination.format == PixelFormat::Mono8;
    const bool monoSource = source != nullptr && source->format == PixelFormat::Mono8;
    const std::uint32_t pattern =
        monoDestination ? (MonoFromRgb(transfer.pattern) != 0 ? allBits : 0) : transfer.pattern;
    const bool needsSource = source != nullptr && transfer.operation.UsesSource();
    const int destinationBytes = BytesPerPixel(destination.format);
    for (std::int64_t y = area.top; y < area.bottom; ++y) {
        std::uint8_t* out = PixelAddress(destination, area.left, y);
        const std::uint8_t* in =
            needsSource ? PixelAddress(*source, area.left + sourceDx, y + sourceDy) : nullptr;
        const int sourceBytes = needsSource ? BytesPerPixel(source->format) : 0;
        for (std::int64_t x = area.left; x < area.right; ++x) {
            std::uint32_t sourceValue = 0;
            if (needsSource) {
                const Rgb read = ReadPixelAt(source->format, in);
                if (monoDestination) {
                    sourceValue = monoSource
                                      ? (read != 0 ? allBits : 0)
                                      : (read == transfer.mono.sourceBackground ? allBits : 0);
                } else if (monoSource) {
                    sourceValue = read != 0 ? transfer.mono.destinationBackground
                                            : transfer.mono.destinationText;
                } else {
                    sourceValue = read;
                }
                in += sourceBytes;
            }
            const Rgb current = ReadPixelAt(destination.format, out);
            const std::uint32_t destinationValue =
                monoDestination ? (current != 0 ? allBits : 0) : current;
            const std::uint32_t result =
                ApplyOperation(transfer.operation.code, pattern, sourceValue, destinationValue);
            if (monoDestination) {
                *out = static_cast<std::uint8_t>(result & 1);
            } else {
                WritePixel(destination.format, out, result & white);
            }
            out += destinationBytes;
        }
    }
}

// Three channels in the 16-bit lanes of one 64-bit value, blue lowest, so that one
// multiplication weighs all three.
inline std::uint64_t SpreadChannels(Rgb colour) {
    return (colour & 0xFF) | static_cast<std::uint64_t>((colour >> 8) & 0xFF) << 16 |
           static_cast<std::uint64_t>((colour >> 16) & 0xFF) << 32;
}

// The colour whose channels are the low bytes of the lanes.
inline Rgb RgbFromLanes(std::uint64_t lanes) {
    return static_cast<Rgb>((lanes & 0xFF) | ((lanes >> 8) & 0xFF00) | ((lanes >> 16) & 0xFF0000));
}

// The channels of a pixel of one format, spread into lanes, and back.
template <PixelFormat format>
std::uint64_t ReadLanes(const std::uint8_t* pixel) {
    if constexpr (format == PixelFormat::Bgr24) {
        return pixel[0] | static_cast<std::uint64_t>(pixel[1]) << 16 |
               static_cast<std::uint64_t>(pixel[2]) << 32;
    } else {
        return SpreadChannels(ReadPixelAt(format, pixel));
    }
}

template <PixelFormat format>
void WriteLanes(std::uint8_t* pixel, std::uint64_t lanes) {
    if constexpr (format == PixelFormat::Bgr24) {
        pixel[0] = static_cast<std::uint8_t>(lanes);
        pixel[1] = static_cast<std::uint8_t>(lanes >> 16);
        pixel[2] = static_cast<std::uint8_t>(lanes >> 32);
    } else {
        WritePixel(format, pixel, RgbFromLanes(lanes));
    }
}

// Each channel of `over` laid on `below` with a coverage of `alpha` out of 255, as
// (over * alpha + below * (255 - alpha) + 127) / 255, every lane at once. That sum t stays
// below 65535 in every lane, where t / 255 equals (t + 1 + (t >> 8)) >> 8, so no lane carries
// into the next; each result is the low byte of its lane.
inline std::uint64_t MixLanes(std::uint64_t over, std::uint64_t below, unsigned alpha) {
    constexpr std::uint64_t ones = 0x0000000100010001;
    constexpr std::uint64_t lowBytes = 0x000000FF00FF00FF;
    const std::uint64_t sum = over * alpha + below * (255 - alpha) + 127 * ones;
    return (sum + ones + ((sum >> 8) & lowBytes)) >> 8;
}

// A row of coverage values blended in `colour` over `count` pixels of one format. Monochrome
// pixels take the colour where the coverage is at least half.
template <PixelFormat format>
void BlendRow(std::uint8_t* pixel, const std::uint8_t* values, std::int64_t count, Rgb colour) {
    constexpr int bytesPerPixel = BytesPerPixel(format);
    const std::uint64_t over = SpreadChannels(colour);
    for (std::int64_t column = 0; column < count; ++column, pixel += bytesPerPixel) {
        const unsigned alpha = values[column];
        if (alpha == 0) {
            continue;
        }
        if (alpha == 255 || format == PixelFormat::Mono8) {
            if (alpha >= 128) {
                WritePixel(format, pixel, colour);
            }
            continue;
        }
        WriteLanes<format>(pixel, MixLanes(over, ReadLanes<format>(pixel), alpha));
    }
}

} // namespace

bool PixelTarget::SharesMemoryWith(const PixelTarget& other) const {
    if (width <= 0 || height <= 0 || other.width <= 0 || other.height <= 0) {
        return false;
    }
    const auto span = [](const PixelTarget& target) {
        const std::uint8_t* first = target.topRow;
        const std::uint8_t* last = target.topRow + (target.height - 1) * target.stride;
        const std::uint8_t* low = std::min(first, last);
        const std::uint8_t* high =
            std::max(first, last) +
            static_cast<std::ptrdiff_t>(target.width) * BytesPerPixel(target.format);
        return std::pair{low, high};
    };
    const auto [low, high] = span(*this);
    const auto [otherLow, otherHigh] = span(other);
    return std::less<>{}(low, otherHigh) && std::less<>{}(otherLow, high);
}

Extent Extent::Normalized() const {
    return Extent{std::min(left, right), std::min(top, bottom), std::max(left, right),
                  std::max(top, bottom)};
}

Extent Extent::Intersect(const Extent& other) const {
    return Extent{std::max(left, other.left), std::max(top, other.top),
                  std::min(right, other.right), std::min(bottom, other.bottom)};
}

Extent Bounds(const PixelTarget& target) {
    if (target.topRow == nullptr) {
        return Extent{};
    }
    return Extent{0, 0, target.width, target.height};
}

Extent Clip(const PixelTarget& target, const Extent& box) {
    return Bounds(target).Intersect(box);
}

void FillRect(const PixelTarget& target, const Extent& clip, const Extent& area, Rgb colour) {
    const Extent visible = Visible(target, clip, area);
    if (visible.IsEmpty()) {
        return;
    }
    const int count = ToInt(visible.right - visible.left);
    if (target.format == PixelFormat::Bgr24) {
        FillBgr24Rows(PixelAddress(target, visible.left, visible.top), target.stride,
                      ToInt(visible.bottom - visible.top), count, colour);
        return;
    }
    for (std::int64_t y = visible.top; y < visible.bottom; ++y) {
        FillRow(target.format, PixelAddress(target, visible.left, y), count, colour);
    }
}

void PaintRect(const PixelTarget& target, const Extent& clip, const Extent& area,
               const Paint& paint) {
    if (paint.IsSolid() && paint.mix.Copies()) {
        FillRect(target, clip, area, paint.colour);
        return;
    }
    const Extent visible = Visible(target, clip, area);
    if (visible.IsEmpty()) {
        return;
    }
    const int bytesPerPixel = BytesPerPixel(target.format);
    const auto wrapped = [](std::int64_t value, int size) {
        const std::int64_t rest = value % size;
        return static_cast<int>(rest < 0 ? rest + size : rest);
    };
    for (std::int64_t y = visible.top; y < visible.bottom; ++y) {
        std::uint8_t* pixel = PixelAddress(target, visible.left, y);
        const int tileRow = paint.IsSolid() ? 0 : wrapped(y - paint.originY, paint.tileHeight);
        int tileColumn =
            paint.IsSolid() ? 0 : wrapped(visible.left - paint.originX, paint.tileWidth);
        for (std::int64_t x = visible.left; x < visible.right; ++x, pixel += bytesPerPixel) {
            if (paint.IsSolid()) {
                MixInto(target.format, pixel, paint.colour, paint.mix);
                continue;
            }
            const std::size_t cell =
                static_cast<std::size_t>(tileRow) * static_cast<std::size_t>(paint.tileWidth) +
                static_cast<std::size_t>(tileColumn);
            if (paint.tileDrawn.empty() || paint.tileDrawn[cell] != 0) {
                MixInto(target.format, pixel, paint.tile[cell], paint.mix);
            }
            if (++tileColumn == paint.tileWidth) {
                tileColumn = 0;
            }
        }
    }
}

void InvertRect(const PixelTarget& target, const Extent& clip, const Extent& area) {
    const Extent visible = Visible(target, clip, area);
    if (visible.IsEmpty()) {
        return;
    }
    const int bytesPerPixel = BytesPerPixel(target.format);
    for (std::int64_t y = visible.top; y < visible.bottom; ++y) {
        std::uint8_t* pixel = PixelAddress(target, visible.left, y);
        for (std::int64_t x = visible.left; x < visible.right; ++x) {
            const Rgb current = ReadPixelAt(target.format, pixel);
            if (target.format == PixelFormat::Mono8) {
                *pixel = current != 0 ? 0 : 1;
            } else {
                WritePixel(target.format, pixel, ~current & white);
            }
            pixel += bytesPerPixel;
        }
    }
}

bool ReadPixel(const PixelTarget& target, std::int64_t x, std::int64_t y, Rgb& colour) {
    if (x < 0 || y < 0 || x >= target.width || y >= target.height || target.topRow == nullptr) {
        return false;
    }
    colour = ReadPixelAt(target.format, PixelAddress(target, x, y));
    return true;
}

int LinePattern::Period() const {
    int period = 0;
    for (int index = 0; index < count; ++index) {
        period += lengths[index];
    }
    return period;
}

bool LinePattern::DrawsAt(std::int64_t step) const {
    const int period = Period();
    if (period <= 0) {
        return true;
    }
    std::int64_t place = step % period;
    for (int index = 0; index < count; ++index) {
        if (place < lengths[index]) {
            return index % 2 == 0;
        }
        place -= lengths[index];
    }
    return true;
}

void DrawLine(const PixelTarget& target, const Extent& clip, std::int64_t x0, std::int64_t y0,
              std::int64_t x1, std::int64_t y1, Rgb colour, int width, const LinePattern& pattern,
              const Mix& mix) {
    const Extent visible = Bounds(target).Intersect(clip);
    if (visible.IsEmpty() || (x0 == x1 && y0 == y1)) {
        return;
    }
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t majorStart = xMajor ? x0 : y0;
    const std::int64_t minorStart = xMajor ? y0 : x0;
    const std::int64_t majorDelta = xMajor ? dx : dy;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t steps = majorDelta < 0 ? -majorDelta : majorDelta;
    const std::int64_t majorStep = majorDelta < 0 ? -1 : 1;
    const std::int64_t majorLow = xMajor ? visible.left : visible.top;
    const std::int64_t majorHigh = xMajor ? visible.right : visible.bottom;
    const std::int64_t minorLow = xMajor ? visible.top : visible.left;
    const std::int64_t minorHigh = xMajor ? visible.bottom : visible.right;
    const int thickness = std::max(width, 1);
    const std::int64_t spanBefore = (thickness - 1) / 2;
    const std::int64_t spanAfter = thickness / 2;

    // Only the steps whose major coordinate lies in the visible range are walked (a thick pen
    // widens across the line, not along it), so a line across INT_MIN..INT_MAX costs no more
    // than one across the target.
    std::int64_t first = 0;
    std::int64_t last = steps - 1;
    if (majorStep > 0) {
        first = std::max(first, majorLow - majorStart);
        last = std::min(last, majorHigh - 1 - majorStart);
    } else {
        first = std::max(first, majorStart - (majorHigh - 1));
        last = std::min(last, majorStart - majorLow);
    }
    const WideInt twiceSteps = static_cast<WideInt>(steps) * 2;
    const WideInt minorMagnitude =
        minorDelta < 0 ? -static_cast<WideInt>(minorDelta) : static_cast<WideInt>(minorDelta);
    for (std::int64_t step = first; step <= last; ++step) {
        Rgb pixelColour = colour;
        if (!pattern.IsSolid()) {
            if (!pattern.DrawsAt(step)) {
                if (!pattern.fillGaps) {
                    continue;
                }
                pixelColour = pattern.gapColour;
            }
        }
        const auto offset = static_cast<std::int64_t>(
            (static_cast<WideInt>(step) * 2 * minorMagnitude + steps) / twiceSteps);
        const std::int64_t major = majorStart + step * majorStep;
        const std::int64_t minor = minorStart + (minorDelta < 0 ? -offset : offset);
        // A thick pen widens across the line's minor axis.
        const std::int64_t spanLow = std::max(minor - spanBefore, minorLow);
        const std::int64_t spanHigh = std::min(minor + spanAfter + 1, minorHigh);
        for (std::int64_t across = spanLow; across < spanHigh; ++across) {
            MixInto(target.format,
                    xMajor ? PixelAddress(target, major, across)
                           : PixelAddress(target, across, major),
                    pixelColour, mix);
        }
    }
}

void BlendCoverage(const PixelTarget& target, const Extent& clip, std::int64_t x, std::int64_t y,
                   const Coverage& coverage, Rgb colour) {
    const Extent area{x, y, x + coverage.width, y + coverage.height};
    const Extent visible = Visible(target, clip, area);
    if (visible.IsEmpty()) {
        return;
    }
    // The format is chosen once a glyph, not once a pixel.
    const auto blendRows = [&](auto format) {
        for (std::int64_t row = visible.top; row < visible.bottom; ++row) {
            const std::uint8_t* values = coverage.values +
                                         static_cast<std::ptrdiff_t>(row - y) * coverage.pitch +
                                         (visible.left - x);
            BlendRow<decltype(format)::value>(PixelAddress(target, visible.left, row), values,
                                              visible.right - visible.left, colour);
        }
    };
    switch (target.format) {
    case PixelFormat::Mono8:
        blendRows(std::integral_constant<PixelFormat, PixelFormat::Mono8>{});
        break;
    case PixelFormat::Bgr24:
        blendRows(std::integral_constant<PixelFormat, PixelFormat::Bgr24>{});
        break;
    case PixelFormat::Xrgb32:
        blendRows(std::integral_constant<PixelFormat, PixelFormat::Xrgb32>{});
        break;
    }
}

const CoverageMixes& MixesOver(Rgb colour, Rgb background) {
    // Text is mostly drawn in one or two pairs of colours; four cover a program that alternates.
    constexpr std::size_t kept = 4;
    thread_local CoverageMixes mixes[kept];
    thread_local bool filled[kept] = {};
    thread_local std::size_t next = 0;
    for (std::size_t i = 0; i < kept; ++i) {
        if (filled[i] && mixes[i].colour == colour && mixes[i].background == background) {
            return mixes[i];
        }
    }
    CoverageMixes& made = mixes[next];
    filled[next] = true;
    next = (next + 1) % kept;
    made.colour = colour;
    made.background = background;
    const std::uint64_t over = SpreadChannels(colour);
    const std::uint64_t below = SpreadChannels(background);
    for (unsigned alpha = 0; alpha < 256; ++alpha) {
        made.mixed[alpha] = RgbFromLanes(MixLanes(over, below, alpha));
    }
    return made;
}

void PaintCoverage(const PixelTarget& target, const Extent& clip, std::int64_t x, std::int64_t y,
                   const Coverage& coverage, const CoverageMixes& mixes) {
    const Extent visible =
        Visible(target, clip, Extent{x, y, x + coverage.width, y + coverage.height});
    if (visible.IsEmpty()) {
        return;
    }
    // Every pixel is written, uncovered ones with the background they already hold, so that the
    // loop has no branch on the coverage. As a row is written left to right, a 24-bit pixel can
    // be stored as four bytes, the fourth overwritten by the next pixel, but for the last one.
    const auto paintRows = [&](auto format) {
        constexpr PixelFormat pixelFormat = decltype(format)::value;
        constexpr int bytesPerPixel = BytesPerPixel(pixelFormat);
        const std::int64_t count = visible.right - visible.left;
        for (std::int64_t row = visible.top; row < visible.bottom; ++row) {
            const std::uint8_t* values = coverage.values +
                                         static_cast<std::ptrdiff_t>(row - y) * coverage.pitch +
                                         (visible.left - x);
            std::uint8_t* pixel = PixelAddress(target, visible.left, row);
            for (std::int64_t column = 0; column + 1 < count; ++column, pixel += bytesPerPixel) {
                std::memcpy(pixel, &mixes.mixed[values[column]], sizeof(Rgb));
            }
            WritePixel(pixelFormat, pixel, mixes.mixed[values[count - 1]]);
        }
    };
    switch (target.format) {
    case PixelFormat::Mono8:
        BlendCoverage(target, clip, x, y, coverage, mixes.colour);
        break;
    case PixelFormat::Bgr24:
        paintRows(std::integral_constant<PixelFormat, PixelFormat::Bgr24>{});
        break;
    case PixelFormat::Xrgb32:
        paintRows(std::integral_constant<PixelFormat, PixelFormat::Xrgb32>{});
        break;
    }
}

bool RasterOperation::UsesSource() const {
    return ((code >> 2) & 0x33) != (code & 0x33);
}

bool RasterOperation::UsesPattern() const {
    return ((code >> 4) & 0x0F) != (code & 0x0F);
}

bool RasterOperation::UsesDestination() const {
    return ((code >> 1) & 0x55) != (code & 0x55);
}

void Transfer(const PixelTarget& destination, const Extent& clip, const PixelTarget* source,
              const BlockTransfer& transfer) {
    const Extent block{transfer.x, transfer.y, transfer.x + transfer.width,
                       transfer.y + transfer.height};
    Extent area = Visible(destination, clip, block);
    const bool readsSource = transfer.operation.UsesSource();
    if (readsSource) {
        if (source == nullptr) {
            return;
        }
        const Extent sourceBounds = Bounds(*source);
        const std::int64_t shiftX = transfer.x - transfer.sourceX;
        const std::int64_t shiftY = transfer.y - transfer.sourceY;
        area = area.Intersect(Extent{sourceBounds.left + shiftX, sourceBounds.top + shiftY,
                                     sourceBounds.right + shiftX, sourceBounds.bottom + shiftY});
    }
    if (area.IsEmpty()) {
        return;
    }
    const std::int64_t sourceDx = transfer.sourceX - transfer.x;
    const std::int64_t sourceDy = transfer.sourceY - transfer.y;

    switch (transfer.operation.code) {
    case 0x00:
        FillRect(destination, area, area, 0);
        return;
    case 0xFF:
        FillRect(destination, area, area, white);
        return;
    case 0xF0:
        FillRect(destination, area, area, transfer.pattern);
        return;
    case 0x55:
        InvertRect(destination, area, area);
        return;
    default:
        break;
    }
    if (!readsSource) {
        TransferGeneral(destination, area, nullptr, 0, 0, transfer);
        return;
    }

    const Extent sourceArea{area.left + sourceDx, area.top + sourceDy, area.right + sourceDx,
                            area.bottom + sourceDy};
    SourceCopy copy;
    const PixelTarget* reading = source;
    std::int64_t readDx = sourceDx;
    std::int64_t readDy = sourceDy;
    if (source->SharesMemoryWith(destination)) {
        copy = CopyBlock(*source, sourceArea);
        reading = &copy.target;
        readDx = -area.left;
        readDy = -area.top;
    }

    const bool colourCopy = transfer.operation.code == 0xCC &&
                            destination.format != PixelFormat::Mono8 &&
                            reading->format != PixelFormat::Mono8;
    const bool monoCopy = transfer.operation.code == 0xCC &&
                          destination.format == PixelFormat::Mono8 &&
                          reading->format == PixelFormat::Mono8;
    if (colourCopy || monoCopy) {
        // Source and destination do not overlap here, so the rows may go in any order: the
        // order in which the source's addresses rise, which reads a bottom-up bitmap faster.
        const int count = ToInt(area.right - area.left);
        const bool bottomRowFirst = reading->stride < 0;
        for (std::int64_t row = 0; row < area.bottom - area.top; ++row) {
            const std::int64_t y = bottomRowFirst ? area.bottom - 1 - row : area.top + row;
            CopyRow(destination.format, PixelAddress(destination, area.left, y), reading->format,
                    PixelAddress(*reading, area.left + readDx, y + readDy), count);
        }
        return;
    }
    TransferGeneral(destination, area, reading, readDx, readDy, transfer);
}

void TransferToBoxes(const PixelTarget& destination, const std::vector<Extent>& clips,
                     const PixelTarget* source, const BlockTransfer& transfer) {
    if (source == nullptr || !transfer.operation.UsesSource() || clips.size() < 2 ||
        !source->SharesMemoryWith(destination)) {
        for (const Extent& clip : clips) {
            Transfer(destination, clip, source, transfer);
        }
        return;
    }
    // One copy of the part of the source that is read, taken before anything is written.
    const Extent read = Bounds(*source).Intersect(Extent{transfer.sourceX, transfer.sourceY,
                                                         transfer.sourceX + transfer.width,
                                                         transfer.sourceY + transfer.height});
    if (read.IsEmpty()) {
        return;
    }
    const SourceCopy copy = CopyBlock(*source, read);
    BlockTransfer fromCopy = transfer;
    fromCopy.sourceX = transfer.sourceX - read.left;
    fromCopy.sourceY = transfer.sourceY - read.top;
    // The copy starts at the source's first readable pixel, so the destination moves with it.
    for (const Extent& clip : clips) {
        Transfer(destination, clip, &copy.target, fromCopy);
    }
}

} // namespace win32::gdi::raster
