// The bouncing ball on a scripted clock: each 20 ms tick moves the ball by its step, drawn whole
// in every presented frame.
#include "ExampleRun.h"

#include <gtest/gtest.h>

#include <algorithm>

extern "C" int WINAPI bouncing_ball_WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace {

constexpr std::uint32_t ballColour = 0xDC2828;

// The bounds of the ball's fill in a frame, right and bottom exclusive.
RECT BallBounds(const win32test::PresentedSurface& frame) {
    RECT bounds{frame.width, frame.height, 0, 0};
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.pixels[static_cast<std::size_t>(y * frame.width + x)] == ballColour) {
                bounds.left = std::min<LONG>(bounds.left, x);
                bounds.top = std::min<LONG>(bounds.top, y);
                bounds.right = std::max<LONG>(bounds.right, x + 1);
                bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
            }
        }
    }
    return bounds;
}

TEST(BouncingBallExample, EachTickMovesTheBallByItsStep) {
    win32test::ResetPlatform();
    DWORD now = 1000;
    win32test::SetMillisecondClock([&now] { return now; });
    std::vector<RECT> balls;
    {
        ExampleRun run("Bouncing ball");
        for (int tick = 0; tick < 3; ++tick) {
            run.Then([&](HWND window) {
                balls.push_back(BallBounds(win32test::ReadPresentedSurface(window)));
                now += 20;
            });
            run.Then([](HWND) {}); // a pump for the timer's frame
        }
        EXPECT_EQ(run.Run(bouncing_ball_WinMain), 0);
        balls.push_back(BallBounds(run.LastFrame()));
    }
    ASSERT_EQ(balls.size(), 4u);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE(i);
        // The outline is the pen's; the fill is the inside of the 40-pixel box.
        EXPECT_EQ(balls[i].right - balls[i].left, 38);
        EXPECT_EQ(balls[i].bottom - balls[i].top, 38);
        if (i > 0) {
            EXPECT_EQ(balls[i].left - balls[i - 1].left, 4);
            EXPECT_EQ(balls[i].top - balls[i - 1].top, 3);
        }
    }
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
    win32test::ResetPlatform();
}

} // namespace
