// The headless display as a test scripts it: the screen it reports, the native events it
// delivers, the answers of its message boxes and the pixels each window presented.
#include <win32_test.h>

#include "common/reset.h"
#include "common/wakeup.h"
#include "display/headless/headless_script.h"
#include "user/message_queue.h"
#include "user/native_events.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace win32test {
namespace {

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
    MouseButton button = MouseButton::Left;
    int wheelDelta = 0;
    bool horizontal = false;
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

struct PresentedWindow {
    win32::internal::Surface pixels;
    int presentCount = 0;
};

win32::internal::PointerEvent PointerEventOf(const InjectedEvent& event) {
    return win32::internal::PointerEvent{event.window, event.client, event.modifiers,
                                         event.time.value_or(win32::internal::MessageTime())};
}

win32::internal::PointerButton ButtonOf(MouseButton button) {
    switch (button) {
    case MouseButton::Right:
        return win32::internal::PointerButton::Right;
    case MouseButton::Middle:
        return win32::internal::PointerButton::Middle;
    case MouseButton::Left:
        break;
    }
    return win32::internal::PointerButton::Left;
}

void Deliver(const InjectedEvent& event) {
    using Kind = InjectedEvent::Kind;
    switch (event.kind) {
    case Kind::Close:
        win32::internal::NativeCloseRequested(event.window);
        break;
    case Kind::MenuCommand:
        win32::internal::NativeMenuCommand(event.window, event.command);
        break;
    case Kind::KeyDown:
    case Kind::KeyUp: {
        win32::internal::KeyStroke stroke;
        stroke.virtualKey = event.virtualKey;
        stroke.down = event.kind == Kind::KeyDown;
        stroke.altDown = event.altDown;
        stroke.rightSide = event.rightSide;
        win32::internal::NativeKey(event.window, stroke);
        break;
    }
    case Kind::LockKeys:
        win32::internal::NativeLockKeys(event.capsLock, event.numLock, event.scrollLock);
        break;
    case Kind::PointerMove:
        win32::internal::NativePointerMoved(PointerEventOf(event));
        break;
    case Kind::PointerDown:
    case Kind::PointerUp:
        win32::internal::NativePointerButton(PointerEventOf(event), ButtonOf(event.button),
                                             event.kind == Kind::PointerDown);
        break;
    case Kind::PointerWheel:
        win32::internal::NativePointerWheel(PointerEventOf(event), event.wheelDelta,
                                            event.horizontal);
        break;
    case Kind::PointerLeave:
        win32::internal::NativePointerLeft(event.window);
        break;
    }
}

class ScriptedDisplay final : public win32::display::headless::Script {
public:
    win32::display::ScreenMetrics Metrics() override {
        win32::display::ScreenMetrics metrics;
        metrics.screenWidth = screen.width;
        metrics.screenHeight = screen.height;
        metrics.workArea = screen.workArea;
        return metrics;
    }

    void Presented(HWND window, const win32::internal::Surface& client, const RECT& area) override {
        PresentedWindow& entry = presented[window];
        ++entry.presentCount;
        if (!keepPixels) {
            return;
        }
        win32::internal::Surface& shown = entry.pixels;
        if (shown.width != client.width || shown.height != client.height) {
            shown.Resize(client.width, client.height, 0);
        }
        const int left = std::clamp<int>(area.left, 0, client.width);
        const int right = std::clamp<int>(area.right, left, client.width);
        const int top = std::clamp<int>(area.top, 0, client.height);
        const int bottom = std::clamp<int>(area.bottom, top, client.height);
        for (int row = top; row < bottom; ++row) {
            const std::size_t start =
                static_cast<std::size_t>(row) * static_cast<std::size_t>(client.width) +
                static_cast<std::size_t>(left);
            std::copy_n(client.pixels.begin() + static_cast<std::ptrdiff_t>(start), right - left,
                        shown.pixels.begin() + static_cast<std::ptrdiff_t>(start));
        }
    }

    // Forgets the oldest closed windows' pixels beyond a few, so a long run does not pile them up.
    void WindowClosed(HWND window) override {
        constexpr std::size_t closedWindowsKept = 16;
        if (presented.count(window) == 0) {
            return;
        }
        closedWindows.push_back(window);
        if (closedWindows.size() > closedWindowsKept) {
            presented.erase(closedWindows.front());
            closedWindows.pop_front();
        }
    }

    void CursorShown(HWND window, WORD standardCursor) override {
        shownCursors[window] = standardCursor;
    }

    bool Pump(bool messageBoxOpen) override {
        bool hooked = false;
        if (pumpHook) {
            // A copy: the hook may replace itself.
            const auto hook = pumpHook;
            hook();
            hooked = true;
        }
        std::vector<InjectedEvent> taken;
        {
            std::lock_guard lock(eventsMutex);
            taken.swap(events);
        }
        for (const InjectedEvent& event : taken) {
            Deliver(event);
        }
        // A hook stands for the world outside: it is asked again rather than waited for.
        return hooked || !taken.empty() || (messageBoxOpen && messageBoxHook);
    }

    bool MessageBoxAnswered(HWND owner, const std::string& text, const std::string& caption,
                            UINT type) override {
        const auto hook = messageBoxHook;
        return !hook || hook(MessageBoxRecord{owner, text, caption, type});
    }

    void Inject(const InjectedEvent& event) {
        {
            std::lock_guard lock(eventsMutex);
            events.push_back(event);
        }
        win32::internal::Wake();
    }

    void Reset() {
        screen = ScreenSetup{};
        pumpHook = nullptr;
        messageBoxHook = nullptr;
        keepPixels = true;
        presented.clear();
        closedWindows.clear();
        shownCursors.clear();
        std::lock_guard lock(eventsMutex);
        events.clear();
    }

    void SetScreen(const ScreenSetup& setup) { screen = setup; }
    // Pixels kept from before are dropped, so that nothing stale is read while none are kept.
    void KeepPixels(bool keep) {
        keepPixels = keep;
        if (!keep) {
            for (auto& [window, entry] : presented) {
                entry.pixels = win32::internal::Surface{};
            }
        }
    }
    void SetPumpHook(std::function<void()> hook) { pumpHook = std::move(hook); }
    void SetMessageBoxHook(std::function<bool(const MessageBoxRecord&)> hook) {
        messageBoxHook = std::move(hook);
    }

    WORD ShownCursor(HWND window) const {
        const auto entry = shownCursors.find(window);
        return entry != shownCursors.end() ? entry->second : 0;
    }

    // Null when the window never presented anything (or is long gone).
    const PresentedWindow* FindPresented(HWND window) const {
        const auto entry = presented.find(window);
        return entry != presented.end() ? &entry->second : nullptr;
    }

private:
    ScreenSetup screen;
    std::function<void()> pumpHook;
    std::function<bool(const MessageBoxRecord&)> messageBoxHook;
    // Kept after a window closes, so a test can look at what a finished program showed.
    std::map<HWND, PresentedWindow> presented;
    bool keepPixels = true;
    std::deque<HWND> closedWindows;
    std::map<HWND, WORD> shownCursors;
    // Injections may come from another thread than the pump's.
    std::mutex eventsMutex;
    std::vector<InjectedEvent> events;
};

// Never destroyed: the display may present or close a window while the process exits.
ScriptedDisplay& Display() {
    static auto* display = new ScriptedDisplay;
    return *display;
}

void ResetDisplay() {
    Display().Reset();
}

[[maybe_unused]] const bool attached = [] {
    win32::display::headless::AttachScript(&Display());
    return true;
}();

const win32::internal::ResetHook resetHook{win32::internal::ResetStage::Display, &ResetDisplay};

} // namespace

void SetScreen(const ScreenSetup& screen) {
    Display().SetScreen(screen);
}

PresentedSurface ReadPresentedSurface(HWND window) {
    const PresentedWindow* presented = Display().FindPresented(window);
    if (presented == nullptr) {
        return {};
    }
    const win32::internal::Surface& pixels = presented->pixels;
    return PresentedSurface{pixels.width, pixels.height, pixels.pixels};
}

void KeepPresentedPixels(bool keep) {
    Display().KeepPixels(keep);
}

int PresentCount(HWND window) {
    const PresentedWindow* presented = Display().FindPresented(window);
    return presented != nullptr ? presented->presentCount : 0;
}

void InjectClose(HWND window) {
    Display().Inject(InjectedEvent{InjectedEvent::Kind::Close, window});
}

void InjectMenuCommand(HWND window, WORD command) {
    InjectedEvent event{InjectedEvent::Kind::MenuCommand, window};
    event.command = command;
    Display().Inject(event);
}

void InjectKey(HWND window, UINT virtualKey, bool altDown) {
    InjectKeyDown(window, virtualKey, altDown);
    InjectKeyUp(window, virtualKey, altDown);
}

namespace {

void InjectKeyHalf(InjectedEvent::Kind kind, HWND window, UINT virtualKey, bool altDown,
                   bool rightSide) {
    InjectedEvent event{kind, window};
    event.virtualKey = virtualKey;
    event.altDown = altDown;
    event.rightSide = rightSide;
    Display().Inject(event);
}

} // namespace

void InjectKeyDown(HWND window, UINT virtualKey, bool altDown, bool rightSide) {
    InjectKeyHalf(InjectedEvent::Kind::KeyDown, window, virtualKey, altDown, rightSide);
}

void InjectKeyUp(HWND window, UINT virtualKey, bool altDown, bool rightSide) {
    InjectKeyHalf(InjectedEvent::Kind::KeyUp, window, virtualKey, altDown, rightSide);
}

void InjectLockKeys(bool capsLock, bool numLock, bool scrollLock) {
    InjectedEvent event{InjectedEvent::Kind::LockKeys, nullptr};
    event.capsLock = capsLock;
    event.numLock = numLock;
    event.scrollLock = scrollLock;
    Display().Inject(event);
}

void InjectPointerMove(HWND window, POINT client, UINT modifiers) {
    InjectedEvent event{InjectedEvent::Kind::PointerMove, window};
    event.client = client;
    event.modifiers = modifiers;
    Display().Inject(event);
}

void InjectPointerButton(HWND window, POINT client, MouseButton button, bool down, UINT modifiers,
                         std::optional<DWORD> time) {
    InjectedEvent event{down ? InjectedEvent::Kind::PointerDown : InjectedEvent::Kind::PointerUp,
                        window};
    event.client = client;
    event.modifiers = modifiers;
    event.time = time;
    event.button = button;
    Display().Inject(event);
}

void InjectPointerWheel(HWND window, POINT client, int delta, UINT modifiers, bool horizontal) {
    InjectedEvent event{InjectedEvent::Kind::PointerWheel, window};
    event.client = client;
    event.modifiers = modifiers;
    event.wheelDelta = delta;
    event.horizontal = horizontal;
    Display().Inject(event);
}

void InjectPointerLeave(HWND window) {
    Display().Inject(InjectedEvent{InjectedEvent::Kind::PointerLeave, window});
}

WORD ShownCursor(HWND window) {
    return Display().ShownCursor(window);
}

void SetPumpHook(std::function<void()> hook) {
    Display().SetPumpHook(std::move(hook));
}

void SetMessageBoxHook(std::function<bool(const MessageBoxRecord&)> hook) {
    Display().SetMessageBoxHook(std::move(hook));
}

} // namespace win32test
