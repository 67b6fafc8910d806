#include "StretchCycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace {

using namespace tessivane_export;

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

TEST(StretchCycleTest, TwentyMillisecondsAFrameIsTheFastestCycle) {
    // 50 frames a second give the frame loop's passes 20 ms apart: 63 paused passes after the
    // clamp, the 64th ends the pause, the 135th reaches the top, and the cycle is 270 passes.
    const std::vector<CycleFrame> frames = PlanStretchCycle(50);
    ASSERT_EQ(frames.size(), 270u);
    for (std::size_t i = 0; i <= 63; ++i) {
        ASSERT_EQ(Bits(frames[i].stretch), 0u) << "frame " << i;
    }
    EXPECT_EQ(Bits(frames[64].stretch), 0x3FB33334u);
    EXPECT_EQ(Bits(frames[65].stretch), 0x40333334u);
    EXPECT_EQ(Bits(frames[66].stretch), 0x40866667u);
    EXPECT_EQ(Bits(frames[134].stretch), 0x42C6CCD6u);
    EXPECT_EQ(frames[135].stretch, 100.0f);
    for (const CycleFrame& frame : frames) {
        ASSERT_EQ(frame.delayCentiseconds, 2);
    }
}

TEST(StretchCycleTest, ThirtyFramesASecondRoundEachFrameToTheNearestHundredth) {
    // The frames start 0, 33, 66 and 100 ms into each tenth of a second: 0, 3, 7 and 10
    // hundredths rounded, so the delays run 3, 4, 3 and again (3, 3, 4 if they were cut).
    const std::vector<CycleFrame> frames = PlanStretchCycle(30);
    ASSERT_GE(frames.size(), 3u);
    const std::uint16_t pattern[] = {3, 4, 3};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        ASSERT_EQ(frames[i].delayCentiseconds, pattern[i % 3]) << "frame " << i;
    }
}

TEST(StretchCycleTest, EveryFrameRateGivesOneRiseOneFallAndBothPauses) {
    for (int fps = minFramesPerSecond; fps <= maxFramesPerSecond; ++fps) {
        SCOPED_TRACE("fps " + std::to_string(fps));
        const std::vector<CycleFrame> frames = PlanStretchCycle(fps);
        ASSERT_GE(frames.size(), 4u);
        EXPECT_EQ(frames.front().stretch, 0.0f);

        const auto top = std::find_if(frames.begin(), frames.end(),
                                      [](const CycleFrame& f) { return f.stretch == 100.0f; });
        ASSERT_NE(top, frames.end());
        EXPECT_TRUE(
            std::is_sorted(frames.begin(), top, [](const CycleFrame& a, const CycleFrame& b) {
                return a.stretch < b.stretch;
            }));
        EXPECT_TRUE(std::is_sorted(top, frames.end(), [](const CycleFrame& a, const CycleFrame& b) {
            return a.stretch > b.stretch;
        }));

        // Each end is held for more than 1.25 s before the motion starts.
        auto heldCentiseconds = [&](auto first, float end) {
            int held = 0;
            for (auto it = first; it != frames.end() && it->stretch == end; ++it) {
                held += it->delayCentiseconds;
            }
            return held;
        };
        EXPECT_GT(heldCentiseconds(frames.begin(), 0.0f), 125);
        EXPECT_GT(heldCentiseconds(top, 100.0f), 125);

        // Two pauses and two runs of 100 / 70 s, plus at most a few frames' worth of rounding.
        const int total =
            std::accumulate(frames.begin(), frames.end(), 0,
                            [](int sum, const CycleFrame& f) { return sum + f.delayCentiseconds; });
        EXPECT_GE(total, 2 * 125 + 2 * 142);
        EXPECT_LE(total, 2 * 125 + 2 * 143 + 6 * 100 / fps + 1);
        // No frame is shorter than browsers play as given.
        for (const CycleFrame& frame : frames) {
            ASSERT_GE(frame.delayCentiseconds, 2);
        }
    }
}

TEST(StretchCycleTest, FrameRatesOutsideTheRangeAreRefused) {
    for (int fps : {minFramesPerSecond - 1, maxFramesPerSecond + 1, 100, -25}) {
        EXPECT_THROW(PlanStretchCycle(fps), std::invalid_argument) << fps;
    }
}

} // namespace
