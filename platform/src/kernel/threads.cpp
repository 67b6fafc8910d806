// Threads: each runs on a POSIX thread of its own and is a kernel object that is signalled when
// it ends. The thread keeps its object alive, so its handles may be closed while it runs.
#include "kernel/threads.h"

#include "common/lack_of_memory.h"
#include "kernel/kernel_object_table.h"

#include <algorithm>
#include <memory>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace win32::internal {
namespace {

// State under the kernel lock.
class ThreadObject final : public KernelObject {
public:
    bool IsSignalled() const override { return finished; }

    DWORD id = 0; // 0 until the thread runs
    DWORD suspendCount = 0;
    bool finished = false;
    DWORD exitCode = STILL_ACTIVE;
};

struct Launch {
    std::shared_ptr<ThreadObject> thread;
    ThreadStart start;
    HANDLE handle = nullptr;
};

void (*threadEndHook)() = nullptr;

// Marks the thread finished as its start routine returns or ExitThread unwinds it.
class Completion {
public:
    explicit Completion(const Launch& launch) : launch_(launch) {}
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;
    ~Completion() {
        if (threadEndHook != nullptr) {
            threadEndHook();
        }
        std::shared_ptr<KernelObject> closed;
        {
            const std::lock_guard lock(KernelLock());
            launch_.thread->finished = true;
            launch_.thread->exitCode = exitCode;
            if (launch_.start.closesItsHandle) {
                closed = RemoveKernelHandle(launch_.handle);
            }
        }
        NotifyKernelWaiters();
    }

    DWORD exitCode = 0;

private:
    const Launch& launch_;
};

thread_local Completion* currentCompletion = nullptr;

void* RunThread(void* raw) {
    const std::unique_ptr<Launch> launch(static_cast<Launch*>(raw));
    {
        std::unique_lock lock(KernelLock());
        launch->thread->id = GetCurrentThreadId();
        KernelCondition().notify_all();
        KernelCondition().wait(lock, [&] { return launch->thread->suspendCount == 0; });
    }
    Completion completion(*launch);
    currentCompletion = &completion;
    completion.exitCode = launch->start.body();
    currentCompletion = nullptr;
    return nullptr;
}

} // namespace

ThreadEndHook::ThreadEndHook(void (*atThreadEnd)()) {
    threadEndHook = atThreadEnd;
}

HANDLE StartThread(ThreadStart start, DWORD* id) {
    auto thread = std::make_shared<ThreadObject>();
    thread->suspendCount = start.suspended ? 1 : 0;
    auto launch = std::make_unique<Launch>();
    launch->thread = thread;
    launch->start = std::move(start);

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    // Win32 commits the size asked for and reserves at least the default; so does this.
    std::size_t defaultSize = 0;
    pthread_attr_getstacksize(&attributes, &defaultSize);
    if (launch->start.stackSize > defaultSize) {
        pthread_attr_setstacksize(&attributes, launch->start.stackSize);
    }

    std::unique_lock lock(KernelLock());
    const HANDLE handle = AddKernelHandle(thread);
    if (handle == nullptr) {
        pthread_attr_destroy(&attributes);
        return nullptr;
    }
    launch->handle = handle;
    pthread_t native{};
    const int failed = pthread_create(&native, &attributes, &RunThread, launch.get());
    pthread_attr_destroy(&attributes);
    if (failed != 0) {
        RemoveKernelHandle(handle);
        lock.unlock();
        SetLastError(failed == EAGAIN ? ERROR_NO_SYSTEM_RESOURCES : ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    launch.release();
    // The identifier is the new thread's own, known once it runs.
    KernelCondition().wait(lock, [&] { return thread->id != 0; });
    if (id != nullptr) {
        *id = thread->id;
    }
    return handle;
}

} // namespace win32::internal

using namespace win32::internal;

HANDLE WINAPI CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                           LPVOID parameter, DWORD creationFlags, LPDWORD threadId) try {
    if (start == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    ThreadStart launch;
    launch.stackSize = stackSize;
    launch.body = [start, parameter] { return start(parameter); };
    launch.suspended = (creationFlags & CREATE_SUSPENDED) != 0;
    return StartThread(std::move(launch), threadId);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

DWORD WINAPI ResumeThread(HANDLE thread) {
    DWORD before = 0;
    {
        const std::lock_guard lock(KernelLock());
        const auto object = LookUpKernelObject<ThreadObject>(thread);
        if (!object) {
            return static_cast<DWORD>(-1);
        }
        before = object->suspendCount;
        if (before > 0) {
            --object->suspendCount;
        }
    }
    if (before == 1) {
        NotifyKernelWaiters();
    }
    return before;
}

void WINAPI ExitThread(DWORD exitCode) {
    if (currentCompletion != nullptr) {
        currentCompletion->exitCode = exitCode;
    }
    // Unwinds the thread's stack, so the Completion above runs as the thread ends.
    pthread_exit(nullptr);
}

BOOL WINAPI GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
    if (exitCode == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (thread == CurrentThreadPseudoHandle()) {
        *exitCode = STILL_ACTIVE;
        return TRUE;
    }
    const std::lock_guard lock(KernelLock());
    const auto object = LookUpKernelObject<ThreadObject>(thread);
    if (!object) {
        return FALSE;
    }
    *exitCode = object->exitCode;
    return TRUE;
}

DWORD WINAPI GetThreadId(HANDLE thread) {
    if (thread == CurrentThreadPseudoHandle()) {
        return GetCurrentThreadId();
    }
    const std::lock_guard lock(KernelLock());
    const auto object = LookUpKernelObject<ThreadObject>(thread);
    return object ? object->id : 0;
}

HANDLE WINAPI GetCurrentThread(void) {
    return CurrentThreadPseudoHandle();
}

HANDLE WINAPI GetCurrentProcess(void) {
    return CurrentProcessPseudoHandle();
}

DWORD WINAPI GetCurrentThreadId(void) {
    thread_local const DWORD id = static_cast<DWORD>(syscall(SYS_gettid));
    return id;
}

DWORD WINAPI GetCurrentProcessId(void) {
    return static_cast<DWORD>(getpid());
}
