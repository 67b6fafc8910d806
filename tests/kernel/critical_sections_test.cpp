#include <windows.h>

#include <gtest/gtest.h>

namespace {

constexpr DWORD boundedWait = 10'000;

struct Shared {
    CRITICAL_SECTION section;
    LONG counter = 0;
    LONG volatile interlocked = 0;
    BOOL triedEntry = TRUE;
};

DWORD WINAPI TryFromAnotherThread(LPVOID raw) {
    auto* shared = static_cast<Shared*>(raw);
    shared->triedEntry = TryEnterCriticalSection(&shared->section);
    if (shared->triedEntry) {
        LeaveCriticalSection(&shared->section);
    }
    return 0;
}

DWORD WINAPI CountMany(LPVOID raw) {
    auto* shared = static_cast<Shared*>(raw);
    for (int round = 0; round < 10'000; ++round) {
        EnterCriticalSection(&shared->section);
        ++shared->counter;
        LeaveCriticalSection(&shared->section);
        InterlockedIncrement(&shared->interlocked);
    }
    return 0;
}

void RunOn(LPTHREAD_START_ROUTINE routine, Shared& shared, int threads = 1) {
    HANDLE handles[4] = {};
    for (int index = 0; index < threads; ++index) {
        handles[index] = CreateThread(nullptr, 0, routine, &shared, 0, nullptr);
        ASSERT_NE(handles[index], nullptr);
    }
    EXPECT_EQ(WaitForMultipleObjects(static_cast<DWORD>(threads), handles, TRUE, boundedWait),
              WAIT_OBJECT_0);
    for (int index = 0; index < threads; ++index) {
        CloseHandle(handles[index]);
    }
}

TEST(CriticalSectionTest, TheOwnerEntersAgainAndOthersWaitUntilTheLastLeave) {
    Shared shared;
    InitializeCriticalSection(&shared.section);
    EnterCriticalSection(&shared.section);
    ASSERT_TRUE(TryEnterCriticalSection(&shared.section));
    EXPECT_EQ(shared.section.RecursionCount, 2);
    RunOn(&TryFromAnotherThread, shared);
    EXPECT_FALSE(shared.triedEntry);

    LeaveCriticalSection(&shared.section);
    RunOn(&TryFromAnotherThread, shared);
    EXPECT_FALSE(shared.triedEntry);

    LeaveCriticalSection(&shared.section);
    EXPECT_EQ(shared.section.OwningThread, nullptr);
    RunOn(&TryFromAnotherThread, shared);
    EXPECT_TRUE(shared.triedEntry);
    DeleteCriticalSection(&shared.section);
}

TEST(CriticalSectionTest, ItKeepsCountsOfSeveralThreadsWhole) {
    Shared shared;
    ASSERT_TRUE(InitializeCriticalSectionAndSpinCount(&shared.section, 4000));
    RunOn(&CountMany, shared, 4);
    EXPECT_EQ(shared.counter, 40'000);
    EXPECT_EQ(shared.interlocked, 40'000);
    DeleteCriticalSection(&shared.section);
}

TEST(InterlockedTest, EachOperationReturnsWhatWin32Documents) {
    LONG volatile value = 5;
    EXPECT_EQ(InterlockedIncrement(&value), 6);
    EXPECT_EQ(InterlockedDecrement(&value), 5);
    EXPECT_EQ(InterlockedExchangeAdd(&value, 10), 5);
    EXPECT_EQ(value, 15);
    EXPECT_EQ(InterlockedExchange(&value, 3), 15);
    EXPECT_EQ(InterlockedCompareExchange(&value, 8, 4), 3);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(InterlockedCompareExchange(&value, 8, 3), 3);
    EXPECT_EQ(value, 8);

    int first = 0;
    int second = 0;
    PVOID volatile pointer = &first;
    EXPECT_EQ(InterlockedExchangePointer(&pointer, &second), &first);
    EXPECT_EQ(InterlockedCompareExchangePointer(&pointer, &first, &first), &second);
    EXPECT_EQ(pointer, &second);
    EXPECT_EQ(InterlockedCompareExchangePointer(&pointer, &first, &second), &second);
    EXPECT_EQ(pointer, &first);
}

} // namespace
