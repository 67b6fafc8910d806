// LoadStringA: copies a string resource of the program's module.
#include "common/lack_of_memory.h"
#include "resources/module_resources.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstring>

int WINAPI LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int capacity) try {
    if (buffer == nullptr || capacity <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const win32res::StringResource* resource = win32::internal::FindStringResource(instance, id);
    if (resource == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    // Like Win32, a string that does not fit is cut and still terminated.
    const std::size_t length = std::min<std::size_t>(std::strlen(resource->text), INT_MAX);
    const std::size_t copied = std::min(length, static_cast<std::size_t>(capacity) - 1);
    std::memcpy(buffer, resource->text, copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)
