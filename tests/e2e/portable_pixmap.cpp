#include "portable_pixmap.h"

#include <fstream>
#include <limits>

namespace e2e {
namespace {

// Skips white space and '#' comments between header fields.
void SkipSeparators(std::istream& in) {
    for (;;) {
        const int c = in.peek();
        if (c == '#') {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            in.get();
        } else {
            return;
        }
    }
}

bool ReadField(std::istream& in, int& value) {
    SkipSeparators(in);
    return static_cast<bool>(in >> value);
}

} // namespace

std::optional<Pixmap> ReadPixmap(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic(2, '\0');
    if (!in.read(magic.data(), 2) || magic != "P6") {
        return std::nullopt;
    }
    Pixmap pixmap;
    int maxValue = 0;
    if (!ReadField(in, pixmap.width) || !ReadField(in, pixmap.height) || !ReadField(in, maxValue) ||
        pixmap.width <= 0 || pixmap.height <= 0 || pixmap.width > 1 << 15 ||
        pixmap.height > 1 << 15 || maxValue <= 0 || maxValue > 65535) {
        return std::nullopt;
    }
    in.get(); // the single white space that ends the header
    const int sampleBytes = maxValue > 255 ? 2 : 1;
    const std::size_t count =
        static_cast<std::size_t>(pixmap.width) * static_cast<std::size_t>(pixmap.height);
    std::vector<unsigned char> raw(count * 3 * static_cast<std::size_t>(sampleBytes));
    if (!in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size()))) {
        return std::nullopt;
    }
    pixmap.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t rgb = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const std::size_t at = (i * 3 + channel) * static_cast<std::size_t>(sampleBytes);
            const unsigned sample =
                sampleBytes == 2 ? (unsigned{raw[at]} << 8) | raw[at + 1] : unsigned{raw[at]};
            // Scaled to 8 bits, rounding to nearest.
            const unsigned eight = (sample * 255u + static_cast<unsigned>(maxValue) / 2) /
                                   static_cast<unsigned>(maxValue);
            rgb = (rgb << 8) | eight;
        }
        pixmap.pixels[i] = rgb;
    }
    return pixmap;
}

bool WritePixmap(const std::string& path, const Pixmap& pixmap) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << pixmap.width << ' ' << pixmap.height << "\n255\n";
    for (const std::uint32_t rgb : pixmap.pixels) {
        const char bytes[3] = {static_cast<char>((rgb >> 16) & 0xFF),
                               static_cast<char>((rgb >> 8) & 0xFF), static_cast<char>(rgb & 0xFF)};
        out.write(bytes, 3);
    }
    return static_cast<bool>(out);
}

} // namespace e2e
