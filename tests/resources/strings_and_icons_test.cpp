// LoadStringA, LoadIconA and LoadCursorA on the program's resources and the standard set.
#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

class StringAndIconTest : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
    const HINSTANCE module = GetModuleHandleA(nullptr);
};

TEST_F(StringAndIconTest, StringsAreTheProgramNameTwice) {
    struct Expected {
        UINT id;
        const char* text;
    };
    for (const Expected& expected : {Expected{103, "Tessivane"}, Expected{109, "TESSIVANE"}}) {
        for (HINSTANCE instance : {module, HINSTANCE{}}) {
            char buffer[32] = {};
            EXPECT_EQ(LoadStringA(instance, expected.id, buffer, sizeof buffer),
                      static_cast<int>(std::string(expected.text).size()));
            EXPECT_STREQ(buffer, expected.text);
        }
    }
}

TEST_F(StringAndIconTest, StringIsCutToTheBufferAndTerminated) {
    struct Case {
        int capacity;
        int result;
        const char* copied;
    };
    for (const Case& c :
         {Case{10, 9, "Tessivane"}, Case{9, 8, "Tessivan"}, Case{4, 3, "Tes"}, Case{1, 0, ""}}) {
        SCOPED_TRACE(c.capacity);
        char buffer[16];
        std::fill(std::begin(buffer), std::end(buffer), 'z');
        EXPECT_EQ(LoadStringA(module, 103, buffer, c.capacity), c.result);
        EXPECT_STREQ(buffer, c.copied);
        EXPECT_EQ(buffer[c.capacity], 'z');
    }
}

TEST_F(StringAndIconTest, MissingStringsAndBadBuffers) {
    char buffer[8] = "keep";
    SetLastError(0);
    EXPECT_EQ(LoadStringA(module, 104, buffer, sizeof buffer), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_STREQ(buffer, "");

    SetLastError(0);
    EXPECT_EQ(LoadStringA(reinterpret_cast<HINSTANCE>(0x5000), 103, buffer, sizeof buffer), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));

    for (const int capacity : {0, -1}) {
        char untouched = 'z';
        SetLastError(0);
        EXPECT_EQ(LoadStringA(module, 103, &untouched, capacity), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        EXPECT_EQ(untouched, 'z');
    }
    EXPECT_EQ(LoadStringA(module, 103, nullptr, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(StringAndIconTest, ProgramIconsLoadByNumberAndByNameAsSharedHandles) {
    HICON application = LoadIconA(module, MAKEINTRESOURCEA(108));
    HICON small = LoadIconA(module, "SMALL");
    ASSERT_NE(application, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_NE(application, small);
    EXPECT_EQ(LoadIconA(module, MAKEINTRESOURCEA(108)), application);
    EXPECT_EQ(LoadIconA(module, "#108"), application);
    EXPECT_EQ(LoadIconA(module, "small"), small);
}

TEST_F(StringAndIconTest, StandardIconsAndCursorsComeWithoutAnInstance) {
    std::set<HICON> icons;
    for (LPCSTR name : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK,
                        IDI_WINLOGO, IDI_SHIELD}) {
        HICON icon = LoadIconA(nullptr, name);
        EXPECT_NE(icon, nullptr);
        EXPECT_EQ(LoadIconA(nullptr, name), icon);
        icons.insert(icon);
    }
    EXPECT_EQ(icons.size(), 7u);
    EXPECT_EQ(LoadIconA(nullptr, IDI_ERROR), LoadIconA(nullptr, IDI_HAND));

    std::set<HCURSOR> cursors;
    for (LPCSTR name : {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_SIZEALL, IDC_HAND}) {
        HCURSOR cursor = LoadCursorA(nullptr, name);
        EXPECT_NE(cursor, nullptr);
        EXPECT_EQ(LoadCursorA(nullptr, name), cursor);
        cursors.insert(cursor);
    }
    EXPECT_EQ(cursors.size(), 6u);
    EXPECT_EQ(icons.count(LoadCursorA(nullptr, IDC_ARROW)), 0u) << "a cursor is no icon";
}

TEST_F(StringAndIconTest, IconsAndCursorsThatAreNotThere) {
    struct Missing {
        const char* what;
        bool cursor;
        HINSTANCE instance;
        LPCSTR name;
        DWORD error;
    };
    const Missing missing[] = {
        {"null icon name, program", false, module, nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
        {"null icon name, standard", false, nullptr, nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
        {"program icon asked of the standard set", false, nullptr, MAKEINTRESOURCEA(108),
         ERROR_RESOURCE_NAME_NOT_FOUND},
        {"standard icon asked of the program", false, module, IDI_APPLICATION,
         ERROR_RESOURCE_NAME_NOT_FOUND},
        {"icon by unknown name", false, module, "LARGE", ERROR_RESOURCE_NAME_NOT_FOUND},
        {"icon of another module", false, reinterpret_cast<HINSTANCE>(0x5000),
         MAKEINTRESOURCEA(108), ERROR_RESOURCE_DATA_NOT_FOUND},
        {"standard cursor asked of the program", true, module, IDC_ARROW,
         ERROR_RESOURCE_TYPE_NOT_FOUND},
        {"unknown standard cursor", true, nullptr, "ARROW", ERROR_RESOURCE_NAME_NOT_FOUND},
        {"null cursor name", true, nullptr, nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
    };
    for (const Missing& m : missing) {
        SCOPED_TRACE(m.what);
        SetLastError(0);
        if (m.cursor) {
            EXPECT_EQ(LoadCursorA(m.instance, m.name), nullptr);
        } else {
            EXPECT_EQ(LoadIconA(m.instance, m.name), nullptr);
        }
        EXPECT_EQ(GetLastError(), m.error);
    }
}

} // namespace
