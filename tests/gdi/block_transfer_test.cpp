// BitBlt between contexts of every pixel format: clipping on both sides, format conversion,
// overlapping copies and the raster operations.
#include "gdi_test_support.h"

#include <climits>

namespace {

using gdi_test::black;
using gdi_test::Canvas;
using gdi_test::DibInfo;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;
using gdi_test::white;

class BlockTransferTest : public GdiTest {};

std::uint32_t SourceColour(int x, int y) {
    return static_cast<std::uint32_t>(0x100000 * (x + 1) + 0x1000 * (y + 1) + 0x11);
}

COLORREF AsColorRef(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A memory context holding a DIB of the given format filled with SourceColour.
struct Source {
    Source(int sourceWidth, int sourceHeight, LONG heightSign, WORD bitCount)
        : width(sourceWidth), height(sourceHeight) {
        const BITMAPINFO info = DibInfo(width, height * heightSign, bitCount);
        void* bits = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        dc = CreateCompatibleDC(nullptr);
        previous = SelectObject(dc, bitmap);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                SetPixelV(dc, x, y, AsColorRef(SourceColour(x, y)));
            }
        }
    }
    ~Source() {
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    int width;
    int height;
    HBITMAP bitmap = nullptr;
    HDC dc = nullptr;
    HGDIOBJ previous = nullptr;
};

TEST_F(BlockTransferTest, CopiesAreClippedOnBothSides) {
    struct ClipCase {
        const char* name;
        int x, y, width, height, sourceX, sourceY;
    };
    const ClipCase cases[] = {
        {"inside both", 1, 1, 3, 2, 0, 0},
        {"destination off the top-left", -2, -1, 4, 3, 0, 0},
        {"destination past the bottom-right", 4, 3, 10, 10, 0, 0},
        {"source off the top-left", 0, 0, 6, 5, -2, -3},
        {"source past its bottom-right", 0, 0, 6, 5, 2, 1},
        {"the whole int range", 0, 0, INT_MAX, INT_MAX, 0, 0},
        {"source at INT_MIN", 0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
        {"destination at INT_MAX", INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0},
        {"destination at INT_MIN", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
    };
    const int sourceWidth = 4;
    const int sourceHeight = 3;
    for (const ClipCase& copy : cases) {
        SCOPED_TRACE(copy.name);
        Source source(sourceWidth, sourceHeight, -1, 32);
        Canvas canvas(6, 5);
        EXPECT_TRUE(BitBlt(canvas.dc, copy.x, copy.y, copy.width, copy.height, source.dc,
                           copy.sourceX, copy.sourceY, SRCCOPY));
        for (int y = 0; y < canvas.height; ++y) {
            for (int x = 0; x < canvas.width; ++x) {
                const std::int64_t dx = static_cast<std::int64_t>(x) - copy.x;
                const std::int64_t dy = static_cast<std::int64_t>(y) - copy.y;
                const std::int64_t sx = copy.sourceX + dx;
                const std::int64_t sy = copy.sourceY + dy;
                const bool copied = dx >= 0 && dy >= 0 && dx < copy.width && dy < copy.height &&
                                    sx >= 0 && sy >= 0 && sx < sourceWidth && sy < sourceHeight;
                const std::uint32_t expected =
                    copied ? SourceColour(static_cast<int>(sx), static_cast<int>(sy)) : white;
                EXPECT_EQ(canvas.At(x, y), expected) << "at " << x << "," << y;
            }
        }
    }
}

TEST_F(BlockTransferTest, ConvertsBetweenTwentyFourAndThirtyTwoBits) {
    struct FormatCase {
        LONG sourceSign;
        WORD sourceBits;
        LONG destinationSign;
        WORD destinationBits;
    };
    for (const FormatCase format :
         {FormatCase{1, 24, -1, 32}, FormatCase{-1, 32, 1, 24}, FormatCase{1, 24, -1, 24},
          FormatCase{1, 32, 1, 32}, FormatCase{-1, 24, 1, 32}}) {
        SCOPED_TRACE(testing::Message() << format.sourceBits << " to " << format.destinationBits);
        Source source(3, 2, format.sourceSign, format.sourceBits);
        Source destination(5, 3, format.destinationSign, format.destinationBits);
        ASSERT_TRUE(BitBlt(destination.dc, 1, 1, 3, 2, source.dc, 0, 0, SRCCOPY));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(GetPixel(destination.dc, x + 1, y + 1), AsColorRef(SourceColour(x, y)));
            }
        }
        EXPECT_EQ(GetPixel(destination.dc, 0, 0), AsColorRef(SourceColour(0, 0)))
            << "pixels outside the block keep their colour";
    }
}

TEST_F(BlockTransferTest, OverlappingCopiesWithinOneContext) {
    Source image(5, 3, 1, 24);
    // One pixel to the right and one down: every moved pixel comes from the original.
    ASSERT_TRUE(BitBlt(image.dc, 1, 1, 4, 2, image.dc, 0, 0, SRCCOPY));
    for (int y = 1; y < 3; ++y) {
        for (int x = 1; x < 5; ++x) {
            EXPECT_EQ(GetPixel(image.dc, x, y), AsColorRef(SourceColour(x - 1, y - 1)));
        }
    }
    // And back up to the left.
    Source other(5, 3, -1, 32);
    ASSERT_TRUE(BitBlt(other.dc, 0, 0, 4, 2, other.dc, 1, 1, SRCCOPY));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(GetPixel(other.dc, x, y), AsColorRef(SourceColour(x + 1, y + 1)));
        }
    }
}

TEST_F(BlockTransferTest, RasterOperations) {
    struct OperationCase {
        const char* name;
        DWORD rop;
        std::uint32_t source;
        std::uint32_t destination;
        std::uint32_t expected;
    };
    const OperationCase cases[] = {
        {"SRCCOPY", SRCCOPY, 0x123456, 0xABCDEF, 0x123456},
        {"BLACKNESS", BLACKNESS, 0x123456, 0xABCDEF, 0x000000},
        {"WHITENESS", WHITENESS, 0x123456, 0xABCDEF, 0xFFFFFF},
        {"SRCPAINT", SRCPAINT, 0x0F0F00, 0x00F0F0, 0x0FFFF0},
        {"SRCAND", SRCAND, 0x0F0F00, 0x00FFF0, 0x000F00},
        {"SRCINVERT", SRCINVERT, 0xFF00FF, 0x0F0F0F, 0xF00FF0},
        {"NOTSRCCOPY", NOTSRCCOPY, 0x123456, 0xABCDEF, 0xEDCBA9},
        {"DSTINVERT", DSTINVERT, 0x123456, 0xABCDEF, 0x543210},
        {"PATCOPY takes the destination's brush", PATCOPY, 0x123456, 0xABCDEF, 0x00FF00},
    };
    for (const OperationCase& operation : cases) {
        SCOPED_TRACE(operation.name);
        Canvas source(2, 2, operation.source);
        Canvas destination(2, 2, operation.destination);
        HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
        HGDIOBJ old = SelectObject(destination.dc, green);
        EXPECT_TRUE(BitBlt(destination.dc, 0, 0, 1, 1, source.dc, 0, 0, operation.rop));
        SelectObject(destination.dc, old);
        DeleteObject(green);
        EXPECT_EQ(destination.At(0, 0), operation.expected);
        EXPECT_EQ(destination.At(1, 1), operation.destination);
    }
}

TEST_F(BlockTransferTest, SourceIsNeededOnlyByOperationsThatReadIt) {
    Canvas canvas(3, 3);
    EXPECT_TRUE(BitBlt(canvas.dc, 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS));
    EXPECT_EQ(canvas.At(1, 1), black);
    EXPECT_TRUE(BitBlt(canvas.dc, 0, 0, 1, 1, nullptr, 0, 0, WHITENESS));
    EXPECT_EQ(canvas.At(0, 0), white);
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(BitBlt(canvas.dc, 0, 0, 3, 3, nullptr, 0, 0, SRCCOPY)); }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(canvas.At(1, 1), black);
    // Empty and negative blocks copy nothing.
    Canvas source(3, 3, 0x123456);
    EXPECT_TRUE(BitBlt(canvas.dc, 0, 0, 0, 3, source.dc, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(canvas.dc, 2, 2, -2, -2, source.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(canvas.Picture(), gdi_test::Rows({".#.", "##.", "..."}));
}

TEST_F(BlockTransferTest, MonochromeMeetsColourThroughTheContextColours) {
    HDC monoDc = CreateCompatibleDC(nullptr);
    HBITMAP mono = CreateCompatibleBitmap(monoDc, 2, 1);
    HGDIOBJ old = SelectObject(monoDc, mono);
    // Colour to monochrome: the source's background colour becomes white, all else black.
    Canvas colour(2, 1);
    colour.bits[0] = 0xFF0000;
    colour.bits[1] = 0x00FF00;
    SetBkColor(colour.dc, RGB(255, 0, 0));
    ASSERT_TRUE(BitBlt(monoDc, 0, 0, 2, 1, colour.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(monoDc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(monoDc, 1, 0), RGB(0, 0, 0));
    // Monochrome to colour: white becomes the destination's background colour, black its text
    // colour.
    Canvas back(2, 1);
    SetBkColor(back.dc, RGB(0, 0, 255));
    SetTextColor(back.dc, RGB(255, 255, 0));
    ASSERT_TRUE(BitBlt(back.dc, 0, 0, 2, 1, monoDc, 0, 0, SRCCOPY));
    EXPECT_EQ(back.At(0, 0), 0x0000FFu);
    EXPECT_EQ(back.At(1, 0), 0xFFFF00u);
    SelectObject(monoDc, old);
    DeleteObject(mono);
    DeleteDC(monoDc);
}

TEST_F(BlockTransferTest, AFreshMemoryContextHasOneMonochromePixel) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    SetPixelV(dc, 0, 0, RGB(200, 200, 200));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255)) << "light colours become white";
    SetPixelV(dc, 0, 0, RGB(100, 0, 100));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 0), CLR_INVALID);
    DeleteDC(dc);
}

} // namespace
