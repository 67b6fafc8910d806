// The display without a screen: windows have no native side, message boxes go to stderr, and
// native events come from a test's script (headless_script.h) or not at all.
#include "display/headless/headless_driver.h"
#include "display/headless/headless_script.h"
#include "common/wakeup.h"

#include <cstdio>
#include <poll.h>
#include <utility>

namespace win32::display {
namespace {

using headless::AttachedScript;

// Boxes open at once: a box opened inside another's modal loop counts too.
int openMessageBoxes = 0;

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
    HeadlessMessageBox(HWND owner, std::string text, std::string caption, UINT type)
        : owner_(owner), text_(std::move(text)), caption_(std::move(caption)), type_(type) {
        ++openMessageBoxes;
    }
    ~HeadlessMessageBox() override { --openMessageBoxes; }
    HeadlessMessageBox(const HeadlessMessageBox&) = delete;
    HeadlessMessageBox& operator=(const HeadlessMessageBox&) = delete;

    bool IsAnswered() const override {
        if (!answered_) {
            headless::Script* script = AttachedScript();
            answered_ =
                script == nullptr || script->MessageBoxAnswered(owner_, text_, caption_, type_);
        }
        return answered_;
    }
    int Result() const override { return DefaultAnswer(type_); }

private:
    HWND owner_;
    std::string text_;
    std::string caption_;
    UINT type_;
    mutable bool answered_ = false;
};

void WaitForWakeup(int milliseconds) {
    const int fd = internal::WakeupReadFd();
    if (fd < 0) {
        return;
    }
    pollfd watched{fd, POLLIN, 0};
    // A signal interrupts the wait as well as a byte does; either way the caller looks again.
    poll(&watched, 1, milliseconds);
    internal::DrainWakeups();
}

class HeadlessDriver final : public DisplayDriver {
public:
    const char* Name() const override { return "headless"; }

    ScreenMetrics Metrics() const override {
        headless::Script* script = AttachedScript();
        return script != nullptr ? script->Metrics() : ScreenMetrics{};
    }

    void OpenWindow(const NativeWindowSpec&) override {}
    void CloseWindow(HWND window) override {
        if (headless::Script* script = AttachedScript()) {
            script->WindowClosed(window);
        }
    }
    void ShowWindow(HWND, bool) override {}
    void MoveWindow(HWND, const RECT&, SIZE) override {}
    void SetWindowState(HWND, WindowState) override {}
    void SetTitle(HWND, const std::string&) override {}
    void SetMenu(HWND, const MenuDescription&) override {}

    void Present(HWND window, const internal::Surface& client, const RECT& area) override {
        if (headless::Script* script = AttachedScript()) {
            script->Presented(window, client, area);
        }
    }

    void PumpEvents(int waitMilliseconds) override {
        headless::Script* script = AttachedScript();
        const bool scriptBusy = script != nullptr && script->Pump(openMessageBoxes > 0);
        if (waitMilliseconds != noWait && !scriptBusy) {
            WaitForWakeup(waitMilliseconds);
        }
    }

    void ShowCursorShape(HWND window, WORD standardCursor) override {
        if (headless::Script* script = AttachedScript()) {
            script->CursorShown(window, standardCursor);
        }
    }
    void GrabPointer(HWND) override {}
    bool MovePointer(POINT) override { return true; }

    std::unique_ptr<ModalMessageBox> OpenMessageBox(HWND owner, const std::string& text,
                                                    const std::string& caption,
                                                    UINT type) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        std::fflush(stderr);
        return std::make_unique<HeadlessMessageBox>(owner, text, caption, type);
    }
};

} // namespace

std::unique_ptr<DisplayDriver> CreateHeadlessDriver() {
    return std::make_unique<HeadlessDriver>();
}

} // namespace win32::display
