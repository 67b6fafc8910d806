#include "user/input_state.h"

#include "common/lack_of_memory.h"
#include "common/reset.h"
#include "display/display_driver.h"
#include "user/message_dispatch.h"
#include "user/window_table.h"
#include "user/window_z_order.h"

namespace win32::internal {
namespace {

struct InputState {
    HWND active = nullptr;
    HWND focus = nullptr;
    HWND capture = nullptr;
    bool applicationActive = false;
};

InputState& State() {
    static InputState state;
    return state;
}

bool CanTakeActivation(HWND window) {
    const auto record = LookUpWindow(window);
    return record && !record->destroying && (record->style & WS_VISIBLE) != 0 &&
           (record->style & WS_DISABLED) == 0;
}

bool IsDisabledOrInDisabled(HWND window) {
    for (auto record = LookUpWindow(window); record; record = LookUpWindow(record->parent)) {
        if ((record->style & WS_DISABLED) != 0) {
            return true;
        }
    }
    return false;
}

void ChangeFocus(HWND window) {
    InputState& state = State();
    const HWND previous = state.focus;
    if (previous == window) {
        return;
    }
    if (previous != nullptr) {
        SendToWindow(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window));
    }
    state.focus = window;
    if (window != nullptr) {
        SendToWindow(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous));
    }
}

} // namespace

HWND TopLevelAncestor(HWND window) {
    auto record = LookUpWindow(window);
    while (record && record->parent != nullptr) {
        record = LookUpWindow(record->parent);
    }
    return record ? record->handle : nullptr;
}

bool TakesInput(HWND window) {
    const auto record = LookUpWindow(window);
    return record && !record->destroying && (record->style & WS_DISABLED) == 0;
}

bool IsSelfOrDescendant(HWND window, HWND ancestor) {
    for (auto record = LookUpWindow(window); record; record = LookUpWindow(record->parent)) {
        if (record->handle == ancestor) {
            return true;
        }
    }
    return false;
}

HWND ActivateWindow(HWND window) {
    InputState& state = State();
    const HWND previous = state.active;
    if (previous == window) {
        return previous;
    }
    if (LookUpWindow(previous)) {
        SendToWindow(previous, WM_NCACTIVATE, FALSE);
        SendToWindow(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0),
                     reinterpret_cast<LPARAM>(window));
    }
    state.active = window;
    // The active window comes to the top of its kind.
    if (const auto record = LookUpWindow(window)) {
        PlaceOnTop(*record);
    }
    if (window == nullptr) {
        if (state.applicationActive) {
            state.applicationActive = false;
            SendToWindow(previous, WM_ACTIVATEAPP, FALSE);
        }
        if (state.focus != nullptr) {
            ChangeFocus(nullptr);
        }
        return previous;
    }
    if (!state.applicationActive) {
        state.applicationActive = true;
        SendToWindow(window, WM_ACTIVATEAPP, TRUE);
    }
    SendToWindow(window, WM_NCACTIVATE, TRUE);
    SendToWindow(window, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(previous));
    return previous;
}

void GiveUpInputState(HWND window) {
    InputState& state = State();
    if (state.capture != nullptr && IsSelfOrDescendant(state.capture, window)) {
        ReleaseCapture();
    }
    if (state.focus != nullptr && IsSelfOrDescendant(state.focus, window)) {
        ChangeFocus(nullptr);
    }
    if (state.active == window) {
        const auto record = LookUpWindow(window);
        const HWND owner = record ? record->owner : nullptr;
        ActivateWindow(owner != nullptr && CanTakeActivation(owner) ? owner : nullptr);
    }
}

void ClearInputState() {
    State() = InputState{};
}

} // namespace win32::internal

using namespace win32::internal;

HWND WINAPI GetActiveWindow(void) {
    return State().active;
}

HWND WINAPI SetActiveWindow(HWND window) try {
    if (ValidWindow(window) == nullptr) {
        return nullptr;
    }
    return ActivateWindow(TopLevelAncestor(window));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HWND WINAPI GetFocus(void) {
    return State().focus;
}

HWND WINAPI SetFocus(HWND window) try {
    InputState& state = State();
    const HWND previous = state.focus;
    if (window == nullptr) {
        ChangeFocus(nullptr);
        return previous;
    }
    if (ValidWindow(window) == nullptr || IsDisabledOrInDisabled(window)) {
        return nullptr;
    }
    const HWND topLevel = TopLevelAncestor(window);
    if (state.active != topLevel) {
        ActivateWindow(topLevel);
    }
    if (LookUpWindow(window)) {
        ChangeFocus(window);
    }
    return previous;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HWND WINAPI GetCapture(void) {
    return State().capture;
}

HWND WINAPI SetCapture(HWND window) try {
    if (ValidWindow(window) == nullptr) {
        return nullptr;
    }
    InputState& state = State();
    const HWND previous = state.capture;
    state.capture = window;
    win32::display::Driver().GrabPointer(TopLevelAncestor(window));
    if (previous != nullptr && previous != window) {
        SendToWindow(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    }
    return previous;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

BOOL WINAPI ReleaseCapture(void) try {
    InputState& state = State();
    const HWND previous = state.capture;
    state.capture = nullptr;
    if (previous != nullptr) {
        win32::display::Driver().GrabPointer(nullptr);
        SendToWindow(previous, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI EnableWindow(HWND window, BOOL enable) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    const bool wasDisabled = (record->style & WS_DISABLED) != 0;
    if (wasDisabled == (enable == FALSE)) {
        return wasDisabled ? TRUE : FALSE;
    }
    if (enable) {
        record->style &= ~static_cast<DWORD>(WS_DISABLED);
    } else {
        record->style |= WS_DISABLED;
        InputState& state = State();
        if (state.focus != nullptr && IsSelfOrDescendant(state.focus, window)) {
            ChangeFocus(nullptr);
        }
    }
    SendToWindow(window, WM_ENABLE, enable ? TRUE : FALSE);
    return wasDisabled ? TRUE : FALSE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI IsWindowEnabled(HWND window) {
    const WindowRecord* record = ValidWindow(window);
    return record != nullptr && (record->style & WS_DISABLED) == 0;
}
