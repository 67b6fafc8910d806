// A rule of the layer that a fuzz input broke: printed, then the process aborts, so libFuzzer
// keeps the input as a crash.
#ifndef TESSIVANE_FUZZ_CHECK_H
#define TESSIVANE_FUZZ_CHECK_H

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void FuzzCheckFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, condition);
    std::abort();
}

#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? static_cast<void>(0) : FuzzCheckFailed(#condition, __FILE__, __LINE__))

#endif
