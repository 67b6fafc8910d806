#include "ComposableDemo.h"
#include "ExpectedFrame.h"

#include <commctrl.h>
#include <win32_test.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <vector>

namespace {

class FrameCompositionTest : public testing::Test {
protected:
    void SetUp() override {
        win32test::ResetPlatform();
        ASSERT_NE(InitFramework(), 0);
        ASSERT_TRUE(demo.MakeFrameResources());
    }

    PanelSets Sets() const {
        return {&demo.hammersleyPoints, &demo.stratifiedPoints, &demo.randomPoints,
                &demo.orderedPoints};
    }

    // Draws one panel at the first panel's place into a white canvas, as RenderFrame would.
    void DrawSinglePanel(const PointSet& points, float stretch) {
        HDC windowDC = demo.GetDC();
        DeviceContext memoryDC(CreateCompatibleDC(windowDC));
        HGDIOBJ keptBitmap = SelectObject(memoryDC.GetHandle(), demo.canvas.GetHandle());
        HGDIOBJ keptFont = SelectObject(memoryDC.GetHandle(), demo.labelFont.GetHandle());
        const RECT all{0, 0, frameWidth, frameHeight};
        FillRect(memoryDC.GetHandle(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ComposableDemo::DrawPointPanel(points.data(), static_cast<std::uint32_t>(points.size()),
                                       memoryDC, stretch, 0, panelTops[0], 775, plotHeight,
                                       "Label");
        SelectObject(memoryDC.GetHandle(), keptFont);
        SelectObject(memoryDC.GetHandle(), keptBitmap);
        memoryDC.Delete();
        demo.ReleaseDC(windowDC);
    }

    std::uint32_t Pixel(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * frameWidth + x];
    }

    ComposableDemo demo;
    std::vector<std::uint32_t> pixels;
};

TEST_F(FrameCompositionTest, FramesMatchThePointsAtEachStretch) {
    struct Case {
        float stretch;
        int plotWidth;
    };
    for (const Case c : {Case{0.0f, 87}, Case{50.0f, 398}, Case{100.0f, 709}}) {
        demo.stretch = c.stretch;
        demo.RenderFrame();
        pixels = demo.CanvasPixels();
        EXPECT_EQ(DifferencesOutsideLabels(pixels, ExpectedFrame(Sets(), c.plotWidth)), "")
            << "stretch " << c.stretch;
        EXPECT_EQ(LabelBoxProblems(pixels), "") << "stretch " << c.stretch;
    }
}

TEST_F(FrameCompositionTest, WidestFrameEndsOnColumn775) {
    demo.stretch = 100.0f;
    demo.RenderFrame();
    pixels = demo.CanvasPixels();
    for (int top : panelTops) {
        EXPECT_EQ(Pixel(775, top + 40), black) << top;
        EXPECT_EQ(Pixel(776, top + 40), white) << top;
    }
}

TEST_F(FrameCompositionTest, ComposingAgainGivesTheSameCanvasAndLeaksNothing) {
    demo.stretch = 37.5f;
    demo.RenderFrame();
    const std::vector<std::uint32_t> first = demo.CanvasPixels();
    const int liveObjects = win32test::LiveGdiObjectCount();

    demo.RenderFrame();
    EXPECT_EQ(demo.CanvasPixels(), first);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), liveObjects);
}

TEST_F(FrameCompositionTest, EveryFrameOverwritesTheWholeCanvas) {
    demo.stretch = 100.0f;
    demo.RenderFrame();
    demo.stretch = 0.0f;
    demo.RenderFrame();
    pixels = demo.CanvasPixels();
    EXPECT_EQ(DifferencesOutsideLabels(pixels, ExpectedFrame(Sets(), 87)), "");
}

TEST_F(FrameCompositionTest, CanvasIsLeftSelectedIntoNoContext) {
    demo.RenderFrame();
    // A bitmap can be selected into one context at a time, so this fails if RenderFrame kept it.
    HDC other = CreateCompatibleDC(nullptr);
    ASSERT_NE(other, nullptr);
    HGDIOBJ kept = SelectObject(other, demo.canvas.GetHandle());
    EXPECT_NE(kept, nullptr);
    SelectObject(other, kept);
    DeleteDC(other);
}

TEST_F(FrameCompositionTest, EmptySetDrawsFrameAndLabelOnly) {
    const PointSet none;
    DrawSinglePanel(none, 0.0f);
    pixels = demo.CanvasPixels();
    const PointSet empty;
    const PanelSets sets{&empty, &empty, &empty, &empty};
    std::vector<std::uint32_t> expected = ExpectedFrame(sets, 87);
    // Only the first panel was drawn: clear the others' frames from the expectation.
    for (std::size_t i = static_cast<std::size_t>(panelTops[1] - 2) * frameWidth;
         i < expected.size(); ++i) {
        expected[i] = white;
    }
    EXPECT_EQ(DifferencesOutsideLabels(pixels, expected), "");
    int inked = 0;
    for (int y = panelTops[0]; y < panelTops[0] + plotHeight; ++y) {
        for (int x = 0; x < labelBoxWidth; ++x) {
            inked += Pixel(x, y) != white ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 0);
}

TEST_F(FrameCompositionTest, CrossesAtThePlotEdgesStayInsideTheFrame) {
    const int top = panelTops[0];
    struct Case {
        Point2 point;
        int centreX;
        int centreY;
    };
    // At stretch 0 the plot is 87 wide: columns 65..151, the frame's lines 63 and 153.
    const float justBelowOne = 0.99999994f;
    for (const Case c : {Case{{0.0f, 0.0f}, 65, top}, Case{{justBelowOne, 0.0f}, 151, top},
                         Case{{0.0f, justBelowOne}, 65, top + 86},
                         Case{{justBelowOne, justBelowOne}, 151, top + 86}}) {
        DrawSinglePanel(PointSet{c.point}, 0.0f);
        pixels = demo.CanvasPixels();
        const int x = c.centreX;
        const int y = c.centreY;
        for (const auto& [ax, ay] : {std::pair{x, y}, std::pair{x - 1, y}, std::pair{x + 1, y},
                                     std::pair{x, y - 1}, std::pair{x, y + 1}}) {
            EXPECT_EQ(Pixel(ax, ay), black)
                << c.point.x << "," << c.point.y << " at " << ax << "," << ay;
        }
        // Outside the label box the canvas holds the frame's outline and the cross, nothing
        // else: no arm reaches the outline or past it.
        int wrongPixels = 0;
        for (int py = 0; py < frameHeight; ++py) {
            for (int px = 0; px < frameWidth; ++px) {
                const bool outlineColumn =
                    (px == 63 || px == 153) && py >= top - 2 && py <= top + plotHeight + 1;
                const bool outlineRow =
                    (py == top - 2 || py == top + plotHeight + 1) && px >= 63 && px <= 153;
                const bool arm =
                    (px == x && std::abs(py - y) <= 1) || (py == y && std::abs(px - x) <= 1);
                const std::uint32_t expected = outlineColumn || outlineRow || arm ? black : white;
                wrongPixels += !InLabelBox(px, py) && Pixel(px, py) != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(wrongPixels, 0) << c.point.x << "," << c.point.y;
    }
}

} // namespace
