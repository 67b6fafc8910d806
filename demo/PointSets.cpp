#include "PointSets.h"

#include "RandomGenerator.h"

#include <cmath>

// All arithmetic below is double precision on operands widened exactly from integers and floats;
// a value is rounded to float only where it is stored in a float. Those rounding points fix the
// last bits of the coordinates, so each one is written out with an explicit conversion.

namespace {

// The float nearest to 1/32767: maps rand()'s range 0..32767 onto [0, 1].
constexpr float randomScale = 1.0f / 32767.0f;

double Scaled(int draw) {
    return static_cast<double>(draw) * static_cast<double>(randomScale);
}

double RadicalInverseBase2(std::uint32_t index) {
    double weight = 0.5;
    double sum = 0.0;
    for (std::uint32_t bits = index; bits != 0; bits >>= 1) {
        if ((bits & 1u) != 0) {
            sum += weight;
        }
        weight *= 0.5;
    }
    return sum;
}

} // namespace

void GenerateHammersley(Point2* points, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        const double x = RadicalInverseBase2(static_cast<std::uint32_t>(i));
        const double y = (static_cast<double>(i) + 0.5) / static_cast<double>(count);
        points[i] = Point2{static_cast<float>(x), static_cast<float>(y)};
    }
}

void BuildPointSets(PointSet& hammersley, PointSet& stratified, PointSet& random,
                    PointSet& ordered) {
    hammersley.resize(pointCount);
    GenerateHammersley(hammersley.data(), pointCount);

    sampling::srand(0);

    const auto side = static_cast<std::uint32_t>(std::sqrt(static_cast<double>(pointCount)));
    stratified.reserve(pointCount);
    if (side != 0) {
        const auto sideF = static_cast<float>(side);
        const auto cell = static_cast<float>(1.0 / static_cast<double>(sideF));
        const auto half = static_cast<float>(static_cast<double>(cell) * 0.5);
        // Column by column: point k lies in column k / side and row k % side.
        for (std::uint32_t i = 0; i < side; ++i) {
            const auto columnStart =
                static_cast<float>(static_cast<double>(i) / static_cast<double>(sideF));
            for (std::uint32_t j = 0; j < side; ++j) {
                // The first draw of a pair moves the point down its cell, the second across.
                const auto down = static_cast<float>(Scaled(sampling::rand()));
                const int across = sampling::rand();
                const double rowStart = static_cast<double>(j) / static_cast<double>(sideF);

                const Point2 jittered{
                    static_cast<float>(static_cast<double>(columnStart) +
                                       Scaled(across) * static_cast<double>(cell)),
                    static_cast<float>(rowStart +
                                       static_cast<double>(cell) * static_cast<double>(down))};
                const Point2 centre{
                    static_cast<float>(static_cast<double>(columnStart) +
                                       static_cast<double>(half)),
                    static_cast<float>(static_cast<double>(static_cast<float>(rowStart)) +
                                       static_cast<double>(half))};
                stratified.push_back(jittered);
                ordered.push_back(centre);
            }
        }
    }

    for (std::int32_t k = 0; k < pointCount; ++k) {
        const int first = sampling::rand();
        const int second = sampling::rand();
        random.push_back(
            Point2{static_cast<float>(Scaled(second)), static_cast<float>(Scaled(first))});
    }
}
