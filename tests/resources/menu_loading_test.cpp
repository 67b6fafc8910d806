// LoadMenuA on the program's own resources.
#include "menu_text.h"

#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuLoadingTest : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
};

TEST_F(MenuLoadingTest, Menu109IsFileExitAndHelpAbout) {
    HMENU bar = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(109));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(win32test::LiveMenuCount(), 3);
    ASSERT_EQ(GetMenuItemCount(bar), 2);

    struct Popup {
        const char* text;
        const char* itemText;
        UINT command;
    };
    const Popup popups[] = {{"&File", "E&xit", 32771}, {"&Help", "&About ...", 104}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(popups[i].text);
        EXPECT_EQ(MenuItemText(bar, i), popups[i].text);
        EXPECT_EQ(GetMenuItemID(bar, i), static_cast<UINT>(-1));
        EXPECT_EQ(GetMenuState(bar, static_cast<UINT>(i), MF_BYPOSITION), (1u << 8) | MF_POPUP);
        HMENU popup = GetSubMenu(bar, i);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(GetMenuItemCount(popup), 1);
        EXPECT_EQ(MenuItemText(popup, 0), popups[i].itemText);
        EXPECT_EQ(GetMenuItemID(popup, 0), popups[i].command);
        EXPECT_EQ(GetMenuState(popup, 0, MF_BYPOSITION), static_cast<UINT>(MF_STRING));
        EXPECT_EQ(GetSubMenu(popup, 0), nullptr);
    }

    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_EQ(win32test::LiveMenuCount(), 0);
}

TEST_F(MenuLoadingTest, EveryWayOfNamingTheMenuLoadsIt) {
    struct Naming {
        const char* what;
        HINSTANCE instance;
        LPCSTR name;
    };
    const Naming namings[] = {
        {"module and number", GetModuleHandleA(nullptr), MAKEINTRESOURCEA(109)},
        {"null instance for the program", nullptr, MAKEINTRESOURCEA(109)},
        {"number as a string", GetModuleHandleA(nullptr), "#109"},
    };
    for (const Naming& naming : namings) {
        SCOPED_TRACE(naming.what);
        HMENU menu = LoadMenuA(naming.instance, naming.name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(GetMenuItemCount(menu), 2);
        EXPECT_TRUE(DestroyMenu(menu));
    }
}

TEST_F(MenuLoadingTest, EachLoadIsAMenuOfItsOwn) {
    HMENU first = LoadMenuA(nullptr, MAKEINTRESOURCEA(109));
    HMENU second = LoadMenuA(nullptr, MAKEINTRESOURCEA(109));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(GetSubMenu(first, 0), GetSubMenu(second, 0));
    ASSERT_TRUE(DestroyMenu(first));
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(second, 1)), 1);
    EXPECT_EQ(win32test::LiveMenuCount(), 3);
}

TEST_F(MenuLoadingTest, MissingMenusFailWithTheReason) {
    struct Failure {
        const char* what;
        HINSTANCE instance;
        LPCSTR name;
        DWORD error;
    };
    const Failure failures[] = {
        {"unknown number", GetModuleHandleA(nullptr), MAKEINTRESOURCEA(110),
         ERROR_RESOURCE_NAME_NOT_FOUND},
        {"unknown name", GetModuleHandleA(nullptr), "NOSUCHMENU", ERROR_RESOURCE_NAME_NOT_FOUND},
        {"number zero", GetModuleHandleA(nullptr), "#0", ERROR_RESOURCE_NAME_NOT_FOUND},
        {"not a number after #", GetModuleHandleA(nullptr), "#10x9", ERROR_RESOURCE_NAME_NOT_FOUND},
        {"null name", GetModuleHandleA(nullptr), nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
        {"another module", reinterpret_cast<HINSTANCE>(0x5000), MAKEINTRESOURCEA(109),
         ERROR_RESOURCE_DATA_NOT_FOUND},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        SetLastError(0);
        EXPECT_EQ(LoadMenuA(failure.instance, failure.name), nullptr);
        EXPECT_EQ(GetLastError(), failure.error);
    }
    EXPECT_EQ(win32test::LiveMenuCount(), 0);
}

TEST_F(MenuLoadingTest, InjectedFailureFailsOnlyTheChosenCall) {
    win32test::InjectFailure(win32test::Fault::LoadMenuA, ERROR_NOT_ENOUGH_MEMORY, 1, 1);
    HMENU first = LoadMenuA(nullptr, MAKEINTRESOURCEA(109));
    EXPECT_NE(first, nullptr);
    SetLastError(0);
    EXPECT_EQ(LoadMenuA(nullptr, MAKEINTRESOURCEA(109)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_EQ(win32test::LiveMenuCount(), 3);
    HMENU third = LoadMenuA(nullptr, MAKEINTRESOURCEA(109));
    EXPECT_NE(third, nullptr);
}

} // namespace
