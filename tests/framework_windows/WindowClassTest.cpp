// Class registration and framework start-up: the class that InitFramework registers, and how
// each of its failures is reported.
#include "WindowClass.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class WindowClassTest : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }

    static WNDCLASSEXA Registered(const char* className) {
        WNDCLASSEXA info{};
        info.cbSize = sizeof info;
        EXPECT_NE(::GetClassInfoExA(::GetModuleHandleA(nullptr), className, &info), 0) << className;
        return info;
    }
};

HBRUSH SystemColourBrush(int colour) {
    return reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(colour + 1));
}

TEST_F(WindowClassTest, InitFrameworkRegistersTheDefaultClass) {
    ASSERT_EQ(InitFramework(), 1);
    const WNDCLASSEXA info = Registered("_VeWndCls");
    EXPECT_EQ(info.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(info.lpfnWndProc, &WindowProc);
    EXPECT_EQ(info.cbClsExtra, 0);
    EXPECT_EQ(info.cbWndExtra, 0);
    EXPECT_EQ(info.hInstance, ::GetModuleHandleA(nullptr));
    EXPECT_EQ(info.hIcon, nullptr);
    EXPECT_EQ(info.hIconSm, nullptr);
    EXPECT_EQ(info.hCursor, ::LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_NE(info.hCursor, nullptr);
    EXPECT_EQ(info.hbrBackground, SystemColourBrush(COLOR_WINDOW));
    EXPECT_EQ(info.lpszMenuName, nullptr);
    EXPECT_TRUE(win32test::MessageBoxes().empty());
}

TEST_F(WindowClassTest, RegisterWindowClassKeepsTheGivenBrushAndIcons) {
    static const char className[] = "IconClass";
    HBRUSH brush = SystemColourBrush(COLOR_BTNFACE);
    EXPECT_EQ(RegisterWindowClass(className, CS_DBLCLKS, MAKEINTRESOURCEA(108),
                                  MAKEINTRESOURCEA(108), brush),
              className);
    const WNDCLASSEXA info = Registered(className);
    EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS));
    EXPECT_EQ(info.hbrBackground, brush);
    EXPECT_NE(info.hIcon, nullptr);
    EXPECT_NE(info.hIconSm, nullptr);
    EXPECT_EQ(info.lpfnWndProc, &WindowProc);
}

// The last error that a registration failure leaves, and the error box it shows.
void ExpectRegistrationReport(DWORD error) {
    const auto boxes = win32test::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Vesko Framework Error");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONERROR));
    EXPECT_NE(boxes[0].text.find("Number " + std::to_string(error) + "\n"), std::string::npos)
        << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("Occured in file\nVesko.h\nLine 3740"), std::string::npos)
        << boxes[0].text;
}

TEST_F(WindowClassTest, ADuplicateClassIsReportedAndGivesNull) {
    ASSERT_NE(RegisterWindowClass("Twice", 0, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(RegisterWindowClass("Twice", 0, nullptr, nullptr, nullptr), nullptr);
    ExpectRegistrationReport(ERROR_CLASS_ALREADY_EXISTS);
}

TEST_F(WindowClassTest, InitFrameworkFailsWhenTheClassCannotBeRegistered) {
    win32test::InjectFailure(win32test::Fault::RegisterClassExA, ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(InitFramework(), 0);
    ExpectRegistrationReport(ERROR_NOT_ENOUGH_MEMORY);
}

TEST_F(WindowClassTest, InitFrameworkFailsSilentlyWhenTheCommonControlsDoNotStart) {
    win32test::InjectFailure(win32test::Fault::InitCommonControlsEx, ERROR_NOT_SUPPORTED);
    EXPECT_EQ(InitFramework(), 0);
    EXPECT_TRUE(win32test::MessageBoxes().empty());
    // The class is registered all the same.
    Registered("_VeWndCls");
}

} // namespace
