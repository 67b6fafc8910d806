#include "PointsFormatter.h"

#include <array>
#include <charconv>

namespace tessivane_export {

namespace {

// Nine significant digits tell every single-precision float apart.
constexpr int coordinateDigits = 9;

} // namespace

std::string FormatCoordinate(float value) {
    // to_chars ignores the locale, so the decimal separator is always a point.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, coordinateDigits);
    return std::string(buffer.data(), result.ptr);
}

std::string FormatPoints(const std::vector<NamedPointSet>& sets, PointsFormat format) {
    std::string text;
    if (format == PointsFormat::Csv) {
        text += "set,index,x,y\n";
    }
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const NamedPointSet& set = sets[s];
        if (format == PointsFormat::Text && s > 0) {
            text += "\n\n";
        }
        for (std::size_t i = 0; i < set.points->size(); ++i) {
            const Point2& point = (*set.points)[i];
            if (format == PointsFormat::Csv) {
                text += set.name;
                text += ',';
                text += std::to_string(i);
                text += ',';
            }
            text += FormatCoordinate(point.x);
            text += format == PointsFormat::Csv ? ',' : ' ';
            text += FormatCoordinate(point.y);
            text += '\n';
        }
    }
    return text;
}

} // namespace tessivane_export
