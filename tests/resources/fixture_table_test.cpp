// A fixture script compiled by the build and read through the layer: checks the compiler's
// output end to end, beyond what the program's own script uses.
#include "command_recorder.h"

#include "menu_text.h"
#include "fixture/fixture_ids.h"

#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class FixtureTableTest : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }

    static std::string String(UINT id) {
        char buffer[128] = "unchanged";
        const int length = LoadStringA(nullptr, id, buffer, sizeof buffer);
        EXPECT_EQ(length, static_cast<int>(std::string(buffer).size()));
        return buffer;
    }
};

TEST_F(FixtureTableTest, NamedMenuWithNestedPopupsAndStates) {
    HMENU bar = LoadMenuA(nullptr, "Main");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(MenuItemText(bar, 1), "&Go!");
    EXPECT_EQ(GetMenuItemID(bar, 1), 300u);
    EXPECT_EQ(GetMenuState(bar, 1, MF_BYPOSITION), static_cast<UINT>(MF_HELP));

    HMENU file = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(MenuItemText(file, 0), "&Open...\tCtrl+O");
    EXPECT_EQ(GetMenuItemID(file, 0), 100u);
    EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), (2u << 8) | MF_POPUP | MF_GRAYED);

    HMENU recent = GetSubMenu(file, 2);
    ASSERT_EQ(GetMenuItemCount(recent), 2);
    EXPECT_EQ(GetMenuState(bar, 200, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(bar, 201, MF_BYCOMMAND), static_cast<UINT>(MF_DISABLED));
    EXPECT_EQ(MenuItemText(recent, 1), "&2 old.txt");
    EXPECT_EQ(win32test::LiveMenuCount(), 3);

    HMENU empty = LoadMenuA(nullptr, MAKEINTRESOURCEA(7));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(GetMenuItemCount(empty), 0);
}

TEST_F(FixtureTableTest, StringsKeepEveryByteTheScriptMeant) {
    EXPECT_EQ(String(1), "quote \" and \"escaped\" quote, backslash \\ and tab\t.");
    EXPECT_EQ(String(2), "octal \0012 then a digit, hex \x7f"
                         "F");
    EXPECT_EQ(String(3), "caf\xE9 and na\xefve");
    EXPECT_EQ(String(5), "joined from three");
    // An empty string is no string, as in Win32 string tables.
    EXPECT_EQ(String(4), "");
}

TEST_F(FixtureTableTest, VirtualKeyAndControlCharacterAccelerators) {
    CommandRecorder recorder;
    HACCEL keys = LoadAcceleratorsA(nullptr, "KEYS");
    ASSERT_NE(keys, nullptr);
    constexpr LPARAM altDown = LPARAM{1} << 29;
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        WORD command; // 0: passes through
    };
    const Case cases[] = {
        {"F5", WM_KEYDOWN, VK_F5, 1, 501},
        {"F5 with Alt", WM_SYSKEYDOWN, VK_F5, 1 | altDown, 0},
        {"F5 as a character code", WM_CHAR, VK_F5, 1, 0},
        {"Alt+N", WM_SYSKEYDOWN, 'N', 1 | altDown, 502},
        {"N without Alt", WM_KEYDOWN, 'N', 1, 0},
        {"Ctrl+Q's character", WM_CHAR, 0x11, 1, 503},
        {"q", WM_CHAR, 'q', 1, 504},
        {"Q is not q", WM_CHAR, 'Q', 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandRecorder::commands().clear();
        MSG message{recorder.Window(), c.message, c.wParam, c.lParam, 0, {0, 0}};
        EXPECT_EQ(TranslateAcceleratorA(recorder.Window(), keys, &message) != 0, c.command != 0);
        if (c.command != 0) {
            ASSERT_EQ(CommandRecorder::commands().size(), 1u);
            EXPECT_EQ(CommandRecorder::commands()[0].wParam, MAKEWPARAM(c.command, 1));
        } else {
            EXPECT_TRUE(CommandRecorder::commands().empty());
        }
    }
}

TEST_F(FixtureTableTest, BitmapResourcesLoadAsTheirFileShows) {
    const HINSTANCE module = GetModuleHandleA(nullptr);
    HBITMAP bitmap = LoadBitmapA(module, MAKEINTRESOURCEA(IDB_CHECKER));
    ASSERT_NE(bitmap, nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, -2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::uint32_t pixels[4] = {};
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetDIBits(dc, bitmap, 0, 2, pixels, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(pixels[0], 0x00FF00u);
    EXPECT_EQ(pixels[1], 0xFFFFFFu);
    EXPECT_EQ(pixels[2], 0xFF0000u);
    EXPECT_EQ(pixels[3], 0x0000FFu);
    DeleteObject(bitmap);

    HANDLE section = LoadImageA(module, "#410", IMAGE_BITMAP, 4, 4, LR_CREATEDIBSECTION);
    DIBSECTION description{};
    EXPECT_EQ(GetObjectA(section, sizeof(description), &description),
              static_cast<int>(sizeof(DIBSECTION)));
    EXPECT_EQ(description.dsBm.bmWidth, 4);
    DeleteObject(section);
    DeleteDC(dc);

    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LoadBitmapA(module, "NOSUCHBITMAP"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
}

TEST_F(FixtureTableTest, NamedIconFromAnIncludeDirectory) {
    EXPECT_NE(LoadIconA(GetModuleHandleA(nullptr), "FIXTURE"), nullptr);
    EXPECT_EQ(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(108)), nullptr);
}

} // namespace
