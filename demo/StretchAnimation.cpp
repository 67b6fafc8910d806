#include "StretchAnimation.h"

bool AdvanceStretch(std::uint32_t now, std::uint32_t lastFrameTime, bool& paused, float& stretch,
                    float& stretchSpeed) {
    // Unsigned subtraction: a reading that wrapped past 2^32 still gives the elapsed time.
    std::uint32_t elapsed = now - lastFrameTime;
    if (paused) {
        if (elapsed <= stretchPauseMilliseconds) {
            return false;
        }
        // The pass that ends a pause composes at the end it held, without moving.
        paused = false;
        elapsed = 0;
    }

    // Double precision, left to right; the sum is rounded to float once, where it is stored.
    const double moved = static_cast<double>(elapsed) * static_cast<double>(stretchSpeed) *
                             static_cast<double>(stretchRateFactor) +
                         static_cast<double>(stretch);
    stretch = static_cast<float>(moved);

    // The lower test looks at the unrounded sum, the upper one at the stored float; at most one
    // of them fires, since the second sees what the first left.
    if (moved < static_cast<double>(stretchLowerEnd)) {
        stretch = stretchLowerEnd;
        paused = true;
        stretchSpeed = stretchSpeed * -1.0f;
    }
    if (stretch > stretchUpperEnd) {
        stretch = stretchUpperEnd;
        paused = true;
        stretchSpeed = stretchSpeed * -1.0f;
    }
    return true;
}
