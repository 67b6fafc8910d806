/* The C runtime's thread calls over the layer's threads. */
#ifndef TESSIVANE_PROCESS_H
#define TESSIVANE_PROCESS_H

#include <windows.h>

#include <stdint.h>

#ifndef __cdecl
#define __cdecl
#endif
#ifndef __stdcall
#define __stdcall
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* -1 on failure (errno set). The thread closes its handle itself as it ends. */
uintptr_t __cdecl _beginthread(void(__cdecl* start)(void*), unsigned stackSize, void* argument);
/* A thread handle for WaitForSingleObject and CloseHandle, or 0 on failure (errno set). */
uintptr_t __cdecl _beginthreadex(void* security, unsigned stackSize,
                                 unsigned(__stdcall* start)(void*), void* argument,
                                 unsigned initFlags, unsigned* threadId);
void __cdecl _endthread(void);
void __cdecl _endthreadex(unsigned exitCode);

#ifdef __cplusplus
}
#endif

#endif
