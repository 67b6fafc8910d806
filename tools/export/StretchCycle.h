// One full cycle of the demo's stretch animation, sampled at a fixed frame rate: from the pass
// that clamps the stretch at 0 up to, not including, the next pass that does.
#ifndef TESSIVANE_EXPORT_STRETCH_CYCLE_H
#define TESSIVANE_EXPORT_STRETCH_CYCLE_H

#include <cstdint>
#include <vector>

namespace tessivane_export {

// At most 100 frames a second every frame lasts at least one hundredth of a second, the unit in
// which a GIF counts its delays.
inline constexpr int minFramesPerSecond = 1;
inline constexpr int maxFramesPerSecond = 100;

struct CycleFrame {
    float stretch;                   // the stretch the frame shows
    std::uint16_t delayCentiseconds; // how long it stays on screen
};

// Each pass of the animation is given 1000 / framesPerSecond ms of counted time; the readings are
// whole milliseconds, so they run k * 1000 / framesPerSecond rounded down and the average step is
// exact. Delays are the readings rounded to hundredths, so that they add up to the cycle's length.
// Never empty: the first pass always clamps at 0. framesPerSecond must lie in
// [minFramesPerSecond, maxFramesPerSecond]; otherwise std::invalid_argument is thrown.
std::vector<CycleFrame> PlanStretchCycle(int framesPerSecond);

} // namespace tessivane_export

#endif
