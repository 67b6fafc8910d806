// Device-dependent bitmaps: CreateBitmap, CreateBitmapIndirect, GetBitmapBits, SetBitmapBits
// and the bitmap's recorded dimension. Their bits are rows of bmWidthBytes bytes, top row
// first: monochrome rows pack eight pixels a byte, the first in the highest bit and 1 white;
// colour rows hold blue, green and red bytes (and one unused byte at 32 bits) a pixel.
#include "gdi/bitmap.h"
#include "gdi/handle_table.h"
#include "gdi/stock_objects.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace win32::gdi;

namespace {

void EncodeRow(const Bitmap& bitmap, int y, std::uint8_t* out, std::size_t rowBytes) {
    const raster::PixelTarget pixels = bitmap.Target();
    std::memset(out, 0, rowBytes);
    const int bytesPerPixel = bitmap.BitsPerPixel() / 8;
    for (int x = 0; x < pixels.width; ++x) {
        raster::Rgb colour = 0;
        raster::ReadPixel(pixels, x, y, colour);
        if (bitmap.BitsPerPixel() == 1) {
            if (colour != 0) {
                out[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
            continue;
        }
        std::uint8_t* pixel = out + static_cast<std::ptrdiff_t>(x) * bytesPerPixel;
        pixel[0] = static_cast<std::uint8_t>(colour);
        pixel[1] = static_cast<std::uint8_t>(colour >> 8);
        pixel[2] = static_cast<std::uint8_t>(colour >> 16);
    }
}

void DecodeRow(const Bitmap& bitmap, int y, const std::uint8_t* in) {
    const raster::PixelTarget pixels = bitmap.Target();
    const int bytesPerPixel = bitmap.BitsPerPixel() / 8;
    for (int x = 0; x < pixels.width; ++x) {
        raster::Rgb colour = 0;
        if (bitmap.BitsPerPixel() == 1) {
            colour = ((in[x / 8] >> (7 - x % 8)) & 1) != 0 ? 0xFFFFFF : 0;
        } else {
            const std::uint8_t* pixel = in + static_cast<std::ptrdiff_t>(x) * bytesPerPixel;
            colour = static_cast<raster::Rgb>(pixel[0]) | static_cast<raster::Rgb>(pixel[1]) << 8 |
                     static_cast<raster::Rgb>(pixel[2]) << 16;
        }
        raster::PutPixel(pixels, x, y, colour);
    }
}

std::size_t TotalBytes(const Bitmap& bitmap) {
    const BITMAP description = bitmap.Description();
    return static_cast<std::size_t>(description.bmWidthBytes) *
           static_cast<std::size_t>(description.bmHeight);
}

// Copies up to `size` bytes of the bits, whole rows and then part of one; the bytes copied.
LONG CopyBits(const Bitmap& bitmap, std::size_t size, std::uint8_t* out, const std::uint8_t* in) {
    const BITMAP description = bitmap.Description();
    const auto rowBytes = static_cast<std::size_t>(description.bmWidthBytes);
    const std::size_t total = std::min(size, TotalBytes(bitmap));
    std::vector<std::uint8_t> row(rowBytes);
    for (std::size_t done = 0, y = 0; done < total; done += rowBytes, ++y) {
        const std::size_t part = std::min(rowBytes, total - done);
        if (out != nullptr) {
            EncodeRow(bitmap, static_cast<int>(y), row.data(), rowBytes);
            std::memcpy(out + done, row.data(), part);
        } else {
            // A part row keeps the pixels past its end.
            EncodeRow(bitmap, static_cast<int>(y), row.data(), rowBytes);
            std::memcpy(row.data(), in + done, part);
            DecodeRow(bitmap, static_cast<int>(y), row.data());
        }
    }
    return static_cast<LONG>(total);
}

} // namespace

HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                            const void* bits) {
    if (width < 0 || height < 0 || planes != 1 || bitsPerPixel > 32) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    // An empty request gets the stock 1x1 monochrome bitmap, as on Win32.
    if (width == 0 || height == 0) {
        return DefaultBitmap();
    }
    std::unique_ptr<Bitmap> bitmap = Bitmap::Create(width, height, static_cast<int>(bitsPerPixel),
                                                    Bitmap::Layout::TopDown, false);
    if (bitmap == nullptr) {
        return nullptr;
    }
    if (bits != nullptr) {
        CopyBits(*bitmap, TotalBytes(*bitmap), nullptr, static_cast<const std::uint8_t*>(bits));
    }
    return static_cast<HBITMAP>(Objects().Insert(std::move(bitmap)));
}

HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* description) {
    if (description == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateBitmap(description->bmWidth, description->bmHeight, description->bmPlanes,
                        description->bmBitsPixel, description->bmBits);
}

LONG WINAPI GetBitmapBits(HBITMAP handle, LONG size, LPVOID bits) {
    const Bitmap* bitmap = Resolve<Bitmap>(handle);
    if (bitmap == nullptr) {
        return 0;
    }
    if (bits == nullptr) {
        return static_cast<LONG>(TotalBytes(*bitmap));
    }
    if (size <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return CopyBits(*bitmap, static_cast<std::size_t>(size), static_cast<std::uint8_t*>(bits),
                    nullptr);
}

LONG WINAPI SetBitmapBits(HBITMAP handle, DWORD size, const void* bits) {
    const Bitmap* bitmap = Resolve<Bitmap>(handle);
    if (bitmap == nullptr) {
        return 0;
    }
    if (bits == nullptr || size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return CopyBits(*bitmap, size, nullptr, static_cast<const std::uint8_t*>(bits));
}

BOOL WINAPI GetBitmapDimensionEx(HBITMAP handle, LPSIZE dimension) {
    const Bitmap* bitmap = Resolve<Bitmap>(handle);
    if (bitmap == nullptr) {
        return FALSE;
    }
    if (dimension == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *dimension = bitmap->dimension;
    return TRUE;
}

BOOL WINAPI SetBitmapDimensionEx(HBITMAP handle, int width, int height, LPSIZE previous) {
    Bitmap* bitmap = Resolve<Bitmap>(handle);
    if (bitmap == nullptr) {
        return FALSE;
    }
    if (previous != nullptr) {
        *previous = bitmap->dimension;
    }
    bitmap->dimension = SIZE{width, height};
    return TRUE;
}
