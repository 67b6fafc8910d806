#include "user/frame_geometry.h"

#include "common/lack_of_memory.h"
#include "display/display_driver.h"
#include "user/wrapping_arithmetic.h"

#include <algorithm>

namespace win32::internal {

FrameInsets NonClientInsets(DWORD style, DWORD exStyle, bool hasMenu,
                            const display::ScreenMetrics& metrics) {
    int frameX = 0;
    int frameY = 0;
    if ((style & WS_THICKFRAME) != 0) {
        frameX = metrics.sizingFrameX;
        frameY = metrics.sizingFrameY;
    } else if ((style & WS_DLGFRAME) != 0 || (exStyle & WS_EX_DLGMODALFRAME) != 0) {
        frameX = metrics.dialogFrameX;
        frameY = metrics.dialogFrameY;
    } else if ((style & WS_BORDER) != 0) {
        frameX = metrics.borderX;
        frameY = metrics.borderY;
    }
    FrameInsets insets{frameX, frameY, frameX, frameY};
    if ((style & WS_CAPTION) == WS_CAPTION) {
        insets.top += metrics.captionHeight;
    }
    if (hasMenu) {
        insets.top += metrics.menuHeight;
    }
    return insets;
}

RECT ClientRectInside(const RECT& windowRect, const FrameInsets& insets) {
    RECT client{WrapAdd(windowRect.left, insets.left), WrapAdd(windowRect.top, insets.top),
                WrapSubtract(windowRect.right, insets.right),
                WrapSubtract(windowRect.bottom, insets.bottom)};
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    return client;
}

DWORD StyleAsCreated(DWORD style) {
    if ((style & (WS_CHILD | WS_POPUP)) == 0) {
        style |= WS_CAPTION | WS_CLIPSIBLINGS;
    }
    return style;
}

} // namespace win32::internal

BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) try {
    using namespace win32::internal;
    if (rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const FrameInsets insets =
        NonClientInsets(style, exStyle, menu != FALSE, win32::display::Driver().Metrics());
    rect->left = WrapSubtract(rect->left, insets.left);
    rect->top = WrapSubtract(rect->top, insets.top);
    rect->right = WrapAdd(rect->right, insets.right);
    rect->bottom = WrapAdd(rect->bottom, insets.bottom);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
