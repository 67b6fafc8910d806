#include "common/reset.h"

#include <windows.h>

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

void ResetLastError() {
    lastError = ERROR_SUCCESS;
}

win32::internal::ResetHook resetHook{win32::internal::ResetStage::Kernel, &ResetLastError};

} // namespace

DWORD WINAPI GetLastError(void) {
    return lastError;
}

void WINAPI SetLastError(DWORD errorCode) {
    lastError = errorCode;
}
