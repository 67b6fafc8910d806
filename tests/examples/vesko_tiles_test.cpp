// The Vesko example: its chart of tiles as the headless display received it.
#include "ExampleRun.h"
#include "portable_pixmap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The entry, renamed; the layer declares WinMain with C linkage.
extern "C" int WINAPI vesko_tiles_WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace {

std::uint32_t Pixel(const win32test::PresentedSurface& frame, int x, int y) {
    return frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
}

TEST(VeskoTilesExample, PaintsEightByEightTilesGradedInRedAndBlue) {
    win32test::ResetPlatform();
    {
        ExampleRun run("Vesko tiles");
        EXPECT_EQ(run.Run(vesko_tiles_WinMain), 0);
        ASSERT_TRUE(run.WindowFound());
        const auto& frame = run.LastFrame();
        // The client area holds the chart exactly.
        ASSERT_EQ(frame.width, 256);
        ASSERT_EQ(frame.height, 256);
        struct Tile {
            int column;
            int row;
            std::uint32_t colour; // 0x00RRGGBB
        };
        for (const Tile tile : {Tile{0, 0, 0x006000}, Tile{7, 0, 0xFF6000}, Tile{0, 7, 0x0060FF},
                                Tile{7, 7, 0xFF60FF}, Tile{1, 3, 0x24606D}}) {
            SCOPED_TRACE(testing::Message() << "tile " << tile.column << ", " << tile.row);
            // Both corners of a tile: no tile spills into its neighbour.
            EXPECT_EQ(Pixel(frame, tile.column * 32, tile.row * 32), tile.colour);
            EXPECT_EQ(Pixel(frame, tile.column * 32 + 31, tile.row * 32 + 31), tile.colour);
        }
        // The README's picture of the example is this frame (tools/export/make-readme-pictures).
        if (const char* artifacts = std::getenv("E2E_ARTIFACTS"); artifacts != nullptr) {
            EXPECT_TRUE(e2e::WritePixmap(std::string(artifacts) + "/example-vesko-tiles.ppm",
                                         {frame.width, frame.height, frame.pixels}));
        }
    }
    // Every window and brush the example made is gone.
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
    EXPECT_TRUE(win32test::MessageBoxes().empty());
    win32test::ResetPlatform();
}

} // namespace
