#include "display/gtk/client_pixels.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>

namespace {

using win32::display::gtk::ClientPixels;
using win32::internal::Surface;

constexpr std::uint32_t white = 0x00FFFFFF;

// A client surface whose every pixel tells where it lies: 0x00XXYY00.
Surface NumberedSurface(int width, int height) {
    Surface surface;
    surface.Resize(width, height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            surface.pixels[static_cast<std::size_t>(y * width + x)] =
                static_cast<std::uint32_t>((x << 16) | (y << 8));
        }
    }
    return surface;
}

std::uint32_t Numbered(int x, int y) {
    return static_cast<std::uint32_t>((x << 16) | (y << 8));
}

// Whether (x, y) holds the client's pixel inside `copied` and white elsewhere.
void ExpectCopiedOnly(const ClientPixels& pixels, const RECT& copied) {
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const bool inside =
                x >= copied.left && x < copied.right && y >= copied.top && y < copied.bottom;
            ASSERT_EQ(pixels.PixelAt(x, y), inside ? Numbered(x, y) : white)
                << "at " << x << "," << y;
        }
    }
}

TEST(ClientPixelsTest, StartsWhite) {
    const ClientPixels pixels(4, 3);
    ASSERT_EQ(pixels.Width(), 4);
    ASSERT_EQ(pixels.Height(), 3);
    ExpectCopiedOnly(pixels, RECT{0, 0, 0, 0});
}

struct CopyCase {
    const char* name;
    int clientWidth;
    int clientHeight;
    RECT area;
    RECT copied;
};

std::ostream& operator<<(std::ostream& out, const CopyCase& test) {
    return out << test.name;
}

class ClientPixelsCopyTest : public testing::TestWithParam<CopyCase> {};

// The store is 8 by 6 pixels in every case.
TEST_P(ClientPixelsCopyTest, CopiesThePaintedAreaClippedToBothSurfaces) {
    const CopyCase& test = GetParam();
    ClientPixels pixels(8, 6);
    const RECT copied =
        pixels.CopyFrom(NumberedSurface(test.clientWidth, test.clientHeight), test.area);
    ASSERT_EQ(pixels.Width(), 8);
    ASSERT_EQ(pixels.Height(), 6);
    EXPECT_EQ(copied.left, test.copied.left);
    EXPECT_EQ(copied.top, test.copied.top);
    EXPECT_EQ(copied.right, test.copied.right);
    EXPECT_EQ(copied.bottom, test.copied.bottom);
    ExpectCopiedOnly(pixels, test.copied);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, ClientPixelsCopyTest,
    testing::Values(CopyCase{"Whole", 8, 6, RECT{0, 0, 8, 6}, RECT{0, 0, 8, 6}},
                    CopyCase{"Inner", 8, 6, RECT{2, 1, 5, 4}, RECT{2, 1, 5, 4}},
                    CopyCase{"BeyondEveryEdge", 8, 6, RECT{-3, -2, 20, 9}, RECT{0, 0, 8, 6}},
                    CopyCase{"SmallerClient", 5, 2, RECT{0, 0, 8, 6}, RECT{0, 0, 5, 2}},
                    CopyCase{"LargerClient", 12, 10, RECT{6, 4, 12, 10}, RECT{6, 4, 8, 6}},
                    CopyCase{"Empty", 8, 6, RECT{3, 3, 3, 5}, RECT{0, 0, 0, 0}},
                    CopyCase{"Inverted", 8, 6, RECT{5, 4, 2, 1}, RECT{0, 0, 0, 0}},
                    CopyCase{"Outside", 8, 6, RECT{9, 0, 12, 6}, RECT{0, 0, 0, 0}}),
    [](const testing::TestParamInfo<CopyCase>& param) { return param.param.name; });

TEST(ClientPixelsTest, IgnoresASurfaceWithFewerPixelsThanItsSize) {
    ClientPixels pixels(8, 6);
    Surface shortSurface = NumberedSurface(8, 6);
    shortSurface.pixels.resize(10);
    const RECT copied = pixels.CopyFrom(shortSurface, RECT{0, 0, 8, 6});
    EXPECT_EQ(copied.right - copied.left, 0);
    ExpectCopiedOnly(pixels, RECT{0, 0, 0, 0});
}

TEST(ClientPixelsTest, ResizeKeepsTheSharedPixelsAndWhitensNewOnes) {
    ClientPixels pixels(8, 6);
    pixels.CopyFrom(NumberedSurface(8, 6), RECT{0, 0, 8, 6});
    pixels.Resize(10, 4);
    ASSERT_EQ(pixels.Width(), 10);
    ASSERT_EQ(pixels.Height(), 4);
    ExpectCopiedOnly(pixels, RECT{0, 0, 8, 4});
    pixels.Resize(0, 0);
    EXPECT_EQ(pixels.Width(), 0);
    EXPECT_EQ(pixels.Height(), 0);
}

} // namespace
