#include "kernel/kernel_object_table.h"

using namespace win32::internal;

BOOL WINAPI CloseHandle(HANDLE object) {
    if (object == CurrentThreadPseudoHandle() || object == CurrentProcessPseudoHandle()) {
        return TRUE;
    }
    std::shared_ptr<KernelObject> closed;
    {
        const std::lock_guard lock(KernelLock());
        closed = RemoveKernelHandle(object);
    }
    return closed ? TRUE : FALSE;
}
