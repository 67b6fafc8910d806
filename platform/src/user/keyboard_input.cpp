// Key strokes from the desktop become WM_KEYDOWN/WM_KEYUP (WM_SYSKEYDOWN/WM_SYSKEYUP with Alt
// held and for F10) in the input queue, with lParam as Win32 lays it out.
#include "user/input_queue.h"
#include "user/input_state.h"
#include "user/keyboard_state.h"
#include "user/native_events.h"
#include "user/pointer_input.h"

namespace win32::internal {
namespace {

constexpr LPARAM repeatCountOfOne = 1;
constexpr int scanCodeShift = 16;
constexpr LPARAM extendedKeyBit = LPARAM{1} << 24;
constexpr LPARAM altDownBit = LPARAM{1} << 29;
constexpr LPARAM wasDownBit = LPARAM{1} << 30;
constexpr LPARAM releasedBit = LPARAM{1} << 31;

UINT SidedKey(const KeyStroke& stroke) {
    switch (stroke.virtualKey) {
    case VK_SHIFT:
        return stroke.rightSide ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL:
        return stroke.rightSide ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU:
        return stroke.rightSide ? VK_RMENU : VK_LMENU;
    default:
        return stroke.virtualKey;
    }
}

UINT KeyMessage(const KeyStroke& stroke) {
    const bool system = stroke.altDown || stroke.virtualKey == VK_F10;
    if (system) {
        return stroke.down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    }
    return stroke.down ? WM_KEYDOWN : WM_KEYUP;
}

} // namespace

void NativeKey(HWND window, const KeyStroke& stroke) {
    if (!TakesInput(window) || stroke.virtualKey == 0 || stroke.virtualKey > 0xFF) {
        return;
    }
    // Keys go to the window with the focus when it lies inside this one.
    HWND target = window;
    const HWND focus = GetFocus();
    if (focus != nullptr && IsSelfOrDescendant(focus, window)) {
        target = focus;
    }
    const UINT sidedKey = SidedKey(stroke);
    const bool wasDown = IsKeyDown(KeyView::Device, sidedKey);
    ChangeKeyState(KeyView::Device, sidedKey, stroke.down);

    LPARAM details = repeatCountOfOne | (LPARAM{stroke.scanCode} << scanCodeShift);
    if (stroke.extended) {
        details |= extendedKeyBit;
    }
    if (stroke.altDown) {
        details |= altDownBit;
    }
    if (wasDown || !stroke.down) {
        details |= wasDownBit;
    }
    if (!stroke.down) {
        details |= releasedBit;
    }
    InputMessage input;
    input.message = MSG{target,  KeyMessage(stroke), stroke.virtualKey,
                        details, MessageTime(),      PointerScreenPosition()};
    input.changedKey = sidedKey;
    input.keyDown = stroke.down;
    QueueInput(input);
}

void NativeLockKeys(bool capsLock, bool numLock, bool scrollLock) {
    SetLockToggles(capsLock, numLock, scrollLock);
}

} // namespace win32::internal
