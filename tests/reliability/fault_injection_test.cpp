// WinMain in-process with one system call made to fail: what the process returns, the error
// boxes it shows, the frames it presents, and that it leaves no window, menu or GDI object.
#include "ComposableDemo.h"
#include "ExpectedFrame.h"
#include "PointSets.h"
#include "ScriptedProgramRun.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using win32test::Fault;

constexpr const char* errorCaption = "Vesko Framework Error";
constexpr int menuLoadLine = 2637;
constexpr int widthQueryLine = 3101;
constexpr int heightQueryLine = 3109;
constexpr int windowCreationLine = 3674;
constexpr int classRegistrationLine = 3740;
// The pass that closes the window; its first pump finds on screen the frame composed two
// passes before: the 11th moving pass after the first pause, at stretch 7.7, 134 pixels wide.
constexpr int closingPass = 140;
constexpr int plotWidthOnScreen = 134;

std::string SystemText(DWORD code) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM,
        nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&text), 0,
        nullptr);
    std::string result(text != nullptr ? text : "", length);
    LocalFree(text);
    return result;
}

// The seven lines of the box for a failed check: the system's text brings its own line break.
std::string ErrorBoxText(DWORD code, int line) {
    return "The Win32 error\n" + SystemText(code) + "Number " +
           std::to_string(static_cast<int>(code)) + "\n\nOccured in file\nVesko.h\nLine " +
           std::to_string(line);
}

void ExpectErrorBoxes(DWORD code, const std::vector<int>& lines, HWND owner) {
    ASSERT_FALSE(SystemText(code).empty());
    const auto boxes = win32test::MessageBoxes();
    ASSERT_EQ(boxes.size(), lines.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes[i].text, ErrorBoxText(code, lines[i]));
        EXPECT_EQ(boxes[i].caption, errorCaption);
        EXPECT_EQ(boxes[i].type, static_cast<UINT>(MB_ICONERROR));
        EXPECT_EQ(boxes[i].owner, owner);
    }
}

void ExpectNothingLeftAlive() {
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
    EXPECT_EQ(win32test::LiveMenuCount(), 0);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
}

std::vector<std::uint32_t> FrameAtRest(int plotWidth) {
    PointSet hammersley;
    PointSet stratified;
    PointSet random;
    PointSet ordered;
    BuildPointSets(hammersley, stratified, random, ordered);
    return ExpectedFrame(PanelSets{&hammersley, &stratified, &random, &ordered}, plotWidth);
}

std::uint32_t WindowColour() {
    const COLORREF colour = GetSysColor(COLOR_WINDOW);
    return (std::uint32_t{GetRValue(colour)} << 16) | (std::uint32_t{GetGValue(colour)} << 8) |
           GetBValue(colour);
}

class FaultInjectionTest : public testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
    void TearDown() override { win32test::ResetPlatform(); }

    // Runs the program, closing it at `closingPass`; keeps what the window showed then.
    int RunClosingAtPass(ScriptedProgramRun& run) {
        run.AtPass(closingPass, [this](HWND window) {
            onScreen = win32test::ReadPresentedSurface(window);
            win32test::InjectClose(window);
        });
        return run.RunWinMain();
    }

    win32test::PresentedSurface onScreen;
};

struct EarlyFailure {
    const char* name;
    Fault call;
    DWORD error;
    std::vector<int> reportedLines;
    // The demo's own report of its canvas, in the same box as the framework's.
    bool canvasReported = false;
};

// Before the frame loop: the framework cannot start, no window can be made, or no canvas.
TEST_F(FaultInjectionTest, FailuresBeforeTheLoopEndWithMinusOneAndShowNoWindow) {
    for (const EarlyFailure& failure :
         {EarlyFailure{"class",
                       Fault::RegisterClassExA,
                       ERROR_CLASS_ALREADY_EXISTS,
                       {classRegistrationLine}},
          EarlyFailure{"common controls", Fault::InitCommonControlsEx, ERROR_INVALID_FUNCTION, {}},
          EarlyFailure{
              "window", Fault::CreateWindowExA, ERROR_NOT_ENOUGH_MEMORY, {windowCreationLine}},
          EarlyFailure{"canvas", Fault::CreateDIBSection, ERROR_NOT_ENOUGH_MEMORY, {}, true}}) {
        SCOPED_TRACE(failure.name);
        TearDown();
        SetUp();
        win32test::InjectFailure(failure.call, failure.error);
        ScriptedProgramRun run;
        EXPECT_EQ(run.RunWinMain(), -1);
        // No pass ran and no window was ever shown, so none was active when a box came up.
        EXPECT_EQ(run.PassesBegun(), 0);
        EXPECT_EQ(run.Window(), nullptr);
        if (failure.canvasReported) {
            const auto boxes = win32test::MessageBoxes();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].caption, errorCaption);
            EXPECT_EQ(boxes[0].text.rfind("The Win32 error\n" + SystemText(failure.error), 0), 0u)
                << boxes[0].text;
            EXPECT_NE(boxes[0].text.find("Occured in file\nSamplingDemoRun.cpp\nLine "),
                      std::string::npos)
                << boxes[0].text;
        } else {
            ExpectErrorBoxes(failure.error, failure.reportedLines, nullptr);
        }
        ExpectNothingLeftAlive();
    }
}

TEST_F(FaultInjectionTest, MissingMenuIsReportedOnceAndTheFramesFillTheTopOfTheTallerWindow) {
    win32test::InjectFailure(Fault::LoadMenuA, ERROR_RESOURCE_NAME_NOT_FOUND);
    ScriptedProgramRun run;
    HMENU menu = reinterpret_cast<HMENU>(1);
    run.AtPass(closingPass - 1, [&menu](HWND window) { menu = GetMenu(window); });
    EXPECT_EQ(RunClosingAtPass(run), 0);
    ExpectErrorBoxes(ERROR_RESOURCE_NAME_NOT_FOUND, {menuLoadLine}, nullptr);
    EXPECT_EQ(run.PassesBegun(), closingPass);
    EXPECT_EQ(menu, nullptr);

    // Sized for the menu bar it lacks: the canvas covers the top 400 rows, and the rows below
    // keep the class background.
    const int menuHeight = GetSystemMetrics(SM_CYMENU);
    ASSERT_EQ(onScreen.width, frameWidth);
    ASSERT_EQ(onScreen.height, frameHeight + menuHeight);
    EXPECT_EQ(DifferencesOutsideLabels(onScreen.pixels, FrameAtRest(plotWidthOnScreen)), "");
    EXPECT_EQ(LabelBoxProblems(onScreen.pixels), "");
    const std::vector<std::uint32_t> below(onScreen.pixels.begin() + frameWidth * frameHeight,
                                           onScreen.pixels.end());
    EXPECT_EQ(below, std::vector<std::uint32_t>(below.size(), WindowColour()));
    ExpectNothingLeftAlive();
}

TEST_F(FaultInjectionTest, FailedLabelFontDrawsTheLabelsInTheDefaultFont) {
    win32test::InjectFailure(Fault::CreateFontA, ERROR_NOT_ENOUGH_MEMORY);
    ScriptedProgramRun run;
    EXPECT_EQ(RunClosingAtPass(run), 0);
    EXPECT_TRUE(win32test::MessageBoxes().empty());
    ASSERT_EQ(onScreen.width, frameWidth);
    ASSERT_EQ(onScreen.height, frameHeight);
    EXPECT_EQ(DifferencesOutsideLabels(onScreen.pixels, FrameAtRest(plotWidthOnScreen)), "");
    ExpectNothingLeftAlive();

    // The labels match a frame composed without a label font, and not one with it.
    const auto labels = [](const std::vector<std::uint32_t>& pixels) {
        std::vector<std::uint32_t> inside;
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < labelBoxWidth; ++x) {
                if (InLabelBox(x, y)) {
                    inside.push_back(pixels[static_cast<std::size_t>(y) * frameWidth + x]);
                }
            }
        }
        return inside;
    };
    const auto composed = [](bool withFont) {
        win32test::ResetPlatform();
        InitFramework();
        if (!withFont) {
            win32test::InjectFailure(Fault::CreateFontA, ERROR_NOT_ENOUGH_MEMORY);
        }
        ComposableDemo reference;
        reference.MakeFrameResources();
        reference.stretch = 0.0f;
        reference.RenderFrame();
        return reference.CanvasPixels();
    };
    EXPECT_EQ(labels(onScreen.pixels), labels(composed(false)));
    EXPECT_NE(labels(onScreen.pixels), labels(composed(true)));
}

// Every paint queries the canvas's size twice, height first; a failed query is reported and
// the copy goes on with the size it could not learn.
TEST_F(FaultInjectionTest, FailedSizeQueriesAreReportedAtEveryPaintThatMakesThem) {
    struct Case {
        const char* name;
        int afterCalls;
        int times;
        bool canvasOnScreen;
    };
    for (const Case c : {Case{"always", 0, 0, false}, Case{"first query", 0, 1, true},
                         Case{"a later paint", 20, 2, true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        win32test::InjectFailure(Fault::GetObjectA, ERROR_INVALID_HANDLE, c.afterCalls, c.times);
        ScriptedProgramRun run;
        EXPECT_EQ(RunClosingAtPass(run), 0);
        EXPECT_EQ(run.PassesBegun(), closingPass);

        std::vector<int> lines;
        // Each paint is presented when it ends, whatever it could copy.
        const int failingPaints = c.times == 0 ? win32test::PresentCount(run.Window()) : 1;
        EXPECT_GT(failingPaints, 0);
        for (int paint = 0; paint < failingPaints; ++paint) {
            lines.push_back(heightQueryLine);
            if (c.times != 1) {
                lines.push_back(widthQueryLine);
            }
        }
        // The demo's window is shown, so it is active and owns the boxes.
        ExpectErrorBoxes(ERROR_INVALID_HANDLE, lines, run.Window());
        ASSERT_EQ(onScreen.pixels.size(), static_cast<std::size_t>(frameWidth) * frameHeight);
        if (c.canvasOnScreen) {
            EXPECT_EQ(DifferencesOutsideLabels(onScreen.pixels, FrameAtRest(plotWidthOnScreen)),
                      "");
        } else {
            // A canvas of unknown size copies nothing: the window shows its background.
            EXPECT_EQ(onScreen.pixels,
                      std::vector<std::uint32_t>(onScreen.pixels.size(), WindowColour()));
        }
        ExpectNothingLeftAlive();
    }
}

// A failure at any call of any of them, at once or later, once or for good: the process ends
// with 0 or -1, every box it shows is a complete error box, and nothing is left alive.
TEST_F(FaultInjectionTest, FailureAtAnyCallEndsCleanly) {
    for (int call = 0; call < static_cast<int>(Fault::Count); ++call) {
        for (const int afterCalls : {0, 1, 2, 5}) {
            for (const int times : {0, 1}) {
                SCOPED_TRACE(testing::Message()
                             << "call " << call << " after " << afterCalls << " times " << times);
                TearDown();
                SetUp();
                win32test::InjectFailure(static_cast<Fault>(call), ERROR_NOT_ENOUGH_MEMORY,
                                         afterCalls, times);
                ScriptedProgramRun run;
                run.CloseAtPass(closingPass);
                const int exitCode = run.RunWinMain();
                EXPECT_TRUE(exitCode == 0 || exitCode == -1) << exitCode;
                EXPECT_EQ(exitCode == 0, run.PassesBegun() == closingPass);
                for (const auto& box : win32test::MessageBoxes()) {
                    EXPECT_EQ(box.caption, errorCaption);
                    EXPECT_EQ(box.text.rfind("The Win32 error\n" +
                                                 SystemText(ERROR_NOT_ENOUGH_MEMORY) + "Number 8",
                                             0),
                              0u)
                        << box.text;
                }
                ExpectNothingLeftAlive();
            }
        }
    }
}

} // namespace
