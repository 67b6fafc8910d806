// Takes the bytes of one fuzz input apart: numbers from the back, texts and raw bytes from the
// front, so a mutation of one kind of value leaves the others where they were. Once the bytes
// run out every number reads as the low end of its range and every text as empty.
#ifndef TESSIVANE_FUZZ_BYTE_READER_H
#define TESSIVANE_FUZZ_BYTE_READER_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), front_(0), back_(size) {}

    std::size_t Remaining() const { return back_ - front_; }

    // A number from low to high, both included, from as few bytes as the range needs.
    template <typename T>
    T InRange(T low, T high) {
        static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(std::uint64_t));
        if (high <= low) {
            return low;
        }
        using Unsigned = std::make_unsigned_t<T>;
        const std::uint64_t range =
            static_cast<std::uint64_t>(static_cast<Unsigned>(high) - static_cast<Unsigned>(low));
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64 && (range >> shift) != 0 && back_ > front_; shift += 8) {
            value = (value << 8) | data_[--back_];
        }
        if (range != std::numeric_limits<std::uint64_t>::max()) {
            value %= range + 1;
        }
        return static_cast<T>(static_cast<Unsigned>(static_cast<std::uint64_t>(low) + value));
    }

    template <typename T>
    T Any() {
        return InRange(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    }

    // Up to `maxLength` bytes, NULs included. A backslash followed by anything but another
    // backslash ends the text early; two backslashes stand for one.
    std::string Text(std::size_t maxLength) {
        std::string text;
        while (text.size() < maxLength && front_ < back_) {
            const char next = static_cast<char>(data_[front_++]);
            if (next == '\\' && front_ < back_) {
                if (data_[front_++] != '\\') {
                    break;
                }
            }
            text.push_back(next);
        }
        return text;
    }

    // Copies up to `size` bytes; what is not there stays as it was.
    std::size_t Bytes(void* destination, std::size_t size) {
        const std::size_t copied = std::min(size, Remaining());
        if (copied > 0) {
            std::memcpy(destination, data_ + front_, copied);
            front_ += copied;
        }
        return copied;
    }

private:
    const std::uint8_t* data_;
    std::size_t front_;
    std::size_t back_;
};

#endif
