// The last error, the module handle and local memory.
#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <thread>

namespace {

class KernelServices : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
};

TEST_F(KernelServices, LastErrorBelongsToTheCallingThread) {
    SetLastError(ERROR_ACCESS_DENIED);
    DWORD seenByOtherThread = 1;
    std::thread other([&] {
        seenByOtherThread = GetLastError();
        SetLastError(ERROR_INVALID_HANDLE);
    });
    other.join();
    EXPECT_EQ(seenByOtherThread, 0u) << "a new thread starts without an error";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST_F(KernelServices, ResetClearsTheLastError) {
    SetLastError(ERROR_ACCESS_DENIED);
    win32test::ResetPlatform();
    EXPECT_EQ(GetLastError(), 0u);
}

TEST_F(KernelServices, ProgramModuleIsOneFixedHandleAndNoOtherModuleExists) {
    SetLastError(0);
    const HMODULE program = GetModuleHandleA(nullptr);
    EXPECT_NE(program, nullptr);
    EXPECT_EQ(GetModuleHandleA(nullptr), program);
    EXPECT_EQ(GetLastError(), 0u);

    for (const char* name : {"", "kernel32.dll", "tessivane"}) {
        SetLastError(0);
        EXPECT_EQ(GetModuleHandleA(name), nullptr) << name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND)) << name;
    }
}

TEST_F(KernelServices, LocalMemoryIsZeroedOnRequestAndFreedOnce) {
    auto* block = static_cast<unsigned char*>(LocalAlloc(LPTR, 256));
    ASSERT_NE(block, nullptr);
    for (int index = 0; index < 256; ++index) {
        ASSERT_EQ(block[index], 0) << index;
    }
    std::memset(block, 0xab, 256);
    EXPECT_EQ(LocalFree(block), nullptr);

    SetLastError(0);
    EXPECT_EQ(LocalFree(block), block) << "a second free fails and hands the block back";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(KernelServices, LocalFreeRefusesMemoryItDidNotHandOut) {
    int onTheStack = 0;
    SetLastError(0);
    EXPECT_EQ(LocalFree(&onTheStack), &onTheStack);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(LocalFree(nullptr), nullptr);
}

TEST_F(KernelServices, EmptyLocalBlocksAreDistinctAndFreeable) {
    HLOCAL first = LocalAlloc(LMEM_FIXED, 0);
    HLOCAL second = LocalAlloc(LMEM_FIXED, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(LocalFree(first), nullptr);
    EXPECT_EQ(LocalFree(second), nullptr);
}

TEST_F(KernelServices, LocalAllocRefusesMovableBlocks) {
    constexpr UINT movable = 0x0002;
    SetLastError(0);
    EXPECT_EQ(LocalAlloc(movable, 16), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(KernelServicesDeathTest, DebugBreakWithoutDebuggerEndsTheProcessWithSigtrap) {
    const auto breakWithoutCoreFile = [] {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        DebugBreak();
    };
    EXPECT_EXIT(breakWithoutCoreFile(), ::testing::KilledBySignal(SIGTRAP), "");
}

} // namespace
