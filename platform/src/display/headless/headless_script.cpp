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
    script.shownCursors.clear();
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
    InjectedEvent event{InjectedEvent::Kind::MenuCommand, window};
    event.command = command;
    InjectEvent(event);
}

void InjectKey(HWND window, UINT virtualKey, bool altDown) {
    InjectKeyDown(window, virtualKey, altDown);
    InjectKeyUp(window, virtualKey, altDown);
}

void InjectKeyDown(HWND window, UINT virtualKey, bool altDown, bool rightSide) {
    InjectedEvent event{InjectedEvent::Kind::KeyDown, window};
    event.virtualKey = virtualKey;
    event.altDown = altDown;
    event.rightSide = rightSide;
    InjectEvent(event);
}

void InjectKeyUp(HWND window, UINT virtualKey, bool altDown, bool rightSide) {
    InjectedEvent event{InjectedEvent::Kind::KeyUp, window};
    event.virtualKey = virtualKey;
    event.altDown = altDown;
    event.rightSide = rightSide;
    InjectEvent(event);
}

void InjectLockKeys(bool capsLock, bool numLock, bool scrollLock) {
    InjectedEvent event{InjectedEvent::Kind::LockKeys, nullptr};
    event.capsLock = capsLock;
    event.numLock = numLock;
    event.scrollLock = scrollLock;
    InjectEvent(event);
}

void InjectPointerMove(HWND window, POINT client, UINT modifiers) {
    InjectedEvent event{InjectedEvent::Kind::PointerMove, window};
    event.client = client;
    event.modifiers = modifiers;
    InjectEvent(event);
}

void InjectPointerButton(HWND window, POINT client, MouseButton button, bool down, UINT modifiers,
                         std::optional<DWORD> time) {
    InjectedEvent event{down ? InjectedEvent::Kind::PointerDown : InjectedEvent::Kind::PointerUp,
                        window};
    event.client = client;
    event.modifiers = modifiers;
    event.time = time;
    event.button = button;
    InjectEvent(event);
}

void InjectPointerWheel(HWND window, POINT client, int delta, UINT modifiers, bool horizontal) {
    InjectedEvent event{InjectedEvent::Kind::PointerWheel, window};
    event.client = client;
    event.modifiers = modifiers;
    event.wheelDelta = delta;
    event.horizontal = horizontal;
    InjectEvent(event);
}

void InjectPointerLeave(HWND window) {
    InjectEvent(InjectedEvent{InjectedEvent::Kind::PointerLeave, window});
}

WORD ShownCursor(HWND window) {
    const auto& shown = TheScript().shownCursors;
    const auto entry = shown.find(window);
    return entry == shown.end() ? 0 : entry->second;
}

void SetPumpHook(std::function<void()> hook) {
    TheScript().pumpHook = std::move(hook);
}

void SetMessageBoxHook(std::function<bool(const MessageBoxRecord&)> hook) {
    TheScript().messageBoxHook = std::move(hook);
}

} // namespace win32test
