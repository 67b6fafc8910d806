// The demo's one random generator: a linear congruential generator with a 32-bit state and a
// 15-bit result. It lives in its own namespace so that it never meets the C library's srand and
// rand, whose definition and range differ from platform to platform; the point sets depend on
// this exact sequence.
#ifndef TESSIVANE_RANDOM_GENERATOR_H
#define TESSIVANE_RANDOM_GENERATOR_H

#include <cstdint>

namespace sampling {

// The largest value rand() returns.
inline constexpr int randMax = 32767;

// Restarts the sequence at `seed`. Before the first call the state is 1.
void srand(std::uint32_t seed);

// Advances the state to state * 214013 + 2531011 (mod 2^32) and returns bits 16 to 30 of it.
int rand();

} // namespace sampling

#endif
