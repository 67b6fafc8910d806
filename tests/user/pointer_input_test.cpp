// Pointer events from the display as the mouse messages a window receives: their order with
// WM_NCHITTEST and WM_SETCURSOR, the MK_ flags and coordinates, double clicks, capture, the
// wheel, and the cursor the window sets.
#include "recording_window.h"

#include <win32_test.h>
#include <windowsx.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using win32test::MouseButton;

constexpr const char* doubleClickClassName = "DoubleClickWindow";
// A popup window has no frame: its client area starts at its top-left corner.
constexpr RECT placement{100, 50, 300, 250};

bool IsPointerMessage(UINT message) {
    return message == WM_NCHITTEST || message == WM_SETCURSOR || message == WM_CAPTURECHANGED ||
           message == WM_MOUSELEAVE ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

class PointerInputTest : public RecordingWindowTest {
protected:
    void SetUp() override {
        RecordingWindowTest::SetUp();
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(WNDCLASSEXA);
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = &RecordingProcedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursorA(nullptr, IDC_CROSS);
        windowClass.lpszClassName = doubleClickClassName;
        ASSERT_NE(RegisterClassExA(&windowClass), 0);
    }

    HWND CreatePopup(const char* className = recordingClassName, RECT at = placement) {
        return CreateWindowExA(0, className, "Pointer", WS_POPUP | WS_VISIBLE, at.left, at.top,
                               at.right - at.left, at.bottom - at.top, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }

    std::vector<LoggedMessage> PointerLog(HWND window) const {
        std::vector<LoggedMessage> pointer;
        for (const LoggedMessage& entry : log) {
            if (entry.window == window && IsPointerMessage(entry.message)) {
                pointer.push_back(entry);
            }
        }
        return pointer;
    }

    std::vector<UINT> MouseMessages(HWND window) const {
        std::vector<UINT> messages;
        for (const LoggedMessage& entry : PointerLog(window)) {
            if (entry.message != WM_NCHITTEST && entry.message != WM_SETCURSOR) {
                messages.push_back(entry.message);
            }
        }
        return messages;
    }

    static void Click(HWND window, POINT at, DWORD time, MouseButton button = MouseButton::Left) {
        win32test::InjectPointerButton(window, at, button, true, 0, time);
        win32test::InjectPointerButton(window, at, button, false, 0, time + 10);
    }
};

TEST_F(PointerInputTest, AMoveIsHitTestedThenSetsTheCursorThenArrives) {
    const HWND window = CreatePopup();
    ClearLog();
    win32test::InjectPointerMove(window, POINT{10, 20});
    const auto taken = DispatchQueued();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].pt.x, 110);
    EXPECT_EQ(taken[0].pt.y, 70);

    const auto received = PointerLog(window);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].message, static_cast<UINT>(WM_NCHITTEST));
    EXPECT_EQ(GET_X_LPARAM(received[0].lParam), 110); // screen coordinates
    EXPECT_EQ(GET_Y_LPARAM(received[0].lParam), 70);
    EXPECT_EQ(received[1].message, static_cast<UINT>(WM_SETCURSOR));
    EXPECT_EQ(received[1].wParam, reinterpret_cast<WPARAM>(window));
    EXPECT_EQ(LOWORD(received[1].lParam), HTCLIENT);
    EXPECT_EQ(HIWORD(received[1].lParam), WM_MOUSEMOVE);
    EXPECT_EQ(received[2].message, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(received[2].wParam, 0u);
    EXPECT_EQ(GET_X_LPARAM(received[2].lParam), 10); // client coordinates
    EXPECT_EQ(GET_Y_LPARAM(received[2].lParam), 20);

    POINT cursor{};
    ASSERT_TRUE(GetCursorPos(&cursor));
    EXPECT_EQ(cursor.x, 110);
    EXPECT_EQ(cursor.y, 70);
}

struct ButtonCase {
    MouseButton button;
    UINT modifiers;
    UINT down;
    UINT up;
    WPARAM downFlags;
    WPARAM upFlags;
    int virtualKey;
};

class ButtonTest : public PointerInputTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, PressAndReleaseCarryTheButtonAndTheModifiers) {
    const ButtonCase& test = GetParam();
    const HWND window = CreatePopup();
    std::optional<SHORT> keyStateInHandler;
    handler = [&](const LoggedMessage& entry) -> std::optional<LRESULT> {
        if (entry.message == test.down) {
            keyStateInHandler = GetKeyState(test.virtualKey);
        }
        return std::nullopt;
    };
    ClearLog();
    win32test::InjectPointerButton(window, POINT{5, 6}, test.button, true, test.modifiers);
    win32test::InjectPointerButton(window, POINT{7, 8}, test.button, false, test.modifiers);
    DispatchQueued();
    const auto received = PointerLog(window);
    ASSERT_EQ(received.size(), 6u);
    EXPECT_EQ(HIWORD(received[1].lParam), test.down); // WM_SETCURSOR names the mouse message
    EXPECT_EQ(received[2].message, test.down);
    EXPECT_EQ(received[2].wParam, test.downFlags);
    EXPECT_EQ(received[2].lParam, MAKELPARAM(5, 6));
    EXPECT_EQ(received[5].message, test.up);
    EXPECT_EQ(received[5].wParam, test.upFlags);
    EXPECT_EQ(received[5].lParam, MAKELPARAM(7, 8));
    ASSERT_TRUE(keyStateInHandler.has_value());
    EXPECT_LT(*keyStateInHandler, 0); // down while its message is handled
    EXPECT_GE(GetKeyState(test.virtualKey), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonTest,
    testing::Values(
        ButtonCase{MouseButton::Left, 0, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 0, VK_LBUTTON},
        ButtonCase{MouseButton::Right, MK_SHIFT, WM_RBUTTONDOWN, WM_RBUTTONUP,
                   MK_RBUTTON | MK_SHIFT, MK_SHIFT, VK_RBUTTON},
        ButtonCase{MouseButton::Middle, MK_CONTROL | MK_SHIFT, WM_MBUTTONDOWN, WM_MBUTTONUP,
                   MK_MBUTTON | MK_CONTROL | MK_SHIFT, MK_CONTROL | MK_SHIFT, VK_MBUTTON}));

TEST_F(PointerInputTest, MovesCarryEveryButtonHeld) {
    const HWND window = CreatePopup();
    win32test::InjectPointerButton(window, POINT{1, 1}, MouseButton::Left, true);
    win32test::InjectPointerButton(window, POINT{1, 1}, MouseButton::Right, true);
    DispatchQueued();
    ClearLog();
    win32test::InjectPointerMove(window, POINT{2, 2}, MK_CONTROL);
    DispatchQueued();
    const auto moves = Logged(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].wParam, static_cast<WPARAM>(MK_LBUTTON | MK_RBUTTON | MK_CONTROL));
    EXPECT_LT(GetAsyncKeyState(VK_LBUTTON), 0);
    EXPECT_LT(GetKeyState(VK_RBUTTON), 0);
}

struct DoubleClickCase {
    const char* name;
    bool classWantsDoubleClicks;
    DWORD secondClickAfter;
    POINT secondClickAt;
    UINT secondPress;
};

std::ostream& operator<<(std::ostream& out, const DoubleClickCase& test) {
    return out << test.name;
}

class DoubleClickTest : public PointerInputTest,
                        public testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, TheSecondPressIsADoubleClickOnlyWhenCloseAndQuickAndWanted) {
    const DoubleClickCase& test = GetParam();
    const HWND window =
        CreatePopup(test.classWantsDoubleClicks ? doubleClickClassName : recordingClassName);
    ClearLog();
    Click(window, POINT{40, 40}, 1000);
    Click(window, test.secondClickAt, 1000 + test.secondClickAfter);
    DispatchQueued();
    EXPECT_EQ(MouseMessages(window),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, test.secondPress, WM_LBUTTONUP}));
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, DoubleClickTest,
    testing::Values(DoubleClickCase{"QuickAndClose", true, 200, POINT{41, 42}, WM_LBUTTONDBLCLK},
                    DoubleClickCase{"AtTheTimeLimit", true, 500, POINT{40, 40}, WM_LBUTTONDBLCLK},
                    DoubleClickCase{"ClassWithoutDoubleClicks", false, 200, POINT{40, 40},
                                    WM_LBUTTONDOWN},
                    DoubleClickCase{"TooLate", true, 511, POINT{40, 40}, WM_LBUTTONDOWN},
                    DoubleClickCase{"TooFarAcross", true, 200, POINT{43, 40}, WM_LBUTTONDOWN},
                    DoubleClickCase{"TooFarDown", true, 200, POINT{40, 37}, WM_LBUTTONDOWN}),
    [](const testing::TestParamInfo<DoubleClickCase>& param) { return param.param.name; });

TEST_F(PointerInputTest, AThirdClickStartsANewSequenceAndOtherButtonsDoNotPair) {
    const HWND window = CreatePopup(doubleClickClassName);
    ClearLog();
    Click(window, POINT{10, 10}, 100);
    Click(window, POINT{10, 10}, 200);
    Click(window, POINT{10, 10}, 300);
    Click(window, POINT{10, 10}, 400, MouseButton::Right);
    DispatchQueued();
    EXPECT_EQ(MouseMessages(window),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
                                 WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP}));
}

TEST_F(PointerInputTest, DoubleClickTimeIsSetWithinItsLimits) {
    EXPECT_EQ(GetDoubleClickTime(), 500u);
    EXPECT_TRUE(SetDoubleClickTime(900));
    EXPECT_EQ(GetDoubleClickTime(), 900u);
    const HWND window = CreatePopup(doubleClickClassName);
    Click(window, POINT{10, 10}, 100);
    Click(window, POINT{10, 10}, 900);
    DispatchQueued();
    EXPECT_EQ(Logged(WM_LBUTTONDBLCLK).size(), 1u);
    EXPECT_TRUE(SetDoubleClickTime(0));
    EXPECT_EQ(GetDoubleClickTime(), 500u);
    EXPECT_TRUE(SetDoubleClickTime(60000));
    EXPECT_EQ(GetDoubleClickTime(), 5000u);
}

TEST_F(PointerInputTest, AChildUnderThePointerGetsTheEventInItsOwnCoordinates) {
    const HWND window = CreatePopup();
    const HWND child = CreateRecordingWindow(WS_CHILD | WS_VISIBLE, window, RECT{20, 30, 80, 90});
    ClearLog();
    win32test::InjectPointerButton(window, POINT{25, 40}, MouseButton::Left, true);
    win32test::InjectPointerButton(window, POINT{5, 5}, MouseButton::Left, false);
    DispatchQueued();
    EXPECT_EQ(MouseMessages(child), (std::vector<UINT>{WM_LBUTTONDOWN}));
    EXPECT_EQ(Logged(WM_LBUTTONDOWN)[0].lParam, MAKELPARAM(5, 10));
    EXPECT_EQ(MouseMessages(window), (std::vector<UINT>{WM_LBUTTONUP}));

    // A disabled child leaves the event to its parent.
    EnableWindow(child, FALSE);
    ClearLog();
    win32test::InjectPointerMove(window, POINT{25, 40});
    DispatchQueued();
    EXPECT_TRUE(PointerLog(child).empty());
    EXPECT_EQ(MouseMessages(window), (std::vector<UINT>{WM_MOUSEMOVE}));
}

TEST_F(PointerInputTest, CaptureKeepsTheMessagesComingFromOutsideInClientCoordinates) {
    const HWND window = CreatePopup();
    const HWND other = CreatePopup(recordingClassName, RECT{400, 50, 500, 150});
    // Outside the window and without capture, nobody hears of the pointer.
    win32test::InjectPointerMove(window, POINT{-30, -40});
    DispatchQueued();
    EXPECT_TRUE(PointerLog(window).empty());

    EXPECT_EQ(SetCapture(window), nullptr);
    ClearLog();
    win32test::InjectPointerMove(window, POINT{-30, -40});
    // Over another window of the program, the captured pointer still belongs to the first.
    win32test::InjectPointerButton(other, POINT{5, 5}, MouseButton::Left, true);
    DispatchQueued();
    const auto received = PointerLog(window);
    std::vector<UINT> messages;
    for (const LoggedMessage& entry : received) {
        messages.push_back(entry.message);
    }
    // Hit-tested, but no cursor change: the capturing window owns the cursor.
    EXPECT_EQ(messages,
              (std::vector<UINT>{WM_NCHITTEST, WM_MOUSEMOVE, WM_NCHITTEST, WM_LBUTTONDOWN}));
    EXPECT_EQ(GET_X_LPARAM(received[1].lParam), -30);
    EXPECT_EQ(GET_Y_LPARAM(received[1].lParam), -40);
    EXPECT_EQ(GET_X_LPARAM(received[3].lParam), 305); // 400 + 5 - 100
    EXPECT_EQ(GET_Y_LPARAM(received[3].lParam), 5);
    EXPECT_TRUE(PointerLog(other).empty());

    ClearLog();
    EXPECT_EQ(SetCapture(other), window);
    ASSERT_EQ(Logged(WM_CAPTURECHANGED).size(), 1u);
    EXPECT_EQ(Logged(WM_CAPTURECHANGED)[0].window, window);
    EXPECT_EQ(Logged(WM_CAPTURECHANGED)[0].lParam, reinterpret_cast<LPARAM>(other));
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(MessagesOf(other), (std::vector<UINT>{WM_CAPTURECHANGED}));
}

TEST_F(PointerInputTest, TheWheelGoesToTheFocusWindowWithScreenCoordinates) {
    const HWND focused = CreatePopup(recordingClassName, RECT{400, 50, 500, 150});
    const HWND window = CreatePopup();
    SetFocus(focused);
    ClearLog();
    win32test::InjectPointerWheel(window, POINT{10, 20}, -2 * WHEEL_DELTA, MK_SHIFT);
    win32test::InjectPointerWheel(window, POINT{10, 20}, WHEEL_DELTA, 0, true);
    DispatchQueued();
    EXPECT_TRUE(PointerLog(window).empty());
    const auto received = PointerLog(focused);
    ASSERT_EQ(received.size(), 2u); // neither hit-tested nor setting the cursor
    EXPECT_EQ(received[0].message, static_cast<UINT>(WM_MOUSEWHEEL));
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(received[0].wParam), -240);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(received[0].wParam), MK_SHIFT);
    EXPECT_EQ(GET_X_LPARAM(received[0].lParam), 110);
    EXPECT_EQ(GET_Y_LPARAM(received[0].lParam), 70);
    EXPECT_EQ(received[1].message, static_cast<UINT>(WM_MOUSEHWHEEL));
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(received[1].wParam), WHEEL_DELTA);
}

TEST_F(PointerInputTest, AWindowAnsweringOutsideItsClientAreaGetsNonClientMessages) {
    const HWND window = CreatePopup();
    handler = [](const LoggedMessage& entry) -> std::optional<LRESULT> {
        if (entry.message == WM_NCHITTEST) {
            return HTCAPTION;
        }
        return std::nullopt;
    };
    ClearLog();
    win32test::InjectPointerButton(window, POINT{3, 4}, MouseButton::Left, true);
    DispatchQueued();
    const auto received = PointerLog(window);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(LOWORD(received[1].lParam), HTCAPTION);
    EXPECT_EQ(received[2].message, static_cast<UINT>(WM_NCLBUTTONDOWN));
    EXPECT_EQ(received[2].wParam, static_cast<WPARAM>(HTCAPTION));
    EXPECT_EQ(received[2].lParam, MAKELPARAM(103, 54));

    // A filter for the client mouse messages leaves the non-client one for a later call.
    win32test::InjectPointerMove(window, POINT{6, 7});
    MSG message{};
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_NCMOUSEMOVE));
}

TEST_F(PointerInputTest, InputComesAfterPostedMessagesAndBeforePainting) {
    const HWND window = CreatePopup();
    DispatchQueued();
    win32test::InjectPointerMove(window, POINT{1, 1});
    PostMessageA(window, WM_USER, 0, 0);
    InvalidateRect(window, nullptr, FALSE);
    std::vector<UINT> order;
    MSG message{};
    while (order.size() < 10 && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        order.push_back(message.message);
        DispatchMessageA(&message);
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_MOUSEMOVE, WM_PAINT}));
}

TEST_F(PointerInputTest, MovesWaitingForTheSameWindowAreMerged) {
    const HWND window = CreatePopup();
    ClearLog();
    win32test::InjectPointerMove(window, POINT{1, 1});
    win32test::InjectPointerMove(window, POINT{2, 3});
    win32test::InjectPointerButton(window, POINT{2, 3}, MouseButton::Left, true);
    win32test::InjectPointerMove(window, POINT{4, 5});
    DispatchQueued();
    EXPECT_EQ(MouseMessages(window),
              (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_MOUSEMOVE}));
    EXPECT_EQ(Logged(WM_MOUSEMOVE)[0].lParam, MAKELPARAM(2, 3));
}

TEST_F(PointerInputTest, DisabledHiddenAndDyingWindowsGetNoPointerInput) {
    const HWND disabled = CreatePopup();
    EnableWindow(disabled, FALSE);
    const HWND hidden = CreatePopup();
    ShowWindow(hidden, SW_HIDE);
    const HWND dying = CreatePopup();
    const HWND disabledLater = CreatePopup();
    ClearLog();
    win32test::InjectPointerMove(disabled, POINT{1, 1});
    win32test::InjectPointerButton(hidden, POINT{1, 1}, MouseButton::Left, true);
    win32test::InjectPointerMove(dying, POINT{1, 1});
    win32test::InjectPointerMove(disabledLater, POINT{1, 1});
    // The events are queued at the first look; what happens before the messages are taken
    // still counts.
    MSG message{};
    PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    DestroyWindow(dying);
    EnableWindow(disabledLater, FALSE);
    ClearLog();
    EXPECT_TRUE(DispatchQueued().empty());
    EXPECT_TRUE(PointerLog(disabled).empty());
    EXPECT_TRUE(PointerLog(hidden).empty());
    EXPECT_TRUE(PointerLog(disabledLater).empty());

    // An event for a window that is gone leaves the program's last error alone.
    win32test::InjectPointerMove(dying, POINT{1, 1});
    SetLastError(1234);
    EXPECT_TRUE(DispatchQueued().empty());
    EXPECT_EQ(GetLastError(), 1234u);
}

TEST_F(PointerInputTest, TheDefaultProcedureShowsTheClassCursorInTheClientArea) {
    const HWND window = CreatePopup(doubleClickClassName);
    win32test::InjectPointerMove(window, POINT{1, 1});
    DispatchQueued();
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_CROSS));
    EXPECT_EQ(win32test::ShownCursor(window), LOWORD(IDC_CROSS));

    // A window that sets its own cursor in WM_SETCURSOR keeps it.
    handler = [](const LoggedMessage& entry) -> std::optional<LRESULT> {
        if (entry.message == WM_SETCURSOR && LOWORD(entry.lParam) == HTCLIENT) {
            SetCursor(LoadCursorA(nullptr, IDC_IBEAM));
            return TRUE;
        }
        return std::nullopt;
    };
    win32test::InjectPointerMove(window, POINT{2, 2});
    DispatchQueued();
    EXPECT_EQ(win32test::ShownCursor(window), LOWORD(IDC_IBEAM));
}

TEST_F(PointerInputTest, SetCursorReturnsThePreviousCursorAndRefusesUnknownHandles) {
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    const HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    EXPECT_EQ(SetCursor(arrow), nullptr);
    EXPECT_EQ(SetCursor(wait), arrow);
    EXPECT_EQ(GetCursor(), wait);
    SetLastError(0);
    EXPECT_EQ(SetCursor(reinterpret_cast<HCURSOR>(0x1234)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_CURSOR_HANDLE));
    EXPECT_EQ(GetCursor(), wait);
    EXPECT_EQ(SetCursor(nullptr), wait);
}

TEST_F(PointerInputTest, ShowCursorCountsAndHidesBelowZero) {
    const HWND window = CreatePopup(doubleClickClassName);
    win32test::InjectPointerMove(window, POINT{1, 1});
    DispatchQueued();
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(win32test::ShownCursor(window), 0);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_EQ(win32test::ShownCursor(window), LOWORD(IDC_CROSS));
}

struct HitTestCase {
    const char* name;
    POINT screen;
    LRESULT expected;
};

std::ostream& operator<<(std::ostream& out, const HitTestCase& test) {
    return out << test.name;
}

class DefaultHitTestTest : public PointerInputTest,
                           public testing::WithParamInterface<HitTestCase> {};

TEST_P(DefaultHitTestTest, NamesThePartOfTheFrameUnderThePoint) {
    const HWND window =
        CreateRecordingWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, RECT{100, 100, 400, 300});
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    RECT frame{};
    GetWindowRect(window, &frame);
    // The cases name points relative to the client area's corners and the frame.
    const POINT at = GetParam().screen;
    POINT screen{};
    screen.x = at.x >= 0 ? origin.x + at.x : frame.left - at.x - 1;
    screen.y = at.y >= 0 ? origin.y + at.y : frame.top - at.y - 1;
    EXPECT_EQ(DefWindowProcA(window, WM_NCHITTEST, 0,
                             MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y))),
              GetParam().expected);
}

// x and y from 0 up: inside the client area from its corner; negative: -1 is the frame's
// outermost column or row, -2 the next.
INSTANTIATE_TEST_SUITE_P(
    Points, DefaultHitTestTest,
    testing::Values(HitTestCase{"Client", POINT{10, 10}, HTCLIENT},
                    HitTestCase{"LeftSizingBorder", POINT{-1, 40}, HTLEFT},
                    HitTestCase{"TopLeftCorner", POINT{-1, -1}, HTTOPLEFT},
                    HitTestCase{"Caption", POINT{40, -12}, HTCAPTION},
                    HitTestCase{"OutsideTheWindow", POINT{5000, 5000}, HTNOWHERE}),
    [](const testing::TestParamInfo<HitTestCase>& param) { return param.param.name; });

TEST_F(PointerInputTest, TrackMouseEventPostsLeaveWhenThePointerGoes) {
    const HWND window = CreatePopup();
    win32test::InjectPointerMove(window, POINT{1, 1});
    DispatchQueued();
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
    ASSERT_TRUE(TrackMouseEvent(&track));
    TRACKMOUSEEVENT query{sizeof(TRACKMOUSEEVENT), TME_QUERY, nullptr, 0};
    ASSERT_TRUE(TrackMouseEvent(&query));
    EXPECT_EQ(query.dwFlags, static_cast<DWORD>(TME_LEAVE));
    EXPECT_EQ(query.hwndTrack, window);
    ClearLog();
    win32test::InjectPointerMove(window, POINT{2, 2});
    win32test::InjectPointerLeave(window);
    DispatchQueued();
    EXPECT_EQ(MouseMessages(window), (std::vector<UINT>{WM_MOUSEMOVE, WM_MOUSELEAVE}));

    TRACKMOUSEEVENT wrongSize{sizeof(TRACKMOUSEEVENT) - 1, TME_LEAVE, window, 0};
    EXPECT_FALSE(TrackMouseEvent(&wrongSize));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    TRACKMOUSEEVENT hover{sizeof(TRACKMOUSEEVENT), TME_HOVER, window, HOVER_DEFAULT};
    EXPECT_FALSE(TrackMouseEvent(&hover));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
}

TEST_F(PointerInputTest, SetCursorPosMovesThePointer) {
    EXPECT_TRUE(SetCursorPos(321, 123));
    POINT cursor{};
    ASSERT_TRUE(GetCursorPos(&cursor));
    EXPECT_EQ(cursor.x, 321);
    EXPECT_EQ(cursor.y, 123);
    EXPECT_FALSE(GetCursorPos(nullptr));
}

} // namespace
