#include "recording_window.h"

#include <win32_test.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

using WindowGeometryTest = RecordingWindowTest;

RECT WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

SIZE ClientSizeOf(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    return SIZE{rect.right, rect.bottom};
}

bool operator==(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

struct FrameCase {
    const char* what;
    DWORD style;
    SIZE window;
    SIZE client;
};

class FrameTest : public RecordingWindowTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTest, ClientIsTheWindowLessFrameAndCaption) {
    const FrameCase frame = GetParam();
    const HWND parent = CreateRecordingWindow(WS_POPUP, nullptr, RECT{0, 0, 1000, 1000});
    const HWND window =
        CreateRecordingWindow(frame.style, (frame.style & WS_CHILD) ? parent : nullptr,
                              RECT{0, 0, frame.window.cx, frame.window.cy});
    ASSERT_NE(window, nullptr);
    const SIZE client = ClientSizeOf(window);
    EXPECT_EQ(client.cx, frame.client.cx);
    EXPECT_EQ(client.cy, frame.client.cy);
}

// Headless metrics: caption 19, dialog frame 3, sizing frame 4, border 1.
INSTANTIATE_TEST_SUITE_P(
    Styles, FrameTest,
    ::testing::Values(
        // Neither child nor pop-up: a caption and a dialog frame whatever the style says.
        FrameCase{"SysMenuGetsCaptionAndFrame", WS_SYSMENU, {785 + 6, 400 + 6 + 19}, {785, 400}},
        FrameCase{"BareOverlappedGetsCaption", WS_OVERLAPPED, {100, 100}, {94, 75}},
        FrameCase{
            "ThickFrameSizes", WS_SYSMENU | WS_THICKFRAME, {785 + 8, 400 + 8 + 19}, {785, 400}},
        FrameCase{"PopupHasNoFrame", WS_POPUP, {50, 40}, {50, 40}},
        FrameCase{"PopupWithBorder", WS_POPUP | WS_BORDER, {50, 40}, {48, 38}},
        FrameCase{"PopupWithCaption", WS_POPUP | WS_CAPTION, {50, 40}, {44, 15}},
        FrameCase{"ChildWithCaption", WS_CHILD | WS_CAPTION, {50, 40}, {44, 15}},
        FrameCase{"FrameLargerThanWindow", WS_SYSMENU, {4, 4}, {0, 0}}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(WindowGeometryTest, CreatedStyleCarriesTheImpliedCaption) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_NE(style & WS_SYSMENU, 0u);
}

TEST_F(WindowGeometryTest, AdjustWindowRectAddsWhatTheStyleAsks) {
    RECT rect{0, 0, 785, 400};
    ASSERT_TRUE(AdjustWindowRectEx(&rect, WS_CAPTION | WS_SYSMENU, TRUE, 0));
    EXPECT_TRUE((rect == RECT{-3, -41, 788, 403}));
    RECT thick{10, 10, 20, 20};
    ASSERT_TRUE(AdjustWindowRectEx(&thick, WS_POPUP | WS_THICKFRAME, FALSE, 0));
    EXPECT_TRUE((thick == RECT{6, 6, 24, 24}));
    EXPECT_FALSE(AdjustWindowRectEx(nullptr, WS_CAPTION, FALSE, 0));
}

TEST_F(WindowGeometryTest, DemoPlacementCentresOnTheWorkArea) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU);
    EXPECT_TRUE(SetWindowPos(window, nullptr, 0, 0, 791, 425, SWP_NOMOVE | SWP_NOZORDER));
    EXPECT_TRUE(
        SetWindowPos(window, nullptr, 245, 285, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_TRUE((WindowRectOf(window) == RECT{245, 285, 1036, 710}));
    const SIZE client = ClientSizeOf(window);
    EXPECT_EQ(client.cx, 785);
    EXPECT_EQ(client.cy, 400);
    EXPECT_EQ(GetActiveWindow(), nullptr); // still hidden
}

struct PositionCase {
    const char* what;
    UINT flags;
    RECT expectedWindow;
    std::vector<UINT> messages;
};

class SetWindowPosTest : public RecordingWindowTest,
                         public ::testing::WithParamInterface<PositionCase> {};

TEST_P(SetWindowPosTest, SendsWhatChangedAndHonoursTheFlags) {
    const PositionCase position = GetParam();
    const HWND window = CreateRecordingWindow(WS_SYSMENU, nullptr, RECT{5, 5, 105, 105});
    ClearLog();
    EXPECT_TRUE(SetWindowPos(window, nullptr, 10, 20, 200, 150, position.flags));
    EXPECT_TRUE(WindowRectOf(window) == position.expectedWindow);
    EXPECT_EQ(MessagesOf(window), position.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SetWindowPosTest,
    ::testing::Values(
        PositionCase{"MoveAndSize",
                     SWP_NOZORDER | SWP_NOACTIVATE,
                     {10, 20, 210, 170},
                     {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}},
        PositionCase{"MoveOnly",
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE,
                     {10, 20, 110, 120},
                     {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE}},
        PositionCase{"SizeOnly",
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE,
                     {5, 5, 205, 155},
                     {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_SIZE}},
        PositionCase{"Neither",
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE,
                     {5, 5, 105, 105},
                     {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(WindowGeometryTest, MoveAndSizeReportTheClientArea) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU);
    ClearLog();
    MoveWindow(window, 100, 50, 791, 425, TRUE);
    const auto moves = Logged(WM_MOVE);
    const auto sizes = Logged(WM_SIZE);
    ASSERT_EQ(moves.size(), 1u);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(moves[0].lParam, MAKELPARAM(103, 72));
    EXPECT_EQ(sizes[0].lParam, MAKELPARAM(785, 400));
    EXPECT_EQ(sizes[0].wParam, static_cast<WPARAM>(SIZE_RESTORED));
}

TEST_F(WindowGeometryTest, ProcedureMayChangeTheRequestedPosition) {
    const HWND window = CreateRecordingWindow(WS_POPUP);
    handler = [](const LoggedMessage& m) -> std::optional<LRESULT> {
        if (m.message == WM_WINDOWPOSCHANGING) {
            reinterpret_cast<WINDOWPOS*>(m.lParam)->cx = 64;
        }
        return std::nullopt;
    };
    SetWindowPos(window, nullptr, 0, 0, 300, 300, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_TRUE((WindowRectOf(window) == RECT{0, 0, 64, 300}));
}

TEST_F(WindowGeometryTest, NegativeAndHugeSizesStaySafe) {
    const HWND window = CreateRecordingWindow(WS_POPUP);
    EXPECT_TRUE(SetWindowPos(window, nullptr, 0, 0, -50, -50, SWP_NOMOVE | SWP_NOZORDER));
    EXPECT_EQ(ClientSizeOf(window).cx, 0);
    EXPECT_TRUE(
        SetWindowPos(window, nullptr, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, SWP_NOZORDER));
    RECT client{};
    EXPECT_TRUE(GetClientRect(window, &client));
    EXPECT_GE(client.right, 0);
    EXPECT_GE(client.bottom, 0);
}

TEST_F(WindowGeometryTest, ChildRectanglesAreOnScreenThroughTheirParents) {
    const HWND parent = CreateRecordingWindow(WS_SYSMENU, nullptr, RECT{100, 200, 400, 400});
    const HWND child = CreateRecordingWindow(WS_CHILD, parent, RECT{10, 20, 60, 50});
    // Parent client origin: (103, 222).
    EXPECT_TRUE((WindowRectOf(child) == RECT{113, 242, 163, 272}));
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_EQ(GetParent(parent), nullptr);
}

TEST_F(WindowGeometryTest, SetParentMovesAWindowBetweenParents) {
    const HWND first = CreateRecordingWindow(WS_POPUP, nullptr, RECT{0, 0, 100, 100});
    const HWND second = CreateRecordingWindow(WS_POPUP, nullptr, RECT{50, 50, 150, 150});
    const HWND child = CreateRecordingWindow(WS_CHILD, first, RECT{1, 2, 11, 12});

    EXPECT_EQ(SetParent(child, second), first);
    EXPECT_TRUE((WindowRectOf(child) == RECT{51, 52, 61, 62}));
    DestroyWindow(second);
    EXPECT_FALSE(IsWindow(child));
    EXPECT_TRUE(IsWindow(first));

    // A window cannot go under itself or its own child.
    const HWND grandparent = CreateRecordingWindow(WS_POPUP);
    const HWND inner = CreateRecordingWindow(WS_CHILD, grandparent);
    EXPECT_EQ(SetParent(grandparent, inner), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(SetParent(grandparent, grandparent), nullptr);

    // Leaving the parent: null with a cleared error, since there was a parent.
    EXPECT_EQ(SetParent(inner, nullptr), grandparent);
    SetLastError(ERROR_INVALID_INDEX);
    EXPECT_EQ(SetParent(inner, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
}

// Becoming a child takes the window's activation away, and its procedure may answer that by
// destroying either window; no child is then left under a parent that is gone.
TEST_F(WindowGeometryTest, SetParentFailsWhenLosingActivationDestroysAWindowInvolved) {
    for (const bool destroyParent : {true, false}) {
        SCOPED_TRACE(destroyParent ? "new parent destroyed" : "window itself destroyed");
        TearDown();
        SetUp();
        const HWND parent = CreateRecordingWindow(WS_POPUP);
        const HWND window = CreateRecordingWindow(WS_POPUP | WS_VISIBLE);
        ASSERT_EQ(GetActiveWindow(), window);
        handler = [&](const LoggedMessage& m) -> std::optional<LRESULT> {
            if (m.window == window && m.message == WM_ACTIVATE && LOWORD(m.wParam) == WA_INACTIVE) {
                DestroyWindow(destroyParent ? parent : window);
            }
            return std::nullopt;
        };
        EXPECT_EQ(SetParent(window, parent), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
        EXPECT_EQ(win32test::LiveWindowCount(), 1);
        if (destroyParent) {
            EXPECT_EQ(GetParent(window), nullptr);
        }
    }
}

TEST_F(WindowGeometryTest, DefaultPlacementUsesTheWorkArea) {
    win32test::SetScreen(win32test::ScreenSetup{800, 600, RECT{0, 30, 800, 600}});
    const HWND window = CreateWindowExA(0, recordingClassName, "", WS_SYSMENU, CW_USEDEFAULT, 0,
                                        CW_USEDEFAULT, 0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE((WindowRectOf(window) == RECT{0, 30, 600, 30 + 570 / 4 * 3}));
}

TEST_F(WindowGeometryTest, MetricsAndWorkAreaComeFromTheScreen) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
    EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 19);
    EXPECT_EQ(GetSystemMetrics(SM_CXDLGFRAME), 3);
    EXPECT_EQ(GetSystemMetrics(SM_CYDLGFRAME), 3);
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
    EXPECT_EQ(GetSystemMetrics(-1), 0);
    const struct {
        int index;
        int expected;
    } common[] = {{SM_CXVIRTUALSCREEN, 1280},
                  {SM_CYVIRTUALSCREEN, 1024},
                  {SM_XVIRTUALSCREEN, 0},
                  {SM_CMONITORS, 1},
                  {SM_MOUSEPRESENT, 1},
                  {SM_CMOUSEBUTTONS, 3},
                  {SM_SWAPBUTTON, 0},
                  {SM_CXDOUBLECLK, 4},
                  {SM_CXDRAG, 4},
                  {SM_CXEDGE, 2},
                  {SM_CYVSCROLL, 17},
                  {SM_CXHSCROLL, 17},
                  {SM_CXMINTRACK, 112},
                  {SM_CYMINTRACK, 27},
                  {SM_CXMAXIMIZED, 1288},
                  {SM_CYMAXIMIZED, 1002}};
    for (const auto& metric : common) {
        EXPECT_EQ(GetSystemMetrics(metric.index), metric.expected) << "index " << metric.index;
    }
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_TRUE((work == RECT{0, 0, 1280, 994}));

    win32test::SetScreen(win32test::ScreenSetup{1920, 1080, RECT{0, 0, 1920, 1040}});
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_TRUE((work == RECT{0, 0, 1920, 1040}));

    EXPECT_FALSE(SystemParametersInfoA(SPI_GETWORKAREA, 0, nullptr, 0));
    EXPECT_FALSE(SystemParametersInfoA(0x1234, 0, &work, 0));

    win32test::ResetPlatform();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
}

} // namespace
