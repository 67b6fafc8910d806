// Messages between threads: every wait is on an event or a message, bounded, never on time.
#include <win32_test.h>
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <vector>

namespace {

using ::testing::ElementsAre;

constexpr DWORD boundedWait = 10'000;
constexpr UINT sendBack = WM_USER + 10;

// What the window procedure saw, from whichever thread it ran on.
struct Seen {
    UINT message;
    DWORD thread;
    BOOL inSend;
};

std::mutex seenLock;
std::vector<Seen> seen;
HWND replyTarget = nullptr;

LRESULT CALLBACK ThreadWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_USER) {
        {
            const std::lock_guard guard(seenLock);
            seen.push_back(Seen{message, GetCurrentThreadId(), InSendMessage()});
        }
        if (message == sendBack) {
            // Sends back to the thread that is waiting for this very message.
            return SendMessageA(replyTarget, WM_USER + 11, 11, 0) + 1;
        }
        return static_cast<LRESULT>(wParam) * 2;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

std::vector<UINT> SeenMessages() {
    const std::lock_guard guard(seenLock);
    std::vector<UINT> messages;
    for (const Seen& entry : seen) {
        messages.push_back(entry.message);
    }
    return messages;
}

HWND CreateThreadWindow() {
    return CreateWindowExA(0, "ThreadWindow", "Thread", WS_SYSMENU, 0, 0, 50, 50, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// A worker thread that runs a function given to it and then ends.
class Worker {
public:
    explicit Worker(std::function<DWORD()> body) : body_(std::move(body)) {
        handle_ = CreateThread(nullptr, 0, &Run, this, 0, &id_);
    }
    ~Worker() {
        if (handle_ != nullptr) {
            WaitForSingleObject(handle_, boundedWait);
            CloseHandle(handle_);
        }
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    DWORD Id() const { return id_; }
    HANDLE Handle() const { return handle_; }
    DWORD Join() {
        EXPECT_EQ(WaitForSingleObject(handle_, boundedWait), WAIT_OBJECT_0);
        DWORD code = 0;
        GetExitCodeThread(handle_, &code);
        return code;
    }

private:
    static DWORD WINAPI Run(LPVOID self) { return static_cast<Worker*>(self)->body_(); }

    std::function<DWORD()> body_;
    HANDLE handle_ = nullptr;
    DWORD id_ = 0;
};

class ThreadMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32test::ResetPlatform();
        {
            const std::lock_guard guard(seenLock);
            seen.clear();
        }
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &ThreadWindowProcedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "ThreadWindow";
        ASSERT_NE(RegisterClassExA(&windowClass), 0);
        ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        finish = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        ASSERT_NE(ready, nullptr);
        ASSERT_NE(finish, nullptr);
    }
    void TearDown() override {
        CloseHandle(ready);
        CloseHandle(finish);
        win32test::ResetPlatform();
    }

    // Pumps the calling thread's messages until `done` is signalled.
    void PumpUntil(HANDLE done) {
        for (;;) {
            const DWORD woken =
                MsgWaitForMultipleObjects(1, &done, FALSE, boundedWait, QS_ALLINPUT);
            ASSERT_NE(woken, static_cast<DWORD>(WAIT_TIMEOUT));
            if (woken == WAIT_OBJECT_0) {
                return;
            }
            MSG message{};
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageA(&message);
            }
        }
    }

    HANDLE ready = nullptr;
    HANDLE finish = nullptr;
};

TEST_F(ThreadMessagesTest, PostThreadMessageNeedsAThreadWithAQueue) {
    Worker worker([this] {
        SetEvent(ready);
        WaitForSingleObject(finish, boundedWait);
        MSG message{};
        // The first message call makes the queue; the test posts only after this.
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
        ResetEvent(finish);
        SetEvent(ready);
        if (GetMessageA(&message, nullptr, 0, 0) != TRUE || message.hwnd != nullptr) {
            return DWORD{1};
        }
        return static_cast<DWORD>(message.message + message.wParam);
    });
    ASSERT_EQ(WaitForSingleObject(ready, boundedWait), WAIT_OBJECT_0);
    SetLastError(0);
    EXPECT_FALSE(PostThreadMessageA(worker.Id(), WM_USER, 1, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));

    ResetEvent(ready);
    SetEvent(finish);
    ASSERT_EQ(WaitForSingleObject(ready, boundedWait), WAIT_OBJECT_0);
    EXPECT_TRUE(PostThreadMessageA(worker.Id(), WM_USER, 5, 0));
    EXPECT_EQ(worker.Join(), static_cast<DWORD>(WM_USER + 5));
    // The thread has ended, and its queue with it.
    EXPECT_FALSE(PostThreadMessageA(worker.Id(), WM_USER, 1, 0));
}

TEST_F(ThreadMessagesTest, APostFromAnotherThreadWakesGetMessage) {
    const HWND window = CreateThreadWindow();
    ASSERT_NE(window, nullptr);
    Worker worker([window] { return PostMessageA(window, WM_USER + 1, 21, 0) ? 0u : 1u; });
    MSG message{};
    do {
        ASSERT_EQ(GetMessageA(&message, nullptr, 0, 0), TRUE);
    } while (message.message != WM_USER + 1);
    EXPECT_EQ(message.hwnd, window);
    EXPECT_EQ(message.wParam, 21u);
    EXPECT_EQ(worker.Join(), 0u);
}

TEST_F(ThreadMessagesTest, ASendWaitsForTheWindowsThreadAndGetsItsResult) {
    const HWND window = CreateThreadWindow();
    ASSERT_NE(window, nullptr);
    Worker worker([window, this] {
        const LRESULT result = SendMessageA(window, WM_USER + 2, 20, 0);
        SetEvent(finish);
        return static_cast<DWORD>(result);
    });
    PumpUntil(finish);
    EXPECT_EQ(worker.Join(), 40u);
    const std::lock_guard guard(seenLock);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].thread, GetCurrentThreadId());
    EXPECT_TRUE(seen[0].inSend);
}

TEST_F(ThreadMessagesTest, SentMessagesAreHandledBeforePostedOnes) {
    const HWND window = CreateThreadWindow();
    ASSERT_NE(window, nullptr);
    PostMessageA(window, WM_USER + 1, 0, 0);
    Worker worker([window] { return static_cast<DWORD>(SendMessageA(window, WM_USER + 2, 1, 0)); });
    // Wait until the send has arrived, then take the next message.
    ASSERT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, boundedWait, QS_SENDMESSAGE),
              static_cast<DWORD>(WAIT_OBJECT_0));
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_USER, WM_USER + 5, PM_REMOVE));
    DispatchMessageA(&message);
    EXPECT_THAT(SeenMessages(), ElementsAre(WM_USER + 2, WM_USER + 1));
    EXPECT_EQ(worker.Join(), 2u);
    EXPECT_FALSE(InSendMessage());
}

TEST_F(ThreadMessagesTest, TwoThreadsSendingToEachOtherDoNotDeadlock) {
    const HWND mainWindow = CreateThreadWindow();
    ASSERT_NE(mainWindow, nullptr);
    replyTarget = mainWindow;
    HWND workerWindow = nullptr;
    Worker worker([&] {
        workerWindow = CreateThreadWindow();
        SetEvent(ready);
        MSG message{};
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            DispatchMessageA(&message);
        }
        DestroyWindow(workerWindow);
        return DWORD{0};
    });
    ASSERT_EQ(WaitForSingleObject(ready, boundedWait), WAIT_OBJECT_0);
    ASSERT_NE(workerWindow, nullptr);
    DWORD processId = 0;
    EXPECT_EQ(GetWindowThreadProcessId(workerWindow, &processId), worker.Id());
    EXPECT_EQ(processId, GetCurrentProcessId());
    EXPECT_EQ(GetWindowThreadProcessId(mainWindow, nullptr), GetCurrentThreadId());

    // The worker's window sends WM_USER + 11 back to this thread's window while this thread
    // waits in SendMessageA: it is handled inside the wait.
    EXPECT_EQ(SendMessageA(workerWindow, sendBack, 0, 0), 22 + 1);
    EXPECT_THAT(SeenMessages(), ElementsAre(sendBack, WM_USER + 11));
    EXPECT_TRUE(PostThreadMessageA(worker.Id(), WM_QUIT, 0, 0));
    EXPECT_EQ(worker.Join(), 0u);
}

TEST_F(ThreadMessagesTest, ASendToAWindowWhoseThreadHasEndedReturnsAtOnce) {
    HWND orphan = nullptr;
    Worker worker([&] {
        orphan = CreateThreadWindow();
        return orphan != nullptr ? 0u : 1u;
    });
    ASSERT_EQ(worker.Join(), 0u);
    ASSERT_TRUE(IsWindow(orphan));
    EXPECT_EQ(SendMessageA(orphan, WM_USER + 3, 4, 0), 0);
    EXPECT_TRUE(SeenMessages().empty());
}

TEST_F(ThreadMessagesTest, MessageWaitsReturnForTheKindsAskedFor) {
    const HANDLE events[] = {ready, finish};
    EXPECT_EQ(MsgWaitForMultipleObjects(2, events, FALSE, 0, QS_ALLINPUT),
              static_cast<DWORD>(WAIT_TIMEOUT));
    PostMessageA(nullptr, WM_USER, 0, 0);
    EXPECT_EQ(MsgWaitForMultipleObjects(2, events, FALSE, 0, QS_KEY | QS_PAINT),
              static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(MsgWaitForMultipleObjects(2, events, FALSE, 0, QS_POSTMESSAGE), WAIT_OBJECT_0 + 2);
    EXPECT_FALSE(GetInputState());
    PostMessageA(nullptr, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(GetInputState());
    // A signalled object comes before the messages.
    SetEvent(finish);
    EXPECT_EQ(MsgWaitForMultipleObjects(2, events, FALSE, 0, QS_ALLINPUT), WAIT_OBJECT_0 + 1);
}

TEST_F(ThreadMessagesTest, WaitingForAllNeedsEveryObjectAndAMessage) {
    PostMessageA(nullptr, WM_USER, 0, 0);
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &ready, 0, QS_POSTMESSAGE, MWMO_WAITALL),
              static_cast<DWORD>(WAIT_TIMEOUT));
    SetEvent(ready);
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &ready, 0, QS_PAINT, MWMO_WAITALL),
              static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &ready, 0, QS_POSTMESSAGE, MWMO_WAITALL),
              WAIT_OBJECT_0 + 1);
    SetLastError(0);
    const HANDLE closed = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    CloseHandle(closed);
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &closed, INFINITE, QS_ALLINPUT, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(ThreadMessagesTest, MessageWaitsEndWhenATimerIsDue) {
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, nullptr);
    ASSERT_NE(timer, 0u);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &ready, FALSE, boundedWait, QS_TIMER),
              WAIT_OBJECT_0 + 1);
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_TIMER);
    EXPECT_EQ(message.wParam, timer);
    EXPECT_TRUE(KillTimer(nullptr, timer));
}

TEST_F(ThreadMessagesTest, AnEventSetByAnotherThreadEndsAMessageWait) {
    Worker worker([this] { return SetEvent(finish) ? 0u : 1u; });
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &finish, FALSE, INFINITE, QS_PAINT), WAIT_OBJECT_0);
    EXPECT_EQ(worker.Join(), 0u);
}

} // namespace
