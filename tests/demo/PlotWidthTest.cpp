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
    for (const Case c : {Case{0.0f, 87}, Case{0.07f, 87}, Case{1.0f, 93}, Case{50.0f, 398},
                         Case{99.3998947f, 706}, Case{100.0f, 709}}) {
        EXPECT_EQ(PlotWidth(775, 87, c.stretch), c.width) << c.stretch;
    }
}

TEST(PlotWidthTest, TheSinglePrecisionFactorKeepsTheWidestPlotAt709) {
    // With the double nearest to -0.01 the widest plot would reach 710 pixels.
    const double withDoubleFactor = 623.0 * 100.0 * -0.01;
    EXPECT_EQ(87 - static_cast<std::int32_t>(withDoubleFactor), 710);
    EXPECT_EQ(PlotWidth(775, 87, 100.0f), 709);
}

} // namespace
