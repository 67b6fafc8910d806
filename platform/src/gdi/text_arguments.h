// The arguments and results of the 8-bit text calls: the text, a pointer and a length that must
// name one, and the 32-bit answers made from 64-bit measures.
#ifndef TESSIVANE_GDI_TEXT_ARGUMENTS_H
#define TESSIVANE_GDI_TEXT_ARGUMENTS_H

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace win32::gdi {

// The text of an 8-bit call, or false with ERROR_INVALID_PARAMETER when the arguments cannot
// name one.
inline bool TextOf(LPCSTR text, int length, std::string_view& view) {
    if (length < 0 || (text == nullptr && length > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    view = std::string_view(text != nullptr ? text : "", static_cast<std::size_t>(length));
    return true;
}

// A measure as a LONG, held at the ends of its range.
inline LONG Saturated(std::int64_t value) {
    return static_cast<LONG>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace win32::gdi

#endif
