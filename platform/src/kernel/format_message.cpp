#include "common/lack_of_memory.h"
#include "error_texts.h"

#include <windows.h>

#include <cstring>

namespace {

// Only the system's own table is searched; its texts hold no inserts, so the insert flags change
// nothing. Formatting from a string or a module and line-width control are not offered.
constexpr DWORD supportedFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER |
                                 FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ARGUMENT_ARRAY;

// The texts are English: a request for the neutral or the user's default language, or for any
// English variant, finds them.
bool HasTextsIn(DWORD languageId) {
    const DWORD primaryLanguage = languageId & 0x3ff;
    return primaryLanguage == LANG_NEUTRAL || primaryLanguage == LANG_ENGLISH;
}

} // namespace

DWORD WINAPI FormatMessageA(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId,
                            LPSTR buffer, DWORD size, va_list* arguments) try {
    static_cast<void>(source);
    static_cast<void>(arguments);
    const bool allocate = (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0;
    if (allocate && buffer != nullptr) {
        // The caller's pointer stays null unless a text is delivered.
        *reinterpret_cast<LPSTR*>(buffer) = nullptr;
    }
    if ((flags & FORMAT_MESSAGE_FROM_SYSTEM) == 0 || (flags & ~supportedFlags) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    if (buffer == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!HasTextsIn(languageId)) {
        SetLastError(ERROR_RESOURCE_LANG_NOT_FOUND);
        return 0;
    }
    const char* text = win32::internal::SystemErrorText(messageId);
    if (text == nullptr) {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    const std::size_t length = std::strlen(text);
    if (allocate) {
        // `size` is the least number of characters to allocate.
        const SIZE_T capacity = length + 1 > size ? length + 1 : size;
        auto* allocated = static_cast<LPSTR>(LocalAlloc(LMEM_FIXED, capacity));
        if (allocated == nullptr) {
            return 0;
        }
        std::memcpy(allocated, text, length + 1);
        *reinterpret_cast<LPSTR*>(buffer) = allocated;
    } else {
        if (length + 1 > size) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        std::memcpy(buffer, text, length + 1);
    }
    return static_cast<DWORD>(length);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)
