// The process's own file name, its exit and its debugging output.
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string ThisExecutable() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

TEST(ModuleFileName, NamesTheRunningExecutableForTheProgramModule) {
    const std::string expected = ThisExecutable();
    ASSERT_FALSE(expected.empty());
    char buffer[PATH_MAX];
    for (const HMODULE module : {HMODULE{}, GetModuleHandleA(nullptr)}) {
        SetLastError(0);
        EXPECT_EQ(GetModuleFileNameA(module, buffer, sizeof buffer), expected.size());
        EXPECT_EQ(buffer, expected);
        EXPECT_EQ(GetLastError(), 0u);
    }
}

TEST(ModuleFileName, ATooSmallBufferGetsATerminatedPrefixAndItsWholeSize) {
    const std::string expected = ThisExecutable();
    char buffer[8] = "#######";
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, 5), 5u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(buffer), expected.substr(0, 4));
    EXPECT_EQ(buffer[5], '#');

    std::string exact(expected.size(), '#');
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameA(nullptr, exact.data(), static_cast<DWORD>(exact.size())),
              expected.size())
        << "exactly the length leaves no room for the null";
    EXPECT_EQ(exact.c_str(), expected.substr(0, expected.size() - 1));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(ModuleFileName, FailsForAnotherModuleAndForNoBuffer) {
    char buffer[16];
    HINSTANCE__ otherModule{};
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameA(&otherModule, buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameA(nullptr, nullptr, 16), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(ProcessExit, EndsTheProcessWithTheCodeAndRunsExitHandlers) {
    EXPECT_EXIT(
        {
            std::atexit([] { std::fputs("exit handler ran", stderr); });
            ExitProcess(7);
        },
        ::testing::ExitedWithCode(7), "exit handler ran");
}

TEST(DebugOutput, GoesToStandardErrorAsGiven) {
    ::testing::internal::CaptureStderr();
    OutputDebugStringA("first line\n");
    OutputDebugStringA(nullptr);
    OutputDebugStringA("no newline");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "first line\nno newline");
}

} // namespace
