// Coordinate arithmetic that wraps on 32 bits as Win32's does, without signed overflow.
#ifndef TESSIVANE_PLATFORM_WRAPPING_ARITHMETIC_H
#define TESSIVANE_PLATFORM_WRAPPING_ARITHMETIC_H

#include <windows.h>

#include <cstdint>

namespace win32::internal {

constexpr LONG WrapAdd(LONG a, LONG b) {
    return static_cast<LONG>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr LONG WrapSubtract(LONG a, LONG b) {
    return static_cast<LONG>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// right - left, or 0 when the rectangle is empty or inverted.
constexpr LONG ExtentOf(LONG low, LONG high) {
    const std::int64_t extent = std::int64_t{high} - std::int64_t{low};
    return extent > 0 && extent <= INT32_MAX ? static_cast<LONG>(extent) : 0;
}

} // namespace win32::internal

#endif
