#include <windows.h>

#include <climits>
#include <cstdint>

int WINAPI MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) {
        return -1;
    }
    // The product of two ints always fits 64 bits; the quotient is rounded half away from zero.
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    std::int64_t quotient = product / denominator;
    const std::int64_t remainder = product % denominator;
    const std::int64_t twiceRemainder = remainder < 0 ? -2 * remainder : 2 * remainder;
    const std::int64_t divisorMagnitude =
        denominator < 0 ? -std::int64_t{denominator} : denominator;
    if (twiceRemainder >= divisorMagnitude) {
        quotient += (product < 0) == (denominator < 0) ? 1 : -1;
    }
    if (quotient > INT_MAX || quotient < INT_MIN) {
        return -1;
    }
    return static_cast<int>(quotient);
}
