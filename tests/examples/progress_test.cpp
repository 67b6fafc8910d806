// The progress example: the worker's posts fill the bar to the end, and a close in the middle
// of the job ends the program without waiting for the job.
#include "ExampleRun.h"

#include <gtest/gtest.h>

#include <algorithm>

int progress_main();

namespace {

constexpr std::uint32_t barColour = 0x2878C8;

// The bar's inner end, just inside its frame on the right.
bool BarIsFull(const win32test::PresentedSurface& frame) {
    const int x = frame.width - 20 - 3;
    const int y = frame.height / 2;
    return frame.pixels[static_cast<std::size_t>(y * frame.width + x)] == barColour;
}

class ProgressExampleTest : public testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
    void TearDown() override {
        EXPECT_EQ(win32test::LiveWindowCount(), 0);
        EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
        win32test::ResetPlatform();
    }
};

TEST_F(ProgressExampleTest, TheWorkerFillsTheBarThroughItsPosts) {
    ExampleRun run("Progress");
    bool emptyAtFirst = false;
    run.Then(
        [&](HWND window) { emptyAtFirst = !BarIsFull(win32test::ReadPresentedSurface(window)); });
    run.Until([](HWND window) { return BarIsFull(win32test::ReadPresentedSurface(window)); });
    EXPECT_EQ(run.Run(progress_main), 0);
    EXPECT_TRUE(emptyAtFirst);
    EXPECT_TRUE(BarIsFull(run.LastFrame()));
}

TEST_F(ProgressExampleTest, ClosingInTheMiddleStopsTheWorker) {
    ExampleRun run("Progress");
    EXPECT_EQ(run.Run(progress_main), 0);
    // The worker sleeps once a step; it saw the request and left long before the last step.
    const auto sleeps = win32test::SleepCalls();
    EXPECT_LT(std::count(sleeps.begin(), sleeps.end(), 40u), 25);
}

} // namespace
