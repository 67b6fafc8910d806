// The window tree: z-order among siblings as GetWindow reports it and SetWindowPos changes it,
// ancestors, enumeration, FindWindowExA and control identifiers.
#include "recording_window.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

class WindowTreeTest : public RecordingWindowTest {
protected:
    void SetUp() override {
        RecordingWindowTest::SetUp();
        parent = CreateRecordingWindow(WS_SYSMENU, nullptr, RECT{0, 0, 300, 200});
        first = CreateChild(1);
        second = CreateChild(2);
        third = CreateChild(3);
        grandchild = CreateChild(4, first);
    }

    HWND CreateChild(int id, HWND owner = nullptr) {
        return CreateWindowExA(0, recordingClassName, ("child " + std::to_string(id)).c_str(),
                               WS_CHILD | WS_VISIBLE, 10 * id, 10 * id, 50, 40,
                               owner != nullptr ? owner : parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + id)),
                               GetModuleHandleA(nullptr), nullptr);
    }

    // The children of `window` from the top of the z-order down, as GW_CHILD and GW_HWNDNEXT
    // walk them.
    static std::vector<HWND> ChildrenTopDown(HWND window) {
        std::vector<HWND> order;
        for (HWND each = GetWindow(window, GW_CHILD); each != nullptr;
             each = GetWindow(each, GW_HWNDNEXT)) {
            order.push_back(each);
        }
        return order;
    }

    // A stale handle: a window that was created and destroyed.
    HWND StaleWindow() {
        const HWND gone = CreateChild(9);
        DestroyWindow(gone);
        return gone;
    }

    HWND parent = nullptr;
    HWND first = nullptr;
    HWND second = nullptr;
    HWND third = nullptr;
    HWND grandchild = nullptr;
};

TEST_F(WindowTreeTest, NewWindowsGoOnTopOfTheirSiblings) {
    EXPECT_EQ(ChildrenTopDown(parent), (std::vector<HWND>{third, second, first}));
    EXPECT_EQ(GetWindow(second, GW_HWNDFIRST), third);
    EXPECT_EQ(GetWindow(second, GW_HWNDLAST), first);
    EXPECT_EQ(GetWindow(second, GW_HWNDPREV), third);
    EXPECT_EQ(GetWindow(third, GW_HWNDPREV), nullptr);
    EXPECT_EQ(GetTopWindow(parent), third);
    EXPECT_EQ(GetNextWindow(third, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(first, GW_CHILD), grandchild);
    EXPECT_EQ(GetWindow(third, GW_CHILD), nullptr);

    const HWND other = CreateRecordingWindow();
    EXPECT_EQ(GetTopWindow(nullptr), other);
    EXPECT_EQ(GetWindow(other, GW_HWNDNEXT), parent);
}

struct RestackCase {
    const char* name;
    int moved;       // index into {first, second, third}
    int insertAfter; // index, or -1 for HWND_TOP, -2 for HWND_BOTTOM
    std::vector<int> expected;
};

class RestackTest : public WindowTreeTest, public ::testing::WithParamInterface<RestackCase> {};

TEST_P(RestackTest, SetWindowPosReordersSiblings) {
    const HWND windows[] = {first, second, third};
    const RestackCase& test = GetParam();
    HWND insertAfter = HWND_TOP;
    if (test.insertAfter == -2) {
        insertAfter = HWND_BOTTOM;
    } else if (test.insertAfter >= 0) {
        insertAfter = windows[test.insertAfter];
    }
    ASSERT_TRUE(SetWindowPos(windows[test.moved], insertAfter, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    std::vector<HWND> expected;
    for (const int index : test.expected) {
        expected.push_back(windows[index]);
    }
    EXPECT_EQ(ChildrenTopDown(parent), expected);
}

INSTANTIATE_TEST_SUITE_P(Orders, RestackTest,
                         ::testing::Values(RestackCase{"BottomToTop", 0, -1, {0, 2, 1}},
                                           RestackCase{"TopToBottom", 2, -2, {1, 0, 2}},
                                           RestackCase{"TopBelowTheBottom", 2, 0, {1, 0, 2}},
                                           RestackCase{"BottomBelowTheTop", 0, 2, {2, 0, 1}},
                                           RestackCase{"AfterItself", 1, 1, {2, 1, 0}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(WindowTreeTest, NoZOrderKeepsTheOrderAndRestackingSendsOnlyThePositionMessages) {
    ASSERT_TRUE(SetWindowPos(first, HWND_TOP, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER));
    EXPECT_EQ(ChildrenTopDown(parent), (std::vector<HWND>{third, second, first}));

    ClearLog();
    ASSERT_TRUE(
        SetWindowPos(first, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(MessagesOf(first), (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}));
    EXPECT_EQ(ChildrenTopDown(parent).front(), first);
}

TEST_F(WindowTreeTest, TopmostWindowsStayAboveTheOthers) {
    const HWND low = CreateRecordingWindow();
    const HWND high = CreateRecordingWindow();
    ASSERT_TRUE(
        SetWindowPos(low, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_NE(GetWindowLongA(low, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_EQ(GetTopWindow(nullptr), low);
    // Raising a window that is not topmost leaves it below the topmost one.
    ASSERT_TRUE(SetWindowPos(high, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(GetTopWindow(nullptr), low);
    EXPECT_EQ(GetWindow(low, GW_HWNDNEXT), high);

    ASSERT_TRUE(
        SetWindowPos(low, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(GetWindowLongA(low, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_EQ(GetTopWindow(nullptr), low) << "first among the windows that are not topmost";
    ASSERT_TRUE(
        SetWindowPos(low, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(GetWindow(high, GW_HWNDLAST), low);
}

TEST_F(WindowTreeTest, InsertAfterMustBeALiveSibling) {
    SetLastError(0);
    EXPECT_FALSE(SetWindowPos(first, StaleWindow(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(SetWindowPos(first, grandchild, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ChildrenTopDown(parent), (std::vector<HWND>{third, second, first}));
}

TEST_F(WindowTreeTest, ActivationRaisesATopLevelWindow) {
    const HWND other = CreateRecordingWindow();
    ASSERT_EQ(GetTopWindow(nullptr), other);
    SetActiveWindow(parent);
    EXPECT_EQ(GetTopWindow(nullptr), parent);
}

TEST_F(WindowTreeTest, OwnerAndEnabledPopup) {
    const HWND popup = CreateRecordingWindow(WS_POPUP, parent);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), parent);
    EXPECT_EQ(GetWindow(first, GW_OWNER), nullptr);
    EXPECT_EQ(GetWindow(parent, GW_ENABLEDPOPUP), popup);
    EnableWindow(popup, FALSE);
    EXPECT_EQ(GetWindow(parent, GW_ENABLEDPOPUP), parent);
}

TEST_F(WindowTreeTest, BadHandlesAndCommandsFail) {
    const HWND stale = StaleWindow();
    for (const HWND window : {stale, static_cast<HWND>(nullptr)}) {
        SetLastError(0);
        EXPECT_EQ(GetWindow(window, GW_CHILD), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
        SetLastError(0);
        EXPECT_EQ(GetAncestor(window, GA_PARENT), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    }
    SetLastError(0);
    EXPECT_EQ(GetTopWindow(stale), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    SetLastError(0);
    EXPECT_EQ(GetWindow(first, 7), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_GW_COMMAND));
    SetLastError(0);
    EXPECT_EQ(GetAncestor(first, 4), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(WindowTreeTest, AncestorsAndIsChild) {
    const HWND popup = CreateRecordingWindow(WS_POPUP, parent);
    const HWND ownedPopup = CreateRecordingWindow(WS_POPUP, popup);
    EXPECT_EQ(GetAncestor(grandchild, GA_PARENT), first);
    EXPECT_EQ(GetAncestor(grandchild, GA_ROOT), parent);
    EXPECT_EQ(GetAncestor(parent, GA_ROOT), parent);
    EXPECT_EQ(GetAncestor(ownedPopup, GA_ROOT), ownedPopup);
    EXPECT_EQ(GetAncestor(ownedPopup, GA_ROOTOWNER), parent);
    EXPECT_EQ(GetAncestor(parent, GA_PARENT), nullptr) << "there is no desktop window";

    EXPECT_TRUE(IsChild(parent, grandchild));
    EXPECT_TRUE(IsChild(first, grandchild));
    EXPECT_FALSE(IsChild(second, grandchild));
    EXPECT_FALSE(IsChild(grandchild, grandchild));
    EXPECT_FALSE(IsChild(parent, popup)) << "owned is not a child";
    EXPECT_FALSE(IsChild(parent, StaleWindow()));
}

TEST_F(WindowTreeTest, OwnersInARingStillEndTheWalk) {
    const HWND a = CreateRecordingWindow(WS_POPUP);
    const HWND b = CreateRecordingWindow(WS_POPUP, a);
    SetWindowLongPtrA(a, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(b));
    EXPECT_NE(GetAncestor(b, GA_ROOTOWNER), nullptr);
}

struct Collected {
    std::vector<HWND> windows;
    std::size_t stopAfter = 0; // 0: never stop
};

BOOL CALLBACK Collect(HWND window, LPARAM parameter) {
    auto& collected = *reinterpret_cast<Collected*>(parameter);
    collected.windows.push_back(window);
    return collected.windows.size() != collected.stopAfter ? TRUE : FALSE;
}

TEST_F(WindowTreeTest, EnumChildWindowsVisitsDescendantsDepthFirst) {
    Collected collected;
    EXPECT_TRUE(EnumChildWindows(parent, &Collect, reinterpret_cast<LPARAM>(&collected)));
    EXPECT_EQ(collected.windows, (std::vector<HWND>{third, second, first, grandchild}));

    Collected stopped{{}, 2};
    EXPECT_FALSE(EnumChildWindows(parent, &Collect, reinterpret_cast<LPARAM>(&stopped)));
    EXPECT_EQ(stopped.windows, (std::vector<HWND>{third, second}));

    SetLastError(0);
    EXPECT_FALSE(EnumChildWindows(StaleWindow(), &Collect, reinterpret_cast<LPARAM>(&collected)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowTreeTest, EnumWindowsVisitsTopLevelWindowsOnly) {
    const HWND other = CreateRecordingWindow();
    Collected collected;
    EXPECT_TRUE(EnumWindows(&Collect, reinterpret_cast<LPARAM>(&collected)));
    EXPECT_EQ(collected.windows, (std::vector<HWND>{other, parent}));
    Collected viaNull;
    EXPECT_TRUE(EnumChildWindows(nullptr, &Collect, reinterpret_cast<LPARAM>(&viaNull)));
    EXPECT_EQ(viaNull.windows, collected.windows);
}

BOOL CALLBACK DestroyTheNext(HWND window, LPARAM) {
    DestroyWindow(GetWindow(window, GW_HWNDNEXT));
    return TRUE;
}

TEST_F(WindowTreeTest, EnumerationSkipsWindowsDestroyedOnTheWay) {
    EXPECT_TRUE(EnumChildWindows(parent, &DestroyTheNext, 0));
    // Visiting third destroyed second, which the walk then skipped; first has nothing below.
    EXPECT_FALSE(IsWindow(second));
    EXPECT_TRUE(IsWindow(first));
}

TEST_F(WindowTreeTest, FindWindowExMatchesClassAndTitleBelowTheGivenChild) {
    WNDCLASSEXA otherClass{};
    otherClass.cbSize = sizeof(otherClass);
    otherClass.lpfnWndProc = DefWindowProcA;
    otherClass.lpszClassName = "OtherTreeClass";
    const ATOM otherAtom = RegisterClassExA(&otherClass);
    ASSERT_NE(otherAtom, 0);
    const HWND different = CreateWindowExA(0, "OtherTreeClass", "child 2", WS_CHILD, 0, 0, 5, 5,
                                           parent, nullptr, nullptr, nullptr);

    EXPECT_EQ(FindWindowExA(parent, nullptr, recordingClassName, "CHILD 2"), second);
    EXPECT_EQ(FindWindowExA(parent, nullptr, nullptr, "child 2"), different);
    EXPECT_EQ(FindWindowExA(parent, different, nullptr, "child 2"), second);
    EXPECT_EQ(FindWindowExA(parent, nullptr, MAKEINTATOM(otherAtom), nullptr), different);
    EXPECT_EQ(FindWindowExA(parent, third, recordingClassName, nullptr), second);
    EXPECT_EQ(FindWindowExA(parent, first, recordingClassName, nullptr), nullptr);
    EXPECT_EQ(FindWindowExA(parent, nullptr, nullptr, "child 4"), nullptr) << "grandchildren";
    EXPECT_EQ(FindWindowA(recordingClassName, "Recording"), parent);
    EXPECT_EQ(FindWindowA(nullptr, "child 1"), nullptr) << "children are not top-level";

    SetLastError(0);
    EXPECT_EQ(FindWindowA("NoSuchClass", nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
    SetLastError(0);
    EXPECT_EQ(FindWindowExA(StaleWindow(), nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowTreeTest, ControlIdentifiers) {
    EXPECT_EQ(GetDlgItem(parent, 102), second);
    EXPECT_EQ(GetDlgCtrlID(second), 102);
    EXPECT_EQ(GetWindowLongPtrA(second, GWLP_ID), 102);
    SetWindowLongPtrA(second, GWLP_ID, 205);
    EXPECT_EQ(GetDlgItem(parent, 205), second);
    EXPECT_EQ(GetDlgCtrlID(second), 205);

    SetLastError(0);
    EXPECT_EQ(GetDlgItem(parent, 104), nullptr) << "only direct children";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CONTROL_ID_NOT_FOUND));
    SetLastError(0);
    EXPECT_EQ(GetDlgItem(StaleWindow(), 101), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    SetLastError(0);
    EXPECT_EQ(GetDlgCtrlID(StaleWindow()), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

} // namespace
