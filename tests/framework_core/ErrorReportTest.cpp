// The error box of a failed system call: its seven lines, its caption, style and owner, and the
// system text behind it.
#include "ErrorReport.h"

#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }

    // Reports `code` and returns the one box it showed.
    static win32test::MessageBoxRecord Report(DWORD code, const char* file, int line) {
        SetLastError(code);
        ReportWin32Error(file, line);
        const auto boxes = win32test::MessageBoxes();
        EXPECT_EQ(boxes.size(), 1u);
        return boxes.empty() ? win32test::MessageBoxRecord{} : boxes.back();
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

std::string SystemText(DWORD code) {
    SetLastError(code);
    return GetWin32ErrorText();
}

TEST_F(ErrorReportTest, KnownCodeWithEmptyFileGivesSevenLines) {
    const std::string systemText = SystemText(ERROR_ACCESS_DENIED);
    ASSERT_EQ(systemText.substr(systemText.size() - 2), "\r\n");

    const auto box = Report(ERROR_ACCESS_DENIED, "", 0);
    EXPECT_EQ(box.text, "The Win32 error\n" + systemText + "Number 5\n\nOccured in file\n\nLine 0");
    const auto lines = Lines(box.text);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "The Win32 error");
    EXPECT_EQ(lines[1] + "\n", systemText);
    EXPECT_EQ(lines[2], "Number 5");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "Occured in file");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "Line 0");
}

TEST_F(ErrorReportTest, BoxIsAnOwnerlessErrorBoxWithTheFrameworkCaption) {
    const auto box = Report(ERROR_INVALID_HANDLE, frameworkSourceName, windowCreationCheckLine);
    EXPECT_EQ(box.caption, "Vesko Framework Error");
    EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(box.owner, nullptr) << "no window is active";
    EXPECT_EQ(box.text, "The Win32 error\n" + SystemText(ERROR_INVALID_HANDLE) +
                            "Number 6\n\nOccured in file\nVesko.h\nLine 3674");
}

TEST_F(ErrorReportTest, ActiveWindowOwnsTheBox) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ErrorReportOwner";
    ASSERT_NE(RegisterClassExA(&windowClass), 0);
    const HWND window =
        CreateWindowExA(0, "ErrorReportOwner", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                        nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    SetActiveWindow(window);
    ASSERT_EQ(GetActiveWindow(), window);

    EXPECT_EQ(Report(ERROR_ACCESS_DENIED, "Vesko.h", 1).owner, window);
    DestroyWindow(window);
}

TEST_F(ErrorReportTest, CodeWithoutTextLeavesTheTextLineOutButKeepsItsNumber) {
    struct Case {
        DWORD code;
        const char* number;
    };
    const Case cases[] = {
        {999, "999"},
        {0x80070005, "-2147024891"}, // the top bit set prints as a negative number
        {0xffffffff, "-1"},
    };
    for (const Case& test : cases) {
        win32test::ResetPlatform();
        EXPECT_EQ(SystemText(test.code), "") << test.code;
        EXPECT_EQ(GetLastError(), test.code) << "the lookup leaves the code as it found it";
        const auto box = Report(test.code, "Vesko.h", 3740);
        EXPECT_EQ(box.text, std::string("The Win32 error\nNumber ") + test.number +
                                "\n\nOccured in file\nVesko.h\nLine 3740");
    }
}

TEST_F(ErrorReportTest, FileNamesOfAnyLengthAppearWhole) {
    struct Case {
        std::size_t fileLength;
        DWORD code;
        int line;
    };
    const Case cases[] = {
        // The longest name the usual buffer holds, beside the longest text of both numbers.
        {318, 0x80000000, INT_MIN},
        {319, 0x80000000, INT_MIN},
        {400, ERROR_INVALID_PARAMETER, 12},
        {5000, ERROR_INVALID_PARAMETER, -1},
    };
    for (const Case& test : cases) {
        win32test::ResetPlatform();
        const std::string file(test.fileLength, 'f');
        const std::string text = SystemText(test.code);
        const auto box = Report(test.code, file.c_str(), test.line);
        EXPECT_EQ(box.text, "The Win32 error\n" + text + "Number " +
                                std::to_string(static_cast<int>(test.code)) +
                                "\n\nOccured in file\n" + file + "\nLine " +
                                std::to_string(test.line))
            << test.fileLength;
    }
}

TEST_F(ErrorReportTest, NullFileReadsAsEmpty) {
    const auto box = Report(ERROR_ACCESS_DENIED, nullptr, 1);
    EXPECT_EQ(Lines(box.text).at(5), "");
}

TEST_F(ErrorReportTest, ErrorTextIsTheSystemTextUnchanged) {
    LPSTR systemText = nullptr;
    ASSERT_NE(FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS |
                                 FORMAT_MESSAGE_FROM_SYSTEM,
                             nullptr, ERROR_NOT_SUPPORTED, 0, reinterpret_cast<LPSTR>(&systemText),
                             0, nullptr),
              0u);
    const std::string expected(systemText);
    LocalFree(systemText);
    EXPECT_EQ(SystemText(ERROR_NOT_SUPPORTED), expected);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
}

} // namespace
