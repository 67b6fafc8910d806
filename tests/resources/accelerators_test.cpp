// The program's accelerator table: Alt+? and Alt+/ become the About command.
#include "command_recorder.h"

#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

namespace {

constexpr LPARAM kAltDown = LPARAM{1} << 29;
constexpr WORD kAbout = 104;

class AcceleratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32test::ResetPlatform();
        recorder = std::make_unique<CommandRecorder>();
        table = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(109));
        ASSERT_NE(table, nullptr);
    }

    MSG Message(UINT message, WPARAM wParam, LPARAM lParam) const {
        return MSG{recorder->Window(), message, wParam, lParam, 0, {0, 0}};
    }

    std::unique_ptr<CommandRecorder> recorder;
    HACCEL table = nullptr;
};

TEST_F(AcceleratorTest, AltQuestionMarkAndAltSlashSendTheAboutCommand) {
    for (const char key : {'?', '/'}) {
        SCOPED_TRACE(key);
        CommandRecorder::commands().clear();
        MSG message = Message(WM_SYSCHAR, static_cast<WPARAM>(key), 1 | kAltDown);
        EXPECT_NE(TranslateAcceleratorA(recorder->Window(), table, &message), 0);
        ASSERT_EQ(CommandRecorder::commands().size(), 1u);
        EXPECT_EQ(LOWORD(CommandRecorder::commands()[0].wParam), kAbout);
        EXPECT_EQ(HIWORD(CommandRecorder::commands()[0].wParam), 1) << "from an accelerator";
        EXPECT_EQ(CommandRecorder::commands()[0].lParam, 0);
    }
}

TEST_F(AcceleratorTest, OtherKeyMessagesPassThrough) {
    struct Passing {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    const Passing passing[] = {
        {"? without Alt", WM_CHAR, '?', 1},
        {"/ without Alt", WM_CHAR, '/', 1},
        {"another character with Alt", WM_SYSCHAR, 'x', 1 | kAltDown},
        {"the / key itself", WM_SYSKEYDOWN, VK_OEM_2, 1 | kAltDown},
        {"a key going up", WM_SYSKEYUP, '/', 1 | kAltDown},
        {"no keyboard message", WM_COMMAND, '/', kAltDown},
    };
    for (const Passing& p : passing) {
        SCOPED_TRACE(p.what);
        MSG message = Message(p.message, p.wParam, p.lParam);
        EXPECT_EQ(TranslateAcceleratorA(recorder->Window(), table, &message), 0);
    }
    EXPECT_TRUE(CommandRecorder::commands().empty());
}

TEST_F(AcceleratorTest, AltSlashFromTheDisplayReachesTheWindowAsAbout) {
    win32test::InjectKey(recorder->Window(), VK_OEM_2, true);
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (TranslateAcceleratorA(recorder->Window(), table, &message) == 0) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    ASSERT_EQ(CommandRecorder::commands().size(), 1u);
    EXPECT_EQ(CommandRecorder::commands()[0].wParam, MAKEWPARAM(kAbout, 1));
}

TEST_F(AcceleratorTest, BadArgumentsFailWithTheReason) {
    MSG message = Message(WM_SYSCHAR, '?', 1 | kAltDown);
    HACCEL forged = reinterpret_cast<HACCEL>(0x4100000001000000);
    struct Failure {
        const char* what;
        HWND window;
        HACCEL table;
        MSG* message;
        DWORD error;
    };
    const Failure failures[] = {
        {"null table", recorder->Window(), nullptr, &message, ERROR_INVALID_ACCEL_HANDLE},
        {"forged table", recorder->Window(), forged, &message, ERROR_INVALID_ACCEL_HANDLE},
        {"menu handle as table", recorder->Window(), reinterpret_cast<HACCEL>(CreateMenu()),
         &message, ERROR_INVALID_ACCEL_HANDLE},
        {"null message", recorder->Window(), table, nullptr, ERROR_INVALID_PARAMETER},
        {"null window", nullptr, table, &message, ERROR_INVALID_WINDOW_HANDLE},
        {"destroyed window", reinterpret_cast<HWND>(0x10), table, &message,
         ERROR_INVALID_WINDOW_HANDLE},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        SetLastError(0);
        EXPECT_EQ(TranslateAcceleratorA(failure.window, failure.table, failure.message), 0);
        EXPECT_EQ(GetLastError(), failure.error);
    }
    EXPECT_TRUE(CommandRecorder::commands().empty());
}

TEST_F(AcceleratorTest, MissingTablesFailWithTheReason) {
    SetLastError(0);
    EXPECT_EQ(LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(110)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    SetLastError(0);
    EXPECT_EQ(LoadAcceleratorsA(reinterpret_cast<HINSTANCE>(0x5000), MAKEINTRESOURCEA(109)),
              nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
    EXPECT_EQ(LoadAcceleratorsA(nullptr, "#109"), table);
}

TEST_F(AcceleratorTest, ATableLoadedTwiceIsSharedAndFreedByTheSecondDestroy) {
    HACCEL again = LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(109));
    EXPECT_EQ(again, table);
    EXPECT_FALSE(DestroyAcceleratorTable(table));
    MSG message = Message(WM_SYSCHAR, '/', 1 | kAltDown);
    EXPECT_NE(TranslateAcceleratorA(recorder->Window(), table, &message), 0);
    EXPECT_TRUE(DestroyAcceleratorTable(table));

    SetLastError(0);
    EXPECT_FALSE(DestroyAcceleratorTable(table));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ACCEL_HANDLE));
    EXPECT_EQ(TranslateAcceleratorA(recorder->Window(), table, &message), 0);

    HACCEL reloaded = LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(109));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, table);
    EXPECT_NE(TranslateAcceleratorA(recorder->Window(), reloaded, &message), 0);
}

TEST_F(AcceleratorTest, ResetFreesLoadedTables) {
    win32test::ResetPlatform();
    recorder = std::make_unique<CommandRecorder>();
    MSG message = Message(WM_SYSCHAR, '/', 1 | kAltDown);
    EXPECT_EQ(TranslateAcceleratorA(recorder->Window(), table, &message), 0);
    EXPECT_NE(LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(109)), table);
}

} // namespace
