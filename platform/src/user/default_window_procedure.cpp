#include "common/lack_of_memory.h"
#include "user/cursor.h"
#include "user/frame_hit_test.h"
#include "user/message_dispatch.h"
#include "user/native_window_mirror.h"
#include "user/paint_session.h"
#include "user/window_geometry.h"
#include "user/window_position_flags.h"
#include "user/window_table.h"

#include <algorithm>
#include <cstring>

namespace win32::internal {
namespace {

constexpr LPARAM altDownFlag = LPARAM{1} << 29;

void StoreTitle(HWND window, LPCSTR text) {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return;
    }
    record->title = text != nullptr && !IS_INTRESOURCE(text) ? text : "";
    MirrorTitleChanged(*record);
}

LRESULT CopyTitle(HWND window, WPARAM capacity, LPSTR buffer) {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr || buffer == nullptr || capacity == 0) {
        return 0;
    }
    const std::size_t copied = std::min<std::size_t>(record->title.size(), capacity - 1);
    std::memcpy(buffer, record->title.data(), copied);
    buffer[copied] = '\0';
    return static_cast<LRESULT>(copied);
}

LRESULT CalculateClientArea(HWND window, WPARAM withPositions, LPARAM sizes) {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr || sizes == 0) {
        return 0;
    }
    const FrameInsets insets = InsetsOf(*record);
    // Both forms start with the proposed window rectangle and end with the client rectangle.
    RECT& proposed = withPositions ? reinterpret_cast<NCCALCSIZE_PARAMS*>(sizes)->rgrc[0]
                                   : *reinterpret_cast<RECT*>(sizes);
    // A minimised window has no client area.
    proposed = record->minimized ? RECT{proposed.left, proposed.top, proposed.left, proposed.top}
                                 : ClientRectInside(proposed, insets);
    return 0;
}

void ReportPositionChange(HWND window, const WINDOWPOS* position) {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr || position == nullptr) {
        return;
    }
    const RECT client = record->clientRect;
    const SIZE size = ClientSizeOf(*record);
    WPARAM kind = SIZE_RESTORED;
    if (record->minimized) {
        kind = SIZE_MINIMIZED;
    } else if (record->maximized) {
        kind = SIZE_MAXIMIZED;
    }
    if ((position->flags & swpNoClientMove) == 0) {
        SendToWindow(window, WM_MOVE, 0,
                     MAKELPARAM(static_cast<WORD>(client.left), static_cast<WORD>(client.top)));
    }
    if ((position->flags & swpNoClientSize) == 0) {
        SendToWindow(window, WM_SIZE, kind,
                     MAKELPARAM(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy)));
    }
}

} // namespace
} // namespace win32::internal

using namespace win32::internal;

LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) try {
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        StoreTitle(window, create != nullptr ? create->lpszName : nullptr);
        return TRUE;
    }
    case WM_NCCALCSIZE:
        return CalculateClientArea(window, wParam, lParam);
    case WM_WINDOWPOSCHANGED:
        ReportPositionChange(window, reinterpret_cast<const WINDOWPOS*>(lParam));
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            SendToWindow(window, WM_CLOSE);
            break;
        case SC_MINIMIZE:
            ShowWindow(window, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            ShowWindow(window, SW_MAXIMIZE);
            break;
        case SC_RESTORE:
            ShowWindow(window, SW_RESTORE);
            break;
        default:
            break;
        }
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4 && (lParam & altDownFlag) != 0) {
            SendToWindow(window, WM_SYSCOMMAND, SC_CLOSE);
        }
        return 0;
    case WM_PAINT:
        return PaintByDefault(window);
    case WM_ERASEBKGND:
        return EraseBackgroundByDefault(window, reinterpret_cast<HDC>(wParam));
    case WM_SETTEXT:
        StoreTitle(window, reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return CopyTitle(window, wParam, reinterpret_cast<LPSTR>(lParam));
    case WM_GETTEXTLENGTH: {
        const WindowRecord* record = ValidWindow(window);
        return record != nullptr ? static_cast<LRESULT>(record->title.size()) : 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            SetFocus(window);
        }
        return 0;
    case WM_NCACTIVATE:
        return TRUE;
    case WM_NCHITTEST:
        return HitTestByDefault(
            window, POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))});
    case WM_SETCURSOR:
        return SetCursorByDefault(window, wParam, lParam);
    default:
        return 0;
    }
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)
