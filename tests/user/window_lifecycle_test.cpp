#include "recording_window.h"

#include <win32_test.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

using WindowLifecycleTest = RecordingWindowTest;

TEST_F(WindowLifecycleTest, CreationSendsWin32sMessagesInOrder) {
    const HWND window = CreateRecordingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_THAT(MessagesOf(window), ElementsAre(WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE,
                                                WM_CREATE, WM_SIZE, WM_MOVE));
    EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(WindowLifecycleTest, CreateCarriesTheCreationParameterAndRequest) {
    int parameter = 0;
    CREATESTRUCTA seen{};
    handler = [&](const LoggedMessage& m) -> std::optional<LRESULT> {
        if (m.message == WM_CREATE) {
            seen = *reinterpret_cast<const CREATESTRUCTA*>(m.lParam);
        }
        return std::nullopt;
    };
    const HWND window =
        CreateRecordingWindow(WS_SYSMENU, nullptr, RECT{10, 20, 110, 70}, &parameter);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(seen.lpCreateParams, &parameter);
    EXPECT_EQ(seen.x, 10);
    EXPECT_EQ(seen.y, 20);
    EXPECT_EQ(seen.cx, 100);
    EXPECT_EQ(seen.cy, 50);
    EXPECT_STREQ(seen.lpszClass, recordingClassName);
    EXPECT_STREQ(seen.lpszName, "Recording");
}

TEST_F(WindowLifecycleTest, TitleIsSetByTheDefaultNonClientCreation) {
    char title[32] = "unchanged";
    handler = [&](const LoggedMessage& m) -> std::optional<LRESULT> {
        if (m.message == WM_CREATE) {
            GetWindowTextA(m.window, title, sizeof title);
        }
        return std::nullopt;
    };
    const HWND window = CreateRecordingWindow();
    EXPECT_STREQ(title, "Recording");
    EXPECT_EQ(GetWindowTextLengthA(window), 9);
}

struct RefusalCase {
    const char* what;
    UINT message;
    LRESULT answer;
    std::vector<UINT> destructionMessages;
};

class CreationRefusalTest : public RecordingWindowTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CreationRefusalTest, FailsAndDestroysTheHalfMadeWindow) {
    const RefusalCase refusal = GetParam();
    HWND refused = nullptr;
    handler = [&](const LoggedMessage& m) -> std::optional<LRESULT> {
        if (m.message == refusal.message) {
            refused = m.window;
            return refusal.answer;
        }
        return std::nullopt;
    };
    EXPECT_EQ(CreateRecordingWindow(), nullptr);
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(IsWindow(refused));
    EXPECT_EQ(win32test::LiveWindowCount(), 0);

    std::vector<UINT> after;
    bool seen = false;
    for (UINT message : MessagesOf(refused)) {
        if (seen) {
            after.push_back(message);
        }
        seen = seen || message == refusal.message;
    }
    EXPECT_EQ(after, refusal.destructionMessages);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, CreationRefusalTest,
    ::testing::Values(RefusalCase{"NonClientCreate", WM_NCCREATE, FALSE, {WM_NCDESTROY}},
                      RefusalCase{"Create", WM_CREATE, -1, {WM_DESTROY, WM_NCDESTROY}}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(WindowLifecycleTest, UnknownClassFails) {
    SetLastError(0);
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                              nullptr),
              nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
    EXPECT_EQ(
        CreateWindowExA(0, nullptr, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
        nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WindowLifecycleTest, InjectedCreationFailureSendsNothing) {
    win32test::InjectFailure(win32test::Fault::CreateWindowExA, ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(CreateRecordingWindow(), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_TRUE(log.empty());
}

TEST_F(WindowLifecycleTest, ChildNeedsAValidParent) {
    EXPECT_EQ(CreateRecordingWindow(WS_CHILD), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TLW_WITH_WSCHILD));

    const HWND parent = CreateRecordingWindow();
    DestroyWindow(parent);
    EXPECT_EQ(CreateRecordingWindow(WS_CHILD, parent), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowLifecycleTest, WindowDestroyedDuringCreateIsNotReturned) {
    handler = [](const LoggedMessage& m) -> std::optional<LRESULT> {
        if (m.message == WM_CREATE) {
            DestroyWindow(m.window);
            return 0;
        }
        return std::nullopt;
    };
    EXPECT_EQ(CreateRecordingWindow(), nullptr);
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
}

TEST_F(WindowLifecycleTest, VisibleStyleShowsAndActivatesAfterCreation) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetActiveWindow(), window);
    const auto messages = MessagesOf(window);
    const auto created = std::find(messages.begin(), messages.end(), WM_MOVE);
    const auto shown = std::find(messages.begin(), messages.end(), WM_SHOWWINDOW);
    EXPECT_LT(created, shown);
}

TEST_F(WindowLifecycleTest, DestructionSendsDestroyBeforeChildrenAndNcDestroyAfterThem) {
    const HWND parent = CreateRecordingWindow();
    const HWND child = CreateRecordingWindow(WS_CHILD, parent);
    const HWND grandchild = CreateRecordingWindow(WS_CHILD, child);
    ClearLog();

    EXPECT_TRUE(DestroyWindow(parent));
    std::vector<std::pair<HWND, UINT>> order;
    for (const LoggedMessage& m : log) {
        if (m.message == WM_DESTROY || m.message == WM_NCDESTROY) {
            order.emplace_back(m.window, m.message);
        }
    }
    const std::vector<std::pair<HWND, UINT>> expected{
        {parent, WM_DESTROY},       {child, WM_DESTROY},   {grandchild, WM_DESTROY},
        {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(grandchild));
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
}

TEST_F(WindowLifecycleTest, OwnedWindowsGoBeforeTheirOwner) {
    const HWND owner = CreateRecordingWindow();
    const HWND owned = CreateRecordingWindow(WS_POPUP, owner);
    EXPECT_EQ(GetParent(owned), owner);
    ClearLog();
    DestroyWindow(owner);
    const auto destroyed = Logged(WM_NCDESTROY);
    ASSERT_EQ(destroyed.size(), 2u);
    EXPECT_EQ(destroyed[0].window, owned);
    EXPECT_EQ(destroyed[1].window, owner);
}

TEST_F(WindowLifecycleTest, WindowStillExistsDuringItsDestructionMessages) {
    std::vector<BOOL> existed;
    handler = [&](const LoggedMessage& m) -> std::optional<LRESULT> {
        if (m.message == WM_DESTROY || m.message == WM_NCDESTROY) {
            existed.push_back(IsWindow(m.window));
            // A second destruction from inside must do no harm.
            DestroyWindow(m.window);
        }
        return std::nullopt;
    };
    const HWND window = CreateRecordingWindow();
    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_EQ(existed, (std::vector<BOOL>{TRUE, TRUE}));
    EXPECT_EQ(Logged(WM_NCDESTROY).size(), 1u);
}

// Whatever a dying window's messages try to hang under it would outlive it.
TEST_F(WindowLifecycleTest, WindowBeingDestroyedTakesNoNewChildrenOrOwnedWindows) {
    for (const UINT during : {WM_DESTROY, WM_NCDESTROY}) {
        for (const DWORD style : {static_cast<DWORD>(WS_CHILD), static_cast<DWORD>(WS_POPUP)}) {
            SCOPED_TRACE(testing::Message() << "message " << during << " style " << style);
            TearDown();
            SetUp();
            const HWND elsewhere = CreateRecordingWindow();
            const HWND movable = CreateRecordingWindow(WS_CHILD, elsewhere);
            HWND created = reinterpret_cast<HWND>(1);
            DWORD creationError = 0;
            HWND moved = reinterpret_cast<HWND>(1);
            handler = [&](const LoggedMessage& m) -> std::optional<LRESULT> {
                if (m.message == during && m.window != elsewhere && m.window != movable &&
                    created == reinterpret_cast<HWND>(1)) {
                    created = CreateRecordingWindow(style, m.window);
                    creationError = GetLastError();
                    moved = SetParent(movable, m.window);
                }
                return std::nullopt;
            };
            const HWND dying = CreateRecordingWindow();
            EXPECT_TRUE(DestroyWindow(dying));
            EXPECT_EQ(created, nullptr);
            EXPECT_EQ(creationError, static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
            EXPECT_EQ(moved, nullptr);
            EXPECT_EQ(GetParent(movable), elsewhere);
            EXPECT_EQ(win32test::LiveWindowCount(), 2);
        }
    }
}

TEST_F(WindowLifecycleTest, StaleNullAndMadeUpHandlesAreRejected) {
    const HWND stale = CreateRecordingWindow();
    DestroyWindow(stale);
    // A new window may reuse the slot; the old handle must still be dead.
    const HWND fresh = CreateRecordingWindow();
    ASSERT_NE(fresh, stale);

    for (HWND bad : {stale, static_cast<HWND>(nullptr), reinterpret_cast<HWND>(0x12345),
                     reinterpret_cast<HWND>(-1)}) {
        EXPECT_FALSE(IsWindow(bad));
        SetLastError(0);
        EXPECT_FALSE(DestroyWindow(bad));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
        RECT rect{};
        EXPECT_FALSE(GetWindowRect(bad, &rect));
        EXPECT_FALSE(ShowWindow(bad, SW_SHOW));
        if (bad != nullptr) {
            // Null is the thread's own address for posting.
            EXPECT_FALSE(PostMessageA(bad, WM_USER, 0, 0));
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
        }
        EXPECT_EQ(SendMessageA(bad, WM_USER, 0, 0), 0);
        EXPECT_EQ(GetWindowLongPtrA(bad, GWLP_USERDATA), 0);
        EXPECT_FALSE(SetWindowTextA(bad, "x"));
    }
    EXPECT_TRUE(IsWindow(fresh));
}

TEST_F(WindowLifecycleTest, ResetDropsWindowsWithoutCallingTheirProcedures) {
    CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    ClearLog();
    win32test::ResetPlatform();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
    EXPECT_EQ(GetActiveWindow(), nullptr);
}

} // namespace
