// GetDIBits, SetDIBits and CreateDIBitmap: a bitmap's pixels to and from device-independent
// bits. Scan lines count in the order of the bits' memory: from the bottom row of a bottom-up
// DIB, from the top row of a top-down one.
#include "gdi/bitmap.h"
#include "gdi/device_context.h"
#include "gdi/dib_format.h"
#include "gdi/handle_table.h"

#include <algorithm>
#include <cstring>

using namespace win32::gdi;

namespace {

// BITMAPV5HEADER's length, the longest header there is.
constexpr DWORD longestHeaderBytes = 124;
constexpr std::uint32_t masks565[3] = {0xF800, 0x07E0, 0x001F};
constexpr std::uint32_t masks888[3] = {0xFF0000, 0x00FF00, 0x0000FF};

// The bits GetDIBits writes for `header`, which may leave the size to the bitmap.
std::optional<DibFormat> OutputFormat(const BITMAPINFOHEADER& header, const Bitmap& bitmap,
                                      bool sizeFromBitmap, UINT usage) {
    SetLastError(ERROR_INVALID_PARAMETER);
    const int bitCount = header.biBitCount;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
        bitCount != 32) {
        return std::nullopt;
    }
    const bool bitFields = header.biCompression == BI_BITFIELDS;
    if ((header.biCompression != BI_RGB && !bitFields) ||
        (bitFields && bitCount != 16 && bitCount != 32) ||
        (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)) {
        return std::nullopt;
    }
    if (usage == DIB_PAL_COLORS && bitCount <= 8) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return std::nullopt;
    }
    const BITMAP description = bitmap.Description();
    const int width = sizeFromBitmap ? description.bmWidth : header.biWidth;
    const bool topDown = header.biHeight < 0;
    const std::int64_t height =
        sizeFromBitmap ? description.bmHeight
                       : (topDown ? -static_cast<std::int64_t>(header.biHeight) : header.biHeight);
    if (width <= 0 || height <= 0 || height > INT32_MAX) {
        return std::nullopt;
    }
    const std::uint64_t bytes =
        (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitCount) + 31) / 32 * 4 *
        static_cast<std::uint64_t>(height);
    if (bytes > Bitmap::maximumBytes) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return std::nullopt;
    }
    return StandardDibFormat(width, static_cast<int>(height), topDown, bitCount, bitFields,
                             bitCount == 16 ? masks565 : masks888);
}

// The scan lines [start, start + lines) that exist in bits of `height` rows.
UINT ScanCount(UINT start, UINT lines, int height) {
    const auto rows = static_cast<UINT>(height);
    return start >= rows ? 0 : std::min(lines, rows - start);
}

} // namespace

int WINAPI GetDIBits(HDC dc, HBITMAP handle, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info,
                     UINT usage) {
    if (Resolve<DeviceContext>(dc) == nullptr) {
        return 0;
    }
    const Bitmap* bitmap = Resolve<Bitmap>(handle);
    if (bitmap == nullptr) {
        return 0;
    }
    // The colour table is written after the header, so its length must be one there is.
    if (info == nullptr || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) ||
        info->bmiHeader.biSize > longestHeaderBytes) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    BITMAPINFOHEADER& header = info->bmiHeader;
    const BITMAP description = bitmap->Description();
    if (bits == nullptr && header.biBitCount == 0) {
        // The query of the bitmap's own format: the header alone, no colour table.
        const DibFormat own = StandardDibFormat(description.bmWidth, description.bmHeight, false,
                                                description.bmBitsPixel, false, nullptr);
        header.biWidth = own.width;
        header.biHeight = own.height;
        header.biPlanes = 1;
        header.biBitCount = static_cast<WORD>(own.bitCount);
        header.biCompression = BI_RGB;
        header.biSizeImage = static_cast<DWORD>(own.ImageBytes());
        header.biClrUsed = 0;
        header.biClrImportant = 0;
        return description.bmHeight;
    }
    const std::optional<DibFormat> format = OutputFormat(header, *bitmap, bits == nullptr, usage);
    if (!format.has_value()) {
        return 0;
    }
    WriteDibInfo(*format, info);
    if (bits == nullptr) {
        return description.bmHeight;
    }
    const raster::PixelTarget pixels = bitmap->Target();
    const UINT count = ScanCount(start, lines, format->height);
    auto* out = static_cast<std::uint8_t*>(bits);
    for (UINT i = 0; i < count; ++i) {
        std::uint8_t* line = out + static_cast<std::size_t>(i) * format->stride;
        std::memset(line, 0, format->stride);
        const int row = format->RowOfScan(static_cast<int>(start + i));
        for (int x = 0; x < format->width; ++x) {
            raster::Rgb colour = 0;
            raster::ReadPixel(pixels, x, row, colour);
            format->Write(line, x, colour);
        }
    }
    return static_cast<int>(count);
}

int WINAPI SetDIBits(HDC dc, HBITMAP handle, UINT start, UINT lines, const void* bits,
                     const BITMAPINFO* info, UINT usage) {
    // The context only matters for palette indices, which this layer does not take.
    if (dc != nullptr && Resolve<DeviceContext>(dc) == nullptr) {
        return 0;
    }
    const Bitmap* bitmap = Resolve<Bitmap>(handle);
    if (bitmap == nullptr) {
        return 0;
    }
    const std::optional<DibFormat> format = ReadDibFormatOfBits(info, usage, bits);
    if (!format.has_value()) {
        return 0;
    }
    const raster::PixelTarget pixels = bitmap->Target();
    const UINT count = ScanCount(start, lines, format->height);
    const auto* in = static_cast<const std::uint8_t*>(bits);
    const int width = std::min(format->width, pixels.width);
    for (UINT i = 0; i < count; ++i) {
        const std::uint8_t* line = in + static_cast<std::size_t>(i) * format->stride;
        const int row = format->RowOfScan(static_cast<int>(start + i));
        for (int x = 0; x < width; ++x) {
            raster::PutPixel(pixels, x, row, format->Read(line, x));
        }
    }
    return static_cast<int>(count);
}

HBITMAP WINAPI CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                              const BITMAPINFO* info, UINT usage) {
    if (header == nullptr || header->biWidth <= 0 || header->biHeight == 0 ||
        header->biHeight == INT32_MIN) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const int height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    // Compatible with the context, as CreateCompatibleBitmap makes it; with none, the screen.
    HBITMAP handle = nullptr;
    if (dc != nullptr) {
        handle = CreateCompatibleBitmap(dc, header->biWidth, height);
    } else {
        std::unique_ptr<Bitmap> bitmap =
            Bitmap::Create(header->biWidth, height, 32, Bitmap::Layout::TopDown, false);
        handle =
            bitmap != nullptr ? static_cast<HBITMAP>(Objects().Insert(std::move(bitmap))) : nullptr;
    }
    if (handle == nullptr || (init & CBM_INIT) == 0 || bits == nullptr) {
        return handle;
    }
    if (info == nullptr) {
        DeleteObject(handle);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const LONG infoHeight = info->bmiHeader.biHeight;
    const UINT rows = infoHeight < 0 ? static_cast<UINT>(-static_cast<std::int64_t>(infoHeight))
                                     : static_cast<UINT>(infoHeight);
    if (SetDIBits(dc, handle, 0, rows, bits, info, usage) == 0) {
        const DWORD error = GetLastError();
        DeleteObject(handle);
        SetLastError(error);
        return nullptr;
    }
    return handle;
}
