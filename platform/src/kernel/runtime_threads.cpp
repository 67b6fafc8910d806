// _beginthread and _beginthreadex: the C runtime's way to start a thread, on the layer's threads.
#include "kernel/threads.h"

#include <process.h>

#include <cerrno>
#include <new>

namespace {

void SetErrnoFromLastError() {
    errno = GetLastError() == ERROR_INVALID_PARAMETER ? EINVAL : EAGAIN;
}

} // namespace

using namespace win32::internal;

uintptr_t __cdecl _beginthread(void(__cdecl* start)(void*), unsigned stackSize,
                               void* argument) try {
    if (start == nullptr) {
        errno = EINVAL;
        return static_cast<uintptr_t>(-1);
    }
    ThreadStart launch;
    launch.stackSize = stackSize;
    launch.body = [start, argument]() -> DWORD {
        start(argument);
        return 0;
    };
    launch.closesItsHandle = true;
    const HANDLE thread = StartThread(std::move(launch), nullptr);
    if (thread == nullptr) {
        SetErrnoFromLastError();
        return static_cast<uintptr_t>(-1);
    }
    return reinterpret_cast<uintptr_t>(thread);
} catch (const std::bad_alloc&) {
    errno = ENOMEM;
    return static_cast<uintptr_t>(-1);
}

uintptr_t __cdecl _beginthreadex(void*, unsigned stackSize, unsigned(__stdcall* start)(void*),
                                 void* argument, unsigned initFlags, unsigned* threadId) try {
    if (start == nullptr) {
        errno = EINVAL;
        return 0;
    }
    ThreadStart launch;
    launch.stackSize = stackSize;
    launch.body = [start, argument]() -> DWORD { return start(argument); };
    launch.suspended = (initFlags & CREATE_SUSPENDED) != 0;
    DWORD id = 0;
    const HANDLE thread = StartThread(std::move(launch), &id);
    if (thread == nullptr) {
        SetErrnoFromLastError();
        return 0;
    }
    if (threadId != nullptr) {
        *threadId = id;
    }
    return reinterpret_cast<uintptr_t>(thread);
} catch (const std::bad_alloc&) {
    errno = ENOMEM;
    return 0;
}

void __cdecl _endthread(void) {
    ExitThread(0);
}

void __cdecl _endthreadex(unsigned exitCode) {
    ExitThread(exitCode);
}
