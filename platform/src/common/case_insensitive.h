// Comparing names the way Win32 compares class, atom and window names: without regard to the
// case of ASCII letters.
#ifndef TESSIVANE_PLATFORM_CASE_INSENSITIVE_H
#define TESSIVANE_PLATFORM_CASE_INSENSITIVE_H

#include <algorithm>
#include <cctype>
#include <string_view>

namespace win32::internal {

inline bool EqualIgnoringCase(std::string_view first, std::string_view second) {
    return first.size() == second.size() &&
           std::equal(first.begin(), first.end(), second.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace win32::internal

#endif
