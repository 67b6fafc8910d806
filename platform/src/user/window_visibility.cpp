#include "common/lack_of_memory.h"
#include "user/message_dispatch.h"
#include "user/update_region.h"
#include "user/window_table.h"

namespace {

constexpr int lastShowCommand = SW_SHOWDEFAULT + 1; // SW_FORCEMINIMIZE

bool ShowCommandActivates(int command) {
    switch (command) {
    case SW_SHOWNORMAL:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMAXIMIZED:
    case SW_SHOW:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        return true;
    default:
        return false;
    }
}

} // namespace

using namespace win32::internal;

// Minimised and maximised states are not kept: those commands show the window as it is.
BOOL WINAPI ShowWindow(HWND window, int command) try {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    if (command < SW_HIDE || command > lastShowCommand) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const bool wasVisible = (record->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    const bool activate = ShowCommandActivates(command);
    if (show == wasVisible && !(show && activate)) {
        return wasVisible ? TRUE : FALSE;
    }
    if (show != wasVisible) {
        SendToWindow(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (!IsWindow(window)) {
            return wasVisible ? TRUE : FALSE;
        }
    }
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    flags |= show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    if (!activate) {
        flags |= SWP_NOACTIVATE;
    }
    SetWindowPos(window, nullptr, 0, 0, 0, 0, flags);
    return wasVisible ? TRUE : FALSE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI IsWindowVisible(HWND window) {
    const auto record = LookUpWindow(window);
    return record && IsShownOnScreen(*record) ? TRUE : FALSE;
}
