// LoadImageA and LoadBitmapA for bitmaps: a .bmp file or a BITMAP resource made into a bitmap
// of the screen's format (monochrome with LR_MONOCHROME), or into a DIB section with
// LR_CREATEDIBSECTION, stretched when a size is asked for.
#include "gdi/bmp_file.h"
#include "resources/module_resources.h"

#include <fstream>
#include <iterator>
#include <vector>

using namespace win32::gdi;

namespace {

constexpr UINT knownFlags = LR_MONOCHROME | LR_LOADFROMFILE | LR_DEFAULTSIZE | LR_CREATEDIBSECTION;
// A file larger than the largest bitmap's pixels and headers cannot be a bitmap that loads.
constexpr std::uintmax_t largestFile = 260ull * 1024 * 1024;

bool ReadWholeFile(const char* path, std::vector<std::uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::uintmax_t>(size) > largestFile) {
        SetLastError(ERROR_INVALID_DATA);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) {
        SetLastError(ERROR_INVALID_DATA);
        return false;
    }
    return true;
}

HBITMAP CreateTarget(const DibFormat& format, int width, int height, UINT flags) {
    if ((flags & LR_CREATEDIBSECTION) != 0) {
        // Sections here hold 24 or 32 bits, so fewer bits load as 24.
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = format.bitCount == 32 ? 32 : 24;
        info.bmiHeader.biCompression = BI_RGB;
        return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    }
    return CreateBitmap(width, height, 1, (flags & LR_MONOCHROME) != 0 ? 1 : 32, nullptr);
}

HBITMAP BitmapFrom(const PackedDib& dib, int width, int height, UINT flags) {
    const int imageWidth = width > 0 ? width : dib.format.width;
    const int imageHeight = height > 0 ? height : dib.format.height;
    HBITMAP bitmap = CreateTarget(dib.format, imageWidth, imageHeight, flags);
    if (bitmap == nullptr) {
        return nullptr;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) {
        DeleteObject(bitmap);
        return nullptr;
    }
    HGDIOBJ previous = SelectObject(dc, bitmap);
    SetStretchBltMode(dc, COLORONCOLOR);
    const int drawn =
        StretchDIBits(dc, 0, 0, imageWidth, imageHeight, 0, 0, dib.format.width, dib.format.height,
                      dib.bits, dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    const DWORD error = GetLastError();
    SelectObject(dc, previous);
    DeleteDC(dc);
    if (drawn == 0) {
        DeleteObject(bitmap);
        SetLastError(error);
        return nullptr;
    }
    return bitmap;
}

} // namespace

HANDLE WINAPI LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height,
                         UINT flags) {
    if (name == nullptr || width < 0 || height < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if ((flags & ~knownFlags) != 0 || type != IMAGE_BITMAP) {
        // Icons and cursors come from LoadIconA and LoadCursorA.
        SetLastError(type == IMAGE_ICON || type == IMAGE_CURSOR ? ERROR_NOT_SUPPORTED
                                                                : ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    DWORD error = 0;
    if ((flags & LR_LOADFROMFILE) != 0) {
        if (IS_INTRESOURCE(name)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        std::vector<std::uint8_t> bytes;
        if (!ReadWholeFile(name, bytes)) {
            return nullptr;
        }
        const std::optional<PackedDib> dib = ReadBmpFile(bytes, error);
        if (!dib.has_value()) {
            SetLastError(error);
            return nullptr;
        }
        return BitmapFrom(*dib, width, height, flags);
    }
    const win32res::BitmapResource* resource = win32::internal::FindBitmapResource(instance, name);
    if (resource == nullptr) {
        return nullptr;
    }
    const std::optional<PackedDib> dib =
        ReadPackedDib(std::span(resource->bytes, resource->size), error);
    if (!dib.has_value()) {
        SetLastError(error);
        return nullptr;
    }
    return BitmapFrom(*dib, width, height, flags);
}

HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    return static_cast<HBITMAP>(LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, 0));
}
