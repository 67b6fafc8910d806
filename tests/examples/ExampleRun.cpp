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

int ExampleRun::Run(ExampleWinMain entry, const char* commandLine) {
    std::string line(commandLine);
    return entry(GetModuleHandleA(nullptr), nullptr, line.data(), SW_SHOWDEFAULT);
}

int ExampleRun::Run(ExampleMain entry) {
    return entry();
}

void ExampleRun::OnPump() {
    if (closeAsked) {
        return;
    }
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
