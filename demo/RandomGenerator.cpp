#include "RandomGenerator.h"

namespace sampling {

namespace {

constexpr std::uint32_t multiplier = 214013u;
constexpr std::uint32_t increment = 2531011u;

// One process-wide state; only the point-set build draws from it, on the GUI thread.
std::uint32_t state = 1u;

} // namespace

void srand(std::uint32_t seed) {
    state = seed;
}

int rand() {
    // Unsigned arithmetic wraps modulo 2^32, which is the generator's modulus.
    state = state * multiplier + increment;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

} // namespace sampling
