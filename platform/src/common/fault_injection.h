// Failures that tests ask for: a named call fails with a chosen error after a number of calls.
#ifndef TESSIVANE_PLATFORM_FAULT_INJECTION_H
#define TESSIVANE_PLATFORM_FAULT_INJECTION_H

#include <win32_test.h>

namespace win32::internal {

// True when this call of `call` must fail; the call then sets the error returned in `error`.
bool ShouldFail(win32test::Fault call, DWORD& error);

void ResetFaultInjection();

} // namespace win32::internal

#endif
