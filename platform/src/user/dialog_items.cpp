// Control identifiers: GetDlgItem and GetDlgCtrlID.
#include "user/window_table.h"
#include "user/window_z_order.h"

using namespace win32::internal;

HWND WINAPI GetDlgItem(HWND dialog, int id) {
    if (ValidWindow(dialog) == nullptr) {
        return nullptr;
    }
    for (HWND child : SiblingsTopFirst(dialog)) {
        if (static_cast<int>(LookUpWindow(child)->childId) == id) {
            return child;
        }
    }
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
}

// A top-level window has no identifier; Win32 answers what GWLP_ID holds for it all the same.
int WINAPI GetDlgCtrlID(HWND window) {
    return static_cast<int>(GetWindowLongPtrA(window, GWLP_ID));
}
