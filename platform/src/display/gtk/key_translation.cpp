#include "display/gtk/key_translation.h"

#include <gdk/gdk.h>

#include <array>
#include <utility>

namespace win32::display::gtk {
namespace {

// Keys whose virtual key is the same with or without Shift, on a US keyboard. The keypad's
// navigation keys are what it types with Num Lock off.
constexpr std::pair<unsigned int, UINT> namedKeys[] = {
    {GDK_KEY_BackSpace, VK_BACK},
    {GDK_KEY_Tab, VK_TAB},
    {GDK_KEY_ISO_Left_Tab, VK_TAB},
    {GDK_KEY_Clear, VK_CLEAR},
    {GDK_KEY_Return, VK_RETURN},
    {GDK_KEY_KP_Enter, VK_RETURN},
    {GDK_KEY_Shift_L, VK_SHIFT},
    {GDK_KEY_Shift_R, VK_SHIFT},
    {GDK_KEY_Control_L, VK_CONTROL},
    {GDK_KEY_Control_R, VK_CONTROL},
    {GDK_KEY_Alt_L, VK_MENU},
    {GDK_KEY_Alt_R, VK_MENU},
    {GDK_KEY_ISO_Level3_Shift, VK_MENU},
    {GDK_KEY_Meta_L, VK_MENU},
    {GDK_KEY_Meta_R, VK_MENU},
    {GDK_KEY_Pause, VK_PAUSE},
    {GDK_KEY_Break, VK_CANCEL},
    {GDK_KEY_Caps_Lock, VK_CAPITAL},
    {GDK_KEY_Escape, VK_ESCAPE},
    {GDK_KEY_space, VK_SPACE},
    {GDK_KEY_KP_Space, VK_SPACE},
    {GDK_KEY_Page_Up, VK_PRIOR},
    {GDK_KEY_KP_Page_Up, VK_PRIOR},
    {GDK_KEY_Page_Down, VK_NEXT},
    {GDK_KEY_KP_Page_Down, VK_NEXT},
    {GDK_KEY_End, VK_END},
    {GDK_KEY_KP_End, VK_END},
    {GDK_KEY_Home, VK_HOME},
    {GDK_KEY_KP_Home, VK_HOME},
    {GDK_KEY_Left, VK_LEFT},
    {GDK_KEY_KP_Left, VK_LEFT},
    {GDK_KEY_Up, VK_UP},
    {GDK_KEY_KP_Up, VK_UP},
    {GDK_KEY_Right, VK_RIGHT},
    {GDK_KEY_KP_Right, VK_RIGHT},
    {GDK_KEY_Down, VK_DOWN},
    {GDK_KEY_KP_Down, VK_DOWN},
    {GDK_KEY_KP_Begin, VK_CLEAR},
    {GDK_KEY_Select, VK_SELECT},
    {GDK_KEY_Print, VK_SNAPSHOT},
    {GDK_KEY_Execute, VK_EXECUTE},
    {GDK_KEY_Insert, VK_INSERT},
    {GDK_KEY_KP_Insert, VK_INSERT},
    {GDK_KEY_Delete, VK_DELETE},
    {GDK_KEY_KP_Delete, VK_DELETE},
    {GDK_KEY_Help, VK_HELP},
    {GDK_KEY_Super_L, VK_LWIN},
    {GDK_KEY_Super_R, VK_RWIN},
    {GDK_KEY_Menu, VK_APPS},
    {GDK_KEY_KP_Multiply, VK_MULTIPLY},
    {GDK_KEY_KP_Add, VK_ADD},
    {GDK_KEY_KP_Separator, VK_SEPARATOR},
    {GDK_KEY_KP_Subtract, VK_SUBTRACT},
    {GDK_KEY_KP_Decimal, VK_DECIMAL},
    {GDK_KEY_KP_Divide, VK_DIVIDE},
    {GDK_KEY_Num_Lock, VK_NUMLOCK},
    {GDK_KEY_Scroll_Lock, VK_SCROLL},
    {GDK_KEY_semicolon, VK_OEM_1},
    {GDK_KEY_colon, VK_OEM_1},
    {GDK_KEY_equal, VK_OEM_PLUS},
    {GDK_KEY_plus, VK_OEM_PLUS},
    {GDK_KEY_comma, VK_OEM_COMMA},
    {GDK_KEY_less, VK_OEM_COMMA},
    {GDK_KEY_minus, VK_OEM_MINUS},
    {GDK_KEY_underscore, VK_OEM_MINUS},
    {GDK_KEY_period, VK_OEM_PERIOD},
    {GDK_KEY_greater, VK_OEM_PERIOD},
    {GDK_KEY_slash, VK_OEM_2},
    {GDK_KEY_question, VK_OEM_2},
    {GDK_KEY_grave, VK_OEM_3},
    {GDK_KEY_asciitilde, VK_OEM_3},
    {GDK_KEY_bracketleft, VK_OEM_4},
    {GDK_KEY_braceleft, VK_OEM_4},
    {GDK_KEY_backslash, VK_OEM_5},
    {GDK_KEY_bar, VK_OEM_5},
    {GDK_KEY_bracketright, VK_OEM_6},
    {GDK_KEY_braceright, VK_OEM_6},
    {GDK_KEY_apostrophe, VK_OEM_7},
    {GDK_KEY_quotedbl, VK_OEM_7},
    {GDK_KEY_AudioMute, VK_VOLUME_MUTE},
    {GDK_KEY_AudioLowerVolume, VK_VOLUME_DOWN},
    {GDK_KEY_AudioRaiseVolume, VK_VOLUME_UP},
    {GDK_KEY_AudioNext, VK_MEDIA_NEXT_TRACK},
    {GDK_KEY_AudioPrev, VK_MEDIA_PREV_TRACK},
    {GDK_KEY_AudioStop, VK_MEDIA_STOP},
    {GDK_KEY_AudioPlay, VK_MEDIA_PLAY_PAUSE},
};

// Shifted digits on a US keyboard, in the order of the digits 0 to 9.
constexpr std::array<unsigned int, 10> shiftedDigits{
    GDK_KEY_parenright, GDK_KEY_exclam,   GDK_KEY_at,          GDK_KEY_numbersign,
    GDK_KEY_dollar,     GDK_KEY_percent,  GDK_KEY_asciicircum, GDK_KEY_ampersand,
    GDK_KEY_asterisk,   GDK_KEY_parenleft};

constexpr unsigned int functionKeyCount = 24;

// Keys Win32 counts as the keyboard's extended block: the navigation cluster beside the
// keypad, the right Control and Alt, the keypad's Enter and slash, Num Lock and the system keys.
constexpr unsigned int extendedKeys[] = {
    GDK_KEY_Page_Up,  GDK_KEY_Page_Down, GDK_KEY_End,       GDK_KEY_Home,
    GDK_KEY_Left,     GDK_KEY_Up,        GDK_KEY_Right,     GDK_KEY_Down,
    GDK_KEY_Insert,   GDK_KEY_Delete,    GDK_KEY_Control_R, GDK_KEY_Alt_R,
    GDK_KEY_KP_Enter, GDK_KEY_KP_Divide, GDK_KEY_Num_Lock,  GDK_KEY_Print,
    GDK_KEY_Super_L,  GDK_KEY_Super_R,   GDK_KEY_Menu,      GDK_KEY_ISO_Level3_Shift,
};

// X servers with the evdev driver number keys as the PC keyboard's scan codes plus 8, in the
// main block at least.
constexpr unsigned int evdevKeycodeOffset = 8;
constexpr unsigned int lastMainBlockScanCode = 0x58;

} // namespace

std::optional<UINT> VirtualKeyFor(unsigned int keyval) {
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) {
        return static_cast<UINT>('A' + (keyval - GDK_KEY_a));
    }
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) {
        return static_cast<UINT>(keyval);
    }
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) {
        return static_cast<UINT>(keyval);
    }
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) {
        return static_cast<UINT>(VK_NUMPAD0 + (keyval - GDK_KEY_KP_0));
    }
    if (keyval >= GDK_KEY_F1 && keyval < GDK_KEY_F1 + functionKeyCount) {
        return static_cast<UINT>(VK_F1 + (keyval - GDK_KEY_F1));
    }
    for (std::size_t digit = 0; digit < shiftedDigits.size(); ++digit) {
        if (shiftedDigits[digit] == keyval) {
            return static_cast<UINT>('0' + digit);
        }
    }
    for (const auto& [gdkKey, virtualKey] : namedKeys) {
        if (gdkKey == keyval) {
            return virtualKey;
        }
    }
    return std::nullopt;
}

bool IsAltKeyEvent(unsigned int keyval, unsigned int modifierState) {
    return (modifierState & GDK_MOD1_MASK) != 0 || keyval == GDK_KEY_Alt_L ||
           keyval == GDK_KEY_Alt_R;
}

bool IsRightSideKey(unsigned int keyval) {
    return keyval == GDK_KEY_Shift_R || keyval == GDK_KEY_Control_R || keyval == GDK_KEY_Alt_R ||
           keyval == GDK_KEY_ISO_Level3_Shift || keyval == GDK_KEY_Meta_R;
}

bool IsExtendedKey(unsigned int keyval) {
    for (const unsigned int extended : extendedKeys) {
        if (extended == keyval) {
            return true;
        }
    }
    return false;
}

BYTE ScanCodeFor(unsigned int hardwareKeycode) {
    if (hardwareKeycode <= evdevKeycodeOffset ||
        hardwareKeycode - evdevKeycodeOffset > lastMainBlockScanCode) {
        return 0;
    }
    return static_cast<BYTE>(hardwareKeycode - evdevKeycodeOffset);
}

} // namespace win32::display::gtk
