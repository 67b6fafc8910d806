// The point sets as text: "x y" lines or "set,index,x,y" csv, with 9 significant digits, so that
// every coordinate reads back as the very same single-precision float.
#ifndef TESSIVANE_EXPORT_POINTS_FORMATTER_H
#define TESSIVANE_EXPORT_POINTS_FORMATTER_H

#include "CommandLine.h"
#include "Point2.h"

#include <string>
#include <vector>

namespace tessivane_export {

struct NamedPointSet {
    const char* name;
    const PointSet* points;
};

// The shortest form of `value` with 9 significant digits ("0", "0.5", "7.73135616e-05").
std::string FormatCoordinate(float value);

// Text: one point a line, sets separated by two empty lines. Csv: a header line, then one line
// a point.
std::string FormatPoints(const std::vector<NamedPointSet>& sets, PointsFormat format);

} // namespace tessivane_export

#endif
