#include "ExampleRun.h"

#include <utility>

ExampleRun::ExampleRun(std::string windowTitle) : title(std::move(windowTitle)) {
    win32test::SetPumpHook([this] { OnPump(); });
}

ExampleRun::~ExampleRun() {
    win32test::SetPumpHook(nullptr);
}

void ExampleRun::Then(std::function<void(HWND)> step) {
    steps.push_back(std::move(step));
}

int ExampleRun::Run(ExampleWinMain entry, const char* commandLine) {
    std::string line(commandLine);
    return entry(GetModuleHandleA(nullptr), nullptr, line.data(), SW_SHOWDEFAULT);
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
        steps[nextStep++](window);
        return;
    }
    closeAsked = true;
    win32test::InjectClose(window);
}
