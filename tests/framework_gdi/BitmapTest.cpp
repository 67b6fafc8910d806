// Bitmap: the section Create makes, the rules of replacing it, its size queries and Blit.
#include "Bitmap.h"
#include "DeviceContext.h"

#include "HolderTest.h"

#include <climits>
#include <cstdint>

namespace {

class BitmapTest : public HolderTest {
protected:
    // A 32-bit top-down DIB in its own memory context, white.
    struct Target {
        Target(int width, int height) {
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
            info.bmiHeader.biWidth = width;
            info.bmiHeader.biHeight = -height;
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            void* pixels = nullptr;
            bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
            bits = static_cast<std::uint32_t*>(pixels);
            dc = CreateCompatibleDC(nullptr);
            previous = SelectObject(dc, bitmap);
            PatBlt(dc, 0, 0, width, height, WHITENESS);
            rowLength = width;
        }
        ~Target() {
            SelectObject(dc, previous);
            DeleteDC(dc);
            DeleteObject(bitmap);
        }
        std::uint32_t At(int x, int y) const { return bits[y * rowLength + x]; }

        HBITMAP bitmap = nullptr;
        std::uint32_t* bits = nullptr;
        HDC dc = nullptr;
        HGDIOBJ previous = nullptr;
        int rowLength = 0;
    };
};

TEST_F(BitmapTest, CreateMakesABottomUpSectionOfTheRequestedSize) {
    Bitmap bitmap;
    EXPECT_EQ(bitmap.GetHandle(), nullptr);
    void* bits = nullptr;
    ASSERT_EQ(bitmap.Create(785, 400, &bits, 24), 1);
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(bitmap.GetWidth(), 785);
    EXPECT_EQ(bitmap.GetHeight(), 400);
    EXPECT_TRUE(win32test::MessageBoxes().empty()) << "the size queries succeed";
    BITMAP description{};
    ASSERT_EQ(GetObjectA(bitmap.GetHandle(), sizeof(description), &description),
              static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(description.bmBitsPixel, 24);
    EXPECT_EQ(description.bmWidthBytes, 2356) << "785 x 3 bytes padded to a multiple of 4";
    EXPECT_EQ(description.bmBits, bits);
    // The first stored row is the bottom one.
    auto* bytes = static_cast<std::uint8_t*>(bits);
    bytes[0] = 0x30;
    bytes[1] = 0x20;
    bytes[2] = 0x10;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap.GetHandle());
    EXPECT_EQ(GetPixel(dc, 0, 399), RGB(0x10, 0x20, 0x30));
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 1) << "the screen's context was given back";
}

TEST_F(BitmapTest, AFailedCreateKeepsTheBitmapHeldBefore) {
    Bitmap bitmap;
    void* bits = nullptr;
    ASSERT_EQ(bitmap.Create(4, 3, &bits, 24), 1);
    const HBITMAP first = bitmap.GetHandle();
    struct FailureCase {
        const char* name;
        int width;
        int height;
        WORD bitCount;
        bool injected;
    };
    for (const FailureCase failure :
         {FailureCase{"injected", 8, 8, 24, true}, FailureCase{"zero width", 0, 8, 24, false},
          FailureCase{"too large", INT_MAX, INT_MAX, 32, false},
          FailureCase{"no such format", 8, 8, 7, false}}) {
        SCOPED_TRACE(failure.name);
        if (failure.injected) {
            win32test::InjectFailure(win32test::Fault::CreateDIBSection, ERROR_NOT_ENOUGH_MEMORY, 0,
                                     1);
        }
        void* failedBits = &bits;
        EXPECT_EQ(bitmap.Create(failure.width, failure.height, &failedBits, failure.bitCount), 0);
        EXPECT_EQ(bitmap.GetHandle(), first);
        EXPECT_EQ(bitmap.GetWidth(), 4) << "the old bitmap is still usable";
    }
    EXPECT_TRUE(win32test::MessageBoxes().empty()) << "a failed Create is not reported";
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 1);
}

TEST_F(BitmapTest, ASecondCreateDeletesTheFirst) {
    {
        Bitmap bitmap;
        void* bits = nullptr;
        ASSERT_EQ(bitmap.Create(4, 3, &bits, 24), 1);
        const HBITMAP first = bitmap.GetHandle();
        ASSERT_EQ(bitmap.Create(6, 5, &bits, 32), 1);
        EXPECT_NE(bitmap.GetHandle(), first);
        EXPECT_EQ(GetObjectType(first), 0u);
        EXPECT_EQ(bitmap.GetWidth(), 6);
        EXPECT_EQ(win32test::LiveGdiObjectCount(), 1);
    }
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 0) << "the destructor deleted the second";
}

TEST_F(BitmapTest, BlitCopiesTheWholeBitmapToTheCorner) {
    Bitmap bitmap;
    void* bits = nullptr;
    ASSERT_EQ(bitmap.Create(3, 2, &bits, 24), 1);
    // Stored bottom-up: bytes 0..8 are the bottom row; make it blue, the top row stays black.
    auto* bytes = static_cast<std::uint8_t*>(bits);
    for (int x = 0; x < 3; ++x) {
        bytes[x * 3] = 0xFF;
    }
    Target target(6, 5);
    EXPECT_EQ(bitmap.Blit(DeviceContext(target.dc), 2, 1, SRCCOPY), 1);
    EXPECT_EQ(target.At(2, 1), 0x000000u);
    EXPECT_EQ(target.At(4, 1), 0x000000u);
    EXPECT_EQ(target.At(2, 2), 0x0000FFu);
    EXPECT_EQ(target.At(4, 2), 0x0000FFu);
    EXPECT_EQ(target.At(1, 1), 0xFFFFFFu);
    EXPECT_EQ(target.At(5, 2), 0xFFFFFFu);
    EXPECT_EQ(target.At(2, 3), 0xFFFFFFu);
    // The raster operation is passed through.
    EXPECT_EQ(bitmap.Blit(DeviceContext(target.dc), 1, 1, WHITENESS), 1);
    EXPECT_EQ(target.At(3, 1), 0xFFFFFFu);
    EXPECT_EQ(target.At(4, 1), 0x000000u) << "outside the whitened block";
    EXPECT_TRUE(win32test::MessageBoxes().empty());
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 3) << "Blit's memory context is gone";
    // The bitmap left no context holding it and can be selected elsewhere.
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_NE(SelectObject(dc, bitmap.GetHandle()), nullptr);
    DeleteDC(dc);
}

TEST_F(BitmapTest, BlitOfAnEmptyBitmapReportsHeightThenWidthAndCleansUp) {
    Target target(4, 4);
    const int before = win32test::LiveGdiObjectCount();
    Bitmap bitmap;
    bitmap.Blit(DeviceContext(target.dc), 0, 0, SRCCOPY);
    EXPECT_EQ(ReportedLines(), (std::vector<int>{3109, 3101}));
    EXPECT_EQ(win32test::LiveGdiObjectCount(), before) << "the memory context was deleted";
    EXPECT_EQ(target.At(0, 0), 0xFFFFFFu);
    for (const win32test::MessageBoxRecord& box : win32test::MessageBoxes()) {
        EXPECT_NE(box.text.find("Number 6\n"), std::string::npos) << "an invalid handle";
        EXPECT_NE(box.text.find("Vesko.h"), std::string::npos);
    }
}

TEST_F(BitmapTest, FailedSizeQueriesAreReportedAndTheCopyGoesOn) {
    Bitmap bitmap;
    void* bits = nullptr;
    ASSERT_EQ(bitmap.Create(2, 2, &bits, 24), 1);
    Target target(4, 4);
    win32test::InjectFailure(win32test::Fault::GetObjectA, ERROR_INVALID_DATA, 0, 2);
    EXPECT_EQ(bitmap.GetHeight(), 0);
    EXPECT_EQ(bitmap.GetWidth(), 0);
    EXPECT_EQ(ReportedLines(), (std::vector<int>{3109, 3101}));
    win32test::InjectFailure(win32test::Fault::GetObjectA, ERROR_INVALID_DATA, 0, 1);
    bitmap.Blit(DeviceContext(target.dc), 0, 0, SRCCOPY);
    EXPECT_EQ(ReportedLines(), (std::vector<int>{3109, 3101, 3109}));
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 3) << "the bitmap and the target's two objects";
}

TEST_F(BitmapTest, AFailedCopyIsNotReportedAndStillCleansUp) {
    Bitmap bitmap;
    void* bits = nullptr;
    ASSERT_EQ(bitmap.Create(2, 2, &bits, 24), 1);
    HDC stale = CreateCompatibleDC(nullptr);
    DeleteDC(stale);
    EXPECT_EQ(bitmap.Blit(DeviceContext(stale), 0, 0, SRCCOPY), 0);
    EXPECT_TRUE(win32test::MessageBoxes().empty());
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 1);
}

} // namespace
