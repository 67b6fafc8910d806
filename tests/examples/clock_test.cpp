// The clock on a scripted millisecond clock: a second later it paints again, and the time is
// drawn in the middle of the window.
#include "ExampleRun.h"

#include <gtest/gtest.h>

extern "C" int WINAPI clock_WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace {

// Pixels darker than mid-grey in the window's middle band: the digits.
int InkInTheMiddle(const win32test::PresentedSurface& frame) {
    int ink = 0;
    for (int y = frame.height / 2 - 6; y < frame.height / 2 + 6; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const std::uint32_t pixel = frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
            ink += ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) < 3 * 128 ? 1 : 0;
        }
    }
    return ink;
}

TEST(ClockExample, EachSecondPaintsTheTimeAgain) {
    win32test::ResetPlatform();
    DWORD now = 5000;
    win32test::SetMillisecondClock([&now] { return now; });
    int presentsAtStart = 0;
    {
        ExampleRun run("Clock");
        run.Then([&](HWND window) {
            presentsAtStart = win32test::PresentCount(window);
            now += 999;
        });
        run.Then([&](HWND window) {
            // Not yet due.
            EXPECT_EQ(win32test::PresentCount(window), presentsAtStart);
            now += 1;
        });
        run.Until([&](HWND window) { return win32test::PresentCount(window) > presentsAtStart; });
        EXPECT_EQ(run.Run(clock_WinMain), 0);
        EXPECT_GT(InkInTheMiddle(run.LastFrame()), 20);
    }
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
    win32test::ResetPlatform();
}

} // namespace
