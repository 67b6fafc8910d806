#include "gdi/pixel_rows.h"

#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace win32::gdi::raster {

namespace {

constexpr std::size_t vectorBytes = 16;
// Three vectors hold the three-byte pattern a whole number of times.
constexpr std::size_t patternBytes = 3 * vectorBytes;

typedef std::uint8_t Bytes16 __attribute__((vector_size(vectorBytes), may_alias));

} // namespace

void FillBgr24Row(std::uint8_t* row, int count, std::uint32_t rgb) {
    const auto blue = static_cast<std::uint8_t>(rgb);
    const auto green = static_cast<std::uint8_t>(rgb >> 8);
    const auto red = static_cast<std::uint8_t>(rgb >> 16);
    // Short runs, such as the sides of an outline, a pixel at a time.
    if (count < 6) {
        for (int i = 0; i < count; ++i, row += 3) {
            row[0] = blue;
            row[1] = green;
            row[2] = red;
        }
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(count) * 3;
    // The pattern from each of its three phases: phase p's vector is read from p on.
    std::uint8_t pattern[vectorBytes + 2];
    for (std::size_t i = 0; i < sizeof pattern; i += 3) {
        pattern[i] = blue;
        pattern[i + 1] = green;
        pattern[i + 2] = red;
    }
    Bytes16 phases[3];
    for (std::size_t phase = 0; phase < 3; ++phase) {
        std::memcpy(&phases[phase], pattern + phase, vectorBytes);
    }
    const auto store = [&](std::size_t at) { std::memcpy(row + at, &phases[at % 3], vectorBytes); };
    // Rows of a 24-bit bitmap start anywhere, and unaligned wide stores are what make a fill
    // slow: one unaligned store covers the bytes up to the first aligned address, aligned ones
    // the rest but the last few, and one unaligned store ends the row.
    store(0);
    const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(row) % vectorBytes;
    std::size_t done = misalignment == 0 ? 0 : vectorBytes - misalignment;
    if (bytes - done >= patternBytes) {
        const Bytes16 first = phases[done % 3];
        const Bytes16 second = phases[(done + vectorBytes) % 3];
        const Bytes16 third = phases[(done + 2 * vectorBytes) % 3];
        for (; bytes - done >= patternBytes; done += patternBytes) {
            auto* aligned = reinterpret_cast<Bytes16*>(row + done);
            aligned[0] = first;
            aligned[1] = second;
            aligned[2] = third;
        }
    }
    for (; bytes - done >= vectorBytes; done += vectorBytes) {
        store(done);
    }
    if (done < bytes) {
        store(bytes - vectorBytes);
    }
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
