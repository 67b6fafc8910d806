#include "display/gtk/frame_hints.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using win32::display::gtk::FrameHintsFor;

struct FrameCase {
    const char* name;
    DWORD style;
    bool decorated;
    bool resizable;
    bool closable;
    unsigned functions;
    unsigned decorations;
};

std::ostream& operator<<(std::ostream& out, const FrameCase& test) {
    return out << test.name;
}

class FrameHintsTest : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameHintsTest, OffersOnlyWhatTheStyleAsksFor) {
    const FrameCase& expected = GetParam();
    const auto hints = FrameHintsFor(expected.style);
    EXPECT_EQ(hints.decorated, expected.decorated);
    EXPECT_EQ(hints.resizable, expected.resizable);
    EXPECT_EQ(hints.closable, expected.closable);
    EXPECT_EQ(static_cast<unsigned>(hints.functions), expected.functions);
    EXPECT_EQ(static_cast<unsigned>(hints.decorations), expected.decorations);
}

constexpr unsigned fixedCaption = GDK_DECOR_BORDER | GDK_DECOR_TITLE;

INSTANTIATE_TEST_SUITE_P(
    Styles, FrameHintsTest,
    testing::Values(
        // A fixed frame with a close box and nothing else: neither resizing nor minimise or
        // maximise.
        FrameCase{"SystemMenuOnly", WS_SYSMENU, true, false, true, GDK_FUNC_MOVE | GDK_FUNC_CLOSE,
                  fixedCaption | GDK_DECOR_MENU},
        FrameCase{"OverlappedWindow", WS_OVERLAPPEDWINDOW, true, true, true,
                  GDK_FUNC_MOVE | GDK_FUNC_CLOSE | GDK_FUNC_RESIZE | GDK_FUNC_MINIMIZE |
                      GDK_FUNC_MAXIMIZE,
                  fixedCaption | GDK_DECOR_MENU | GDK_DECOR_RESIZEH | GDK_DECOR_MINIMIZE |
                      GDK_DECOR_MAXIMIZE},
        FrameCase{"MinimiseBoxOnly", WS_SYSMENU | WS_MINIMIZEBOX, true, false, true,
                  GDK_FUNC_MOVE | GDK_FUNC_CLOSE | GDK_FUNC_MINIMIZE,
                  fixedCaption | GDK_DECOR_MENU | GDK_DECOR_MINIMIZE},
        // Boxes need the system menu beside them.
        FrameCase{"BoxesWithoutSystemMenu", WS_CAPTION | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, true,
                  false, false, GDK_FUNC_MOVE, fixedCaption},
        FrameCase{"Sizable", WS_CAPTION | WS_THICKFRAME, true, true, false,
                  GDK_FUNC_MOVE | GDK_FUNC_RESIZE, fixedCaption | GDK_DECOR_RESIZEH},
        FrameCase{"BarePopup", WS_POPUP, false, false, false, GDK_FUNC_MOVE, 0},
        FrameCase{"BorderedPopup", WS_POPUP | WS_BORDER, false, false, false, GDK_FUNC_MOVE,
                  GDK_DECOR_BORDER},
        FrameCase{"PopupWithCaption", WS_POPUP | WS_CAPTION | WS_SYSMENU, true, false, true,
                  GDK_FUNC_MOVE | GDK_FUNC_CLOSE, fixedCaption | GDK_DECOR_MENU}),
    [](const testing::TestParamInfo<FrameCase>& param) { return param.param.name; });

} // namespace
