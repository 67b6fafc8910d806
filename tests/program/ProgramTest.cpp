// The whole program, WinMain in-process, on the headless display with a scripted clock that
// advances 10 ms from one pass to the next and stands still otherwise.
#include "ComposableDemo.h"
#include "ExpectedFrame.h"
#include "ScriptedProgramRun.h"
#include "resource.h"

#include <win32_test.h>

#include <gtest/gtest.h>

namespace {

class ProgramTest : public testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
    void TearDown() override { win32test::ResetPlatform(); }
};

TEST_F(ProgramTest, CloseAndExitEndTheLoopAfterTheCurrentPass) {
    struct Case {
        const char* name;
        int pass;
        bool exitCommand;
        bool lastPassComposes;
    };
    // Pass 1 clamps and pauses, 2 to 126 stay paused, 127 ends the pause, then it moves.
    for (const Case c :
         {Case{"close, moving", 140, false, true}, Case{"exit, moving", 140, true, true},
          Case{"close, paused", 50, false, false}, Case{"exit, paused", 50, true, false},
          Case{"close, pause ends", 127, false, true}}) {
        SCOPED_TRACE(c.name);
        win32test::ResetPlatform();
        ScriptedProgramRun run;
        run.AtPass(c.pass, [&c](HWND demoWindow) {
            if (c.exitCommand) {
                win32test::InjectMenuCommand(demoWindow, IDM_EXIT);
            } else {
                win32test::InjectClose(demoWindow);
            }
        });
        EXPECT_EQ(run.RunWinMain(), 0);
        EXPECT_EQ(run.PassesBegun(), c.pass);
        EXPECT_EQ(run.Composed(c.pass), c.lastPassComposes);
        // The close left the window alone; it went with the demo.
        EXPECT_TRUE(run.WindowAliveAtLastPump());
        EXPECT_EQ(win32test::LiveWindowCount(), 0);
        EXPECT_TRUE(win32test::MessageBoxes().empty());
    }
}

TEST_F(ProgramTest, AnimationComposesOnlyOnMovingPasses) {
    ScriptedProgramRun run;
    run.CloseAtPass(700);
    EXPECT_EQ(run.RunWinMain(), 0);
    EXPECT_TRUE(run.Composed(1));
    for (int pass = 2; pass <= 126; ++pass) {
        ASSERT_FALSE(run.Composed(pass)) << pass;
    }
    // From the pass that ends the pause to the clamp at 100, then paused again.
    for (int pass = 127; pass <= 270; ++pass) {
        ASSERT_TRUE(run.Composed(pass)) << pass;
    }
    EXPECT_FALSE(run.Composed(271));
    // One cycle is 538 passes: the next clamp at 0 is pass 539, followed by its pause.
    EXPECT_TRUE(run.Composed(538));
    EXPECT_TRUE(run.Composed(539));
    EXPECT_FALSE(run.Composed(540));
}

TEST_F(ProgramTest, WindowIsCentredWithAClientAreaTheSizeOfTheCanvas) {
    RECT client{};
    RECT outer{};
    char title[32] = {};
    bool visible = false;
    HMENU menu = nullptr;
    ScriptedProgramRun run;
    run.AtPass(3, [&](HWND demoWindow) {
        GetClientRect(demoWindow, &client);
        GetWindowRect(demoWindow, &outer);
        GetWindowTextA(demoWindow, title, sizeof title);
        visible = IsWindowVisible(demoWindow) != 0;
        menu = GetMenu(demoWindow);
        win32test::InjectClose(demoWindow);
    });
    EXPECT_EQ(run.RunWinMain(), 0);
    EXPECT_EQ(client.right - client.left, 785);
    EXPECT_EQ(client.bottom - client.top, 400);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    // The default work area is (0, 0)-(1280, 994).
    EXPECT_EQ(outer.left, 640 - width / 2);
    EXPECT_EQ(outer.top, 497 - height / 2);
    EXPECT_STREQ(title, "Tessivane");
    EXPECT_TRUE(visible);
    EXPECT_NE(menu, nullptr);
}

TEST_F(ProgramTest, PresentedSurfaceShowsTheComposedFrame) {
    win32test::PresentedSurface atRest;
    win32test::PresentedSurface moving;
    // Pass 2 paints the frame composed at 0 in pass 1. A moving pass paints the frame of the
    // pass before, so the first pump of pass 140 finds on screen the frame of pass 138.
    ScriptedProgramRun run;
    run.AtPass(100, [&](HWND demoWindow) { atRest = win32test::ReadPresentedSurface(demoWindow); });
    run.AtPass(140, [&](HWND demoWindow) {
        moving = win32test::ReadPresentedSurface(demoWindow);
        win32test::InjectClose(demoWindow);
    });
    EXPECT_EQ(run.RunWinMain(), 0);

    // The same frame, composed apart by a demo of the test's own.
    ComposableDemo reference;
    ASSERT_TRUE(reference.MakeFrameResources());
    reference.stretch = 0.0f;
    reference.RenderFrame();
    ASSERT_EQ(atRest.width, 785);
    ASSERT_EQ(atRest.height, 400);
    EXPECT_EQ(atRest.pixels, reference.CanvasPixels());

    // 11 moving passes of 10 ms after the pause: stretch 7.7, a plot 134 pixels wide.
    ASSERT_EQ(moving.width, 785);
    ASSERT_EQ(moving.height, 400);
    const PanelSets sets{&reference.hammersleyPoints, &reference.stratifiedPoints,
                         &reference.randomPoints, &reference.orderedPoints};
    EXPECT_EQ(DifferencesOutsideLabels(moving.pixels, ExpectedFrame(sets, 134)), "");
    EXPECT_EQ(LabelBoxProblems(moving.pixels), "");
}

TEST_F(ProgramTest, AboutBoxHoldsTheLoopUntilAnswered) {
    int passesWhenOpened = -1;
    int passesWhenAnswered = -1;
    int hookCalls = 0;
    ScriptedProgramRun run;
    win32test::SetMessageBoxHook([&](const win32test::MessageBoxRecord&) {
        if (hookCalls == 0) {
            passesWhenOpened = run.PassesBegun();
        }
        // The clock runs on while the box is open: 5 s in all.
        run.AdvanceClock(500);
        passesWhenAnswered = run.PassesBegun();
        return ++hookCalls == 10;
    });
    run.AtPass(140, [](HWND demoWindow) { win32test::InjectMenuCommand(demoWindow, IDM_ABOUT); });
    run.CloseAtPass(143);
    EXPECT_EQ(run.RunWinMain(), 0);

    const auto boxes = win32test::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, run.Window());
    EXPECT_EQ(boxes[0].caption, "About");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(boxes[0].text.rfind("Tessivane\n\n", 0), 0u);
    // The box came up in pass 140, before its clock reading, and no pass ran while it was open.
    EXPECT_EQ(passesWhenOpened, 140);
    EXPECT_EQ(passesWhenAnswered, 140);
    // The pass that showed the box counts the whole interval: the stretch jumps to 100 and
    // pauses there, so the passes after it compose nothing.
    EXPECT_TRUE(run.Composed(140));
    EXPECT_FALSE(run.Composed(141));
    EXPECT_FALSE(run.Composed(142));
}

TEST_F(ProgramTest, NothingIsLeftAliveAfterANormalRun) {
    ScriptedProgramRun run;
    run.CloseAtPass(150);
    EXPECT_EQ(run.RunWinMain(), 0);
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
    EXPECT_EQ(win32test::LiveMenuCount(), 0);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
}

} // namespace
