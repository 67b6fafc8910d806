// Critical sections over a recursive mutex that the section's LockSemaphore field points to; the
// other fields are kept as Win32 documents them, for programs that look at the owner.
#include "common/lack_of_memory.h"

#include <windows.h>

#include <mutex>

namespace {

std::recursive_mutex& MutexOf(LPCRITICAL_SECTION section) {
    return *static_cast<std::recursive_mutex*>(section->LockSemaphore);
}

void NoteEntered(LPCRITICAL_SECTION section) {
    ++section->RecursionCount;
    section->OwningThread = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(GetCurrentThreadId()));
}

} // namespace

void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION section) {
    InitializeCriticalSectionAndSpinCount(section, 0);
}

BOOL WINAPI InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION section, DWORD spinCount) try {
    section->DebugInfo = nullptr;
    section->LockCount = -1;
    section->RecursionCount = 0;
    section->OwningThread = nullptr;
    section->LockSemaphore = nullptr;
    section->LockSemaphore = new std::recursive_mutex;
    section->SpinCount = spinCount;
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

void WINAPI EnterCriticalSection(LPCRITICAL_SECTION section) {
    MutexOf(section).lock();
    NoteEntered(section);
}

BOOL WINAPI TryEnterCriticalSection(LPCRITICAL_SECTION section) {
    if (!MutexOf(section).try_lock()) {
        return FALSE;
    }
    NoteEntered(section);
    return TRUE;
}

void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION section) {
    if (--section->RecursionCount == 0) {
        section->OwningThread = nullptr;
    }
    MutexOf(section).unlock();
}

void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION section) {
    delete static_cast<std::recursive_mutex*>(section->LockSemaphore);
    section->LockSemaphore = nullptr;
}
