// The system's English text for each error code that the layer sets.
#ifndef TESSIVANE_PLATFORM_ERROR_TEXTS_H
#define TESSIVANE_PLATFORM_ERROR_TEXTS_H

#include <windows.h>

namespace win32::internal {

// The text for `code`, ending with "\r\n" as system texts do; null for a code we do not know.
const char* SystemErrorText(DWORD code);

} // namespace win32::internal

#endif
