// The whole program, WinMain in-process, on the headless display with a scripted clock that
// advances 10 ms in every pass's sleep and stands still otherwise.
#include "ComposableDemo.h"
#include "ExpectedFrame.h"
#include "MenuCommands.h"

#include <commctrl.h>
#include <win32_test.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t millisecondsPerPass = 10;

class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        win32test::ResetPlatform();
        actions.clear();
        counterReads.clear();
        clockOffset = 0;
        window = nullptr;
        windowAliveAtLastPump = false;
        win32test::SetPerformanceFrequency(1000);
        win32test::SetPerformanceCounter([this] {
            const std::size_t passesDone = win32test::SleepCalls().size();
            ++counterReads[static_cast<int>(passesDone) + 1];
            return static_cast<std::int64_t>(passesDone) * millisecondsPerPass + clockOffset;
        });
        win32test::SetPumpHook([this] { OnPump(); });
    }

    void TearDown() override { win32test::ResetPlatform(); }

    static int RunProgram() {
        char commandLine[] = "ignored --arguments";
        return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWDEFAULT);
    }

    // The pass that is running now, counting from 1.
    static int CurrentPass() { return static_cast<int>(win32test::SleepCalls().size()) + 1; }

    static int PassesRun() { return static_cast<int>(win32test::SleepCalls().size()); }

    // Runs `action` once, at the first pump of pass `pass`, with the demo's window.
    void AtPass(int pass, std::function<void(HWND)> action) { actions[pass] = std::move(action); }

    // Ends the run through the close box at `pass`.
    void CloseAtPass(int pass) {
        AtPass(pass, [](HWND demoWindow) { win32test::InjectClose(demoWindow); });
    }

    void OnPump() {
        HWND active = GetActiveWindow();
        if (active != nullptr) {
            window = active;
        }
        if (window != nullptr) {
            windowAliveAtLastPump = IsWindow(window) != 0;
        }
        const auto found = actions.find(CurrentPass());
        if (found != actions.end() && window != nullptr) {
            auto action = std::move(found->second);
            actions.erase(found);
            action(window);
        }
    }

    // Counter readings taken in `pass`: one for a pass that stays paused, two for one that
    // composes a frame.
    int ReadsInPass(int pass) const {
        const auto found = counterReads.find(pass);
        return found == counterReads.end() ? 0 : found->second;
    }

    std::map<int, std::function<void(HWND)>> actions;
    std::map<int, int> counterReads;
    std::int64_t clockOffset = 0;
    HWND window = nullptr;
    bool windowAliveAtLastPump = false;
};

TEST_F(ProgramTest, CloseAndExitEndTheLoopAfterTheCurrentPass) {
    struct Case {
        const char* name;
        int pass;
        bool exitCommand;
        int readsInLastPass;
    };
    // Pass 1 clamps and pauses, 2 to 126 stay paused, 127 ends the pause, then it moves.
    for (const Case c : {Case{"close, moving", 140, false, 2}, Case{"exit, moving", 140, true, 2},
                         Case{"close, paused", 50, false, 1}, Case{"exit, paused", 50, true, 1},
                         Case{"close, pause ends", 127, false, 2}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AtPass(c.pass, [&c](HWND demoWindow) {
            if (c.exitCommand) {
                win32test::InjectMenuCommand(demoWindow, exitCommand);
            } else {
                win32test::InjectClose(demoWindow);
            }
        });
        EXPECT_EQ(RunProgram(), 0);
        EXPECT_EQ(PassesRun(), c.pass);
        EXPECT_EQ(ReadsInPass(c.pass), c.readsInLastPass);
        // The close left the window alone; it went with the demo.
        EXPECT_TRUE(windowAliveAtLastPump);
        EXPECT_EQ(win32test::LiveWindowCount(), 0);
        EXPECT_TRUE(win32test::MessageBoxes().empty());
    }
}

TEST_F(ProgramTest, AnimationComposesOnlyOnMovingPasses) {
    CloseAtPass(700);
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(ReadsInPass(1), 2);
    for (int pass = 2; pass <= 126; ++pass) {
        ASSERT_EQ(ReadsInPass(pass), 1) << pass;
    }
    // From the pass that ends the pause to the clamp at 100, then paused again.
    for (int pass = 127; pass <= 270; ++pass) {
        ASSERT_EQ(ReadsInPass(pass), 2) << pass;
    }
    EXPECT_EQ(ReadsInPass(271), 1);
    // One cycle is 538 passes: the next clamp at 0 is pass 539, followed by its pause.
    EXPECT_EQ(ReadsInPass(538), 2);
    EXPECT_EQ(ReadsInPass(539), 2);
    EXPECT_EQ(ReadsInPass(540), 1);
}

TEST_F(ProgramTest, WindowIsCentredWithAClientAreaTheSizeOfTheCanvas) {
    RECT client{};
    RECT outer{};
    char title[32] = {};
    bool visible = false;
    HMENU menu = nullptr;
    AtPass(3, [&](HWND demoWindow) {
        GetClientRect(demoWindow, &client);
        GetWindowRect(demoWindow, &outer);
        GetWindowTextA(demoWindow, title, sizeof title);
        visible = IsWindowVisible(demoWindow) != 0;
        menu = GetMenu(demoWindow);
        win32test::InjectClose(demoWindow);
    });
    EXPECT_EQ(RunProgram(), 0);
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
    AtPass(100, [&](HWND demoWindow) { atRest = win32test::ReadPresentedSurface(demoWindow); });
    AtPass(140, [&](HWND demoWindow) {
        moving = win32test::ReadPresentedSurface(demoWindow);
        win32test::InjectClose(demoWindow);
    });
    EXPECT_EQ(RunProgram(), 0);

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
    win32test::SetMessageBoxHook([&](const win32test::MessageBoxRecord&) {
        if (hookCalls == 0) {
            passesWhenOpened = PassesRun();
        }
        // The clock runs on while the box is open: 5 s in all.
        clockOffset += 500;
        passesWhenAnswered = PassesRun();
        return ++hookCalls == 10;
    });
    AtPass(140, [](HWND demoWindow) { win32test::InjectMenuCommand(demoWindow, aboutCommand); });
    CloseAtPass(143);
    EXPECT_EQ(RunProgram(), 0);

    const auto boxes = win32test::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, window);
    EXPECT_EQ(boxes[0].caption, "About");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(boxes[0].text.rfind("Tessivane\n\n", 0), 0u);
    EXPECT_EQ(passesWhenOpened, 139);
    EXPECT_EQ(passesWhenAnswered, 139);
    // The pass that showed the box counts the whole interval: the stretch jumps to 100 and
    // pauses there, so the passes after it compose nothing.
    EXPECT_EQ(ReadsInPass(140), 2);
    EXPECT_EQ(ReadsInPass(141), 1);
    EXPECT_EQ(ReadsInPass(142), 1);
}

TEST_F(ProgramTest, MissingMenuIsReportedOnceAndTheAnimationRuns) {
    win32test::InjectFailure(win32test::Fault::LoadMenuA, ERROR_RESOURCE_NAME_NOT_FOUND);
    win32test::PresentedSurface surface;
    HMENU menu = reinterpret_cast<HMENU>(1);
    AtPass(140, [&](HWND demoWindow) {
        surface = win32test::ReadPresentedSurface(demoWindow);
        menu = GetMenu(demoWindow);
        win32test::InjectClose(demoWindow);
    });
    EXPECT_EQ(RunProgram(), 0);

    const auto boxes = win32test::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Vesko Framework Error");
    EXPECT_NE(boxes[0].text.find("Line 2637"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(menu, nullptr);
    // Sized for a menu bar it does not have: the client area is taller than the canvas, and
    // the moving frame of pass 138 is on screen in its top 400 rows.
    ASSERT_EQ(surface.width, 785);
    EXPECT_GT(surface.height, 400);
    ComposableDemo reference;
    ASSERT_TRUE(reference.MakeFrameResources());
    const PanelSets sets{&reference.hammersleyPoints, &reference.stratifiedPoints,
                         &reference.randomPoints, &reference.orderedPoints};
    EXPECT_EQ(DifferencesOutsideLabels(surface.pixels, ExpectedFrame(sets, 134)), "");
}

TEST_F(ProgramTest, FailuresBeforeTheLoopEndWithMinusOne) {
    struct Case {
        const char* name;
        win32test::Fault fault;
        DWORD error;
        std::size_t boxes;
        const char* boxLine;
    };
    for (const Case c : {Case{"canvas", win32test::Fault::CreateDIBSection, ERROR_NOT_ENOUGH_MEMORY,
                              1, "SamplingDemoRun.cpp\nLine "},
                         Case{"window", win32test::Fault::CreateWindowExA, ERROR_NOT_ENOUGH_MEMORY,
                              1, "Line 3674"},
                         Case{"common controls", win32test::Fault::InitCommonControlsEx,
                              ERROR_INVALID_FUNCTION, 0, ""},
                         Case{"class", win32test::Fault::RegisterClassExA,
                              ERROR_CLASS_ALREADY_EXISTS, 1, "Line 3740"}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        win32test::InjectFailure(c.fault, c.error);
        EXPECT_EQ(RunProgram(), -1);
        // No pass ran, and no window was ever shown and made active.
        EXPECT_EQ(PassesRun(), 0);
        EXPECT_EQ(window, nullptr);
        const auto boxes = win32test::MessageBoxes();
        ASSERT_EQ(boxes.size(), c.boxes);
        if (c.boxes > 0) {
            EXPECT_NE(boxes[0].text.find(c.boxLine), std::string::npos) << boxes[0].text;
        }
        EXPECT_EQ(win32test::LiveWindowCount(), 0);
        EXPECT_EQ(win32test::LiveMenuCount(), 0);
        EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
    }
}

TEST_F(ProgramTest, NothingIsLeftAliveAfterANormalRun) {
    CloseAtPass(150);
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
    EXPECT_EQ(win32test::LiveMenuCount(), 0);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
}

} // namespace
