// Pointer events from the desktop become mouse messages in the input queue: routed to the
// window under the pointer, or to the capturing window, with the MK_ flags and client
// coordinates; double clicks told apart for classes with CS_DBLCLKS; the wheel for the focus
// window. Also the calls that read or set the pointer's state: GetCursorPos, SetCursorPos,
// GetDoubleClickTime, SetDoubleClickTime and TrackMouseEvent.
#include "user/pointer_input.h"

#include "common/reset.h"
#include "display/display_driver.h"
#include "user/coordinate_mapping.h"
#include "user/input_queue.h"
#include "user/input_state.h"
#include "user/keyboard_state.h"
#include "user/native_events.h"
#include "user/window_class.h"
#include "user/window_hit_testing.h"
#include "user/window_table.h"
#include "user/wrapping_arithmetic.h"

#include <cstdint>
#include <cstdlib>

namespace win32::internal {
namespace {

constexpr UINT defaultDoubleClickTime = 500;
constexpr UINT longestDoubleClickTime = 5000;

struct Click {
    HWND window = nullptr;
    PointerButton button = PointerButton::Left;
    DWORD time = 0;
    POINT screen{0, 0};
};

struct PointerState {
    POINT screen{0, 0};
    HWND under = nullptr;
    Click lastClick;
    UINT doubleClickTime = defaultDoubleClickTime;
    HWND leaveTracked = nullptr; // TrackMouseEvent's window waiting for WM_MOUSELEAVE
};

PointerState& State() {
    static PointerState state;
    return state;
}

void ResetPointerState() {
    State() = PointerState{};
}

const ResetHook resetPointerState{ResetStage::Windows, &ResetPointerState};

struct Routed {
    HWND window = nullptr; // null: none of the program's windows takes the event
    POINT client{0, 0};
    bool captured = false;
};

// Events may name a window that is gone; that sets no last error behind the program's back.
POINT ClientOriginOnScreen(HWND window) {
    ClientPlacement placement;
    if (!LookUpWindow(window) || !PlacementOfClient(window, placement)) {
        return POINT{0, 0};
    }
    return placement.originOnScreen;
}

// Capture wins; otherwise the deepest window under the point inside the top-level window's
// client area.
Routed Route(const PointerEvent& event, POINT screen) {
    const HWND capture = GetCapture();
    if (capture != nullptr && IsWindow(capture)) {
        const POINT origin = ClientOriginOnScreen(capture);
        return Routed{capture,
                      POINT{WrapSubtract(screen.x, origin.x), WrapSubtract(screen.y, origin.y)},
                      true};
    }
    const auto record = LookUpWindow(event.window);
    if (!record) {
        return {};
    }
    const RECT& client = record->clientRect;
    if (event.client.x < 0 || event.client.y < 0 ||
        event.client.x >= ExtentOf(client.left, client.right) ||
        event.client.y >= ExtentOf(client.top, client.bottom)) {
        return {};
    }
    const PointerTarget target = RoutePointerEvent(event.window, event.client);
    return Routed{target.window, target.clientPoint, false};
}

LPARAM PackPoint(POINT point) {
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(point.x)),
                      static_cast<WORD>(static_cast<SHORT>(point.y)));
}

WPARAM KeyFlags(const PointerEvent& event) {
    return (event.modifiers & (MK_SHIFT | MK_CONTROL)) | ButtonFlags(KeyView::Device);
}

// The pointer moved on from a window that asked to hear of it.
void ReportLeaving(HWND nowUnder) {
    PointerState& state = State();
    const HWND tracked = state.leaveTracked;
    if (tracked == nullptr || (nowUnder != nullptr && tracked == nowUnder)) {
        return;
    }
    state.leaveTracked = nullptr;
    // In the input queue, so it comes after the moves that led out of the window.
    if (IsWindow(tracked)) {
        InputMessage input;
        input.message = MSG{tracked, WM_MOUSELEAVE, 0, 0, MessageTime(), state.screen};
        QueueInput(input);
    }
}

// Where the event happened on the screen; also remembers it, and the window under it.
Routed Locate(const PointerEvent& event) {
    PointerState& state = State();
    const POINT origin = ClientOriginOnScreen(event.window);
    state.screen = POINT{WrapAdd(origin.x, event.client.x), WrapAdd(origin.y, event.client.y)};
    const Routed routed = Route(event, state.screen);
    if (!routed.captured) {
        state.under = routed.window;
        ReportLeaving(routed.window);
    }
    return routed;
}

void QueuePointerMessage(const Routed& routed, UINT message, WPARAM wParam, UINT changedKey = 0,
                         bool keyDown = false) {
    InputMessage input;
    input.message = MSG{routed.window, message,       wParam, PackPoint(routed.client),
                        MessageTime(), State().screen};
    input.captured = routed.captured;
    input.changedKey = changedKey;
    input.keyDown = keyDown;
    QueueInput(input);
}

UINT ButtonKey(PointerButton button) {
    switch (button) {
    case PointerButton::Right:
        return VK_RBUTTON;
    case PointerButton::Middle:
        return VK_MBUTTON;
    case PointerButton::Left:
        break;
    }
    return VK_LBUTTON;
}

// WM_LBUTTONDOWN, WM_LBUTTONUP and WM_LBUTTONDBLCLK, and the same for the other buttons.
UINT ButtonMessage(PointerButton button, int offset) {
    switch (button) {
    case PointerButton::Right:
        return WM_RBUTTONDOWN + offset;
    case PointerButton::Middle:
        return WM_MBUTTONDOWN + offset;
    case PointerButton::Left:
        break;
    }
    return WM_LBUTTONDOWN + offset;
}

bool WantsDoubleClicks(HWND window) {
    const auto record = LookUpWindow(window);
    return record && record->windowClass && (record->windowClass->style & CS_DBLCLKS) != 0;
}

// The second press of a button within the double-click time and rectangle, in the same window.
bool CompletesDoubleClick(const Routed& routed, PointerButton button, DWORD time) {
    PointerState& state = State();
    const Click& last = state.lastClick;
    const POINT screen = state.screen;
    const auto within = [](LONG from, LONG to, int metric) {
        return std::llabs(std::int64_t{to} - from) * 2 <= GetSystemMetrics(metric);
    };
    const bool close = within(last.screen.x, screen.x, SM_CXDOUBLECLK) &&
                       within(last.screen.y, screen.y, SM_CYDOUBLECLK);
    const bool second = last.window == routed.window && last.button == button &&
                        time - last.time <= state.doubleClickTime && close;
    // A double click ends the sequence: a third press starts a new one.
    state.lastClick = second ? Click{} : Click{routed.window, button, time, screen};
    return second;
}

HWND WheelTarget(const Routed& routed) {
    const HWND focus = GetFocus();
    if (focus != nullptr && TakesInput(focus)) {
        return focus;
    }
    const HWND active = GetActiveWindow();
    if (active != nullptr && TakesInput(active)) {
        return active;
    }
    return routed.window;
}

} // namespace

POINT PointerScreenPosition() {
    return State().screen;
}

HWND WindowUnderPointer() {
    return IsWindow(State().under) ? State().under : nullptr;
}

void NativePointerMoved(const PointerEvent& event) {
    const Routed routed = Locate(event);
    if (routed.window != nullptr) {
        QueuePointerMessage(routed, WM_MOUSEMOVE, KeyFlags(event));
    }
}

void NativePointerButton(const PointerEvent& event, PointerButton button, bool down) {
    // The devices' state follows the button wherever the pointer is.
    const UINT key = ButtonKey(button);
    ChangeKeyState(KeyView::Device, key, down);
    const Routed routed = Locate(event);
    if (routed.window == nullptr) {
        return;
    }
    int offset = down ? 0 : 1;
    if (down && CompletesDoubleClick(routed, button, event.time) &&
        WantsDoubleClicks(routed.window)) {
        offset = 2;
    }
    QueuePointerMessage(routed, ButtonMessage(button, offset), KeyFlags(event), key, down);
}

void NativePointerWheel(const PointerEvent& event, int delta, bool horizontal) {
    const Routed routed = Locate(event);
    if (routed.window == nullptr) {
        return;
    }
    Routed wheel = routed;
    wheel.window = WheelTarget(routed);
    // The wheel messages carry the pointer's place on the screen.
    wheel.client = State().screen;
    wheel.captured = false;
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(KeyFlags(event)),
                                     static_cast<WORD>(static_cast<SHORT>(delta)));
    QueuePointerMessage(wheel, horizontal ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL, wParam);
}

void NativePointerLeft(HWND window) {
    PointerState& state = State();
    if (GetCapture() != nullptr) {
        return;
    }
    if (state.under != nullptr && IsSelfOrDescendant(state.under, window)) {
        state.under = nullptr;
    }
    if (state.leaveTracked != nullptr && IsSelfOrDescendant(state.leaveTracked, window)) {
        ReportLeaving(nullptr);
    }
}

} // namespace win32::internal

using namespace win32::internal;

BOOL WINAPI GetCursorPos(LPPOINT point) {
    if (point == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *point = State().screen;
    return TRUE;
}

BOOL WINAPI SetCursorPos(int x, int y) {
    const POINT screen{x, y};
    if (!win32::display::Driver().MovePointer(screen)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    State().screen = screen;
    return TRUE;
}

UINT WINAPI GetDoubleClickTime(void) {
    return State().doubleClickTime;
}

// 0 stands for the default time; longer than five seconds is cut to five.
BOOL WINAPI SetDoubleClickTime(UINT milliseconds) {
    UINT time = milliseconds == 0 ? defaultDoubleClickTime : milliseconds;
    if (time > longestDoubleClickTime) {
        time = longestDoubleClickTime;
    }
    State().doubleClickTime = time;
    return TRUE;
}

// Only the leave notice is offered: hover needs a timer, and the frame is the desktop's.
BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT track) {
    if (track == nullptr || track->cbSize != sizeof(TRACKMOUSEEVENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    PointerState& state = State();
    if ((track->dwFlags & TME_QUERY) != 0) {
        track->dwFlags = state.leaveTracked != nullptr ? TME_LEAVE : 0;
        track->hwndTrack = state.leaveTracked;
        track->dwHoverTime = 0;
        return TRUE;
    }
    if ((track->dwFlags & (TME_HOVER | TME_NONCLIENT)) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return FALSE;
    }
    if (ValidWindow(track->hwndTrack) == nullptr) {
        return FALSE;
    }
    if ((track->dwFlags & TME_CANCEL) != 0) {
        if ((track->dwFlags & TME_LEAVE) != 0 && state.leaveTracked == track->hwndTrack) {
            state.leaveTracked = nullptr;
        }
        return TRUE;
    }
    if ((track->dwFlags & TME_LEAVE) != 0) {
        state.leaveTracked = track->hwndTrack;
        // A window the pointer is not over hears at once that it has left.
        if (WindowUnderPointer() != track->hwndTrack) {
            ReportLeaving(nullptr);
        }
    }
    return TRUE;
}
