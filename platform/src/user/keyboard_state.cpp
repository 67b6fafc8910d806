#include "user/keyboard_state.h"

#include "common/reset.h"

#include <array>
#include <cstring>

namespace win32::internal {
namespace {

constexpr BYTE downBit = 0x80;
constexpr BYTE toggleBit = 0x01;
constexpr std::size_t keyCount = 256;

struct KeyStates {
    std::array<BYTE, keyCount> device{};
    std::array<BYTE, keyCount> thread{};
    // Keys pressed since GetAsyncKeyState last asked about them.
    std::array<bool, keyCount> pressedSinceAsked{};
};

KeyStates& States() {
    static KeyStates states;
    return states;
}

std::array<BYTE, keyCount>& ViewOf(KeyView view) {
    return view == KeyView::Device ? States().device : States().thread;
}

bool IsLockKey(UINT virtualKey) {
    return virtualKey == VK_CAPITAL || virtualKey == VK_NUMLOCK || virtualKey == VK_SCROLL;
}

struct SidedKey {
    UINT generic;
    UINT left;
    UINT right;
};

constexpr std::array<SidedKey, 3> sidedKeys{{
    {VK_SHIFT, VK_LSHIFT, VK_RSHIFT},
    {VK_CONTROL, VK_LCONTROL, VK_RCONTROL},
    {VK_MENU, VK_LMENU, VK_RMENU},
}};

void SetOne(std::array<BYTE, keyCount>& keys, UINT virtualKey, bool down) {
    BYTE& state = keys[virtualKey];
    const bool wasDown = (state & downBit) != 0;
    if (down && !wasDown && IsLockKey(virtualKey)) {
        state ^= toggleBit;
    }
    state = static_cast<BYTE>(down ? (state | downBit) : (state & ~downBit));
}

void ClearKeyStates() {
    States() = KeyStates{};
}

const ResetHook resetKeyStates{ResetStage::Windows, &ClearKeyStates};

} // namespace

void ChangeKeyState(KeyView view, UINT virtualKey, bool down) {
    if (virtualKey == 0 || virtualKey >= keyCount) {
        return;
    }
    auto& keys = ViewOf(view);
    if (view == KeyView::Device && down && (keys[virtualKey] & downBit) == 0) {
        States().pressedSinceAsked[virtualKey] = true;
    }
    for (const SidedKey& sided : sidedKeys) {
        if (virtualKey == sided.generic || virtualKey == sided.left || virtualKey == sided.right) {
            SetOne(keys, virtualKey == sided.right ? sided.right : sided.left, down);
            const bool eitherDown = ((keys[sided.left] | keys[sided.right]) & downBit) != 0;
            SetOne(keys, sided.generic, eitherDown);
            return;
        }
    }
    SetOne(keys, virtualKey, down);
}

bool IsKeyDown(KeyView view, UINT virtualKey) {
    return virtualKey < keyCount && (ViewOf(view)[virtualKey] & downBit) != 0;
}

bool IsKeyToggled(KeyView view, UINT virtualKey) {
    return virtualKey < keyCount && (ViewOf(view)[virtualKey] & toggleBit) != 0;
}

void SetLockToggles(bool capsLock, bool numLock, bool scrollLock) {
    const auto apply = [](UINT key, bool on) {
        for (auto* keys : {&States().device, &States().thread}) {
            BYTE& state = (*keys)[key];
            state = static_cast<BYTE>(on ? (state | toggleBit) : (state & ~toggleBit));
        }
    };
    apply(VK_CAPITAL, capsLock);
    apply(VK_NUMLOCK, numLock);
    apply(VK_SCROLL, scrollLock);
}

UINT ButtonFlags(KeyView view) {
    UINT flags = 0;
    if (IsKeyDown(view, VK_LBUTTON)) {
        flags |= MK_LBUTTON;
    }
    if (IsKeyDown(view, VK_RBUTTON)) {
        flags |= MK_RBUTTON;
    }
    if (IsKeyDown(view, VK_MBUTTON)) {
        flags |= MK_MBUTTON;
    }
    return flags;
}

} // namespace win32::internal

using namespace win32::internal;

// The high bit says the key is down, the low bit that a lock key is on.
SHORT WINAPI GetKeyState(int virtualKey) {
    if (virtualKey <= 0 || virtualKey >= static_cast<int>(keyCount)) {
        return 0;
    }
    const BYTE state = States().thread[static_cast<std::size_t>(virtualKey)];
    return static_cast<SHORT>(((state & downBit) != 0 ? 0x8000 : 0) | (state & toggleBit));
}

// The high bit says the key is down now; the low bit that it was pressed since the last call.
SHORT WINAPI GetAsyncKeyState(int virtualKey) {
    if (virtualKey <= 0 || virtualKey >= static_cast<int>(keyCount)) {
        return 0;
    }
    const auto key = static_cast<std::size_t>(virtualKey);
    bool& pressed = States().pressedSinceAsked[key];
    const bool wasPressed = pressed;
    pressed = false;
    return static_cast<SHORT>(((States().device[key] & downBit) != 0 ? 0x8000 : 0) |
                              (wasPressed ? 1 : 0));
}

BOOL WINAPI GetKeyboardState(PBYTE keyStates) {
    if (keyStates == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::memcpy(keyStates, States().thread.data(), keyCount);
    return TRUE;
}
