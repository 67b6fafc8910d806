// Threads of the layer: CreateThread and the C runtime's _beginthread(ex) start them here.
#ifndef TESSIVANE_PLATFORM_THREADS_H
#define TESSIVANE_PLATFORM_THREADS_H

#include <windows.h>

#include <functional>

namespace win32::internal {

struct ThreadStart {
    SIZE_T stackSize = 0; // 0: the default
    std::function<DWORD()> body;
    bool suspended = false;
    // The thread closes the returned handle itself as it ends (_beginthread).
    bool closesItsHandle = false;
};

// Registers what a thread leaves behind in another area of the layer (its message queue), to be
// let go as a layer thread ends, before its handle is signalled. One hook serves.
class ThreadEndHook {
public:
    explicit ThreadEndHook(void (*atThreadEnd)());
};

// A handle to the new thread, or null with the last error set. `id` may be null.
HANDLE StartThread(ThreadStart start, DWORD* id);

} // namespace win32::internal

#endif
