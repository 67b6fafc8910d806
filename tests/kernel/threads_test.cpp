#include <process.h>
#include <windows.h>

#include <gtest/gtest.h>

namespace {

constexpr DWORD boundedWait = 10'000;

struct Gate {
    HANDLE started = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DWORD threadId = 0;
    ~Gate() {
        CloseHandle(started);
        CloseHandle(release);
    }
};

DWORD WINAPI WaitAtGate(LPVOID raw) {
    auto* gate = static_cast<Gate*>(raw);
    gate->threadId = GetCurrentThreadId();
    SetEvent(gate->started);
    WaitForSingleObject(gate->release, boundedWait);
    return 42;
}

DWORD WINAPI ExitEarly(LPVOID) {
    ExitThread(7);
}

TEST(ThreadTest, AThreadRunsReportsStillActiveAndEndsWithItsResult) {
    Gate gate;
    DWORD id = 0;
    const HANDLE thread = CreateThread(nullptr, 0, &WaitAtGate, &gate, 0, &id);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(WaitForSingleObject(gate.started, boundedWait), WAIT_OBJECT_0);
    EXPECT_EQ(id, gate.threadId);
    EXPECT_EQ(GetThreadId(thread), id);
    EXPECT_NE(id, GetCurrentThreadId());
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_EQ(WaitForSingleObject(thread, 0), static_cast<DWORD>(WAIT_TIMEOUT));

    SetEvent(gate.release);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 42u);
    // An ended thread stays signalled.
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(thread));
}

TEST(ThreadTest, ExitThreadEndsTheThreadWithItsCode) {
    const HANDLE thread = CreateThread(nullptr, 0, &ExitEarly, nullptr, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, boundedWait), WAIT_OBJECT_0);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 7u);
    CloseHandle(thread);
}

TEST(ThreadTest, ASuspendedThreadRunsOnceResumed) {
    Gate gate;
    SetEvent(gate.release);
    const HANDLE thread = CreateThread(nullptr, 0, &WaitAtGate, &gate, CREATE_SUSPENDED, nullptr);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(ResumeThread(thread), 1u);
    EXPECT_EQ(WaitForSingleObject(thread, boundedWait), WAIT_OBJECT_0);
    EXPECT_EQ(ResumeThread(thread), 0u);
    CloseHandle(thread);
}

TEST(ThreadTest, AThreadOutlivesItsClosedHandle) {
    Gate gate;
    const HANDLE thread = CreateThread(nullptr, 0, &WaitAtGate, &gate, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(WaitForSingleObject(gate.started, boundedWait), WAIT_OBJECT_0);
    ASSERT_TRUE(CloseHandle(thread));

    struct Probe {
        const char* name;
        bool failed;
    };
    DWORD code = 0;
    SetLastError(0);
    const Probe probes[] = {
        {"wait", WaitForSingleObject(thread, 0) == WAIT_FAILED},
        {"exit code", GetExitCodeThread(thread, &code) == FALSE},
        {"resume", ResumeThread(thread) == static_cast<DWORD>(-1)},
        {"close again", CloseHandle(thread) == FALSE},
    };
    for (const Probe& probe : probes) {
        EXPECT_TRUE(probe.failed) << probe.name;
    }
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // The thread itself still runs to its end.
    SetEvent(gate.release);
}

TEST(ThreadTest, ThePseudoHandlesNameTheCallingThreadAndProcess) {
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(GetCurrentThread(), &code));
    EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_EQ(GetThreadId(GetCurrentThread()), GetCurrentThreadId());
    EXPECT_TRUE(CloseHandle(GetCurrentThread()));
    EXPECT_TRUE(CloseHandle(GetCurrentProcess()));
    EXPECT_NE(GetCurrentProcessId(), 0u);
}

TEST(ThreadTest, CreateThreadWithoutAStartRoutineFails) {
    SetLastError(0);
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

unsigned __stdcall RuntimeThread(void* argument) {
    if (argument != nullptr) {
        _endthreadex(*static_cast<unsigned*>(argument));
    }
    return 5;
}

TEST(RuntimeThreadTest, BeginThreadExGivesAHandleToWaitForAndClose) {
    unsigned endCode = 9;
    unsigned id = 0;
    const auto thread =
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &RuntimeThread, &endCode, 0, &id));
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, 0u);
    ASSERT_EQ(WaitForSingleObject(thread, boundedWait), WAIT_OBJECT_0);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 9u);
    EXPECT_TRUE(CloseHandle(thread));
}

HANDLE runtimeRan = nullptr;

void __cdecl SignalRuntimeRan(void*) {
    SetEvent(runtimeRan);
}

TEST(RuntimeThreadTest, BeginThreadsHandleClosesItselfAsTheThreadEnds) {
    runtimeRan = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    const uintptr_t started = _beginthread(&SignalRuntimeRan, 0, nullptr);
    ASSERT_NE(started, static_cast<uintptr_t>(-1));
    const auto thread = reinterpret_cast<HANDLE>(started);
    ASSERT_EQ(WaitForSingleObject(runtimeRan, boundedWait), WAIT_OBJECT_0);
    // The handle is signalled and closed in one step, so after the wait ends either way the
    // handle is gone.
    const DWORD waited = WaitForSingleObject(thread, boundedWait);
    EXPECT_TRUE(waited == WAIT_OBJECT_0 || waited == WAIT_FAILED) << waited;
    EXPECT_FALSE(CloseHandle(thread));
    CloseHandle(runtimeRan);
}

TEST(RuntimeThreadTest, AMissingStartRoutineSetsErrno) {
    errno = 0;
    EXPECT_EQ(_beginthread(nullptr, 0, nullptr), static_cast<uintptr_t>(-1));
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(_beginthreadex(nullptr, 0, nullptr, nullptr, 0, nullptr), 0u);
}

} // namespace
