// The crackers of <windowsx.h> unpack what the forwarders pack: each message goes out through its
// FORWARD_WM_ macro into a recording procedure, comes back through HANDLE_MSG into a typed
// handler, and the handler must see the values it was sent, signed coordinates included.
#include <windows.h>
#include <windowsx.h>

#include <gtest/gtest.h>

namespace {

struct Packed {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
Packed sent;

LRESULT CALLBACK Record(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    sent = Packed{message, wParam, lParam};
    return 0;
}

struct Unpacked {
    int first = 0;
    int second = 0;
    int third = 0;
    UINT flags = 0;
    BOOL flag = FALSE;
    HWND window = nullptr;
    TCHAR character = 0;
};
Unpacked seen;

BOOL createResult = TRUE;

BOOL OnCreate(HWND, LPCREATESTRUCT createStruct) {
    seen.first = createStruct->x;
    return createResult;
}
void OnCommand(HWND, int id, HWND control, UINT code) {
    seen = Unpacked{id, 0, 0, code, FALSE, control, 0};
}
void OnSize(HWND, UINT state, int cx, int cy) {
    seen = Unpacked{cx, cy, 0, state, FALSE, nullptr, 0};
}
void OnMouseMove(HWND, int x, int y, UINT keyFlags) {
    seen = Unpacked{x, y, 0, keyFlags, FALSE, nullptr, 0};
}
void OnButtonDown(HWND, BOOL doubleClick, int x, int y, UINT keyFlags) {
    seen = Unpacked{x, y, 0, keyFlags, doubleClick, nullptr, 0};
}
void OnButtonUp(HWND, int x, int y, UINT keyFlags) {
    seen = Unpacked{x, y, 1, keyFlags, FALSE, nullptr, 0};
}
void OnMouseWheel(HWND, int x, int y, int delta, UINT keyFlags) {
    seen = Unpacked{x, y, delta, keyFlags, FALSE, nullptr, 0};
}
void OnKey(HWND, UINT virtualKey, BOOL down, int repeat, UINT flags) {
    seen = Unpacked{static_cast<int>(virtualKey), repeat, 0, flags, down, nullptr, 0};
}
void OnChar(HWND, TCHAR character, int repeat) {
    seen = Unpacked{0, repeat, 0, 0, FALSE, nullptr, character};
}
void OnTimer(HWND, UINT id) {
    seen = Unpacked{static_cast<int>(id), 0, 0, 0, FALSE, nullptr, 0};
}
void OnSysCommand(HWND, UINT command, int x, int y) {
    seen = Unpacked{x, y, 0, command, FALSE, nullptr, 0};
}
void OnScroll(HWND, HWND control, UINT code, int position) {
    seen = Unpacked{position, 0, 0, code, FALSE, control, 0};
}
BOOL OnEraseBkgnd(HWND, HDC) {
    return TRUE;
}

LRESULT CALLBACK Crack(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_SIZE, OnSize);
        HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMove);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnButtonDown);
        HANDLE_MSG(hwnd, WM_RBUTTONUP, OnButtonUp);
        HANDLE_MSG(hwnd, WM_MOUSEWHEEL, OnMouseWheel);
        HANDLE_MSG(hwnd, WM_KEYDOWN, OnKey);
        HANDLE_MSG(hwnd, WM_KEYUP, OnKey);
        HANDLE_MSG(hwnd, WM_CHAR, OnChar);
        HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
        HANDLE_MSG(hwnd, WM_SYSCOMMAND, OnSysCommand);
        HANDLE_MSG(hwnd, WM_VSCROLL, OnScroll);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
    default:
        return -2;
    }
}

LRESULT Deliver() {
    return Crack(nullptr, sent.message, sent.wParam, sent.lParam);
}

class MessageCrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sent = Packed{};
        seen = Unpacked{};
        createResult = TRUE;
    }
    const HWND control = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x1234));
};

TEST_F(MessageCrackerTest, CommandCarriesIdNotificationAndControl) {
    FORWARD_WM_COMMAND(nullptr, 40001, control, 0x0300, Record);
    EXPECT_EQ(GET_WM_COMMAND_ID(sent.wParam, sent.lParam), 40001);
    EXPECT_EQ(GET_WM_COMMAND_CMD(sent.wParam, sent.lParam), 0x0300);
    EXPECT_EQ(GET_WM_COMMAND_HWND(sent.wParam, sent.lParam), control);
    EXPECT_EQ(Deliver(), 0);
    EXPECT_EQ(seen.first, 40001);
    EXPECT_EQ(seen.flags, 0x0300U);
    EXPECT_EQ(seen.window, control);
}

TEST_F(MessageCrackerTest, CoordinatesKeepTheirSign) {
    FORWARD_WM_MOUSEMOVE(nullptr, -5, -32768, MK_LBUTTON | MK_SHIFT, Record);
    EXPECT_EQ(GET_X_LPARAM(sent.lParam), -5);
    EXPECT_EQ(GET_Y_LPARAM(sent.lParam), -32768);
    Deliver();
    EXPECT_EQ(seen.first, -5);
    EXPECT_EQ(seen.second, -32768);
    EXPECT_EQ(seen.flags, static_cast<UINT>(MK_LBUTTON | MK_SHIFT));

    FORWARD_WM_SIZE(nullptr, SIZE_MAXIMIZED, 640, 32767, Record);
    Deliver();
    EXPECT_EQ(seen.first, 640);
    EXPECT_EQ(seen.second, 32767);
    EXPECT_EQ(seen.flags, static_cast<UINT>(SIZE_MAXIMIZED));

    FORWARD_WM_SYSCOMMAND(nullptr, SC_CLOSE, -1, 20, Record);
    Deliver();
    EXPECT_EQ(seen.flags, static_cast<UINT>(SC_CLOSE));
    EXPECT_EQ(seen.first, -1);
    EXPECT_EQ(seen.second, 20);
}

TEST_F(MessageCrackerTest, ButtonsTellDoubleClicksAndWheelItsSignedDelta) {
    FORWARD_WM_LBUTTONDOWN(nullptr, FALSE, 3, 4, MK_LBUTTON, Record);
    EXPECT_EQ(sent.message, static_cast<UINT>(WM_LBUTTONDOWN));
    Deliver();
    EXPECT_FALSE(seen.flag);
    FORWARD_WM_LBUTTONDOWN(nullptr, TRUE, 3, 4, MK_LBUTTON, Record);
    EXPECT_EQ(sent.message, static_cast<UINT>(WM_LBUTTONDBLCLK));
    Deliver();
    EXPECT_TRUE(seen.flag);
    EXPECT_EQ(seen.first, 3);
    EXPECT_EQ(seen.second, 4);

    FORWARD_WM_RBUTTONUP(nullptr, 7, 8, MK_CONTROL, Record);
    Deliver();
    EXPECT_EQ(seen.third, 1);
    EXPECT_EQ(seen.flags, static_cast<UINT>(MK_CONTROL));

    FORWARD_WM_MOUSEWHEEL(nullptr, 100, -200, -WHEEL_DELTA, MK_MBUTTON, Record);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(sent.wParam), -WHEEL_DELTA);
    Deliver();
    EXPECT_EQ(seen.first, 100);
    EXPECT_EQ(seen.second, -200);
    EXPECT_EQ(seen.third, -WHEEL_DELTA);
    EXPECT_EQ(seen.flags, static_cast<UINT>(MK_MBUTTON));
}

TEST_F(MessageCrackerTest, KeysCharactersTimersAndScrolls) {
    FORWARD_WM_KEYDOWN(nullptr, VK_RETURN, 3, 0x001C, Record);
    Deliver();
    EXPECT_EQ(seen.first, VK_RETURN);
    EXPECT_EQ(seen.second, 3);
    EXPECT_EQ(seen.flags, 0x001CU);
    EXPECT_TRUE(seen.flag);
    FORWARD_WM_KEYUP(nullptr, VK_ESCAPE, 1, 0xC001, Record);
    Deliver();
    EXPECT_FALSE(seen.flag);
    EXPECT_EQ(seen.flags, 0xC001U);

    FORWARD_WM_CHAR(nullptr, 'q', 2, Record);
    Deliver();
    EXPECT_EQ(seen.character, 'q');
    EXPECT_EQ(seen.second, 2);

    FORWARD_WM_TIMER(nullptr, 77, Record);
    Deliver();
    EXPECT_EQ(seen.first, 77);

    FORWARD_WM_VSCROLL(nullptr, control, 5, 1234, Record);
    Deliver();
    EXPECT_EQ(seen.first, 1234);
    EXPECT_EQ(seen.flags, 5U);
    EXPECT_EQ(seen.window, control);
}

TEST_F(MessageCrackerTest, ResultsFollowTheHandlers) {
    CREATESTRUCT createStruct{};
    createStruct.x = 12;
    FORWARD_WM_CREATE(nullptr, &createStruct, Record);
    EXPECT_EQ(Deliver(), 0);
    EXPECT_EQ(seen.first, 12);
    // A handler that refuses the creation makes WM_CREATE answer -1.
    createResult = FALSE;
    EXPECT_EQ(Deliver(), -1);

    FORWARD_WM_ERASEBKGND(nullptr, nullptr, Record);
    EXPECT_EQ(Deliver(), TRUE);
    EXPECT_EQ(Crack(nullptr, WM_PAINT, 0, 0), -2);
}

} // namespace
