#include "display/gtk/key_translation.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <ostream>

#include <optional>

namespace {

using win32::display::gtk::IsAltKeyEvent;
using win32::display::gtk::IsExtendedKey;
using win32::display::gtk::IsRightSideKey;
using win32::display::gtk::ScanCodeFor;
using win32::display::gtk::VirtualKeyFor;

struct KeyCase {
    unsigned int keyval;
    std::optional<UINT> virtualKey;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& test) {
    const char* name = gdk_keyval_name(test.keyval);
    return out << (name != nullptr ? name : "unnamed");
}

class VirtualKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyTest, NamesTheKeyAsAUsKeyboardDoes) {
    EXPECT_EQ(VirtualKeyFor(GetParam().keyval), GetParam().virtualKey);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyTest,
    testing::Values(KeyCase{GDK_KEY_a, 'A'}, KeyCase{GDK_KEY_x, 'X'}, KeyCase{GDK_KEY_Z, 'Z'},
                    KeyCase{GDK_KEY_0, '0'}, KeyCase{GDK_KEY_9, '9'}, KeyCase{GDK_KEY_exclam, '1'},
                    KeyCase{GDK_KEY_parenright, '0'}, KeyCase{GDK_KEY_Return, VK_RETURN},
                    KeyCase{GDK_KEY_KP_Enter, VK_RETURN}, KeyCase{GDK_KEY_Escape, VK_ESCAPE},
                    KeyCase{GDK_KEY_ISO_Left_Tab, VK_TAB}, KeyCase{GDK_KEY_Alt_L, VK_MENU},
                    KeyCase{GDK_KEY_Control_R, VK_CONTROL}, KeyCase{GDK_KEY_F1, VK_F1},
                    KeyCase{GDK_KEY_F4, VK_F4}, KeyCase{GDK_KEY_F12, VK_F12},
                    KeyCase{GDK_KEY_Left, VK_LEFT}, KeyCase{GDK_KEY_Page_Down, VK_NEXT},
                    KeyCase{GDK_KEY_question, VK_OEM_2}, KeyCase{GDK_KEY_colon, VK_OEM_1},
                    KeyCase{GDK_KEY_plus, VK_OEM_PLUS}, KeyCase{GDK_KEY_less, VK_OEM_COMMA},
                    KeyCase{GDK_KEY_underscore, VK_OEM_MINUS},
                    KeyCase{GDK_KEY_period, VK_OEM_PERIOD}, KeyCase{GDK_KEY_asciitilde, VK_OEM_3},
                    KeyCase{GDK_KEY_braceleft, VK_OEM_4}, KeyCase{GDK_KEY_bar, VK_OEM_5},
                    KeyCase{GDK_KEY_bracketright, VK_OEM_6}, KeyCase{GDK_KEY_quotedbl, VK_OEM_7},
                    KeyCase{GDK_KEY_KP_0, VK_NUMPAD0}, KeyCase{GDK_KEY_KP_9, VK_NUMPAD9},
                    KeyCase{GDK_KEY_KP_Home, VK_HOME}, KeyCase{GDK_KEY_KP_Add, VK_ADD},
                    KeyCase{GDK_KEY_KP_Divide, VK_DIVIDE}, KeyCase{GDK_KEY_F13, VK_F13},
                    KeyCase{GDK_KEY_F24, VK_F24}, KeyCase{GDK_KEY_Caps_Lock, VK_CAPITAL},
                    KeyCase{GDK_KEY_Num_Lock, VK_NUMLOCK}, KeyCase{GDK_KEY_Scroll_Lock, VK_SCROLL},
                    KeyCase{GDK_KEY_Pause, VK_PAUSE}, KeyCase{GDK_KEY_Print, VK_SNAPSHOT},
                    KeyCase{GDK_KEY_Super_L, VK_LWIN}, KeyCase{GDK_KEY_Menu, VK_APPS},
                    KeyCase{GDK_KEY_EuroSign, std::nullopt},
                    KeyCase{GDK_KEY_VoidSymbol, std::nullopt}));

TEST(AltKeyEventTest, CountsHeldAltAndAltItself) {
    EXPECT_TRUE(IsAltKeyEvent(GDK_KEY_f, GDK_MOD1_MASK));
    EXPECT_TRUE(IsAltKeyEvent(GDK_KEY_F4, GDK_MOD1_MASK | GDK_SHIFT_MASK));
    EXPECT_TRUE(IsAltKeyEvent(GDK_KEY_Alt_L, 0));
    EXPECT_TRUE(IsAltKeyEvent(GDK_KEY_Alt_R, 0));
    EXPECT_FALSE(IsAltKeyEvent(GDK_KEY_f, GDK_CONTROL_MASK | GDK_SHIFT_MASK));
    EXPECT_FALSE(IsAltKeyEvent(GDK_KEY_Control_L, 0));
}

TEST(KeyDetailsTest, SidesBlocksAndScanCodes) {
    EXPECT_TRUE(IsRightSideKey(GDK_KEY_Shift_R));
    EXPECT_TRUE(IsRightSideKey(GDK_KEY_Control_R));
    EXPECT_FALSE(IsRightSideKey(GDK_KEY_Shift_L));
    EXPECT_FALSE(IsRightSideKey(GDK_KEY_a));
    // The navigation cluster is extended, the same keys on the keypad are not.
    EXPECT_TRUE(IsExtendedKey(GDK_KEY_Left));
    EXPECT_TRUE(IsExtendedKey(GDK_KEY_Control_R));
    EXPECT_TRUE(IsExtendedKey(GDK_KEY_KP_Enter));
    EXPECT_FALSE(IsExtendedKey(GDK_KEY_KP_Left));
    EXPECT_FALSE(IsExtendedKey(GDK_KEY_Return));
    // X key codes of the evdev driver: Escape is 9, A is 38.
    EXPECT_EQ(ScanCodeFor(9), 0x01);
    EXPECT_EQ(ScanCodeFor(38), 0x1E);
    EXPECT_EQ(ScanCodeFor(0), 0);
    EXPECT_EQ(ScanCodeFor(8), 0);
    EXPECT_EQ(ScanCodeFor(113), 0); // the arrows lie outside the main block
}

} // namespace
