// The values of one fuzz input: integers that lean towards the edges where arithmetic breaks,
// strings with any bytes, and choices among a few. An exhausted input reads as zeros, false and
// first choices, so every caller ends up on its plainest path once the bytes run out.
#ifndef TESSIVANE_FUZZ_INPUT_H
#define TESSIVANE_FUZZ_INPUT_H

#include "byte_reader.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : reader_(data, size) {}

    bool Exhausted() const { return reader_.Remaining() == 0; }
    bool Flag() { return (reader_.Any<std::uint8_t>() & 1) != 0; }

    // One of `count` choices, 0 to count - 1.
    int Choice(int count) { return reader_.InRange<int>(0, count - 1); }

    template <typename T>
    T OneOf(std::initializer_list<T> values) {
        const int index = Choice(static_cast<int>(values.size()));
        return *(values.begin() + index);
    }

    template <typename T>
    T InRange(T low, T high) {
        return reader_.InRange<T>(low, high);
    }

    // Any value of T, with the limits, zero, small numbers and the 16-bit edges well represented.
    template <typename T>
    T Integer() {
        static_assert(std::is_integral_v<T>);
        using Limits = std::numeric_limits<T>;
        if (Exhausted()) {
            return 0;
        }
        switch (Choice(5)) {
        case 0:
            return reader_.Any<T>();
        case 1:
            return static_cast<T>(InRange<int>(-4, 4));
        case 2:
            return OneOf<T>({Limits::min(), Limits::max(), static_cast<T>(Limits::min() + 1),
                             static_cast<T>(Limits::max() - 1), static_cast<T>(0x7FFF),
                             static_cast<T>(0x8000), static_cast<T>(0xFFFF),
                             static_cast<T>(0x10000)});
        case 3:
            return static_cast<T>(InRange<int>(-2000, 2000));
        default:
            return static_cast<T>(InRange<int>(0, 64));
        }
    }

    // Any bits, or a few of them: flag words such as styles.
    std::uint32_t Bits() {
        switch (Choice(3)) {
        case 0:
            return reader_.Any<std::uint32_t>();
        case 1:
            return std::uint32_t{1} << InRange<int>(0, 31);
        default:
            return reader_.Any<std::uint16_t>();
        }
    }

    // Any bytes, NULs included, up to `maxLength`; kept alive for the rest of the input, so the
    // text may be posted and read later.
    const std::string& Text(std::size_t maxLength) {
        return texts_.emplace_back(reader_.Text(maxLength));
    }

    // Storage that lives as long as the input: structures whose address goes into a message.
    template <typename T>
    T& Keep(const T& value) {
        auto kept = std::make_shared<T>(value);
        kept_.push_back(kept);
        return *kept;
    }

    std::size_t Bytes(void* destination, std::size_t size) {
        return reader_.Bytes(destination, size);
    }

private:
    ByteReader reader_;
    std::deque<std::string> texts_;
    std::deque<std::shared_ptr<void>> kept_;
};

#endif
