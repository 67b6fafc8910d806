#include "common/lack_of_memory.h"
#include "user/message_dispatch.h"
#include "user/window_table.h"

// The title goes through WM_SETTEXT and WM_GETTEXT, as on Win32, so a window procedure can
// answer for itself; the default procedure keeps it in the window.
BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text) try {
    if (win32::internal::ValidWindow(window) == nullptr) {
        return FALSE;
    }
    return win32::internal::SendToWindow(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) !=
                   FALSE
               ? TRUE
               : FALSE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

int WINAPI GetWindowTextA(HWND window, LPSTR buffer, int capacity) try {
    if (win32::internal::ValidWindow(window) == nullptr) {
        if (buffer != nullptr && capacity > 0) {
            buffer[0] = '\0';
        }
        return 0;
    }
    if (buffer == nullptr || capacity <= 0) {
        return 0;
    }
    return static_cast<int>(win32::internal::SendToWindow(
        window, WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(buffer)));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

int WINAPI GetWindowTextLengthA(HWND window) try {
    if (win32::internal::ValidWindow(window) == nullptr) {
        return 0;
    }
    return static_cast<int>(win32::internal::SendToWindow(window, WM_GETTEXTLENGTH));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)
