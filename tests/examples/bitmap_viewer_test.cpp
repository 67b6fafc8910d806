// The viewer with the shipped picture: the whole picture stretched over the client area, and a
// missing file reported in a message box instead of a window.
#include "ExampleRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

extern "C" int WINAPI bitmap_viewer_WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace {

// The shipped picture: 16 by 12, red in a checker of 4-pixel squares, green rising across and
// blue rising down.
std::uint32_t PictureColour(int x, int y) {
    const std::uint32_t red = (x / 4 + y / 4) % 2 == 0 ? 255 : 30;
    const std::uint32_t green = static_cast<std::uint32_t>(x * 255 / 15);
    const std::uint32_t blue = static_cast<std::uint32_t>(y * 255 / 11);
    return red << 16 | green << 8 | blue;
}

bool Near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16}) {
        const int difference =
            static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (difference != 0) {
            return false;
        }
    }
    return true;
}

TEST(BitmapViewerExample, StretchesThePictureOverTheClientArea) {
    win32test::ResetPlatform();
    {
        ExampleRun run(TESSIVANE_SOURCE_DIR "/examples/picture.bmp");
        EXPECT_EQ(run.Run(bitmap_viewer_WinMain, TESSIVANE_SOURCE_DIR "/examples/picture.bmp"), 0);
        const auto& frame = run.LastFrame();
        ASSERT_GT(frame.width, 16);
        ASSERT_GT(frame.height, 12);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The middle of each source pixel's stretched block.
                const int frameX = (2 * x + 1) * frame.width / 32;
                const int frameY = (2 * y + 1) * frame.height / 24;
                const std::uint32_t shown =
                    frame.pixels[static_cast<std::size_t>(frameY * frame.width + frameX)];
                EXPECT_TRUE(Near(shown, PictureColour(x, y)))
                    << x << ", " << y << ": " << std::hex << shown;
            }
        }
    }
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
    win32test::ResetPlatform();
}

TEST(BitmapViewerExample, AMissingFileIsReportedAndEndsTheProgram) {
    win32test::ResetPlatform();
    ExampleRun run("no window");
    EXPECT_EQ(run.Run(bitmap_viewer_WinMain, "/nonexistent/picture.bmp"), 1);
    ASSERT_EQ(win32test::MessageBoxes().size(), 1u);
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
    win32test::ResetPlatform();
}

} // namespace
