#include "recording_window.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

LRESULT CALLBACK PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

WNDCLASSEXA ValidClass(const char* name) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(WNDCLASSEXA);
    windowClass.style = CS_HREDRAW;
    windowClass.lpfnWndProc = &PlainProcedure;
    windowClass.cbWndExtra = 16;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = name;
    return windowClass;
}

class WindowClassTest : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
    void TearDown() override { win32test::ResetPlatform(); }
};

struct InvalidClassCase {
    const char* what;
    void (*spoil)(WNDCLASSEXA&);
};

class InvalidClassTest : public WindowClassTest,
                         public ::testing::WithParamInterface<InvalidClassCase> {};

TEST_P(InvalidClassTest, IsRefusedWithInvalidParameter) {
    WNDCLASSEXA windowClass = ValidClass("Spoilt");
    GetParam().spoil(windowClass);
    SetLastError(0);
    EXPECT_EQ(RegisterClassExA(&windowClass), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    WNDCLASSEXA found{};
    EXPECT_FALSE(GetClassInfoExA(nullptr, "Spoilt", &found));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, InvalidClassTest,
    ::testing::Values(
        // The 32-bit size of the structure is not this build's.
        InvalidClassCase{"size of a 32-bit build", [](WNDCLASSEXA& c) { c.cbSize = 48; }},
        InvalidClassCase{"size zero", [](WNDCLASSEXA& c) { c.cbSize = 0; }},
        InvalidClassCase{"no procedure", [](WNDCLASSEXA& c) { c.lpfnWndProc = nullptr; }},
        InvalidClassCase{"no name", [](WNDCLASSEXA& c) { c.lpszClassName = nullptr; }},
        InvalidClassCase{"empty name", [](WNDCLASSEXA& c) { c.lpszClassName = ""; }},
        InvalidClassCase{"negative window bytes", [](WNDCLASSEXA& c) { c.cbWndExtra = -4; }},
        InvalidClassCase{"huge window bytes", [](WNDCLASSEXA& c) { c.cbWndExtra = 1 << 30; }}),
    [](const auto& testInfo) {
        std::string name = testInfo.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST_F(WindowClassTest, NullClassIsRefused) {
    EXPECT_EQ(RegisterClassExA(nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(WindowClassTest, DuplicateNameFailsWhateverItsCase) {
    const WNDCLASSEXA first = ValidClass("Duplicate");
    ASSERT_NE(RegisterClassExA(&first), 0);
    const WNDCLASSEXA second = ValidClass("DUPLICATE");
    EXPECT_EQ(RegisterClassExA(&second), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
}

TEST_F(WindowClassTest, ClassInfoGivesBackWhatWasRegistered) {
    const WNDCLASSEXA registered = ValidClass("Described");
    const ATOM atom = RegisterClassExA(&registered);
    ASSERT_NE(atom, 0);
    WNDCLASSEXA found{};
    found.cbSize = sizeof found;
    EXPECT_EQ(GetClassInfoExA(nullptr, "described", &found), static_cast<BOOL>(atom));
    EXPECT_EQ(found.style, registered.style);
    EXPECT_EQ(found.lpfnWndProc, registered.lpfnWndProc);
    EXPECT_EQ(found.cbWndExtra, 16);
    EXPECT_EQ(found.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    EXPECT_STREQ(found.lpszClassName, "Described");

    EXPECT_FALSE(GetClassInfoExA(nullptr, "Missing", &found));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
}

// The plain forms: a WNDCLASSA registers as the extended class without a small icon, and reads
// back the same fields; their errors are the extended forms' errors.
TEST_F(WindowClassTest, PlainClassFormsRegisterAndDescribeTheSameClass) {
    const HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
    WNDCLASSA plain{};
    plain.style = CS_DBLCLKS;
    plain.lpfnWndProc = &PlainProcedure;
    plain.cbClsExtra = 8;
    plain.cbWndExtra = 24;
    plain.hIcon = icon;
    plain.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    plain.lpszMenuName = MAKEINTRESOURCEA(7);
    plain.lpszClassName = "Plain";
    const ATOM atom = RegisterClassA(&plain);
    ASSERT_NE(atom, 0);

    WNDCLASSEXA extended{};
    extended.cbSize = sizeof extended;
    ASSERT_EQ(GetClassInfoExA(nullptr, "Plain", &extended), static_cast<BOOL>(atom));
    EXPECT_EQ(extended.style, static_cast<UINT>(CS_DBLCLKS));
    EXPECT_EQ(extended.cbClsExtra, 8);
    EXPECT_EQ(extended.hIcon, icon);
    EXPECT_EQ(extended.hIconSm, nullptr);

    WNDCLASSA found{};
    ASSERT_EQ(GetClassInfoA(nullptr, "PLAIN", &found), static_cast<BOOL>(atom));
    EXPECT_EQ(found.style, plain.style);
    EXPECT_EQ(found.lpfnWndProc, plain.lpfnWndProc);
    EXPECT_EQ(found.cbClsExtra, 8);
    EXPECT_EQ(found.cbWndExtra, 24);
    EXPECT_EQ(found.hIcon, icon);
    EXPECT_EQ(found.hbrBackground, plain.hbrBackground);
    EXPECT_EQ(found.lpszMenuName, MAKEINTRESOURCEA(7));
    EXPECT_STREQ(found.lpszClassName, "Plain");

    EXPECT_EQ(RegisterClassA(&plain), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    EXPECT_EQ(RegisterClassA(nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    plain.lpszClassName = "NoProcedure";
    plain.lpfnWndProc = nullptr;
    EXPECT_EQ(RegisterClassA(&plain), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(GetClassInfoA(nullptr, "Missing", &found));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
    EXPECT_FALSE(GetClassInfoA(nullptr, "Plain", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(WindowClassTest, WindowsCanBeCreatedByAtom) {
    const WNDCLASSEXA registered = ValidClass("ByAtom");
    const ATOM atom = RegisterClassExA(&registered);
    const HWND window = CreateWindowExA(0, MAKEINTATOM(atom), "", WS_POPUP, 0, 0, 10, 10, nullptr,
                                        nullptr, nullptr, nullptr);
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(WindowClassTest, InjectedFailureSetsTheChosenError) {
    win32test::InjectFailure(win32test::Fault::RegisterClassExA, ERROR_NOT_ENOUGH_MEMORY, 1, 1);
    const WNDCLASSEXA first = ValidClass("First");
    const WNDCLASSEXA second = ValidClass("Second");
    const WNDCLASSEXA third = ValidClass("Third");
    EXPECT_NE(RegisterClassExA(&first), 0);
    EXPECT_EQ(RegisterClassExA(&second), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_NE(RegisterClassExA(&third), 0);
}

TEST_F(WindowClassTest, ClassWithWindowsCannotBeUnregistered) {
    const WNDCLASSEXA registered = ValidClass("InUse");
    ASSERT_NE(RegisterClassExA(&registered), 0);
    const HWND window =
        CreateWindowExA(0, "InUse", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(UnregisterClassA("InUse", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));

    DestroyWindow(window);
    EXPECT_TRUE(UnregisterClassA("InUse", nullptr));
    EXPECT_FALSE(UnregisterClassA("InUse", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
    EXPECT_NE(RegisterClassExA(&registered), 0);
}

TEST_F(WindowClassTest, ResetForgetsClasses) {
    const WNDCLASSEXA registered = ValidClass("Forgotten");
    ASSERT_NE(RegisterClassExA(&registered), 0);
    win32test::ResetPlatform();
    EXPECT_NE(RegisterClassExA(&registered), 0);
}

} // namespace
