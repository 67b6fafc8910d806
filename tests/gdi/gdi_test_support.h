// What the GDI tests share: a fixture that starts each case from a fresh layer and checks that it
// leaves no GDI object behind, and a small canvas to draw on and read back.
#ifndef TESSIVANE_TESTS_GDI_SUPPORT_H
#define TESSIVANE_TESTS_GDI_SUPPORT_H

#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace gdi_test {

class GdiTest : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
    void TearDown() override {
        EXPECT_EQ(win32test::LiveGdiObjectCount(), 0) << "a GDI object was left alive";
    }
};

// The last error of the call just made, after clearing it before.
template <class Call>
DWORD ErrorOf(Call call) {
    SetLastError(ERROR_SUCCESS);
    call();
    return GetLastError();
}

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;

// A BITMAPINFO for a BI_RGB DIB; a negative height asks for top-down rows.
inline BITMAPINFO DibInfo(LONG width, LONG height, WORD bitCount) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitCount;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// A DIB section of `bitCount` bits a pixel selected into its own memory context, read back as
// bytes (rows padded to four bytes), for comparing what two ways of drawing leave. A negative
// height asks for top-down rows. Every byte starts as `fill`.
class DibSurface {
public:
    DibSurface(int surfaceWidth, int surfaceHeight, int bitCount, std::uint8_t fill = 0xFF)
        : width(surfaceWidth), height(surfaceHeight < 0 ? -surfaceHeight : surfaceHeight),
          rowBytes((surfaceWidth * bitCount / 8 + 3) / 4 * 4) {
        const BITMAPINFO info = DibInfo(width, surfaceHeight, static_cast<WORD>(bitCount));
        void* pixels = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        bits = static_cast<std::uint8_t*>(pixels);
        if (bits != nullptr) {
            std::fill_n(bits, Size(), fill);
        }
        dc = CreateCompatibleDC(nullptr);
        previous = SelectObject(dc, bitmap);
    }
    ~DibSurface() {
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;

    std::size_t Size() const { return static_cast<std::size_t>(rowBytes) * height; }
    std::vector<std::uint8_t> Bytes() const {
        return bits == nullptr ? std::vector<std::uint8_t>{}
                               : std::vector<std::uint8_t>(bits, bits + Size());
    }

    const int width;
    const int height;
    const int rowBytes;
    HBITMAP bitmap = nullptr;
    std::uint8_t* bits = nullptr;
    HDC dc = nullptr;
    HGDIOBJ previous = nullptr;
};

// A small 32-bit top-down DIB selected into its own memory context, for reading back what the
// drawing calls wrote. Its pixels are 0x00RRGGBB.
class Canvas {
public:
    Canvas(int canvasWidth, int canvasHeight, std::uint32_t fill = white)
        : surface(canvasWidth, -canvasHeight, 32), width(canvasWidth), height(canvasHeight),
          bitmap(surface.bitmap), bits(reinterpret_cast<std::uint32_t*>(surface.bits)),
          dc(surface.dc), previous(surface.previous) {
        Fill(fill);
    }

    void Fill(std::uint32_t colour) {
        for (int i = 0; i < width * height; ++i) {
            bits[i] = colour;
        }
    }
    std::uint32_t At(int x, int y) const { return bits[y * width + x]; }

    // One character a pixel, rows separated by '\n': '#' for `ink`, '.' for `paper`, '?' for
    // anything else.
    std::string Picture(std::uint32_t ink = black, std::uint32_t paper = white) const {
        std::string picture;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = At(x, y);
                picture += pixel == ink ? '#' : (pixel == paper ? '.' : '?');
            }
            picture += '\n';
        }
        return picture;
    }

    // The bounding box of pixels that differ from `paper`; empty (0,0,0,0) when none do.
    RECT InkBounds(std::uint32_t paper = white) const {
        RECT box{width, height, 0, 0};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (At(x, y) != paper) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
            }
        }
        return box.right == 0 ? RECT{0, 0, 0, 0} : box;
    }

private:
    DibSurface surface;

public:
    const int width;
    const int height;
    const HBITMAP bitmap;
    std::uint32_t* const bits;
    const HDC dc;
    // What the context held before the canvas's bitmap.
    const HGDIOBJ previous;
};

// A parameterised test's name from its description: letters and digits kept, the rest '_'.
inline std::string TestNameOf(std::string description) {
    for (char& c : description) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return description;
}

// Joins picture rows written one string a row.
inline std::string Rows(std::initializer_list<const char*> rows) {
    std::string picture;
    for (const char* row : rows) {
        picture += row;
        picture += '\n';
    }
    return picture;
}

} // namespace gdi_test

#endif
