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
constexpr int doubleClickArea = 4;
constexpr int dragThreshold = 4;
constexpr int edgeSize = 2;
constexpr int mouseButtons = 3;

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
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return scrollBarWidth;
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN:
        return 0;
    case SM_CXVIRTUALSCREEN:
        return metrics.screenWidth;
    case SM_CYVIRTUALSCREEN:
        return metrics.screenHeight;
    case SM_CMONITORS:
    case SM_MOUSEPRESENT:
    case SM_MOUSEWHEELPRESENT:
        return 1;
    case SM_SWAPBUTTON:
        return 0;
    case SM_CMOUSEBUTTONS:
        return mouseButtons;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return doubleClickArea;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return dragThreshold;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return edgeSize;
    // A maximised sizable window covers the work area with its frame just off it.
    case SM_CXMAXIMIZED:
        return metrics.workArea.right - metrics.workArea.left + 2 * metrics.sizingFrameX;
    case SM_CYMAXIMIZED:
        return metrics.workArea.bottom - metrics.workArea.top + 2 * metrics.sizingFrameY;
    case SM_CXMAXTRACK:
        return metrics.screenWidth + 2 * metrics.sizingFrameX;
    case SM_CYMAXTRACK:
        return metrics.screenHeight + 2 * metrics.sizingFrameY;
    case SM_CXICON:
    case SM_CYICON:
        return iconSize;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return smallIconSize;
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return cursorSize;
    case SM_CXMINTRACK:
    case SM_CXMIN:
        return minimumWindowWidth;
    case SM_CYMINTRACK:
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
