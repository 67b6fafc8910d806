#include "user/window_menu.h"

#include "common/lack_of_memory.h"
#include "user/native_window_mirror.h"
#include "user/window_class.h"
#include "user/window_table.h"

namespace win32::internal {

HMENU LoadClassMenu(const WindowRecord& record) {
    if (!record.windowClass) {
        return nullptr;
    }
    const WindowClass& windowClass = *record.windowClass;
    if (windowClass.menuId != 0) {
        return LoadMenuA(record.instance, MAKEINTRESOURCEA(windowClass.menuId));
    }
    if (!windowClass.menuName.empty()) {
        return LoadMenuA(record.instance, windowClass.menuName.c_str());
    }
    return nullptr;
}

void DestroyMenuOfWindow(WindowRecord& record) {
    const HMENU menu = record.menu;
    record.menu = nullptr;
    // The program may have destroyed the menu itself already.
    const DWORD error = GetLastError();
    if (menu != nullptr && IsMenu(menu)) {
        DestroyMenu(menu);
    }
    SetLastError(error);
}

} // namespace win32::internal

using namespace win32::internal;

HMENU WINAPI GetMenu(HWND window) {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr || !record->IsTopLevel()) {
        return nullptr;
    }
    return record->menu;
}

// The previous menu is not destroyed, as on Win32. The frame is worked out again, since a menu
// bar takes a line off the client area.
BOOL WINAPI SetMenu(HWND window, HMENU menu) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    if (!record->IsTopLevel()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (menu != nullptr && !IsMenu(menu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    record->menu = menu;
    MirrorMenuChanged(*record);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI DrawMenuBar(HWND window) try {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    MirrorMenuChanged(*record);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
