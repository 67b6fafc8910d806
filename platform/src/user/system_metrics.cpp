#include "common/lack_of_memory.h"
#include "display/display_driver.h"

namespace {

// Sizes Win32 reports that do not depend on the display.
constexpr int scrollBarWidth = 17;
constexpr int iconSize = 32;
constexpr int smallIconSize = 16;
constexpr int cursorSize = 32;
constexpr int minimumWindowWidth = 112;
constexpr int minimumWindowHeight = 27;

} // namespace

int WINAPI GetSystemMetrics(int index) try {
    const win32::display::ScreenMetrics metrics = win32::display::Driver().Metrics();
    switch (index) {
    case SM_CXSCREEN:
        return metrics.screenWidth;
    case SM_CYSCREEN:
        return metrics.screenHeight;
    case SM_CXFULLSCREEN:
        return metrics.workArea.right - metrics.workArea.left;
    case SM_CYFULLSCREEN:
        return metrics.workArea.bottom - metrics.workArea.top - metrics.captionHeight;
    case SM_CYCAPTION:
        return metrics.captionHeight;
    case SM_CYMENU:
        return metrics.menuHeight;
    case SM_CXBORDER:
        return metrics.borderX;
    case SM_CYBORDER:
        return metrics.borderY;
    case SM_CXDLGFRAME:
        return metrics.dialogFrameX;
    case SM_CYDLGFRAME:
        return metrics.dialogFrameY;
    case SM_CXFRAME:
        return metrics.sizingFrameX;
    case SM_CYFRAME:
        return metrics.sizingFrameY;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return metrics.captionHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return scrollBarWidth;
    case SM_CXICON:
    case SM_CYICON:
        return iconSize;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return smallIconSize;
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return cursorSize;
    case SM_CXMIN:
        return minimumWindowWidth;
    case SM_CYMIN:
        return minimumWindowHeight;
    default:
        // Win32 answers 0 for an index it does not know.
        return 0;
    }
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

BOOL WINAPI SystemParametersInfoA(UINT action, UINT, PVOID parameter, UINT) try {
    if (action != SPI_GETWORKAREA || parameter == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *static_cast<RECT*>(parameter) = win32::display::Driver().Metrics().workArea;
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
