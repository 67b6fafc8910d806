// DIB sections: their memory layouts, what GetObjectA reports, and the sizes they refuse.
#include "gdi_test_support.h"

#include <climits>
#include <cstring>
#include <vector>

namespace {

using gdi_test::DibInfo;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;

class BitmapTest : public GdiTest {};

struct Section {
    HBITMAP bitmap = nullptr;
    std::uint8_t* bits = nullptr;
};

Section CreateSection(LONG width, LONG height, WORD bitCount) {
    const BITMAPINFO info = DibInfo(width, height, bitCount);
    void* bits = nullptr;
    Section section;
    section.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    section.bits = static_cast<std::uint8_t*>(bits);
    return section;
}

// Draws one distinct colour in each pixel through a memory context.
void PaintDistinctPixels(HBITMAP bitmap, int width, int height) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            SetPixelV(dc, x, y, RGB(0x10 + x, 0x20 + y, 0x30 + x + y));
        }
    }
    SelectObject(dc, old);
    DeleteDC(dc);
}

TEST_F(BitmapTest, TwentyFourBitBottomUpRowsAreBgrPaddedToFourBytes) {
    // 3 pixels of 3 bytes need 9 bytes a row, padded to 12; the bottom row comes first.
    const Section section = CreateSection(3, 2, 24);
    ASSERT_NE(section.bitmap, nullptr);
    ASSERT_NE(section.bits, nullptr);
    PaintDistinctPixels(section.bitmap, 3, 2);
    const std::vector<std::uint8_t> expected = {
        // row y = 1 (bottom): blue, green, red for x = 0, 1, 2, then padding
        0x31, 0x21, 0x10, 0x32, 0x21, 0x11, 0x33, 0x21, 0x12, 0, 0, 0,
        // row y = 0 (top)
        0x30, 0x20, 0x10, 0x31, 0x20, 0x11, 0x32, 0x20, 0x12, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(section.bits, section.bits + expected.size()), expected);
    DeleteObject(section.bitmap);
}

TEST_F(BitmapTest, TopDownAndThirtyTwoBitLayouts) {
    struct LayoutCase {
        LONG height;
        WORD bitCount;
        int stride;
        bool topRowFirst;
    };
    for (const LayoutCase layout : {LayoutCase{-2, 24, 12, true}, LayoutCase{2, 32, 12, false},
                                    LayoutCase{-2, 32, 12, true}, LayoutCase{2, 24, 12, false}}) {
        SCOPED_TRACE(testing::Message() << layout.bitCount << " bits, height " << layout.height);
        const Section section = CreateSection(3, layout.height, layout.bitCount);
        ASSERT_NE(section.bitmap, nullptr);
        PaintDistinctPixels(section.bitmap, 3, 2);
        const int bytesPerPixel = layout.bitCount / 8;
        for (int y = 0; y < 2; ++y) {
            const int storedRow = layout.topRowFirst ? y : 1 - y;
            for (int x = 0; x < 3; ++x) {
                const std::uint8_t* pixel =
                    section.bits + storedRow * layout.stride + x * bytesPerPixel;
                EXPECT_EQ(pixel[0], 0x30 + x + y);
                EXPECT_EQ(pixel[1], 0x20 + y);
                EXPECT_EQ(pixel[2], 0x10 + x);
                if (bytesPerPixel == 4) {
                    EXPECT_EQ(pixel[3], 0);
                }
            }
        }
        DeleteObject(section.bitmap);
    }
}

TEST_F(BitmapTest, PixelsWrittenByTheProgramAreWhatDrawingReads) {
    const Section section = CreateSection(2, 2, 24);
    // Bottom-up: the first stored row is y = 1.
    section.bits[0] = 0x01;
    section.bits[1] = 0x02;
    section.bits[2] = 0x03;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, section.bitmap);
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0x03, 0x02, 0x01));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0)) << "a new section starts zeroed";
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(section.bitmap);
}

TEST_F(BitmapTest, GetObjectDescribesTheSection) {
    const Section section = CreateSection(5, -3, 24);
    BITMAP description{};
    ASSERT_EQ(GetObjectA(section.bitmap, sizeof(BITMAP), &description),
              static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(description.bmType, 0);
    EXPECT_EQ(description.bmWidth, 5);
    EXPECT_EQ(description.bmHeight, 3) << "top-down sections report a positive height";
    EXPECT_EQ(description.bmWidthBytes, 16);
    EXPECT_EQ(description.bmPlanes, 1);
    EXPECT_EQ(description.bmBitsPixel, 24);
    EXPECT_EQ(description.bmBits, section.bits);
    DeleteObject(section.bitmap);
}

TEST_F(BitmapTest, GetObjectNeedsRoomForTheWholeRecord) {
    static_assert(sizeof(BITMAP) == 32, "bmBits is a 64-bit pointer on this build");
    const Section section = CreateSection(4, 4, 32);
    BITMAP description{};
    EXPECT_EQ(GetObjectA(section.bitmap, 0, nullptr), static_cast<int>(sizeof(BITMAP)))
        << "no buffer asks for the size";
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(GetObjectA(section.bitmap, 24, &description), 0); }),
              static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(description.bmWidth, 0) << "a refused query writes nothing";
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(GetObjectA(section.bitmap, -1, &description), 0); }),
              static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    // A larger buffer is fine; only the record is written.
    std::uint8_t buffer[48];
    std::memset(buffer, 0xAB, sizeof(buffer));
    EXPECT_EQ(GetObjectA(section.bitmap, sizeof(buffer), buffer), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(buffer[sizeof(BITMAP)], 0xAB);
    DeleteObject(section.bitmap);
}

TEST_F(BitmapTest, InjectedGetObjectFailure) {
    const Section section = CreateSection(4, 4, 32);
    win32test::InjectFailure(win32test::Fault::GetObjectA, ERROR_INVALID_DATA, 1, 1);
    BITMAP description{};
    EXPECT_EQ(GetObjectA(section.bitmap, sizeof(BITMAP), &description),
              static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(
        ErrorOf([&] { EXPECT_EQ(GetObjectA(section.bitmap, sizeof(BITMAP), &description), 0); }),
        static_cast<DWORD>(ERROR_INVALID_DATA));
    EXPECT_EQ(GetObjectA(section.bitmap, sizeof(BITMAP), &description),
              static_cast<int>(sizeof(BITMAP)));
    DeleteObject(section.bitmap);
}

TEST_F(BitmapTest, RefusedSectionsFailCleanly) {
    struct RefusedCase {
        const char* name;
        LONG width;
        LONG height;
        WORD bitCount;
        DWORD compression;
        DWORD error;
    };
    const RefusedCase cases[] = {
        {"zero width", 0, 10, 24, BI_RGB, ERROR_INVALID_PARAMETER},
        {"negative width", -5, 10, 24, BI_RGB, ERROR_INVALID_PARAMETER},
        {"zero height", 10, 0, 24, BI_RGB, ERROR_INVALID_PARAMETER},
        {"INT_MIN height", 10, INT_MIN, 32, BI_RGB, ERROR_INVALID_PARAMETER},
        {"bytes overflow 32 bits", 65536, 65536, 32, BI_RGB, ERROR_NOT_ENOUGH_MEMORY},
        {"largest size", INT_MAX, INT_MAX, 32, BI_RGB, ERROR_NOT_ENOUGH_MEMORY},
        {"just over 256 MiB", 16384, 4097, 32, BI_RGB, ERROR_NOT_ENOUGH_MEMORY},
        {"bit count of no format", 10, 10, 7, BI_RGB, ERROR_INVALID_PARAMETER},
        {"palette format", 10, 10, 8, BI_RGB, ERROR_NOT_SUPPORTED},
        {"bit fields", 10, 10, 32, BI_BITFIELDS, ERROR_NOT_SUPPORTED},
    };
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.name);
        BITMAPINFO info = DibInfo(refused.width, refused.height, refused.bitCount);
        info.bmiHeader.biCompression = refused.compression;
        void* bits = &info;
        EXPECT_EQ(ErrorOf([&] {
                      EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0),
                                nullptr);
                  }),
                  refused.error);
        EXPECT_EQ(bits, nullptr);
    }
    void* bits = nullptr;
    EXPECT_EQ(
        ErrorOf([&] { CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0); }),
        static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    BITMAPINFO shortHeader = DibInfo(4, 4, 24);
    shortHeader.bmiHeader.biSize = 12;
    EXPECT_EQ(ErrorOf([&] {
                  CreateDIBSection(nullptr, &shortHeader, DIB_RGB_COLORS, &bits, nullptr, 0);
              }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(BitmapTest, TheLargestAllowedSectionIsMade) {
    // Exactly 256 MiB of 32-bit pixels.
    const Section section = CreateSection(16384, 4096, 32);
    ASSERT_NE(section.bitmap, nullptr);
    section.bits[16384u * 4096u * 4u - 1] = 1;
    EXPECT_TRUE(DeleteObject(section.bitmap));
}

TEST_F(BitmapTest, InjectedCreationFailure) {
    win32test::InjectFailure(win32test::Fault::CreateDIBSection, ERROR_NOT_ENOUGH_MEMORY, 0, 1);
    const BITMAPINFO info = DibInfo(4, 4, 24);
    void* bits = nullptr;
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0),
                            nullptr);
              }),
              static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
    HBITMAP next = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    EXPECT_NE(next, nullptr) << "the failure was injected once";
    DeleteObject(next);
}

TEST_F(BitmapTest, CompatibleBitmapsFollowTheContext) {
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP mono = CreateCompatibleBitmap(memory, 10, 3);
    BITMAP description{};
    ASSERT_EQ(GetObjectA(mono, sizeof(description), &description),
              static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(description.bmBitsPixel, 1) << "a new memory context holds a monochrome bitmap";
    EXPECT_EQ(description.bmWidthBytes, 2);
    EXPECT_EQ(description.bmBits, nullptr);

    const Section section = CreateSection(2, 2, 24);
    HGDIOBJ old = SelectObject(memory, section.bitmap);
    HBITMAP colour = CreateCompatibleBitmap(memory, 10, 3);
    ASSERT_EQ(GetObjectA(colour, sizeof(description), &description),
              static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(description.bmBitsPixel, 32);
    EXPECT_EQ(description.bmWidthBytes, 40);

    // An empty size gives the shared 1x1 monochrome bitmap.
    HDC fresh = CreateCompatibleDC(nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(memory, 0, 5), GetCurrentObject(fresh, OBJ_BITMAP));
    DeleteDC(fresh);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(CreateCompatibleBitmap(memory, -1, 5), nullptr); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(mono);
    DeleteObject(colour);
    DeleteObject(section.bitmap);
}

} // namespace
