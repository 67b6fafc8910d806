#include "display/gtk/shown_surface.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>

namespace {

using win32::display::gtk::ShownSurface;
using win32::internal::Surface;

constexpr std::uint32_t white = 0x00FFFFFF;

std::uint32_t Numbered(int x, int y) {
    return static_cast<std::uint32_t>((x << 16) | (y << 8) | 0x01);
}

// A client surface whose every pixel tells where it lies: 0x00XXYY01.
Surface NumberedSurface(int width, int height) {
    Surface surface;
    surface.Resize(width, height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            surface.pixels[static_cast<std::size_t>(y * width + x)] = Numbered(x, y);
        }
    }
    return surface;
}

// The client area as GTK would get it from one draw: a target of the client size, first
// filled with a colour neither white nor numbered, so that whatever Paint leaves out shows.
class ShownSurfaceTest : public testing::Test {
protected:
    static constexpr std::uint32_t unpainted = 0x00123456;

    std::uint32_t ScreenPixel(int x, int y) const {
        cairo_surface_flush(screen);
        const unsigned char* row =
            cairo_image_surface_get_data(screen) +
            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(screen);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & white;
    }

    void Draw(const ShownSurface& shown) {
        if (screen != nullptr) {
            cairo_surface_destroy(screen);
        }
        screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, shown.Width(), shown.Height());
        cairo_t* cr = cairo_create(screen);
        cairo_set_source_rgb(cr, 0x12 / 255.0, 0x34 / 255.0, 0x56 / 255.0);
        cairo_paint(cr);
        shown.Paint(cr);
        ASSERT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
        cairo_destroy(cr);
    }

    // The drawn client area holds the surface's pixels where both lie, and white elsewhere.
    void ExpectScreen(int width, int height, const Surface* surface) {
        ASSERT_EQ(cairo_image_surface_get_width(screen), width);
        ASSERT_EQ(cairo_image_surface_get_height(screen), height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool inside = surface != nullptr && x < surface->width && y < surface->height;
                const std::uint32_t expected =
                    inside ? surface->pixels[static_cast<std::size_t>(y * surface->width + x)]
                           : white;
                ASSERT_EQ(ScreenPixel(x, y), expected) << "at " << x << "," << y;
            }
        }
    }

    void TearDown() override {
        if (screen != nullptr) {
            cairo_surface_destroy(screen);
        }
    }

    cairo_surface_t* screen = nullptr;
};

TEST_F(ShownSurfaceTest, ShowsWhiteBeforeTheFirstPresent) {
    const ShownSurface shown(SIZE{4, 3});
    Draw(shown);
    ExpectScreen(4, 3, nullptr);
}

TEST_F(ShownSurfaceTest, DrawsWhatTheSurfaceHoldsWhenGtkDraws) {
    ShownSurface shown(SIZE{8, 6});
    Surface client = NumberedSurface(8, 6);
    shown.Present(client, RECT{2, 1, 5, 4});
    // Painting that comes after the present and before the draw is what the draw shows.
    client.pixels[0] = 0x00ABCDEF;
    Draw(shown);
    ExpectScreen(8, 6, &client);
}

TEST_F(ShownSurfaceTest, FollowsTheSurfaceThroughAResizeThatMovesItsPixels) {
    ShownSurface shown(SIZE{8, 6});
    Surface client = NumberedSurface(8, 6);
    shown.Present(client, RECT{0, 0, 8, 6});
    // The layer resizes a surface in place, with new pixel memory; the old is freed.
    client = NumberedSurface(10, 4);
    shown.Resize(SIZE{10, 4});
    Draw(shown);
    ExpectScreen(10, 4, &client);
}

TEST_F(ShownSurfaceTest, WhitensTheClientAreaPastASmallerSurface) {
    ShownSurface shown(SIZE{8, 6});
    const Surface client = NumberedSurface(5, 2);
    shown.Present(client, RECT{0, 0, 8, 6});
    Draw(shown);
    ExpectScreen(8, 6, &client);
}

TEST_F(ShownSurfaceTest, ShowsTheSurfaceLastPresented) {
    ShownSurface shown(SIZE{8, 6});
    const Surface own = NumberedSurface(8, 6);
    Surface composed = NumberedSurface(8, 6);
    composed.pixels[9] = 0x00FF0000;
    shown.Present(own, RECT{0, 0, 8, 6});
    shown.Present(composed, RECT{1, 1, 2, 2});
    Draw(shown);
    ExpectScreen(8, 6, &composed);
}

TEST_F(ShownSurfaceTest, IgnoresASurfaceWithFewerPixelsThanItsSize) {
    ShownSurface shown(SIZE{8, 6});
    Surface shortSurface = NumberedSurface(8, 6);
    shortSurface.pixels.resize(10);
    const RECT changed = shown.Present(shortSurface, RECT{0, 0, 8, 6});
    EXPECT_EQ(changed.right - changed.left, 0);
    Draw(shown);
    ExpectScreen(8, 6, nullptr);
}

struct PresentCase {
    const char* name;
    int surfaceWidth;
    int surfaceHeight;
    RECT area;
    RECT changed;
};

std::ostream& operator<<(std::ostream& out, const PresentCase& test) {
    return out << test.name;
}

class ShownSurfacePresentTest : public testing::TestWithParam<PresentCase> {};

// The client area is 8 by 6 pixels in every case.
TEST_P(ShownSurfacePresentTest, RedrawsThePaintedAreaClippedToBothSizes) {
    const PresentCase& test = GetParam();
    ShownSurface shown(SIZE{8, 6});
    const Surface client = NumberedSurface(test.surfaceWidth, test.surfaceHeight);
    const RECT changed = shown.Present(client, test.area);
    EXPECT_EQ(changed.left, test.changed.left);
    EXPECT_EQ(changed.top, test.changed.top);
    EXPECT_EQ(changed.right, test.changed.right);
    EXPECT_EQ(changed.bottom, test.changed.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, ShownSurfacePresentTest,
    testing::Values(PresentCase{"Whole", 8, 6, RECT{0, 0, 8, 6}, RECT{0, 0, 8, 6}},
                    PresentCase{"Inner", 8, 6, RECT{2, 1, 5, 4}, RECT{2, 1, 5, 4}},
                    PresentCase{"BeyondEveryEdge", 8, 6, RECT{-3, -2, 20, 9}, RECT{0, 0, 8, 6}},
                    PresentCase{"SmallerSurface", 5, 2, RECT{0, 0, 8, 6}, RECT{0, 0, 5, 2}},
                    PresentCase{"LargerSurface", 12, 10, RECT{6, 4, 12, 10}, RECT{6, 4, 8, 6}},
                    PresentCase{"Empty", 8, 6, RECT{3, 3, 3, 5}, RECT{0, 0, 0, 0}},
                    PresentCase{"Inverted", 8, 6, RECT{5, 4, 2, 1}, RECT{0, 0, 0, 0}},
                    PresentCase{"Outside", 8, 6, RECT{9, 0, 12, 6}, RECT{0, 0, 0, 0}},
                    PresentCase{"NoPixels", 0, 0, RECT{0, 0, 8, 6}, RECT{0, 0, 0, 0}}),
    [](const testing::TestParamInfo<PresentCase>& param) { return param.param.name; });

} // namespace
