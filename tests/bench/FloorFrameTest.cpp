// The floor of the benchmarks writes the very frame the demo composes, pixel for pixel outside
// the label boxes, which it leaves white: a floor that drew less would make every ratio to it
// look worse than it is, one that drew more would hide a slow frame.
#include "ComposableDemo.h"
#include "ExpectedFrame.h"
#include "FloorFrame.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

// The floor's bottom-up 24-bit buffer as 0x00RRGGBB values, rows top-down.
std::vector<std::uint32_t> TopDownPixels(const std::vector<std::uint8_t>& canvas) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(frameWidth) * frameHeight);
    for (int y = 0; y < frameHeight; ++y) {
        const std::uint8_t* row = canvas.data() + static_cast<std::size_t>(frameHeight - 1 - y) *
                                                      floor_frame::canvasStride;
        for (int x = 0; x < frameWidth; ++x) {
            const std::uint8_t* pixel = row + static_cast<std::size_t>(x) * 3;
            pixels[static_cast<std::size_t>(y) * frameWidth + x] =
                (std::uint32_t{pixel[2]} << 16) | (std::uint32_t{pixel[1]} << 8) | pixel[0];
        }
    }
    return pixels;
}

class FloorFrameTest : public testing::Test {
protected:
    void SetUp() override {
        win32test::ResetPlatform();
        ASSERT_NE(InitFramework(), 0);
        ASSERT_TRUE(demo.MakeFrameResources());
    }

    ComposableDemo demo;
};

TEST_F(FloorFrameTest, WritesTheDemosFrameOutsideTheLabelsAtEveryStretch) {
    const floor_frame::PanelSets sets{&demo.hammersleyPoints, &demo.stratifiedPoints,
                                      &demo.randomPoints, &demo.orderedPoints};
    // Grey leftovers of another frame must not survive in the floor's buffer either.
    std::vector<std::uint8_t> canvas(floor_frame::canvasBytes, 0x80);
    for (const float stretch : {0.0f, 37.5f, 50.0f, 100.0f}) {
        SCOPED_TRACE(testing::Message() << "stretch " << stretch);
        demo.stretch = stretch;
        demo.RenderFrame();
        floor_frame::DrawFloorFrame(canvas, sets, stretch);
        const std::vector<std::uint32_t> floorPixels = TopDownPixels(canvas);
        EXPECT_EQ(DifferencesOutsideLabels(floorPixels, demo.CanvasPixels()), "");
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < frameWidth; ++x) {
                if (InLabelBox(x, y)) {
                    ASSERT_EQ(floorPixels[static_cast<std::size_t>(y) * frameWidth + x], white)
                        << "at " << x << "," << y;
                }
            }
        }
    }
}

} // namespace
