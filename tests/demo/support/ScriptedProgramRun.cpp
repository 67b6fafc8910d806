#include "ScriptedProgramRun.h"

#include <win32_test.h>

#include <utility>

ScriptedProgramRun::ScriptedProgramRun(Clock clock) : clock_(clock) {
    win32test::SetPerformanceFrequency(1000);
    win32test::SetPerformanceCounter([this] { return ReadCounter(); });
    win32test::SetPumpHook([this] { OnPump(); });
}

ScriptedProgramRun::~ScriptedProgramRun() {
    win32test::SetPumpHook(nullptr);
    win32test::SetPerformanceCounter(nullptr);
}

void ScriptedProgramRun::AtPass(int pass, std::function<void(HWND)> action) {
    actions_[pass] = std::move(action);
}

void ScriptedProgramRun::CloseAtPass(int pass) {
    AtPass(pass, [](HWND window) { win32test::InjectClose(window); });
}

void ScriptedProgramRun::EveryPass(std::function<void(int, int, HWND)> action) {
    everyPass_ = std::move(action);
}

int ScriptedProgramRun::RunWinMain() {
    char commandLine[] = "";
    return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWDEFAULT);
}

bool ScriptedProgramRun::Composed(int pass) const {
    return pass >= 1 && pass <= pass_ && composedByPass_[static_cast<std::size_t>(pass - 1)];
}

void ScriptedProgramRun::OnPump() {
    if (const HWND active = GetActiveWindow(); active != nullptr) {
        window_ = active;
    }
    if (window_ != nullptr) {
        windowAliveAtLastPump_ = IsWindow(window_) != 0;
    }
    // The loop runs only once the window is shown; pumps before that are set-up's error boxes.
    if (window_ == nullptr || pumpedSinceLastReading_) {
        return;
    }
    // The first pump since the last clock reading begins a pass.
    pumpedSinceLastReading_ = true;
    ++pass_;
    composedByPass_.push_back(false);
    if (everyPass_) {
        everyPass_(pass_, framesComposed_, window_);
    }
    const auto found = actions_.find(pass_);
    if (found != actions_.end()) {
        auto action = std::move(found->second);
        actions_.erase(found);
        action(window_);
    }
}

std::int64_t ScriptedProgramRun::ReadCounter() {
    if (pumpedSinceLastReading_) {
        // The pass's first reading: the time since the last pass has gone by.
        pumpedSinceLastReading_ = false;
        // Nothing was composed before the first pass.
        const bool lastPassPaused = pass_ == 1 || !Composed(pass_ - 1);
        now_ += clock_.leapOverPauses && lastPassPaused ? 1251 : clock_.millisecondsPerPass;
    } else if (pass_ > 0) {
        // A second reading in the same pass follows a composed frame.
        composedByPass_.back() = true;
        ++framesComposed_;
    }
    return now_;
}
