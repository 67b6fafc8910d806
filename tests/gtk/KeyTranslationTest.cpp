#include "display/gtk/key_translation.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <ostream>

#include <optional>

namespace {

using win32::display::gtk::IsAltKeyEvent;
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
                    KeyCase{GDK_KEY_question, VK_OEM_2}, KeyCase{GDK_KEY_EuroSign, std::nullopt},
                    KeyCase{GDK_KEY_VoidSymbol, std::nullopt}));

TEST(AltKeyEventTest, CountsHeldAltAndAltItself) {
    EXPECT_TRUE(IsAltKeyEvent(GDK_KEY_f, GDK_MOD1_MASK));
    EXPECT_TRUE(IsAltKeyEvent(GDK_KEY_F4, GDK_MOD1_MASK | GDK_SHIFT_MASK));
    EXPECT_TRUE(IsAltKeyEvent(GDK_KEY_Alt_L, 0));
    EXPECT_TRUE(IsAltKeyEvent(GDK_KEY_Alt_R, 0));
    EXPECT_FALSE(IsAltKeyEvent(GDK_KEY_f, GDK_CONTROL_MASK | GDK_SHIFT_MASK));
    EXPECT_FALSE(IsAltKeyEvent(GDK_KEY_Control_L, 0));
}

} // namespace
