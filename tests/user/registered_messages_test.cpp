// RegisterWindowMessageA: one number a name, shared, caseless, in Win32's registered range.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

TEST(RegisteredMessages, TheSameNameGivesTheSameNumberWhateverItsCase) {
    const UINT first = RegisterWindowMessageA("Tessivane.Test.Ping");
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_EQ(RegisterWindowMessageA("Tessivane.Test.Ping"), first);
    EXPECT_EQ(RegisterWindowMessageA("TESSIVANE.test.ping"), first);
    const UINT other = RegisterWindowMessageA("Tessivane.Test.Pong");
    EXPECT_NE(other, first);
    EXPECT_GE(other, 0xC000u);
}

TEST(RegisteredMessages, EveryThreadSeesTheSameNumber) {
    const UINT here = RegisterWindowMessageA("Tessivane.Test.Shared");
    UINT there = 0;
    std::thread other([&] { there = RegisterWindowMessageA("tessivane.test.shared"); });
    other.join();
    EXPECT_EQ(there, here);
}

TEST(RegisteredMessages, NoNameAnEmptyOneOrOneLongerThanAnAtomFails) {
    const std::string tooLong(256, 'n');
    for (const char* name : {static_cast<const char*>(nullptr), "", tooLong.c_str()}) {
        SetLastError(0);
        EXPECT_EQ(RegisterWindowMessageA(name), 0u);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_NE(RegisterWindowMessageA(std::string(255, 'n').c_str()), 0u);
}

} // namespace
