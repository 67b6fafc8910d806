#include "MessagePump.h"

namespace {

// Turns an accelerator key into a command for `window`; true when the message is finished.
bool TranslatedAsAccelerator(HACCEL accel, HWND window, MSG& message) {
    return accel != nullptr && window != nullptr &&
           ::TranslateAcceleratorA(window, accel, &message) != 0;
}

void Handle(HACCEL accel, HWND window, MSG& message) {
    if (!TranslatedAsAccelerator(accel, window, message)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

} // namespace

int RunMessageLoop(HACCEL accel, HWND window) {
    MSG message{};
    while (::GetMessageA(&message, nullptr, 0, 0) != 0) {
        Handle(accel, window, message);
    }
    return static_cast<int>(message.wParam);
}

void PumpPendingMessages(HACCEL accel, HWND window) {
    // Peeking only tests for a message; every message is taken with GetMessageA, which cannot
    // wait here because one is known to be queued.
    MSG message{};
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) != 0) {
        if (::GetMessageA(&message, nullptr, 0, 0) == 0) {
            return;
        }
        Handle(accel, window, message);
    }
}
