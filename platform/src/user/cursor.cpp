#include "user/cursor.h"

#include "common/reset.h"
#include "display/display_driver.h"
#include "resources/cursor_handles.h"
#include "user/input_state.h"
#include "user/message_dispatch.h"
#include "user/pointer_input.h"
#include "user/window_class.h"
#include "user/window_table.h"

namespace win32::internal {
namespace {

constexpr WORD noCursor = 0;

struct CursorState {
    HCURSOR current = nullptr;
    int showCount = 0; // shown while 0 or more
    // What the display shows, to spare it the same request on every pointer move.
    HWND shownOver = nullptr;
    WORD shownShape = noCursor;
};

CursorState& State() {
    static CursorState state;
    return state;
}

void ResetCursor() {
    State() = CursorState{};
}

const ResetHook resetCursor{ResetStage::Windows, &ResetCursor};

void ShowOnDisplay() {
    CursorState& state = State();
    const HWND over = TopLevelAncestor(WindowUnderPointer());
    if (over == nullptr) {
        return;
    }
    WORD shape = noCursor;
    if (state.current != nullptr && state.showCount >= 0) {
        shape = StandardCursorNumber(state.current);
    }
    if (over == state.shownOver && shape == state.shownShape) {
        return;
    }
    state.shownOver = over;
    state.shownShape = shape;
    display::Driver().ShowCursorShape(over, shape);
}

HCURSOR StandardCursor(LPCSTR name) {
    return LoadCursorA(nullptr, name);
}

HCURSOR FrameCursor(LRESULT hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return StandardCursor(IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM:
        return StandardCursor(IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return StandardCursor(IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return StandardCursor(IDC_SIZENESW);
    default:
        return StandardCursor(IDC_ARROW);
    }
}

} // namespace

LRESULT SetCursorByDefault(HWND window, WPARAM cursorWindow, LPARAM hitAndMessage) {
    const auto record = LookUpWindow(window);
    if (!record) {
        return FALSE;
    }
    if (record->parent != nullptr && (record->style & WS_CHILD) != 0 &&
        SendToWindow(record->parent, WM_SETCURSOR, cursorWindow, hitAndMessage) != FALSE) {
        return TRUE;
    }
    const auto hit = static_cast<SHORT>(LOWORD(hitAndMessage));
    if (hit == HTCLIENT) {
        const HCURSOR classCursor = record->windowClass ? record->windowClass->cursor : nullptr;
        if (classCursor == nullptr) {
            return FALSE;
        }
        SetCursor(classCursor);
        return TRUE;
    }
    if (hit == HTERROR || hit == HTNOWHERE) {
        return FALSE;
    }
    SetCursor(FrameCursor(hit));
    return TRUE;
}

} // namespace win32::internal

using namespace win32::internal;

// Standard cursors are the only ones there are; any other handle is refused.
HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    if (cursor != nullptr && StandardCursorNumber(cursor) == 0) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return nullptr;
    }
    CursorState& state = State();
    const HCURSOR previous = state.current;
    state.current = cursor;
    ShowOnDisplay();
    return previous;
}

HCURSOR WINAPI GetCursor(void) {
    return State().current;
}

int WINAPI ShowCursor(BOOL show) {
    CursorState& state = State();
    state.showCount += show ? 1 : -1;
    ShowOnDisplay();
    return state.showCount;
}
