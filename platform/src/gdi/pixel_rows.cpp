#include "gdi/pixel_rows.h"

#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace win32::gdi::raster {

namespace {

// The three-byte pattern as vectors of `Vector`, whose size is a multiple of 16 bytes: three
// vectors hold the pattern a whole number of times, and phase p's vector starts at byte p of it.
template <class Vector>
struct PatternVectors {
    static constexpr std::size_t bytes = sizeof(Vector);
    Vector phases[3];

    [[gnu::always_inline]] explicit PatternVectors(std::uint32_t rgb) {
        // The vector and two bytes more, in whole pixels.
        std::uint8_t pattern[(bytes + 2 + 2) / 3 * 3];
        for (std::size_t i = 0; i < sizeof pattern; i += 3) {
            pattern[i] = static_cast<std::uint8_t>(rgb);
            pattern[i + 1] = static_cast<std::uint8_t>(rgb >> 8);
            pattern[i + 2] = static_cast<std::uint8_t>(rgb >> 16);
        }
        for (std::size_t phase = 0; phase < 3; ++phase) {
            std::memcpy(&phases[phase], pattern + phase, bytes);
        }
    }
};

// Writes `bytes` bytes of the pattern from `row`, which holds at least one vector's bytes.
// Rows of a 24-bit bitmap start anywhere, and unaligned wide stores are what make a fill slow:
// one unaligned store covers the bytes up to the first aligned address, aligned ones the rest
// but the last few, and one unaligned store ends the row.
template <class Vector>
[[gnu::always_inline]] inline void FillWithVectors(std::uint8_t* row, std::size_t bytes,
                                                   const PatternVectors<Vector>& pattern) {
    constexpr std::size_t vectorBytes = sizeof(Vector);
    constexpr std::size_t patternBytes = 3 * vectorBytes;
    // How far the pattern's phase moves from one vector to the next.
    constexpr std::size_t phaseStep = vectorBytes % 3;
    const auto nextPhase = [](std::size_t phase) {
        phase += phaseStep;
        return phase >= 3 ? phase - 3 : phase;
    };
    const Vector* phases = pattern.phases;
    const auto store = [&](std::size_t at, std::size_t phase) {
        std::memcpy(row + at, &phases[phase], vectorBytes);
    };
    store(0, 0);
    const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(row) % vectorBytes;
    std::size_t done = misalignment == 0 ? 0 : vectorBytes - misalignment;
    std::size_t phase = done % 3;
    if (bytes - done >= patternBytes) {
        // Three vectors on, the phase is where it was.
        const Vector first = phases[phase];
        const Vector second = phases[nextPhase(phase)];
        const Vector third = phases[nextPhase(nextPhase(phase))];
        for (; bytes - done >= patternBytes; done += patternBytes) {
            auto* aligned = reinterpret_cast<Vector*>(row + done);
            aligned[0] = first;
            aligned[1] = second;
            aligned[2] = third;
        }
    }
    for (; bytes - done >= vectorBytes; done += vectorBytes, phase = nextPhase(phase)) {
        store(done, phase);
    }
    // The row ends on a whole pixel, so the last vector's phase is the same for every row.
    if (done < bytes) {
        store(bytes - vectorBytes, (3 - phaseStep) % 3);
    }
}

// Short runs, such as the sides of an outline, a pixel at a time.
void FillBgr24Pixels(std::uint8_t* row, int count, std::uint32_t rgb) {
    for (int i = 0; i < count; ++i, row += 3) {
        row[0] = static_cast<std::uint8_t>(rgb);
        row[1] = static_cast<std::uint8_t>(rgb >> 8);
        row[2] = static_cast<std::uint8_t>(rgb >> 16);
    }
}

// The rows in rising addresses whichever way the bitmap runs, as the memory is best written.
template <class Vector>
[[gnu::always_inline]] inline void FillRowsWithVectors(std::uint8_t* firstRow,
                                                       std::ptrdiff_t stride, int rows, int count,
                                                       std::uint32_t rgb) {
    if (rows <= 0) {
        return;
    }
    const PatternVectors<Vector> pattern(rgb);
    const std::size_t bytes = static_cast<std::size_t>(count) * 3;
    std::uint8_t* row = stride < 0 ? firstRow + (rows - 1) * stride : firstRow;
    const std::ptrdiff_t step = stride < 0 ? -stride : stride;
    for (int i = 0; i < rows; ++i, row += step) {
        FillWithVectors(row, bytes, pattern);
    }
}

typedef std::uint8_t Bytes16 __attribute__((vector_size(16), may_alias));

// Runs shorter than one 16-byte store.
constexpr int fewestPixelsFor16 = 6;

} // namespace

namespace detail {

void FillBgr24RowsPortable(std::uint8_t* firstRow, std::ptrdiff_t stride, int rows, int count,
                           std::uint32_t rgb) {
    if (count < fewestPixelsFor16) {
        for (int i = 0; i < rows; ++i) {
            FillBgr24Pixels(firstRow + i * stride, count, rgb);
        }
        return;
    }
    FillRowsWithVectors<Bytes16>(firstRow, stride, rows, count, rgb);
}

// Not on 64-bit Windows, where GCC cannot give the 32-byte vectors kept on the stack their
// alignment.
#if defined(__x86_64__) && !defined(_WIN32)

namespace {

typedef std::uint8_t Bytes32 __attribute__((vector_size(32), may_alias));

constexpr int fewestPixelsFor32 = 11;

// 32-byte stores: two a cache line instead of four.
[[gnu::target("avx2")]] void FillBgr24RowsAvx2(std::uint8_t* firstRow, std::ptrdiff_t stride,
                                               int rows, int count, std::uint32_t rgb) {
    if (count < fewestPixelsFor32) {
        FillBgr24RowsPortable(firstRow, stride, rows, count, rgb);
        return;
    }
    FillRowsWithVectors<Bytes32>(firstRow, stride, rows, count, rgb);
}

} // namespace

FillRows FillBgr24RowsWide() {
    return __builtin_cpu_supports("avx2") ? &FillBgr24RowsAvx2 : nullptr;
}

#else

FillRows FillBgr24RowsWide() {
    return nullptr;
}

#endif

} // namespace detail

void FillBgr24Rows(std::uint8_t* firstRow, std::ptrdiff_t stride, int rows, int count,
                   std::uint32_t rgb) {
    static const detail::FillRows chosen = [] {
        const detail::FillRows wide = detail::FillBgr24RowsWide();
        return wide != nullptr ? wide : &detail::FillBgr24RowsPortable;
    }();
    chosen(firstRow, stride, rows, count, rgb);
}

namespace detail {

void WidenBgr24RowPortable(std::uint32_t* out, const std::uint8_t* in, int count) {
    // Eight pixels a step, two from each of four unaligned 8-byte reads; the last read ends two
    // bytes past the eight, inside the row while a ninth pixel follows.
    const auto widenPair = [](const std::uint8_t* bytes, std::uint32_t* pixels) {
        std::uint64_t read = 0;
        std::memcpy(&read, bytes, sizeof read);
        const std::uint64_t pair = (read & 0xFFFFFF) | ((read << 8) & 0xFFFFFF00000000);
        std::memcpy(pixels, &pair, sizeof pair);
    };
    int i = 0;
    for (; i + 9 <= count; i += 8, in += 24) {
        widenPair(in, out + i);
        widenPair(in + 6, out + i + 2);
        widenPair(in + 12, out + i + 4);
        widenPair(in + 18, out + i + 6);
    }
    for (; i < count; ++i, in += 3) {
        out[i] = static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
                 static_cast<std::uint32_t>(in[2]) << 16;
    }
}

#if defined(__x86_64__)

namespace {

// Eight pixels a step: two 16-byte reads, each shuffled into four 32-bit pixels with a zero top
// byte. The second read ends four bytes past the eight pixels, inside the row while two more
// pixels follow.
[[gnu::target("ssse3")]] void WidenBgr24RowSsse3(std::uint32_t* out, const std::uint8_t* in,
                                                 int count) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    int i = 0;
    for (; i + 10 <= count; i += 8, in += 24) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_shuffle_epi8(low, spread));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_shuffle_epi8(high, spread));
    }
    WidenBgr24RowPortable(out + i, in, count - i);
}

} // namespace

WidenRow WidenBgr24RowShuffle() {
    return __builtin_cpu_supports("ssse3") ? &WidenBgr24RowSsse3 : nullptr;
}

#else

WidenRow WidenBgr24RowShuffle() {
    return nullptr;
}

#endif

} // namespace detail

void WidenBgr24Row(std::uint32_t* out, const std::uint8_t* in, int count) {
    static const detail::WidenRow chosen = [] {
        const detail::WidenRow shuffle = detail::WidenBgr24RowShuffle();
        return shuffle != nullptr ? shuffle : &detail::WidenBgr24RowPortable;
    }();
    chosen(out, in, count);
}

} // namespace win32::gdi::raster
