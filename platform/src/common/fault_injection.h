// The calls a test can make fail. The layer asks at each of these points; the testing library
// installs the hook that answers, and without it every call goes ahead.
#ifndef TESSIVANE_PLATFORM_FAULT_INJECTION_H
#define TESSIVANE_PLATFORM_FAULT_INJECTION_H

#include <windows.h>

namespace win32::internal {

enum class FaultPoint {
    RegisterClassExA,
    InitCommonControlsEx,
    LoadMenuA,
    CreateWindowExA,
    CreateDIBSection,
    CreateFontA,
    GetObjectA,
    Count
};

// True when this call must fail with the error it stores in `error`.
using FaultHook = bool (*)(FaultPoint call, DWORD& error);

// Null: no call is made to fail.
void SetFaultHook(FaultHook hook);

// True when this call of `call` must fail; the call then sets the error returned in `error`.
bool ShouldFail(FaultPoint call, DWORD& error);

} // namespace win32::internal

#endif
