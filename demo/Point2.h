// A point of a sampling pattern in the unit square, and the sequence that holds one pattern.
#ifndef TESSIVANE_POINT2_H
#define TESSIVANE_POINT2_H

#include <vector>

struct Point2 {
    float x;
    float y;
};

// The points lie contiguously in generation order; drawing code takes data() and size().
using PointSet = std::vector<Point2>;

#endif
