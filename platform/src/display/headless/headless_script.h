// What a test scripts and reads on the headless display: the screen, injected native events,
// hooks, and the pixels each window presented.
#ifndef TESSIVANE_PLATFORM_HEADLESS_SCRIPT_H
#define TESSIVANE_PLATFORM_HEADLESS_SCRIPT_H

#include "common/surface.h"

#include <win32_test.h>

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace win32::display::headless {

struct InjectedEvent {
    enum class Kind {
        Close,
        MenuCommand,
        KeyDown,
        KeyUp,
        LockKeys,
        PointerMove,
        PointerDown,
        PointerUp,
        PointerWheel,
        PointerLeave
    };
    InjectedEvent(Kind eventKind, HWND target) : kind(eventKind), window(target) {}

    Kind kind;
    HWND window;
    WORD command = 0;
    UINT virtualKey = 0;
    bool altDown = false;
    bool rightSide = false;
    POINT client{0, 0};
    UINT modifiers = 0;
    std::optional<DWORD> time;
    win32test::MouseButton button = win32test::MouseButton::Left;
    int wheelDelta = 0;
    bool horizontal = false;
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

struct PresentedWindow {
    internal::Surface pixels;
    int presentCount = 0;
};

struct Script {
    win32test::ScreenSetup screen;
    std::function<void()> pumpHook;
    std::function<bool(const win32test::MessageBoxRecord&)> messageBoxHook;
    int openMessageBoxes = 0;
    // Kept after a window closes, so a test can look at what a finished program showed.
    std::map<HWND, PresentedWindow> presented;
    std::map<HWND, WORD> shownCursors;
    std::deque<HWND> closedWindows;

    // Injections may come from another thread than the pump's.
    std::mutex eventsMutex;
    std::vector<InjectedEvent> events;
};

Script& TheScript();
// Forgets the oldest closed windows' pixels beyond a few, so a long run does not pile them up.
void RememberClosedWindow(HWND window);
// Queues a native event for the next pump and wakes a waiting one.
void InjectEvent(const InjectedEvent& event);

} // namespace win32::display::headless

#endif
