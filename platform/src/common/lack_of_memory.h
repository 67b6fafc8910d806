// No C++ exception may leave a Win32 call: the program on the other side is Win32 code, often C,
// that knows failed calls and the last error, not exceptions. Every API function that can reach
// an allocation is written as a function-try-block ending in this handler, so that a failed
// allocation anywhere inside makes the call fail as Win32 reports a lack of memory:
//
//     BOOL WINAPI SomeCall(...) try {
//         ...
//     }
//     WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
//
// The argument is the call's documented failure value (empty for a call without a result).
#ifndef TESSIVANE_PLATFORM_LACK_OF_MEMORY_H
#define TESSIVANE_PLATFORM_LACK_OF_MEMORY_H

#include <windows.h>

#include <new>

#define WIN32_FAIL_ON_LACK_OF_MEMORY(failure)                                                      \
    catch (const std::bad_alloc&) {                                                                \
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);                                                     \
        return failure;                                                                            \
    }

#endif
