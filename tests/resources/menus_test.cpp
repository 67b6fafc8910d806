// Menus built with CreateMenu and AppendMenuA, read back through the menu calls and as the
// description the display builds its menu bar from.
#include "resources/menus.h"

#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr UINT kNotFound = static_cast<UINT>(-1);

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }

    static std::string Text(HMENU menu, UINT item, UINT flags) {
        char buffer[64] = "unchanged";
        const int length = GetMenuStringA(menu, item, buffer, sizeof buffer, flags);
        EXPECT_EQ(length, static_cast<int>(std::string(buffer).size()));
        return buffer;
    }

    // A bar with "&File" (Open, a separator, a grayed and checked Recent popup holding one
    // item) and a command of its own.
    struct SampleMenu {
        HMENU bar;
        HMENU file;
        HMENU recent;
    };
    static SampleMenu MakeSample() {
        SampleMenu sample{CreateMenu(), CreatePopupMenu(), CreatePopupMenu()};
        EXPECT_TRUE(AppendMenuA(sample.recent, MF_STRING, 300, "&1 notes.txt"));
        EXPECT_TRUE(AppendMenuA(sample.file, MF_STRING, 100, "&Open...\tCtrl+O"));
        EXPECT_TRUE(AppendMenuA(sample.file, MF_SEPARATOR, 0, nullptr));
        EXPECT_TRUE(AppendMenuA(sample.file, MF_POPUP | MF_GRAYED,
                                reinterpret_cast<UINT_PTR>(sample.recent), "&Recent"));
        EXPECT_TRUE(
            AppendMenuA(sample.bar, MF_POPUP, reinterpret_cast<UINT_PTR>(sample.file), "&File"));
        EXPECT_TRUE(AppendMenuA(sample.bar, MF_STRING | MF_CHECKED | MF_HELP, 200, "&Go"));
        return sample;
    }
};

TEST_F(MenuTest, ItemsReadBackByPositionAndByCommand) {
    const SampleMenu menu = MakeSample();
    EXPECT_EQ(win32test::LiveMenuCount(), 3);

    ASSERT_EQ(GetMenuItemCount(menu.bar), 2);
    EXPECT_EQ(GetSubMenu(menu.bar, 0), menu.file);
    EXPECT_EQ(GetSubMenu(menu.bar, 1), nullptr);
    EXPECT_EQ(GetMenuItemID(menu.bar, 0), kNotFound);
    EXPECT_EQ(GetMenuItemID(menu.bar, 1), 200u);
    EXPECT_EQ(Text(menu.bar, 0, MF_BYPOSITION), "&File");
    EXPECT_EQ(Text(menu.bar, 1, MF_BYPOSITION), "&Go");
    EXPECT_EQ(GetMenuState(menu.bar, 0, MF_BYPOSITION), (3u << 8) | MF_POPUP);
    EXPECT_EQ(GetMenuState(menu.bar, 1, MF_BYPOSITION), static_cast<UINT>(MF_CHECKED | MF_HELP));

    ASSERT_EQ(GetMenuItemCount(menu.file), 3);
    EXPECT_EQ(GetMenuItemID(menu.file, 0), 100u);
    EXPECT_EQ(GetMenuItemID(menu.file, 1), 0u);
    EXPECT_EQ(Text(menu.file, 1, MF_BYPOSITION), "");
    EXPECT_EQ(GetMenuState(menu.file, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(GetSubMenu(menu.file, 2), menu.recent);
    EXPECT_EQ(GetMenuState(menu.file, 2, MF_BYPOSITION), (1u << 8) | MF_POPUP | MF_GRAYED);

    // By command, the search goes down into submenus.
    EXPECT_EQ(Text(menu.bar, 100, MF_BYCOMMAND), "&Open...\tCtrl+O");
    EXPECT_EQ(Text(menu.bar, 300, MF_BYCOMMAND), "&1 notes.txt");
    EXPECT_EQ(GetMenuState(menu.bar, 300, MF_BYCOMMAND), static_cast<UINT>(MF_STRING));
    EXPECT_EQ(GetMenuState(menu.bar, 200, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED | MF_HELP));
}

// What the display builds its menu bar from: every item with its text, flags and command, and
// each pop-up's items in place.
TEST_F(MenuTest, DescriptionForTheDisplayHoldsTheWholeTree) {
    const SampleMenu menu = MakeSample();
    const win32::display::MenuDescription described = win32::internal::DescribeMenu(menu.bar);
    ASSERT_EQ(described.items.size(), 2u);
    const auto& file = described.items[0];
    EXPECT_EQ(file.text, "&File");
    EXPECT_TRUE(file.IsPopup());
    ASSERT_EQ(file.submenu.size(), 3u);
    EXPECT_EQ(file.submenu[0].text, "&Open...\tCtrl+O");
    EXPECT_EQ(file.submenu[0].id, 100u);
    EXPECT_TRUE(file.submenu[1].IsSeparator());
    const auto& recent = file.submenu[2];
    EXPECT_TRUE(recent.IsPopup());
    EXPECT_TRUE(recent.IsDisabled());
    ASSERT_EQ(recent.submenu.size(), 1u);
    EXPECT_EQ(recent.submenu[0].text, "&1 notes.txt");
    EXPECT_EQ(recent.submenu[0].id, 300u);
    const auto& go = described.items[1];
    EXPECT_EQ(go.text, "&Go");
    EXPECT_EQ(go.id, 200u);
    EXPECT_EQ(go.flags, static_cast<UINT>(MF_CHECKED | MF_HELP));
    EXPECT_FALSE(go.IsPopup() || go.IsDisabled() || go.IsSeparator());
}

// A pop-up whose menu the program destroyed opens empty; a menu that is gone describes no bar.
// Neither is the program's failure, so the last error stays as it was.
TEST_F(MenuTest, DescriptionOfWhatIsGoneIsEmpty) {
    const SampleMenu menu = MakeSample();
    ASSERT_TRUE(DestroyMenu(menu.recent));
    SetLastError(ERROR_SUCCESS);
    const auto described = win32::internal::DescribeMenu(menu.bar);
    ASSERT_EQ(described.items.size(), 2u);
    ASSERT_EQ(described.items[0].submenu.size(), 3u);
    EXPECT_TRUE(described.items[0].submenu[2].IsPopup());
    EXPECT_TRUE(described.items[0].submenu[2].submenu.empty());

    ASSERT_TRUE(DestroyMenu(menu.bar));
    EXPECT_TRUE(win32::internal::DescribeMenu(menu.bar).items.empty());
    EXPECT_TRUE(win32::internal::DescribeMenu(nullptr).items.empty());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
}

TEST_F(MenuTest, ItemsThatAreNotThere) {
    const SampleMenu menu = MakeSample();
    for (const int position : {-1, 2, 1000}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(GetSubMenu(menu.bar, position), nullptr);
        EXPECT_EQ(GetMenuItemID(menu.bar, position), kNotFound);
    }
    char buffer[8] = "keep";
    EXPECT_EQ(GetMenuStringA(menu.bar, 2, buffer, sizeof buffer, MF_BYPOSITION), 0);
    EXPECT_EQ(GetMenuStringA(menu.bar, 999, buffer, sizeof buffer, MF_BYCOMMAND), 0);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(GetMenuState(menu.bar, 2, MF_BYPOSITION), kNotFound);
    EXPECT_EQ(GetMenuState(menu.bar, 999, MF_BYCOMMAND), kNotFound);
}

TEST_F(MenuTest, MenuStringCopiesWhatFitsAndTerminates) {
    HMENU menu = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuA(menu, MF_STRING, 1, "E&xit"));
    struct Case {
        int capacity;
        int result;
        const char* copied;
    };
    const Case cases[] = {
        {12, 5, "E&xit"}, {6, 5, "E&xit"}, {5, 4, "E&xi"}, {3, 2, "E&"}, {1, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        char buffer[16];
        std::fill(std::begin(buffer), std::end(buffer), 'z');
        EXPECT_EQ(GetMenuStringA(menu, 0, buffer, c.capacity, MF_BYPOSITION), c.result);
        EXPECT_STREQ(buffer, c.copied);
        EXPECT_EQ(buffer[c.capacity], 'z') << "wrote past the capacity";
    }
    // Without room for text the call only measures it.
    char untouched = 'z';
    EXPECT_EQ(GetMenuStringA(menu, 0, nullptr, 100, MF_BYPOSITION), 5);
    EXPECT_EQ(GetMenuStringA(menu, 0, &untouched, 0, MF_BYPOSITION), 5);
    EXPECT_EQ(GetMenuStringA(menu, 0, &untouched, -4, MF_BYPOSITION), 5);
    EXPECT_EQ(untouched, 'z');
}

TEST_F(MenuTest, StaleForeignAndNullHandlesFailWithInvalidMenuHandle) {
    HMENU destroyed = CreateMenu();
    ASSERT_TRUE(DestroyMenu(destroyed));
    HMENU live = CreateMenu();
    const HMENU handles[] = {nullptr, destroyed, reinterpret_cast<HMENU>(0x1234),
                             reinterpret_cast<HMENU>(reinterpret_cast<UINT_PTR>(live) + 1)};
    for (HMENU handle : handles) {
        SCOPED_TRACE(reinterpret_cast<UINT_PTR>(handle));
        EXPECT_FALSE(IsMenu(handle));
        const auto expectFailure = [](bool failed) {
            EXPECT_TRUE(failed);
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
            SetLastError(0);
        };
        char buffer[8];
        SetLastError(0);
        expectFailure(GetMenuItemCount(handle) == -1);
        expectFailure(GetSubMenu(handle, 0) == nullptr);
        expectFailure(GetMenuItemID(handle, 0) == kNotFound);
        expectFailure(GetMenuStringA(handle, 0, buffer, sizeof buffer, MF_BYPOSITION) == 0);
        expectFailure(GetMenuState(handle, 0, MF_BYPOSITION) == kNotFound);
        expectFailure(AppendMenuA(handle, MF_STRING, 1, "x") == FALSE);
        expectFailure(AppendMenuA(live, MF_POPUP, reinterpret_cast<UINT_PTR>(handle), "x") ==
                      FALSE);
        expectFailure(DestroyMenu(handle) == FALSE);
    }
    EXPECT_TRUE(IsMenu(live));
    EXPECT_EQ(GetMenuItemCount(live), 0);
}

TEST_F(MenuTest, DestroyingAMenuDestroysItsSubmenus) {
    const SampleMenu menu = MakeSample();
    HMENU other = CreateMenu();
    ASSERT_TRUE(DestroyMenu(menu.bar));
    EXPECT_FALSE(IsMenu(menu.bar));
    EXPECT_FALSE(IsMenu(menu.file));
    EXPECT_FALSE(IsMenu(menu.recent));
    EXPECT_TRUE(IsMenu(other));
    EXPECT_EQ(win32test::LiveMenuCount(), 1);
}

TEST_F(MenuTest, SubmenuDestroyedOnItsOwnIsGoneFromItsParent) {
    const SampleMenu menu = MakeSample();
    ASSERT_TRUE(DestroyMenu(menu.file));
    EXPECT_FALSE(IsMenu(menu.recent));
    EXPECT_EQ(GetSubMenu(menu.bar, 0), nullptr);
    EXPECT_EQ(GetMenuState(menu.bar, 0, MF_BYPOSITION), static_cast<UINT>(MF_POPUP));
    char buffer[8];
    EXPECT_EQ(GetMenuStringA(menu.bar, 300, buffer, sizeof buffer, MF_BYCOMMAND), 0);
    ASSERT_TRUE(DestroyMenu(menu.bar));
    EXPECT_EQ(win32test::LiveMenuCount(), 0);
}

TEST_F(MenuTest, HandlesOfDestroyedMenusStayStale) {
    HMENU first = CreateMenu();
    ASSERT_TRUE(DestroyMenu(first));
    HMENU second = CreateMenu();
    EXPECT_NE(second, first);
    EXPECT_TRUE(IsMenu(second));
    EXPECT_FALSE(IsMenu(first));
    EXPECT_FALSE(DestroyMenu(first));
    EXPECT_TRUE(IsMenu(second));

    win32test::ResetPlatform();
    EXPECT_FALSE(IsMenu(second));
    EXPECT_EQ(win32test::LiveMenuCount(), 0);
    HMENU afterReset = CreateMenu();
    EXPECT_NE(afterReset, second);
    EXPECT_FALSE(IsMenu(second));
}

TEST_F(MenuTest, AppendRefusesWhatCannotBeShownOrWouldLoop) {
    const SampleMenu menu = MakeSample();
    struct Refusal {
        const char* what;
        HMENU into;
        UINT flags;
        UINT_PTR item;
        DWORD error;
    };
    const Refusal refusals[] = {
        {"bitmap item", menu.file, MF_BITMAP, 1, ERROR_INVALID_FLAGS},
        {"owner-drawn item", menu.file, MF_OWNERDRAW, 1, ERROR_INVALID_FLAGS},
        {"separator popup", menu.file, MF_POPUP | MF_SEPARATOR,
         reinterpret_cast<UINT_PTR>(CreatePopupMenu()), ERROR_INVALID_FLAGS},
        {"menu inside itself", menu.file, MF_POPUP, reinterpret_cast<UINT_PTR>(menu.file),
         ERROR_INVALID_PARAMETER},
        {"bar inside its own submenu", menu.recent, MF_POPUP, reinterpret_cast<UINT_PTR>(menu.bar),
         ERROR_INVALID_PARAMETER},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        const int before = GetMenuItemCount(refusal.into);
        SetLastError(0);
        EXPECT_FALSE(AppendMenuA(refusal.into, refusal.flags, refusal.item, "x"));
        EXPECT_EQ(GetLastError(), refusal.error);
        EXPECT_EQ(GetMenuItemCount(refusal.into), before);
    }
    // A string item may come without text, and MF_BYPOSITION means nothing to an append.
    ASSERT_TRUE(AppendMenuA(menu.recent, MF_STRING | MF_BYPOSITION, 301, nullptr));
    EXPECT_EQ(Text(menu.recent, 1, MF_BYPOSITION), "");
    EXPECT_EQ(GetMenuState(menu.recent, 1, MF_BYPOSITION), static_cast<UINT>(MF_STRING));
}

} // namespace
