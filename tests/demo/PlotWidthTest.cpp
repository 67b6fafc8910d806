#include "PlotWidth.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(PlotWidthTest, WidthFollowsTheStretch) {
    struct Case {
        float stretch;
        std::int32_t width;
    };
    // Truncation toward zero: stretch 1 grows the plot by 6.23 pixels, which counts as 6.
    // The factor is the float nearest to -0.01: with the double nearest to it the widest plot
    // (stretch 100) would reach 710 pixels.
    for (const Case c : {Case{0.0f, 87}, Case{0.07f, 87}, Case{1.0f, 93}, Case{50.0f, 398},
                         Case{99.3998947f, 706}, Case{100.0f, 709}}) {
        EXPECT_EQ(PlotWidth(775, 87, c.stretch), c.width) << c.stretch;
    }
}

} // namespace
