#include "recording_window.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using MessageBoxTest = RecordingWindowTest;

TEST_F(MessageBoxTest, IsRecordedWrittenToStderrAndAnswered) {
    const HWND owner = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(owner, "Line one\nLine two", "About", MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "About: Line one\nLine two\n");
    const auto boxes = win32test::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, owner);
    EXPECT_EQ(boxes[0].text, "Line one\nLine two");
    EXPECT_EQ(boxes[0].caption, "About");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONINFORMATION));
}

TEST_F(MessageBoxTest, WorksWithoutOwnerAndWithNullTexts) {
    EXPECT_EQ(MessageBoxA(nullptr, nullptr, nullptr, MB_OK), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "?", "Question", MB_YESNO), IDYES);
    const auto boxes = win32test::MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "");
    EXPECT_EQ(boxes[0].caption, "Error");
}

// The display puts the box over the native window that shows its owner; the record keeps the
// owner the program named.
TEST_F(MessageBoxTest, BoxOfAChildWindowStandsOverItsTopLevelWindow) {
    const HWND top = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    const HWND child = CreateRecordingWindow(WS_CHILD | WS_VISIBLE, top, RECT{0, 0, 10, 10});
    std::vector<HWND> shownOver;
    win32test::SetMessageBoxHook([&](const win32test::MessageBoxRecord& box) {
        shownOver.push_back(box.owner);
        return true;
    });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(child, "text", "caption", MB_OK), IDOK);
    EXPECT_EQ(MessageBoxA(top, "text", "caption", MB_OK), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", MB_OK), IDOK);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shownOver, (std::vector<HWND>{top, top, nullptr}));
    const auto boxes = win32test::MessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].owner, child);
}

TEST_F(MessageBoxTest, StaleOwnerFails) {
    const HWND owner = CreateRecordingWindow();
    DestroyWindow(owner);
    EXPECT_EQ(MessageBoxA(owner, "text", "caption", MB_OK), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_TRUE(win32test::MessageBoxes().empty());
}

TEST_F(MessageBoxTest, ModalLoopKeepsDispatchingPostedMessagesAndPaint) {
    const HWND owner = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    MSG drained{};
    while (PeekMessageA(&drained, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&drained);
    }
    ClearLog();
    int turns = 0;
    win32test::SetMessageBoxHook([&](const win32test::MessageBoxRecord& box) {
        EXPECT_EQ(box.caption, "Busy");
        if (++turns == 1) {
            PostMessageA(owner, WM_USER, 0, 0);
            InvalidateRect(owner, nullptr, FALSE);
            return false;
        }
        return true;
    });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(owner, "Working", "Busy", MB_OK), IDOK);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(Logged(WM_USER).size(), 1u);
    EXPECT_EQ(Logged(WM_PAINT).size(), 1u);
}

TEST_F(MessageBoxTest, OwnerIsDisabledWhileTheBoxIsUp) {
    const HWND owner = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    BOOL enabledMeanwhile = TRUE;
    win32test::SetMessageBoxHook([&](const win32test::MessageBoxRecord&) {
        enabledMeanwhile = IsWindowEnabled(owner);
        return true;
    });
    ::testing::internal::CaptureStderr();
    MessageBoxA(owner, "text", "caption", MB_OK);
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetFocus(), owner);
}

TEST_F(MessageBoxTest, QuitTakenByTheModalLoopEndsTheBoxAndIsPutBack) {
    const HWND owner = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    int turns = 0;
    win32test::SetMessageBoxHook([&](const win32test::MessageBoxRecord&) {
        ++turns;
        PostQuitMessage(7);
        return false;
    });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(owner, "text", "caption", MB_OKCANCEL), IDCANCEL);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(turns, 1);
    win32test::SetMessageBoxHook(nullptr);
    MSG message{};
    EXPECT_EQ(GetMessageA(&message, nullptr, 0, 0), FALSE);
    EXPECT_EQ(message.wParam, 7u);
}

TEST_F(MessageBoxTest, ResetForgetsRecordedBoxes) {
    ::testing::internal::CaptureStderr();
    MessageBoxA(nullptr, "text", "caption", MB_OK);
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(win32test::MessageBoxes().size(), 1u);
    win32test::ResetPlatform();
    EXPECT_TRUE(win32test::MessageBoxes().empty());
}

} // namespace
