#include "display/gtk/key_translation.h"

#include <gdk/gdk.h>

#include <array>
#include <utility>

namespace win32::display::gtk {
namespace {

constexpr std::array<std::pair<unsigned int, UINT>, 39> namedKeys{{
    {GDK_KEY_BackSpace, VK_BACK},
    {GDK_KEY_Tab, VK_TAB},
    {GDK_KEY_ISO_Left_Tab, VK_TAB},
    {GDK_KEY_Return, VK_RETURN},
    {GDK_KEY_KP_Enter, VK_RETURN},
    {GDK_KEY_Shift_L, VK_SHIFT},
    {GDK_KEY_Shift_R, VK_SHIFT},
    {GDK_KEY_Control_L, VK_CONTROL},
    {GDK_KEY_Control_R, VK_CONTROL},
    {GDK_KEY_Alt_L, VK_MENU},
    {GDK_KEY_Alt_R, VK_MENU},
    {GDK_KEY_Meta_L, VK_MENU},
    {GDK_KEY_Meta_R, VK_MENU},
    {GDK_KEY_Escape, VK_ESCAPE},
    {GDK_KEY_space, VK_SPACE},
    {GDK_KEY_Page_Up, VK_PRIOR},
    {GDK_KEY_Page_Down, VK_NEXT},
    {GDK_KEY_End, VK_END},
    {GDK_KEY_Home, VK_HOME},
    {GDK_KEY_Left, VK_LEFT},
    {GDK_KEY_Up, VK_UP},
    {GDK_KEY_Right, VK_RIGHT},
    {GDK_KEY_Down, VK_DOWN},
    {GDK_KEY_Insert, VK_INSERT},
    {GDK_KEY_Delete, VK_DELETE},
    {GDK_KEY_slash, VK_OEM_2},
    {GDK_KEY_question, VK_OEM_2},
    {GDK_KEY_F1, VK_F1},
    {GDK_KEY_F2, VK_F2},
    {GDK_KEY_F3, VK_F3},
    {GDK_KEY_F4, VK_F4},
    {GDK_KEY_F5, VK_F5},
    {GDK_KEY_F6, VK_F6},
    {GDK_KEY_F7, VK_F7},
    {GDK_KEY_F8, VK_F8},
    {GDK_KEY_F9, VK_F9},
    {GDK_KEY_F10, VK_F10},
    {GDK_KEY_F11, VK_F11},
    {GDK_KEY_F12, VK_F12},
}};

// Shifted digits on a US keyboard, in the order of the digits 0 to 9.
constexpr std::array<unsigned int, 10> shiftedDigits{
    GDK_KEY_parenright, GDK_KEY_exclam,   GDK_KEY_at,          GDK_KEY_numbersign,
    GDK_KEY_dollar,     GDK_KEY_percent,  GDK_KEY_asciicircum, GDK_KEY_ampersand,
    GDK_KEY_asterisk,   GDK_KEY_parenleft};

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

} // namespace win32::display::gtk
