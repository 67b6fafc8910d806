#include "StretchAnimation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// The animation state as the frame loop keeps it, starting as a new demo starts.
struct Animation {
    float stretch = -1.0f;
    float stretchSpeed = -70.0f;
    bool paused = false;
    std::uint32_t lastFrameTime = 0;

    // One pass: the frame, when composed, takes no time on the clock, so the reading that ends
    // it equals `now`.
    bool Pass(std::uint32_t now) {
        const bool composed = AdvanceStretch(now, lastFrameTime, paused, stretch, stretchSpeed);
        if (composed) {
            lastFrameTime = now;
        }
        return composed;
    }
};

TEST(StretchAnimationTest, FirstPassClampsAtZeroWhateverTheReading) {
    for (std::uint32_t reading : {0u, 1u, 1250u, 4294967295u}) {
        Animation animation;
        EXPECT_TRUE(animation.Pass(reading)) << reading;
        EXPECT_EQ(Bits(animation.stretch), Bits(0.0f)) << reading;
        EXPECT_EQ(animation.stretchSpeed, 70.0f) << reading;
        EXPECT_TRUE(animation.paused) << reading;
    }
}

TEST(StretchAnimationTest, PauseHoldsForTheWholePauseLength) {
    struct Case {
        std::uint32_t elapsed;
        bool composes;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{1250, false}, Case{1251, true},
                         Case{4294967295u, true}}) {
        Animation animation{0.0f, 70.0f, true, 5000};
        EXPECT_EQ(animation.Pass(5000 + c.elapsed), c.composes) << c.elapsed;
        EXPECT_EQ(animation.paused, !c.composes) << c.elapsed;
        // Ending the pause does not move the stretch.
        EXPECT_EQ(animation.stretch, 0.0f) << c.elapsed;
        EXPECT_EQ(animation.stretchSpeed, 70.0f) << c.elapsed;
        EXPECT_EQ(animation.lastFrameTime, c.composes ? 5000 + c.elapsed : 5000u) << c.elapsed;
    }
}

TEST(StretchAnimationTest, OneMillisecondAtFullSpeed) {
    Animation animation{0.0f, 70.0f, false, 100};
    EXPECT_TRUE(animation.Pass(101));
    EXPECT_EQ(Bits(animation.stretch), 0x3D8F5C29u);
    EXPECT_FALSE(animation.paused);
}

TEST(StretchAnimationTest, TenMillisecondClockRunsTheListedSequence) {
    Animation animation;
    std::uint32_t clock = 0;
    ASSERT_TRUE(animation.Pass(clock));
    for (int pass = 1; pass <= 125; ++pass) {
        clock += 10;
        ASSERT_FALSE(animation.Pass(clock)) << "paused pass " << pass;
    }
    clock += 10;
    ASSERT_TRUE(animation.Pass(clock));
    EXPECT_FALSE(animation.paused);
    EXPECT_EQ(animation.stretch, 0.0f);

    std::uint32_t seen[143] = {};
    for (int moving = 1; moving <= 143; ++moving) {
        clock += 10;
        ASSERT_TRUE(animation.Pass(clock));
        seen[moving - 1] = Bits(animation.stretch);
        if (moving < 143) {
            ASSERT_FALSE(animation.paused) << moving;
        }
    }
    EXPECT_EQ(seen[0], 0x3F333334u);
    EXPECT_EQ(seen[1], 0x3FB33334u);
    EXPECT_EQ(seen[2], 0x40066667u);
    EXPECT_EQ(seen[141], 0x42C6CCBFu);
    EXPECT_EQ(seen[142], Bits(100.0f));
    EXPECT_TRUE(animation.paused);
    EXPECT_EQ(animation.stretchSpeed, -70.0f);
}

TEST(StretchAnimationTest, ACycleFromClampToClampAtZeroTakes538Passes) {
    Animation animation;
    std::uint32_t clock = 0;
    animation.Pass(clock);
    int pass = 0;
    int clampsAtTop = 0;
    int passOfTopClamp = 0;
    // Run until the next clamp at the bottom, counting passes.
    while (true) {
        clock += 10;
        ++pass;
        const bool wasPaused = animation.paused;
        animation.Pass(clock);
        if (!wasPaused && animation.paused) {
            if (animation.stretch == 100.0f) {
                ++clampsAtTop;
                passOfTopClamp = pass;
            } else {
                EXPECT_EQ(animation.stretch, 0.0f);
                break;
            }
        }
        ASSERT_LT(pass, 10000);
    }
    EXPECT_EQ(pass, 538);
    EXPECT_EQ(clampsAtTop, 1);
    EXPECT_EQ(passOfTopClamp, 269);
    EXPECT_EQ(animation.stretchSpeed, 70.0f);
}

TEST(StretchAnimationTest, ExactEndValuesAreNotClamped) {
    struct Case {
        float stretch;
        float speed;
        float clampedAt;
    };
    for (const Case c : {Case{0.0f, -70.0f, 0.0f}, Case{100.0f, 70.0f, 100.0f}}) {
        // A moving pass that finds no time elapsed leaves the value exactly at the end.
        Animation animation{c.stretch, c.speed, false, 700};
        EXPECT_TRUE(animation.Pass(700));
        EXPECT_EQ(animation.stretch, c.stretch);
        EXPECT_FALSE(animation.paused);
        EXPECT_EQ(animation.stretchSpeed, c.speed);

        // Any elapsed time then carries it past the end, which clamps and reverses.
        EXPECT_TRUE(animation.Pass(701));
        EXPECT_EQ(animation.stretch, c.clampedAt);
        EXPECT_TRUE(animation.paused);
        EXPECT_EQ(animation.stretchSpeed, -c.speed);
    }
}

TEST(StretchAnimationTest, ElapsedTimeIsTakenAcrossATimerWrap) {
    Animation animation{0.0f, 70.0f, false, 4294967290u};
    EXPECT_TRUE(animation.Pass(4));
    EXPECT_EQ(Bits(animation.stretch), 0x3F333334u);
    EXPECT_FALSE(animation.paused);
}

TEST(StretchAnimationTest, AReadingBeforeTheLastFrameClampsAtTheEndAhead) {
    struct Case {
        float speed;
        float end;
    };
    for (const Case c : {Case{70.0f, 100.0f}, Case{-70.0f, 0.0f}}) {
        Animation animation{50.0f, c.speed, false, 1000};
        EXPECT_TRUE(animation.Pass(999));
        EXPECT_EQ(animation.stretch, c.end);
        EXPECT_TRUE(animation.paused);
        EXPECT_EQ(animation.stretchSpeed, -c.speed);
    }
}

} // namespace
