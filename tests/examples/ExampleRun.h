// Runs an example's entry function in-process on the headless display. At every pump the run
// looks for the example's window; once the window has presented a frame, it hands the window to
// the test's steps, one step a pump (a waiting step for as many pumps as it takes, up to a
// limit that fails the test), waits until the window has handled its input and painted, and then
// asks the window to close.
#ifndef TESSIVANE_TESTS_EXAMPLE_RUN_H
#define TESSIVANE_TESTS_EXAMPLE_RUN_H

#include <windows.h>

#include <win32_test.h>

#include <functional>
#include <string>
#include <vector>

// The entry of an example, renamed by the build so that the test binary keeps its own main.
using ExampleWinMain = int(WINAPI*)(HINSTANCE, HINSTANCE, LPSTR, int);
using ExampleMain = int (*)();

class ExampleRun {
public:
    explicit ExampleRun(std::string windowTitle);
    ~ExampleRun();
    ExampleRun(const ExampleRun&) = delete;
    ExampleRun& operator=(const ExampleRun&) = delete;

    // Each step runs at a pump of its own, in order, once the window has presented a frame.
    void Then(std::function<void(HWND)> step);
    // A step asked again at every pump until it answers true.
    void Until(std::function<bool(HWND)> done);

    // Runs the entry with `commandLine` until it returns; its result is the example's exit code.
    int Run(ExampleWinMain entry, const char* commandLine = "");
    int Run(ExampleMain entry);

    // The frame the window presented last before it was asked to close.
    const win32test::PresentedSurface& LastFrame() const { return lastFrame; }
    bool WindowFound() const { return window != nullptr; }

private:
    void SettleBeforeClosing();
    void OnPump();
    void PumpOnce();

    std::string title;
    std::vector<std::function<bool(HWND)>> steps;
    std::size_t nextStep = 0;
    int pumpsOnStep = 0;
    HWND window = nullptr;
    bool closeAsked = false;
    bool inPump = false;
    win32test::PresentedSurface lastFrame;
};

#endif
