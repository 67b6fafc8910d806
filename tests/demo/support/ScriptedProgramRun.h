// Runs WinMain in-process on the headless display under a script: a clock that moves only
// between passes of the frame loop, actions at chosen passes, and counts of what each pass did.
// A pass is told apart from the next by the pump: once the window is shown, the loop pumps
// messages before its first clock reading, and reads the clock a second time, without pumping,
// after composing a frame.
#ifndef TESSIVANE_TESTS_SCRIPTED_PROGRAM_RUN_H
#define TESSIVANE_TESTS_SCRIPTED_PROGRAM_RUN_H

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class ScriptedProgramRun {
public:
    // How far the clock moves from one pass to the next.
    struct Clock {
        std::int64_t millisecondsPerPass = 10;
        // When set, a pass that follows one that stayed paused finds the pause over, so nearly
        // every pass composes a frame.
        bool leapOverPauses = false;
    };

    // Installs the clock and the pump hook; call after win32test::ResetPlatform.
    explicit ScriptedProgramRun(Clock clock);
    ScriptedProgramRun() : ScriptedProgramRun(Clock{}) {}
    ~ScriptedProgramRun();
    ScriptedProgramRun(const ScriptedProgramRun&) = delete;
    ScriptedProgramRun& operator=(const ScriptedProgramRun&) = delete;

    // Runs `action` with the demo's window at the first pump of pass `pass`, counting from 1.
    void AtPass(int pass, std::function<void(HWND)> action);
    void CloseAtPass(int pass);
    // Called at the first pump of every pass, with the pass number, the frames composed so far
    // and the demo's window.
    void EveryPass(std::function<void(int pass, int framesComposed, HWND window)> action);
    // Time that goes by outside the passes, such as while a message box is open; the next
    // pass's reading includes it.
    void AdvanceClock(std::int64_t milliseconds) { now_ += milliseconds; }

    int RunWinMain();

    int PassesBegun() const { return pass_; }
    int FramesComposed() const { return framesComposed_; }
    // Whether pass `pass` composed a frame.
    bool Composed(int pass) const;
    // The demo's window as the pumps saw it: the active window, once the demo has shown it.
    HWND Window() const { return window_; }
    // Whether that window still existed at the last pump of the run.
    bool WindowAliveAtLastPump() const { return windowAliveAtLastPump_; }

private:
    void OnPump();
    std::int64_t ReadCounter();

    Clock clock_;
    std::map<int, std::function<void(HWND)>> actions_;
    std::function<void(int, int, HWND)> everyPass_;
    int pass_ = 0;
    int framesComposed_ = 0;
    bool pumpedSinceLastReading_ = false;
    // One entry a pass, from pass 1: bits, so that a long run stays small.
    std::vector<bool> composedByPass_;
    std::int64_t now_ = 0;
    HWND window_ = nullptr;
    bool windowAliveAtLastPump_ = false;
};

#endif
