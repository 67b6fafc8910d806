// The common controls' start-up: its checks, its injected failure and the display it opens.
#include <commctrl.h>
#include <win32_test.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class CommonControls : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
};

constexpr DWORD standardClasses = ICC_WIN95_CLASSES;

TEST_F(CommonControls, StartOpensTheDisplayAsOftenAsAsked) {
    const INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), standardClasses};
    EXPECT_TRUE(InitCommonControlsEx(&init));
    EXPECT_TRUE(InitCommonControlsEx(&init));
}

TEST_F(CommonControls, RecordOfTheWrongSizeOrNoneIsRefused) {
    constexpr DWORD recordSize = sizeof(INITCOMMONCONTROLSEX);
    for (const DWORD size : {DWORD{0}, recordSize - 1, recordSize + 1, DWORD{0xffffffff}}) {
        const INITCOMMONCONTROLSEX init{size, standardClasses};
        SetLastError(0);
        EXPECT_FALSE(InitCommonControlsEx(&init)) << size;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << size;
    }
    SetLastError(0);
    EXPECT_FALSE(InitCommonControlsEx(nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(CommonControls, InjectedFailureFailsWithItsErrorThenTheStartSucceedsAgain) {
    win32test::InjectFailure(win32test::Fault::InitCommonControlsEx, ERROR_NO_SYSTEM_RESOURCES, 1,
                             1);
    const INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), standardClasses};
    EXPECT_TRUE(InitCommonControlsEx(&init));
    SetLastError(0);
    EXPECT_FALSE(InitCommonControlsEx(&init));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_SYSTEM_RESOURCES));
    EXPECT_TRUE(InitCommonControlsEx(&init));
}

// The display is chosen once per process, so this runs in a fresh one.
TEST(CommonControlsDeathTest, WithoutADisplayTheStartFailsAndSaysWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto startWithoutDisplay = [] {
        setenv("TESSIVANE_DRIVER", "no-such-driver", 1);
        const INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), standardClasses};
        const BOOL started = InitCommonControlsEx(&init);
        std::exit(!started && GetLastError() != 0 ? 3 : 0);
    };
    EXPECT_EXIT(
        startWithoutDisplay(), ::testing::ExitedWithCode(3),
        "unknown display driver TESSIVANE_DRIVER='no-such-driver' \\(use headless or gtk\\)");
}

} // namespace
