// The display without a screen: windows exist only as records of what they presented, message
// boxes go to stderr, and native events are the ones a test injected.
#include "display/headless/headless_driver.h"
#include "display/headless/headless_script.h"
#include "common/wakeup.h"
#include "user/message_queue.h"
#include "user/native_events.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>

namespace win32::display {
namespace {

using headless::InjectedEvent;
using headless::Script;
using headless::TheScript;

// The first button answers a box nobody can click.
int DefaultAnswer(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_RETRYCANCEL:
        return IDRETRY;
    default:
        return IDOK;
    }
}

class HeadlessMessageBox final : public ModalMessageBox {
public:
    explicit HeadlessMessageBox(win32test::MessageBoxRecord record) : record_(std::move(record)) {
        ++TheScript().openMessageBoxes;
    }
    ~HeadlessMessageBox() override { --TheScript().openMessageBoxes; }
    HeadlessMessageBox(const HeadlessMessageBox&) = delete;
    HeadlessMessageBox& operator=(const HeadlessMessageBox&) = delete;

    bool IsAnswered() const override {
        if (!answered_) {
            // A copy: the hook may replace itself.
            const auto hook = TheScript().messageBoxHook;
            answered_ = !hook || hook(record_);
        }
        return answered_;
    }
    int Result() const override { return DefaultAnswer(record_.type); }

private:
    win32test::MessageBoxRecord record_;
    mutable bool answered_ = false;
};

internal::PointerEvent PointerEventOf(const InjectedEvent& event) {
    return internal::PointerEvent{event.window, event.client, event.modifiers,
                                  event.time.value_or(internal::MessageTime())};
}

internal::PointerButton ButtonOf(win32test::MouseButton button) {
    switch (button) {
    case win32test::MouseButton::Right:
        return internal::PointerButton::Right;
    case win32test::MouseButton::Middle:
        return internal::PointerButton::Middle;
    case win32test::MouseButton::Left:
        break;
    }
    return internal::PointerButton::Left;
}

void Deliver(const InjectedEvent& event) {
    switch (event.kind) {
    case InjectedEvent::Kind::Close:
        internal::NativeCloseRequested(event.window);
        break;
    case InjectedEvent::Kind::MenuCommand:
        internal::NativeMenuCommand(event.window, event.command);
        break;
    case InjectedEvent::Kind::KeyDown:
    case InjectedEvent::Kind::KeyUp: {
        internal::KeyStroke stroke;
        stroke.virtualKey = event.virtualKey;
        stroke.down = event.kind == InjectedEvent::Kind::KeyDown;
        stroke.altDown = event.altDown;
        stroke.rightSide = event.rightSide;
        internal::NativeKey(event.window, stroke);
        break;
    }
    case InjectedEvent::Kind::LockKeys:
        internal::NativeLockKeys(event.capsLock, event.numLock, event.scrollLock);
        break;
    case InjectedEvent::Kind::PointerMove:
        internal::NativePointerMoved(PointerEventOf(event));
        break;
    case InjectedEvent::Kind::PointerDown:
    case InjectedEvent::Kind::PointerUp:
        internal::NativePointerButton(PointerEventOf(event), ButtonOf(event.button),
                                      event.kind == InjectedEvent::Kind::PointerDown);
        break;
    case InjectedEvent::Kind::PointerWheel:
        internal::NativePointerWheel(PointerEventOf(event), event.wheelDelta, event.horizontal);
        break;
    case InjectedEvent::Kind::PointerLeave:
        internal::NativePointerLeft(event.window);
        break;
    }
}

void WaitForWakeup() {
    const int fd = internal::WakeupReadFd();
    if (fd < 0) {
        return;
    }
    pollfd watched{fd, POLLIN, 0};
    // A signal interrupts the wait as well as a byte does; either way the caller looks again.
    poll(&watched, 1, -1);
    internal::DrainWakeups();
}

class HeadlessDriver final : public DisplayDriver {
public:
    const char* Name() const override { return "headless"; }

    ScreenMetrics Metrics() const override {
        const win32test::ScreenSetup& screen = TheScript().screen;
        ScreenMetrics metrics;
        metrics.screenWidth = screen.width;
        metrics.screenHeight = screen.height;
        metrics.workArea = screen.workArea;
        return metrics;
    }

    void OpenWindow(const NativeWindowSpec&) override {}
    void CloseWindow(HWND window) override { headless::RememberClosedWindow(window); }
    void ShowWindow(HWND, bool) override {}
    void MoveWindow(HWND, const RECT&, SIZE) override {}
    void SetTitle(HWND, const std::string&) override {}
    void SetMenu(HWND, const MenuDescription&) override {}

    void Present(HWND window, const internal::Surface& client, const RECT& area) override {
        auto& presented = TheScript().presented[window];
        internal::Surface& shown = presented.pixels;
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
        ++presented.presentCount;
    }

    void PumpEvents(bool wait) override {
        Script& script = TheScript();
        bool hooked = false;
        if (script.pumpHook) {
            const auto hook = script.pumpHook;
            hook();
            hooked = true;
        }
        std::vector<InjectedEvent> events;
        {
            std::lock_guard lock(script.eventsMutex);
            events.swap(script.events);
        }
        for (const InjectedEvent& event : events) {
            Deliver(event);
        }
        // A hook stands for the world outside: it is asked again rather than waited for.
        const bool boxHookWaiting = script.openMessageBoxes > 0 && script.messageBoxHook;
        if (wait && events.empty() && !hooked && !boxHookWaiting) {
            WaitForWakeup();
        }
    }

    void ShowCursorShape(HWND window, WORD standardCursor) override {
        TheScript().shownCursors[window] = standardCursor;
    }
    void GrabPointer(HWND) override {}
    bool MovePointer(POINT) override { return true; }

    std::unique_ptr<ModalMessageBox> OpenMessageBox(HWND owner, const std::string& text,
                                                    const std::string& caption,
                                                    UINT type) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        std::fflush(stderr);
        return std::make_unique<HeadlessMessageBox>(
            win32test::MessageBoxRecord{owner, text, caption, type});
    }
};

} // namespace

std::unique_ptr<DisplayDriver> CreateHeadlessDriver() {
    return std::make_unique<HeadlessDriver>();
}

} // namespace win32::display
