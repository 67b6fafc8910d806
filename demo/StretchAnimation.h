// The stretch animation: the amount moves between 0 and 100 at 70 units per second and holds for
// just over 1.25 s at each end. One call is one pass of the frame loop after its message pump;
// it depends only on the reading and the state and calls nothing of the platform.
#ifndef TESSIVANE_STRETCH_ANIMATION_H
#define TESSIVANE_STRETCH_ANIMATION_H

#include <cstdint>

// A paused pass that finds this many milliseconds or fewer since the last frame stays paused.
inline constexpr std::uint32_t stretchPauseMilliseconds = 1250;
// Converts milliseconds times units per second into units.
inline constexpr float stretchRateFactor = 0.001f;
inline constexpr float stretchLowerEnd = 0.0f;
inline constexpr float stretchUpperEnd = 100.0f;

// Advances `stretch` by the time from `lastFrameTime` to `now` (millisecond readings, compared
// modulo 2^32). At an end the stretch is clamped, `stretchSpeed` reverses and `paused` is set;
// a pause ends, without moving, on the first pass more than the pause length after the last
// frame. Returns true when the pass composes a frame, after which the caller renews
// `lastFrameTime`.
bool AdvanceStretch(std::uint32_t now, std::uint32_t lastFrameTime, bool& paused, float& stretch,
                    float& stretchSpeed);

#endif
