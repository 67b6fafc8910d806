// MaskBlt, TransparentBlt and AlphaBlend: the exact pixels each leaves, and what each refuses.
#include "gdi_test_support.h"

#include <vector>

using namespace gdi_test;

namespace {

class MaskedTransferTest : public GdiTest {};

constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t blue = 0x0000FF;
// The operation that leaves the destination as it is.
constexpr DWORD keepDestination = 0x00AA0029;

BLENDFUNCTION Blend(BYTE constantAlpha, BYTE format) {
    return BLENDFUNCTION{AC_SRC_OVER, 0, constantAlpha, format};
}

TEST_F(MaskedTransferTest, MaskBltChoosesTheOperationByTheMask) {
    Canvas source(3, 1, red);
    Canvas target(3, 1, blue);
    // Mask 1, 0, 1: the source where it is 1, the destination kept where it is 0.
    HBITMAP mask = CreateBitmap(3, 1, 1, 1, "\xA0\x00");
    EXPECT_TRUE(MaskBlt(target.dc, 0, 0, 3, 1, source.dc, 0, 0, mask, 0, 0,
                        MAKEROP4(SRCCOPY, keepDestination)));
    EXPECT_EQ(target.At(0, 0), red);
    EXPECT_EQ(target.At(1, 0), blue);
    EXPECT_EQ(target.At(2, 0), red);
    // The mask's origin moves with maskX: now 0, 1, (outside: 0).
    target.Fill(blue);
    EXPECT_TRUE(MaskBlt(target.dc, 0, 0, 3, 1, source.dc, 0, 0, mask, 1, 0,
                        MAKEROP4(SRCCOPY, keepDestination)));
    EXPECT_EQ(target.At(0, 0), blue);
    EXPECT_EQ(target.At(1, 0), red);
    EXPECT_EQ(target.At(2, 0), blue);
    // Without a mask it is BitBlt with the foreground operation.
    EXPECT_TRUE(MaskBlt(target.dc, 0, 0, 3, 1, source.dc, 0, 0, nullptr, 0, 0, SRCCOPY));
    EXPECT_EQ(target.InkBounds(red).right, 0);

    Canvas colourMask(3, 1);
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_FALSE(MaskBlt(target.dc, 0, 0, 3, 1, source.dc, 0, 0, colourMask.bitmap, 0,
                                       0, SRCCOPY));
              }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    DeleteObject(mask);
}

TEST_F(MaskedTransferTest, TransparentBltLeavesOutOneColour) {
    Canvas source(2, 1);
    source.bits[0] = red;
    source.bits[1] = white;
    Canvas target(4, 1, blue);
    EXPECT_TRUE(TransparentBlt(target.dc, 0, 0, 4, 1, source.dc, 0, 0, 2, 1, RGB(255, 255, 255)));
    EXPECT_EQ(target.At(0, 0), red);
    EXPECT_EQ(target.At(1, 0), red);
    EXPECT_EQ(target.At(2, 0), blue);
    EXPECT_EQ(target.At(3, 0), blue);
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_FALSE(TransparentBlt(target.dc, 0, 0, -4, 1, source.dc, 0, 0, 2, 1, 0));
              }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(MaskedTransferTest, AlphaBlendWeighsSourceOverDestination) {
    struct Case {
        const char* what;
        std::uint32_t source;
        BLENDFUNCTION blend;
        std::uint32_t expected;
    };
    const Case cases[] = {
        // 255 * 128 / 255 = 128 of red, 255 * 127 / 255 = 127 of blue.
        {"constant alpha", red, Blend(128, 0), 0x80007F},
        {"opaque constant", red, Blend(255, 0), red},
        {"transparent constant", red, Blend(0, 0), blue},
        // Premultiplied half red at alpha 128: 128 + 255 * 127 / 255 of blue.
        {"per-pixel alpha", 0x80800000, Blend(255, AC_SRC_ALPHA), 0x80007F},
        {"per-pixel and constant", 0xFFFF0000, Blend(128, AC_SRC_ALPHA), 0x80007F},
        {"per-pixel transparent", 0x00000000, Blend(255, AC_SRC_ALPHA), blue},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Canvas source(1, 1, test.source);
        Canvas target(1, 1, blue);
        EXPECT_TRUE(AlphaBlend(target.dc, 0, 0, 1, 1, source.dc, 0, 0, 1, 1, test.blend));
        EXPECT_EQ(target.At(0, 0), test.expected);
    }
}

TEST_F(MaskedTransferTest, AlphaBlendRefusesBadBlendsAndRectangles) {
    Canvas source(2, 2, red);
    Canvas target(2, 2, blue);
    const BITMAPINFO info = DibInfo(2, 2, 24);
    HBITMAP section24 = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    HDC dc24 = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc24, section24);
    struct Case {
        const char* what;
        HDC from;
        int width, sourceX, sourceWidth;
        BLENDFUNCTION blend;
    };
    const Case cases[] = {
        {"negative extent", source.dc, -2, 0, 2, Blend(255, 0)},
        {"zero source extent", source.dc, 2, 0, 0, Blend(255, 0)},
        {"source past its pixels", source.dc, 2, 1, 2, Blend(255, 0)},
        {"unknown operation", source.dc, 2, 0, 2, BLENDFUNCTION{1, 0, 255, 0}},
        {"unknown format", source.dc, 2, 0, 2, Blend(255, 2)},
        {"per-pixel alpha of 24 bits", dc24, 2, 0, 2, Blend(255, AC_SRC_ALPHA)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(ErrorOf([&] {
                      EXPECT_FALSE(AlphaBlend(target.dc, 0, 0, test.width, 2, test.from,
                                              test.sourceX, 0, test.sourceWidth, 2, test.blend));
                  }),
                  static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_EQ(target.InkBounds(blue).right, 0);
    SelectObject(dc24, previous);
    DeleteDC(dc24);
    DeleteObject(section24);
}

} // namespace
