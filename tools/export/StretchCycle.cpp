#include "StretchCycle.h"

#include "StretchAnimation.h"

#include <stdexcept>

namespace tessivane_export {

namespace {

// The demo's frame loop starts from these values, so its first pass clamps at 0.
constexpr float startStretch = -1.0f;
constexpr float startStretchSpeed = -70.0f;

std::uint32_t ReadingOfPass(std::uint64_t pass, int framesPerSecond) {
    return static_cast<std::uint32_t>(pass * 1000u / static_cast<std::uint64_t>(framesPerSecond));
}

std::uint32_t RoundedToCentiseconds(std::uint32_t milliseconds) {
    return (milliseconds + 5u) / 10u;
}

} // namespace

std::vector<CycleFrame> PlanStretchCycle(int framesPerSecond) {
    if (framesPerSecond < minFramesPerSecond || framesPerSecond > maxFramesPerSecond) {
        throw std::invalid_argument("frames per second out of range");
    }

    float stretch = startStretch;
    float stretchSpeed = startStretchSpeed;
    bool paused = false;
    std::uint32_t lastFrameTime = 0;

    std::vector<CycleFrame> frames;
    std::vector<std::uint32_t> readings;
    bool cycleStarted = false;
    for (std::uint64_t pass = 0;; ++pass) {
        const std::uint32_t now = ReadingOfPass(pass, framesPerSecond);
        const bool wasPaused = paused;
        if (AdvanceStretch(now, lastFrameTime, paused, stretch, stretchSpeed)) {
            lastFrameTime = now;
        }
        const bool clampedAtZero = !wasPaused && paused && stretch == stretchLowerEnd;
        if (clampedAtZero && cycleStarted) {
            readings.push_back(now);
            break;
        }
        cycleStarted = cycleStarted || clampedAtZero;
        if (cycleStarted) {
            frames.push_back({stretch, 0});
            readings.push_back(now);
        }
    }

    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::uint32_t start = RoundedToCentiseconds(readings[i] - readings.front());
        const std::uint32_t end = RoundedToCentiseconds(readings[i + 1] - readings.front());
        frames[i].delayCentiseconds = static_cast<std::uint16_t>(end - start);
    }
    return frames;
}

} // namespace tessivane_export
