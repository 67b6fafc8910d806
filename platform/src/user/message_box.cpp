#include "user/message_box.h"

#include "common/lack_of_memory.h"
#include "display/display_driver.h"
#include "user/input_state.h"
#include "user/native_events.h"
#include "user/native_window_mirror.h"
#include "user/window_table.h"

#include <atomic>

namespace win32::internal {
namespace {

std::atomic<MessageBoxObserver> boxObserver{nullptr};

// The answer of a box that went away unanswered: Cancel where it has one.
int DismissedAnswer(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    default:
        return IDOK;
    }
}

struct QuitRequest {
    bool taken = false;
    int exitCode = 0;
};

// The program's windows keep getting their posted messages and WM_PAINT while the box is up.
// A WM_QUIT ends the box, and is put back for the program's own loop to see.
QuitRequest RunModalLoop(const display::ModalMessageBox& box) {
    QuitRequest quit;
    for (;;) {
        MSG message{};
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quit.taken = true;
                quit.exitCode = static_cast<int>(message.wParam);
                return quit;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (box.IsAnswered()) {
            return quit;
        }
        PumpNativeEvents(pumpWaitForEvents);
    }
}

// A modal box disables its owner's top-level window, and gives it back as it was.
class OwnerDisabled {
public:
    explicit OwnerDisabled(HWND owner) : window_(TopLevelAncestor(owner)), focus_(GetFocus()) {
        if (window_ != nullptr && IsWindowEnabled(window_)) {
            EnableWindow(window_, FALSE);
            disabled_ = true;
        }
    }
    ~OwnerDisabled() {
        if (disabled_ && IsWindow(window_)) {
            EnableWindow(window_, TRUE);
            if (focus_ != nullptr && IsWindow(focus_) && GetFocus() == nullptr) {
                SetFocus(focus_);
            }
        }
    }
    OwnerDisabled(const OwnerDisabled&) = delete;
    OwnerDisabled& operator=(const OwnerDisabled&) = delete;

private:
    HWND window_;
    HWND focus_;
    bool disabled_ = false;
};

} // namespace

void ObserveMessageBoxes(MessageBoxObserver observer) {
    boxObserver.store(observer, std::memory_order_release);
}

} // namespace win32::internal

using namespace win32::internal;
namespace display = win32::display;

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) try {
    if (owner != nullptr && ValidWindow(owner) == nullptr) {
        return 0;
    }
    const MessageBoxShown record{owner, text != nullptr ? text : "",
                                 caption != nullptr ? caption : "Error", type};
    if (const auto observer = boxObserver.load(std::memory_order_acquire)) {
        observer(record);
    }

    QuitRequest quit;
    int answer = 0;
    {
        OwnerDisabled ownerDisabled(owner);
        const auto box = display::Driver().OpenMessageBox(NativeWindowShowing(owner), record.text,
                                                          record.caption, type);
        if (!box) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return 0;
        }
        quit = RunModalLoop(*box);
        answer = quit.taken ? DismissedAnswer(type) : box->Result();
    }
    if (quit.taken) {
        PostQuitMessage(quit.exitCode);
    }
    return answer;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)
