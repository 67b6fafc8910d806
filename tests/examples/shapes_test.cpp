// The page of shapes: each shape filled in its cell, the hatch brushes' lines, and the raster
// operations' results over the black and white stripes.
#include "ExampleRun.h"
#include "portable_pixmap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

extern "C" int WINAPI shapes_WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace {

constexpr int cell = 90;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t fill = 0xFAD250;

class ShapesExampleTest : public testing::Test {
protected:
    void SetUp() override {
        win32test::ResetPlatform();
        ExampleRun run("Shapes, pens and brushes");
        ASSERT_EQ(run.Run(shapes_WinMain), 0);
        frame = run.LastFrame();
        ASSERT_EQ(frame.width, 4 * cell);
        ASSERT_EQ(frame.height, 6 * cell);
        // The README's picture of the page is this frame (tools/export/make-readme-pictures).
        if (const char* artifacts = std::getenv("E2E_ARTIFACTS"); artifacts != nullptr) {
            EXPECT_TRUE(e2e::WritePixmap(std::string(artifacts) + "/example-shapes.ppm",
                                         {frame.width, frame.height, frame.pixels}));
        }
    }
    void TearDown() override {
        EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
        win32test::ResetPlatform();
    }

    std::uint32_t At(int column, int row, int x, int y) const {
        return frame
            .pixels[static_cast<std::size_t>((row * cell + y) * frame.width + column * cell + x)];
    }

    win32test::PresentedSurface frame;
};

TEST_F(ShapesExampleTest, EachShapeIsFilledInsideItsOutline) {
    struct Probe {
        const char* shape;
        int column, row, x, y;
        std::uint32_t colour;
    };
    // Cells are 90 pixels with a 10-pixel margin: shapes span 10..80 of their cell.
    for (const Probe probe : {
             Probe{"rectangle inside", 0, 0, 45, 45, fill},
             Probe{"rectangle outline", 0, 0, 10, 45, black},
             Probe{"rectangle margin", 0, 0, 5, 45, white},
             Probe{"ellipse centre", 1, 0, 45, 45, fill},
             Probe{"ellipse box corner", 1, 0, 12, 12, white},
             Probe{"round rectangle centre", 2, 0, 45, 45, fill},
             Probe{"round rectangle corner", 2, 0, 11, 11, white},
             // Counter-clockwise from the top right to the bottom right: all but the right.
             Probe{"pie slice", 0, 1, 25, 45, fill},
             Probe{"pie cut away", 0, 1, 65, 45, white},
             // Counter-clockwise from the top right to the bottom left: the upper left half.
             Probe{"chord kept side", 1, 1, 30, 30, fill},
             Probe{"chord cut side", 1, 1, 60, 60, white},
             Probe{"arc leaves its inside empty", 2, 1, 45, 45, white},
         }) {
        SCOPED_TRACE(probe.shape);
        EXPECT_EQ(At(probe.column, probe.row, probe.x, probe.y), probe.colour);
    }
}

TEST_F(ShapesExampleTest, RasterOperationsCombineTheBarWithTheStripes) {
    constexpr std::uint32_t bar = 0x00A0FF;
    struct Case {
        const char* operation;
        int column;
        std::uint32_t overBlack;
        std::uint32_t overWhite;
    };
    // Stripes start at the cell's top margin: black for 5 rows, white for 5.
    for (const Case c :
         {Case{"R2_COPYPEN", 0, bar, bar}, Case{"R2_NOT", 1, white, black},
          Case{"R2_XORPEN", 2, bar, bar ^ white}, Case{"R2_MASKPEN", 3, black, bar}}) {
        SCOPED_TRACE(c.operation);
        EXPECT_EQ(At(c.column, 5, 45, 12), c.overBlack);
        EXPECT_EQ(At(c.column, 5, 45, 17), c.overWhite);
    }
}

TEST_F(ShapesExampleTest, HatchBrushesDrawLinesOverTheBackground) {
    for (int hatch = 0; hatch < 6; ++hatch) {
        SCOPED_TRACE(hatch);
        const int column = hatch % 4;
        const int row = 3 + hatch / 4;
        int lines = 0;
        int background = 0;
        for (int y = 20; y < 70; ++y) {
            for (int x = 20; x < 70; ++x) {
                const std::uint32_t pixel = At(column, row, x, y);
                lines += pixel == 0x007800 ? 1 : 0;
                background += pixel == white ? 1 : 0;
            }
        }
        EXPECT_GT(lines, 0);
        EXPECT_GT(background, lines);
        EXPECT_EQ(lines + background, 50 * 50);
    }
}

} // namespace
