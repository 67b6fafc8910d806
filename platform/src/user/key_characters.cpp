#include "user/key_characters.h"

#include <array>

namespace win32::internal {
namespace {

struct PunctuationKey {
    UINT virtualKey;
    char plain;
    char shifted;
};

constexpr std::array<PunctuationKey, 11> punctuationKeys{{
    {VK_OEM_1, ';', ':'},
    {VK_OEM_PLUS, '=', '+'},
    {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'},
    {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'},
    {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},
    {VK_OEM_6, ']', '}'},
    {VK_OEM_7, '\'', '"'},
}};

// Shift with the digits 0 to 9.
constexpr std::array<char, 10> shiftedDigits{')', '!', '@', '#', '$', '%', '^', '&', '*', '('};

constexpr char controlCharacterBase = 'A' - 1; // Control-A is 1

char KeypadCharacter(UINT virtualKey) {
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) {
        return static_cast<char>('0' + (virtualKey - VK_NUMPAD0));
    }
    switch (virtualKey) {
    case VK_MULTIPLY:
        return '*';
    case VK_ADD:
        return '+';
    case VK_SUBTRACT:
        return '-';
    case VK_DECIMAL:
        return '.';
    case VK_DIVIDE:
        return '/';
    default:
        return 0;
    }
}

char ControlCharacter(UINT virtualKey) {
    switch (virtualKey) {
    case VK_RETURN:
        return '\n';
    case VK_BACK:
        return '\x7f';
    case VK_ESCAPE:
        return '\x1b';
    case VK_SPACE:
        return ' ';
    default:
        if (virtualKey >= 'A' && virtualKey <= 'Z') {
            return static_cast<char>(virtualKey - controlCharacterBase);
        }
        return 0;
    }
}

} // namespace

char CharacterOfKey(UINT virtualKey, const KeyModifiers& modifiers) {
    if (modifiers.control) {
        return ControlCharacter(virtualKey);
    }
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        const bool upper = modifiers.shift != modifiers.capsLock;
        return static_cast<char>(upper ? virtualKey : virtualKey - 'A' + 'a');
    }
    if (virtualKey >= '0' && virtualKey <= '9') {
        return modifiers.shift ? shiftedDigits[virtualKey - '0'] : static_cast<char>(virtualKey);
    }
    for (const PunctuationKey& key : punctuationKeys) {
        if (key.virtualKey == virtualKey) {
            return modifiers.shift ? key.shifted : key.plain;
        }
    }
    switch (virtualKey) {
    case VK_SPACE:
        return ' ';
    case VK_RETURN:
        return '\r';
    case VK_BACK:
        return '\b';
    case VK_TAB:
        return '\t';
    case VK_ESCAPE:
        return '\x1b';
    default:
        return KeypadCharacter(virtualKey);
    }
}

} // namespace win32::internal
