#include "user/message_dispatch.h"

#include "common/lack_of_memory.h"
#include "user/key_characters.h"
#include "user/keyboard_state.h"
#include "user/message_queue.h"
#include "user/sent_messages.h"
#include "user/window_table.h"

namespace win32::internal {

LRESULT SendToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto record = LookUpWindow(window);
    if (!record || record->procedure == nullptr) {
        return 0;
    }
    // The record stays alive through the call even if the procedure destroys the window.
    const WNDPROC procedure = record->procedure;
    return procedure(window, message, wParam, lParam);
}

} // namespace win32::internal

using namespace win32::internal;

LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) try {
    // A shared record: another thread may destroy the window meanwhile.
    const auto record = LookUpWindow(window);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (!record->queue->OwnedByCallingThread()) {
        return SendToOtherThread(*record->queue, window, message, wParam, lParam);
    }
    return SendToWindow(window, message, wParam, lParam);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

DWORD WINAPI GetWindowThreadProcessId(HWND window, LPDWORD processId) {
    const auto record = LookUpWindow(window);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (processId != nullptr) {
        *processId = GetCurrentProcessId();
    }
    return record->queue->ThreadId();
}

LRESULT WINAPI CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                               LPARAM lParam) try {
    if (procedure == nullptr) {
        return 0;
    }
    return procedure(window, message, wParam, lParam);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

LRESULT WINAPI DispatchMessageA(const MSG* message) try {
    if (message == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (message->message == WM_TIMER && message->lParam != 0) {
        // Only the procedure of one of the thread's own timers: a WM_TIMER that anyone may post
        // must not make the thread call an address of the poster's choosing.
        const auto procedure = reinterpret_cast<TIMERPROC>(message->lParam);
        if (CurrentThreadQueue()->Timers().HasProcedure(procedure)) {
            procedure(message->hwnd, WM_TIMER, message->wParam, GetTickCount());
        }
        return 0;
    }
    // Other messages of the thread itself have no procedure to go to.
    if (message->hwnd == nullptr) {
        return 0;
    }
    if (ValidWindow(message->hwnd) == nullptr) {
        return 0;
    }
    return SendToWindow(message->hwnd, message->message, message->wParam, message->lParam);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

BOOL WINAPI TranslateMessage(const MSG* message) try {
    if (message == nullptr) {
        return FALSE;
    }
    switch (message->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        const KeyModifiers modifiers{IsKeyDown(KeyView::Thread, VK_SHIFT),
                                     IsKeyDown(KeyView::Thread, VK_CONTROL),
                                     IsKeyToggled(KeyView::Thread, VK_CAPITAL)};
        const char character = CharacterOfKey(static_cast<UINT>(message->wParam), modifiers);
        if (character != 0) {
            const UINT charMessage = message->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
            PostMessageA(message->hwnd, charMessage,
                         static_cast<WPARAM>(static_cast<unsigned char>(character)),
                         message->lParam);
        }
        return TRUE;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return TRUE;
    default:
        return FALSE;
    }
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
