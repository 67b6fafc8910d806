// The frames the export tool takes from the demo are the demo's canvas, the right way up: the
// panel frames, a known cross and the white margins lie where the composition puts them.
#include "DemoCanvas.h"
#include "StretchCycle.h"

#include <gtest/gtest.h>
#include <win32_test.h>

#include <algorithm>
#include <map>

namespace {

using tessivane_export::DemoCanvas;
using tessivane_export::Image;

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr int plotHeight = 87;
constexpr int frameLeft = 63;
constexpr int panelTops[] = {10, 107, 204, 301};

class DemoCanvasTest : public testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
};

TEST_F(DemoCanvasTest, PanelsLieWhereTheCompositionPutsThem) {
    struct Case {
        float stretch;
        int plotWidth;
    };
    DemoCanvas canvas;
    for (const Case& c : {Case{0.0f, 87}, Case{50.0f, 398}, Case{100.0f, 709}}) {
        SCOPED_TRACE("stretch " + std::to_string(c.stretch));
        const Image frame = canvas.Compose(c.stretch);
        ASSERT_EQ(frame.width, 785);
        ASSERT_EQ(frame.height, 400);

        const int frameRight = c.plotWidth + 66;
        for (int top : panelTops) {
            SCOPED_TRACE("panel at " + std::to_string(top));
            for (int y = top - 2; y <= top + plotHeight + 1; ++y) {
                ASSERT_EQ(frame.At(frameLeft, y), black) << "left line, row " << y;
                ASSERT_EQ(frame.At(frameRight, y), black) << "right line, row " << y;
            }
            for (int x = frameLeft; x <= frameRight; ++x) {
                ASSERT_EQ(frame.At(x, top - 2), black) << "top line, column " << x;
                ASSERT_EQ(frame.At(x, top + plotHeight + 1), black) << "bottom line, column " << x;
            }
            bool labelDrawn = false;
            for (int y = top; y < top + plotHeight; ++y) {
                for (int x = 0; x < frameLeft; ++x) {
                    labelDrawn = labelDrawn || frame.At(x, y) != white;
                }
            }
            EXPECT_TRUE(labelDrawn);
        }
        // The first Hammersley point, (0, 0.0022), is a cross centred on the plot's origin.
        for (const auto& [x, y] : {std::pair{65, 10}, {64, 10}, {65, 9}, {66, 10}, {65, 11}}) {
            EXPECT_EQ(frame.At(x, y), black) << x << "," << y;
        }
        // White above the first panel, below the last and right of the frames.
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (y < 8 || y >= 390 || x > frameRight) {
                    ASSERT_EQ(frame.At(x, y), white) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(DemoCanvasTest, FramesAreWhatTheRunningProgramShows) {
    // The program itself, its passes 20 ms of counted time apart: what it shows at the start of
    // a pass is the canvas two passes earlier, frame pass - 3 of a cycle at 50 frames a second.
    constexpr std::int64_t millisecondsPerPass = 20;
    const std::vector<int> watchedPasses{3, 67, 100, 138, 230};
    const int closingPass = watchedPasses.back() + 1;
    auto currentPass = [] { return static_cast<int>(win32test::SleepCalls().size()) + 1; };

    win32test::SetPerformanceFrequency(1000);
    win32test::SetPerformanceCounter([] {
        return static_cast<std::int64_t>(win32test::SleepCalls().size()) * millisecondsPerPass;
    });
    std::map<int, win32test::PresentedSurface> shown;
    win32test::SetPumpHook([&] {
        HWND window = GetActiveWindow();
        const int pass = currentPass();
        if (window == nullptr || shown.count(pass) != 0) {
            return;
        }
        if (std::find(watchedPasses.begin(), watchedPasses.end(), pass) != watchedPasses.end()) {
            shown[pass] = win32test::ReadPresentedSurface(window);
        } else if (pass == closingPass) {
            shown[pass] = {};
            win32test::InjectClose(window);
        }
    });
    char commandLine[] = "";
    ASSERT_EQ(WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWDEFAULT), 0);
    ASSERT_EQ(shown.size(), watchedPasses.size() + 1);

    win32test::ResetPlatform();
    const std::vector<tessivane_export::CycleFrame> cycle = tessivane_export::PlanStretchCycle(50);
    DemoCanvas canvas;
    for (int pass : watchedPasses) {
        const float stretch = cycle[static_cast<std::size_t>(pass - 3)].stretch;
        SCOPED_TRACE("pass " + std::to_string(pass) + ", stretch " + std::to_string(stretch));
        const win32test::PresentedSurface& surface = shown[pass];
        const Image composed = canvas.Compose(stretch);
        ASSERT_EQ(surface.width, composed.width);
        ASSERT_EQ(surface.height, composed.height);
        EXPECT_TRUE(surface.pixels == composed.pixels);
    }
}

TEST_F(DemoCanvasTest, AFrameDependsOnItsStretchAlone) {
    DemoCanvas canvas;
    const Image first = canvas.Compose(25.0f);
    const Image wide = canvas.Compose(100.0f);
    const Image again = canvas.Compose(25.0f);
    EXPECT_FALSE(first.pixels == wide.pixels);
    EXPECT_TRUE(first.pixels == again.pixels);
}

TEST_F(DemoCanvasTest, ComposingLeaksNoDrawingObjects) {
    DemoCanvas canvas;
    const Image first = canvas.Compose(0.0f);
    // The canvas holds its section and the label font between frames.
    const int live = win32test::LiveGdiObjectCount();
    ASSERT_GE(live, 2);
    for (float stretch : {10.0f, 60.0f, 100.0f}) {
        // Each frame is drawn: its plots have another width than the first frame's.
        EXPECT_FALSE(canvas.Compose(stretch).pixels == first.pixels) << stretch;
    }
    EXPECT_EQ(win32test::LiveGdiObjectCount(), live);
}

TEST_F(DemoCanvasTest, TwoCanvasesInOneProcess) {
    const Image first = DemoCanvas().Compose(40.0f);
    const Image second = DemoCanvas().Compose(40.0f);
    EXPECT_TRUE(first.pixels == second.pixels);
}

TEST_F(DemoCanvasTest, ACanvasThatCannotBeMadeIsAnError) {
    win32test::InjectFailure(win32test::Fault::CreateDIBSection, ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_THROW(DemoCanvas(), tessivane_export::CompositionError);
}

} // namespace
