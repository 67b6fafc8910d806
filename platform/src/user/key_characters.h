// The characters keys type on a US keyboard, for TranslateMessage.
#ifndef TESSIVANE_PLATFORM_KEY_CHARACTERS_H
#define TESSIVANE_PLATFORM_KEY_CHARACTERS_H

#include <windows.h>

namespace win32::internal {

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool capsLock = false;
};

// The character of a virtual key with the modifiers applied, or 0 for a key that types
// nothing (arrows, function keys, Control with most keys).
char CharacterOfKey(UINT virtualKey, const KeyModifiers& modifiers);

} // namespace win32::internal

#endif
