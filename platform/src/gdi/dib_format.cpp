#include "gdi/dib_format.h"

#include "gdi/bitmap.h"

#include <array>
#include <bit>
#include <cstring>

namespace win32::gdi {

namespace {

using raster::Rgb;

constexpr std::size_t headerBytes = sizeof(BITMAPINFOHEADER);
// The longest header there is (BITMAPV5HEADER); a longer one is no header.
constexpr std::size_t longestHeaderBytes = 124;
constexpr std::size_t maskBytes = 3 * sizeof(DWORD);

constexpr std::uint32_t defaultMasks16[3] = {0x7C00, 0x03E0, 0x001F};
constexpr std::uint32_t defaultMasks32[3] = {0xFF0000, 0x00FF00, 0x0000FF};

// The sixteen colours of the 4-bit table.
constexpr std::array<Rgb, 16> sixteenColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

bool IsContiguous(std::uint32_t mask) {
    if (mask == 0) {
        return false;
    }
    const std::uint32_t shifted = mask >> std::countr_zero(mask);
    return (shifted & (shifted + 1)) == 0;
}

// A channel of `mask` widened to 8 bits by repeating its top bits, so that 5-bit 31 is 255.
std::uint32_t ExpandChannel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    std::uint32_t value = (pixel & mask) >> shift;
    if (bits >= 8) {
        return value >> (bits - 8);
    }
    std::uint32_t widened = 0;
    for (int filled = 0; filled < 8; filled += bits) {
        widened = (widened << bits) | value;
    }
    const int excess = ((8 + bits - 1) / bits) * bits - 8;
    return (widened >> excess) & 0xFF;
}

std::uint32_t NarrowChannel(std::uint32_t channel, std::uint32_t mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const std::uint32_t value = bits >= 8 ? channel << (bits - 8) : channel >> (8 - bits);
    return (value << shift) & mask;
}

std::uint8_t NearestIndex(const std::vector<Rgb>& colours, Rgb colour) {
    std::size_t best = 0;
    std::int64_t bestDistance = INT64_MAX;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        std::int64_t distance = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const std::int64_t difference =
                static_cast<std::int64_t>((colours[i] >> shift) & 0xFF) -
                static_cast<std::int64_t>((colour >> shift) & 0xFF);
            distance += difference * difference;
        }
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0) {
                break;
            }
        }
    }
    return static_cast<std::uint8_t>(best);
}

std::vector<Rgb> StandardColours(int bitCount) {
    if (bitCount == 1) {
        return {0x000000, 0xFFFFFF};
    }
    std::vector<Rgb> colours(sixteenColours.begin(), sixteenColours.end());
    if (bitCount == 4) {
        return colours;
    }
    // Eight bits: the sixteen, a 6x6x6 cube, then greys.
    for (Rgb red = 0; red < 6; ++red) {
        for (Rgb green = 0; green < 6; ++green) {
            for (Rgb blue = 0; blue < 6; ++blue) {
                colours.push_back(red * 51 << 16 | green * 51 << 8 | blue * 51);
            }
        }
    }
    for (Rgb grey = 1; colours.size() < 256; ++grey) {
        const Rgb level = grey * 10;
        colours.push_back(level << 16 | level << 8 | level);
    }
    return colours;
}

std::uint32_t ReadLittle(const std::uint8_t* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

} // namespace

Rgb DibFormat::Read(const std::uint8_t* line, int x) const {
    switch (bitCount) {
    case 1: {
        const std::size_t index = (line[x / 8] >> (7 - x % 8)) & 1;
        return index < colours.size() ? colours[index] : 0;
    }
    case 4: {
        const std::size_t index = (line[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF;
        return index < colours.size() ? colours[index] : 0;
    }
    case 8: {
        const std::size_t index = line[x];
        return index < colours.size() ? colours[index] : 0;
    }
    case 24:
        return ReadLittle(line + static_cast<std::ptrdiff_t>(x) * 3, 3);
    default: {
        const int bytes = bitCount / 8;
        const std::uint32_t pixel =
            ReadLittle(line + static_cast<std::ptrdiff_t>(x) * bytes, bytes);
        return ExpandChannel(pixel, masks[0]) << 16 | ExpandChannel(pixel, masks[1]) << 8 |
               ExpandChannel(pixel, masks[2]);
    }
    }
}

void DibFormat::Write(std::uint8_t* line, int x, Rgb colour) const {
    switch (bitCount) {
    case 1: {
        const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
        if (NearestIndex(colours, colour) != 0) {
            line[x / 8] |= bit;
        } else {
            line[x / 8] &= static_cast<std::uint8_t>(~bit);
        }
        return;
    }
    case 4: {
        const std::uint8_t index = NearestIndex(colours, colour);
        std::uint8_t& byte = line[x / 2];
        byte = x % 2 == 0 ? static_cast<std::uint8_t>((byte & 0x0F) | index << 4)
                          : static_cast<std::uint8_t>((byte & 0xF0) | index);
        return;
    }
    case 8:
        line[x] = NearestIndex(colours, colour);
        return;
    default: {
        const int bytes = bitCount / 8;
        std::uint32_t pixel = colour;
        if (bitCount != 24) {
            pixel = NarrowChannel((colour >> 16) & 0xFF, masks[0]) |
                    NarrowChannel((colour >> 8) & 0xFF, masks[1]) |
                    NarrowChannel(colour & 0xFF, masks[2]);
        }
        std::uint8_t* out = line + static_cast<std::ptrdiff_t>(x) * bytes;
        for (int i = 0; i < bytes; ++i) {
            out[i] = static_cast<std::uint8_t>(pixel >> (8 * i));
        }
        return;
    }
    }
}

std::size_t InfoBytes(const DibFormat& format) {
    const std::size_t masks = format.compression == BI_BITFIELDS ? maskBytes : 0;
    return headerBytes + masks + format.colours.size() * sizeof(RGBQUAD);
}

std::optional<DibFormat> ReadDibFormat(const BITMAPINFO* info, UINT usage, DWORD& error,
                                       std::optional<std::size_t> infoBytes) {
    error = ERROR_INVALID_PARAMETER;
    if (info == nullptr || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)) {
        return std::nullopt;
    }
    const BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biSize < headerBytes || header.biSize > longestHeaderBytes ||
        (infoBytes.has_value() && header.biSize > *infoBytes) || header.biPlanes != 1) {
        return std::nullopt;
    }
    DibFormat format;
    format.bitCount = header.biBitCount;
    format.compression = header.biCompression;
    switch (format.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return std::nullopt;
    }
    if (header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8 ||
        header.biCompression == BI_JPEG || header.biCompression == BI_PNG) {
        error = ERROR_NOT_SUPPORTED;
        return std::nullopt;
    }
    const bool bitFields = header.biCompression == BI_BITFIELDS;
    if ((header.biCompression != BI_RGB && !bitFields) ||
        (bitFields && format.bitCount != 16 && format.bitCount != 32)) {
        return std::nullopt;
    }
    if (header.biWidth <= 0 || header.biHeight == 0 || header.biHeight == INT32_MIN) {
        return std::nullopt;
    }
    format.width = header.biWidth;
    format.topDown = header.biHeight < 0;
    format.height = format.topDown ? -header.biHeight : header.biHeight;
    const std::uint64_t stride =
        (static_cast<std::uint64_t>(format.width) * static_cast<std::uint64_t>(format.bitCount) +
         31) /
        32 * 4;
    const std::uint64_t pixels =
        static_cast<std::uint64_t>(format.width) * static_cast<std::uint64_t>(format.height);
    if (stride * static_cast<std::uint64_t>(format.height) > Bitmap::maximumBytes ||
        pixels * 4 > Bitmap::maximumBytes) {
        error = ERROR_NOT_ENOUGH_MEMORY;
        return std::nullopt;
    }
    format.stride = static_cast<std::size_t>(stride);

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(info);
    const std::size_t limit = infoBytes.value_or(SIZE_MAX);
    if (format.bitCount <= 8) {
        const std::uint32_t largest = 1u << format.bitCount;
        if (header.biClrUsed > largest) {
            return std::nullopt;
        }
        const std::uint32_t count = header.biClrUsed != 0 ? header.biClrUsed : largest;
        if (usage == DIB_PAL_COLORS) {
            // Indices into a palette: this layer's contexts have none to look them up in.
            error = ERROR_NOT_SUPPORTED;
            return std::nullopt;
        }
        if (header.biSize + static_cast<std::size_t>(count) * sizeof(RGBQUAD) > limit) {
            return std::nullopt;
        }
        format.colours.resize(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            RGBQUAD quad;
            std::memcpy(&quad, bytes + header.biSize + i * sizeof(RGBQUAD), sizeof(quad));
            format.colours[i] = static_cast<Rgb>(quad.rgbRed) << 16 |
                                static_cast<Rgb>(quad.rgbGreen) << 8 | quad.rgbBlue;
        }
        return format;
    }
    if (format.bitCount == 24) {
        return format;
    }
    if (!bitFields) {
        std::memcpy(format.masks, format.bitCount == 16 ? defaultMasks16 : defaultMasks32,
                    sizeof(format.masks));
        return format;
    }
    // The masks follow a plain header, and lie at the same place inside the longer ones.
    if (headerBytes + maskBytes > limit) {
        return std::nullopt;
    }
    std::memcpy(format.masks, bytes + headerBytes, maskBytes);
    const std::uint64_t widest = format.bitCount == 16 ? 0xFFFF : 0xFFFFFFFF;
    for (const std::uint32_t mask : format.masks) {
        if (!IsContiguous(mask) || mask > widest) {
            return std::nullopt;
        }
    }
    return format;
}

std::optional<DibFormat> ReadDibFormatOfBits(const BITMAPINFO* info, UINT usage, const void* bits) {
    DWORD error = 0;
    std::optional<DibFormat> format = ReadDibFormat(info, usage, error);
    if (!format.has_value() || bits == nullptr) {
        SetLastError(format.has_value() ? ERROR_INVALID_PARAMETER : error);
        return std::nullopt;
    }
    return format;
}

DibFormat StandardDibFormat(int width, int height, bool topDown, int bitCount, bool bitFields,
                            const std::uint32_t* masks) {
    DibFormat format;
    format.width = width;
    format.height = height;
    format.topDown = topDown;
    format.bitCount = bitCount;
    format.stride =
        (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
    if (bitCount <= 8) {
        format.colours = StandardColours(bitCount);
    } else if (bitCount != 24) {
        format.compression = bitFields ? BI_BITFIELDS : BI_RGB;
        std::memcpy(format.masks,
                    bitFields ? masks : (bitCount == 16 ? defaultMasks16 : defaultMasks32),
                    sizeof(format.masks));
    }
    return format;
}

void WriteDibInfo(const DibFormat& format, BITMAPINFO* info) {
    BITMAPINFOHEADER& header = info->bmiHeader;
    header.biWidth = format.width;
    header.biHeight = format.topDown ? -format.height : format.height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(format.bitCount);
    header.biCompression = format.compression;
    header.biSizeImage = static_cast<DWORD>(format.ImageBytes());
    header.biClrUsed = 0;
    header.biClrImportant = 0;
    auto* bytes = reinterpret_cast<std::uint8_t*>(info);
    if (format.compression == BI_BITFIELDS) {
        std::memcpy(bytes + headerBytes, format.masks, maskBytes);
    }
    for (std::size_t i = 0; i < format.colours.size(); ++i) {
        const Rgb colour = format.colours[i];
        const RGBQUAD quad{static_cast<BYTE>(colour), static_cast<BYTE>(colour >> 8),
                           static_cast<BYTE>(colour >> 16), 0};
        std::memcpy(bytes + header.biSize + i * sizeof(RGBQUAD), &quad, sizeof(quad));
    }
}

} // namespace win32::gdi
