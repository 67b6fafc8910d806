#include "ExampleRun.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A waiting step that is still not done after this many pumps never will be.
constexpr int pumpsAStepMayWait = 2'000'000;

} // namespace

ExampleRun::ExampleRun(std::string windowTitle) : title(std::move(windowTitle)) {
    win32test::SetPumpHook([this] { OnPump(); });
}

ExampleRun::~ExampleRun() {
    win32test::SetPumpHook(nullptr);
}

void ExampleRun::Then(std::function<void(HWND)> step) {
    steps.push_back([step = std::move(step)](HWND target) {
        step(target);
        return true;
    });
}

void ExampleRun::Until(std::function<bool(HWND)> done) {
    steps.push_back(std::move(done));
}

void ExampleRun::SettleBeforeClosing() {
    // The last step's input handled and its painting presented, so that the last frame shows it.
    Until([](HWND target) {
        return GetInputState() == 0 && GetUpdateRect(target, nullptr, FALSE) == 0;
    });
}

int ExampleRun::Run(ExampleWinMain entry, const char* commandLine) {
    SettleBeforeClosing();
    std::string line(commandLine);
    return entry(GetModuleHandleA(nullptr), nullptr, line.data(), SW_SHOWDEFAULT);
}

int ExampleRun::Run(ExampleMain entry) {
    SettleBeforeClosing();
    return entry();
}

void ExampleRun::OnPump() {
    // GetInputState looks at the queue as a pump does, which calls the hook again.
    if (closeAsked || inPump) {
        return;
    }
    inPump = true;
    PumpOnce();
    inPump = false;
}

void ExampleRun::PumpOnce() {
    if (window == nullptr) {
        window = FindWindowA(nullptr, title.c_str());
    }
    if (window == nullptr || win32test::PresentCount(window) == 0) {
        return;
    }
    lastFrame = win32test::ReadPresentedSurface(window);
    if (nextStep < steps.size()) {
        if (steps[nextStep](window)) {
            ++nextStep;
            pumpsOnStep = 0;
            return;
        }
        if (++pumpsOnStep < pumpsAStepMayWait) {
            return;
        }
        ADD_FAILURE() << "step " << nextStep + 1 << " was still waiting after " << pumpsOnStep
                      << " pumps";
    }
    closeAsked = true;
    win32test::InjectClose(window);
}
