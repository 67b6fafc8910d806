#include "display/headless/headless_script.h"

#include "common/reset.h"
#include "common/wakeup.h"

#include <algorithm>

namespace win32::display::headless {
namespace {

void ResetScript() {
    Script& script = TheScript();
    script.screen = win32test::ScreenSetup{};
    script.pumpHook = nullptr;
    script.messageBoxHook = nullptr;
    script.presented.clear();
    script.closedWindows.clear();
    std::lock_guard lock(script.eventsMutex);
    script.events.clear();
}

const internal::ResetHook headlessReset{internal::ResetStage::Display, &ResetScript};

} // namespace

void RememberClosedWindow(HWND window) {
    constexpr std::size_t closedWindowsKept = 16;
    Script& script = TheScript();
    if (script.presented.count(window) == 0) {
        return;
    }
    script.closedWindows.push_back(window);
    if (script.closedWindows.size() > closedWindowsKept) {
        script.presented.erase(script.closedWindows.front());
        script.closedWindows.pop_front();
    }
}

void InjectEvent(const InjectedEvent& event) {
    Script& script = TheScript();
    {
        std::lock_guard lock(script.eventsMutex);
        script.events.push_back(event);
    }
    internal::Wake();
}

Script& TheScript() {
    static Script script;
    return script;
}

} // namespace win32::display::headless

namespace win32test {

using win32::display::headless::InjectedEvent;
using win32::display::headless::InjectEvent;
using win32::display::headless::TheScript;

void SetScreen(const ScreenSetup& screen) {
    TheScript().screen = screen;
}

PresentedSurface ReadPresentedSurface(HWND window) {
    const auto& presented = TheScript().presented;
    const auto entry = presented.find(window);
    if (entry == presented.end()) {
        return {};
    }
    const auto& pixels = entry->second.pixels;
    return PresentedSurface{pixels.width, pixels.height, pixels.pixels};
}

int PresentCount(HWND window) {
    const auto& presented = TheScript().presented;
    const auto entry = presented.find(window);
    return entry == presented.end() ? 0 : entry->second.presentCount;
}

void InjectClose(HWND window) {
    InjectEvent(InjectedEvent{InjectedEvent::Kind::Close, window});
}

void InjectMenuCommand(HWND window, WORD command) {
    InjectEvent(InjectedEvent{InjectedEvent::Kind::MenuCommand, window, command});
}

void InjectKey(HWND window, UINT virtualKey, bool altDown) {
    InjectEvent(InjectedEvent{InjectedEvent::Kind::KeyDown, window, 0, virtualKey, altDown});
    InjectEvent(InjectedEvent{InjectedEvent::Kind::KeyUp, window, 0, virtualKey, altDown});
}

void SetPumpHook(std::function<void()> hook) {
    TheScript().pumpHook = std::move(hook);
}

void SetMessageBoxHook(std::function<bool(const MessageBoxRecord&)> hook) {
    TheScript().messageBoxHook = std::move(hook);
}

} // namespace win32test
