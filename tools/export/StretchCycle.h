// One full cycle of the demo's stretch animation, sampled at a fixed frame rate: from the pass
// that clamps the stretch at 0 up to, not including, the next pass that does.
#ifndef TESSIVANE_EXPORT_STRETCH_CYCLE_H
#define TESSIVANE_EXPORT_STRETCH_CYCLE_H

#include <cstdint>
#include <vector>

namespace tessivane_export {

// A GIF counts its delays in hundredths of a second, and browsers play a delay under two
// hundredths as a tenth; so a frame lasts at least 20 ms, at most 50 frames a second.
inline constexpr int minFramesPerSecond = 1;
inline constexpr int maxFramesPerSecond = 50;

struct CycleFrame {
    float stretch;                   // the stretch the frame shows
    std::uint16_t delayCentiseconds; // how long it stays on screen
};

// Each pass of the animation is given 1000 / framesPerSecond ms of counted time; the readings are
// whole milliseconds, so they run k * 1000 / framesPerSecond rounded down and the average step is
// exact. Delays are the readings rounded to hundredths, the rounding carried from one frame to the
// next, so that they add up to the cycle's length to the hundredth.
// Never empty: the first pass always clamps at 0. framesPerSecond must lie in
// [minFramesPerSecond, maxFramesPerSecond]; otherwise std::invalid_argument is thrown.
std::vector<CycleFrame> PlanStretchCycle(int framesPerSecond);

} // namespace tessivane_export

#endif
