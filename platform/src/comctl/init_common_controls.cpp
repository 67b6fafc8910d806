#include "common/fault_injection.h"
#include "common/lack_of_memory.h"
#include "display/display_driver.h"

#include <commctrl.h>

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) try {
    if (init == nullptr || init->dwSize != sizeof(INITCOMMONCONTROLSEX)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD injectedError = 0;
    if (win32::internal::ShouldFail(win32::internal::FaultPoint::InitCommonControlsEx,
                                    injectedError)) {
        SetLastError(injectedError);
        return FALSE;
    }
    // The controls are drawn by the display driver, so starting them means opening the display.
    if (!win32::display::OpenDisplay()) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
