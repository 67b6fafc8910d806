// The four sampling patterns of the demonstration, each of 225 points in the unit square.
#ifndef TESSIVANE_POINT_SETS_H
#define TESSIVANE_POINT_SETS_H

#include "Point2.h"

#include <cstdint>

// Points per pattern.
inline constexpr std::int32_t pointCount = 225;

// Writes the `count` points of a Hammersley set to `points`: point i is (the base-2 radical
// inverse of i, (i + 0.5) / count). A count of 0 or less writes nothing.
void GenerateHammersley(Point2* points, std::int32_t count);

// Fills the four empty sets: Hammersley, jittered ("stratified") cells, uniform random and the
// cell centres ("ordered"). The random sets come from sampling::rand seeded with 0, so every
// build gives bit-identical coordinates.
void BuildPointSets(PointSet& hammersley, PointSet& stratified, PointSet& random,
                    PointSet& ordered);

#endif
