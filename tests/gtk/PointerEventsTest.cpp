#include "display/gtk/cursor_shapes.h"
#include "display/gtk/pointer_events.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using win32::display::gtk::CursorNameFor;
using win32::display::gtk::ModifierFlagsOf;
using win32::display::gtk::WheelMovementOf;

TEST(PointerModifiersTest, ShiftAndControlBecomeTheirMkFlags) {
    EXPECT_EQ(ModifierFlagsOf(0), 0u);
    EXPECT_EQ(ModifierFlagsOf(GDK_SHIFT_MASK), static_cast<UINT>(MK_SHIFT));
    EXPECT_EQ(ModifierFlagsOf(GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK),
              static_cast<UINT>(MK_CONTROL | MK_SHIFT));
    // Buttons held come from the presses, not from the state GDK reports before an event.
    EXPECT_EQ(ModifierFlagsOf(GDK_BUTTON1_MASK), 0u);
}

struct WheelCase {
    GdkScrollDirection direction;
    double deltaX;
    double deltaY;
    int delta;
    bool horizontal;
};

class WheelMovementTest : public testing::TestWithParam<WheelCase> {};

TEST_P(WheelMovementTest, NotchesBecomeWheelDeltas) {
    const WheelCase& test = GetParam();
    const auto movement = WheelMovementOf(test.direction, test.deltaX, test.deltaY);
    EXPECT_EQ(movement.delta, test.delta);
    EXPECT_EQ(movement.horizontal, test.horizontal);
}

INSTANTIATE_TEST_SUITE_P(
    Scrolls, WheelMovementTest,
    testing::Values(WheelCase{GDK_SCROLL_UP, 0, 0, WHEEL_DELTA, false},
                    WheelCase{GDK_SCROLL_DOWN, 0, 0, -WHEEL_DELTA, false},
                    WheelCase{GDK_SCROLL_RIGHT, 0, 0, WHEEL_DELTA, true},
                    WheelCase{GDK_SCROLL_LEFT, 0, 0, -WHEEL_DELTA, true},
                    // Smooth scrolling counts downwards: half a notch down is -60.
                    WheelCase{GDK_SCROLL_SMOOTH, 0, 0.5, -60, false},
                    WheelCase{GDK_SCROLL_SMOOTH, -2, 0, -240, true},
                    WheelCase{GDK_SCROLL_SMOOTH, 0, 0, 0, true}));

TEST(CursorNamesTest, StandardCursorsHaveTheirDesktopNames) {
    EXPECT_EQ(std::string(CursorNameFor(LOWORD(IDC_ARROW))), "default");
    EXPECT_EQ(std::string(CursorNameFor(LOWORD(IDC_IBEAM))), "text");
    EXPECT_EQ(std::string(CursorNameFor(LOWORD(IDC_HAND))), "pointer");
    EXPECT_EQ(std::string(CursorNameFor(LOWORD(IDC_SIZEWE))), "ew-resize");
    EXPECT_EQ(std::string(CursorNameFor(LOWORD(IDC_NO))), "not-allowed");
    EXPECT_EQ(std::string(CursorNameFor(0)), "none");
    EXPECT_EQ(std::string(CursorNameFor(1)), "default");
}

} // namespace
