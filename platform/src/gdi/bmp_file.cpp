#include "gdi/bmp_file.h"

#include <cstring>

namespace win32::gdi {

namespace {

constexpr std::size_t fileHeaderBytes = 14;
constexpr std::uint16_t fileSignature = 0x4D42; // "BM"

std::uint32_t ReadLittle32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Reads the header, masks and colour table at the start of `info`, which holds at most the
// bytes up to the pixels; the offset of the first byte after them through `end`.
std::optional<PackedDib> ReadInfo(std::span<const std::uint8_t> info, DWORD& error,
                                  std::size_t& end) {
    error = ERROR_INVALID_DATA;
    if (info.size() < sizeof(BITMAPINFOHEADER)) {
        return std::nullopt;
    }
    const std::uint32_t headerBytes = ReadLittle32(info.data());
    if (headerBytes < sizeof(BITMAPINFOHEADER) || headerBytes > info.size()) {
        return std::nullopt;
    }
    PackedDib dib;
    dib.infoStorage.resize((info.size() + 3) / 4);
    std::memcpy(dib.infoStorage.data(), info.data(), info.size());
    DWORD formatError = 0;
    std::optional<DibFormat> format =
        ReadDibFormat(dib.Info(), DIB_RGB_COLORS, formatError, info.size());
    if (!format.has_value()) {
        error = formatError == ERROR_NOT_SUPPORTED ? ERROR_NOT_SUPPORTED : ERROR_INVALID_DATA;
        return std::nullopt;
    }
    const BITMAPINFOHEADER& header = dib.Info()->bmiHeader;
    std::uint64_t after = headerBytes;
    if (header.biCompression == BI_BITFIELDS && headerBytes == sizeof(BITMAPINFOHEADER)) {
        after += 3 * sizeof(DWORD);
    }
    // Deeper pixels may still carry a table, meant for palette devices, before them.
    const std::uint64_t colours = format->bitCount <= 8
                                      ? format->colours.size()
                                      : static_cast<std::uint64_t>(header.biClrUsed);
    after += colours * sizeof(RGBQUAD);
    if (after > info.size()) {
        return std::nullopt;
    }
    end = static_cast<std::size_t>(after);
    dib.format = std::move(*format);
    return dib;
}

} // namespace

std::optional<PackedDib> ReadBmpFile(std::span<const std::uint8_t> bytes, DWORD& error) {
    error = ERROR_INVALID_DATA;
    if (bytes.size() < fileHeaderBytes + sizeof(BITMAPINFOHEADER) ||
        (bytes[0] | bytes[1] << 8) != fileSignature) {
        return std::nullopt;
    }
    const std::uint32_t bitsOffset = ReadLittle32(bytes.data() + 10);
    if (bitsOffset < fileHeaderBytes + sizeof(BITMAPINFOHEADER) || bitsOffset > bytes.size()) {
        return std::nullopt;
    }
    std::size_t end = 0;
    std::optional<PackedDib> dib =
        ReadInfo(bytes.subspan(fileHeaderBytes, bitsOffset - fileHeaderBytes), error, end);
    if (!dib.has_value()) {
        return std::nullopt;
    }
    if (dib->format.ImageBytes() > bytes.size() - bitsOffset) {
        error = ERROR_INVALID_DATA;
        return std::nullopt;
    }
    dib->bits = bytes.data() + bitsOffset;
    return dib;
}

std::optional<PackedDib> ReadPackedDib(std::span<const std::uint8_t> bytes, DWORD& error) {
    std::size_t end = 0;
    std::optional<PackedDib> dib = ReadInfo(bytes, error, end);
    if (!dib.has_value()) {
        return std::nullopt;
    }
    if (dib->format.ImageBytes() > bytes.size() - end) {
        error = ERROR_INVALID_DATA;
        return std::nullopt;
    }
    dib->bits = bytes.data() + end;
    return dib;
}

} // namespace win32::gdi
