// The frame that composing should give, worked out from the points alone: white everywhere,
// each panel's one-pixel black frame and one black cross per point. The labels are left to the
// platform's text output, so their boxes are compared apart.
#ifndef TESSIVANE_TESTS_EXPECTED_FRAME_H
#define TESSIVANE_TESTS_EXPECTED_FRAME_H

#include "Point2.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int frameWidth = 785;
inline constexpr int frameHeight = 400;
inline constexpr std::uint32_t white = 0xFFFFFF;
inline constexpr std::uint32_t black = 0x000000;
// The top row of each panel's plot, top to bottom.
inline constexpr std::array<int, 4> panelTops = {10, 107, 204, 301};
inline constexpr int plotHeight = 87;
inline constexpr int labelBoxWidth = 63;

// Hammersley, stratified, random, ordered: the panels from top to bottom.
using PanelSets = std::array<const PointSet*, 4>;

std::vector<std::uint32_t> ExpectedFrame(const PanelSets& sets, int plotWidth);

bool InLabelBox(int x, int y);

// Compares `actual` with `expected` pixel by pixel outside the label boxes; returns a
// description of the first few differences, empty when there are none.
std::string DifferencesOutsideLabels(const std::vector<std::uint32_t>& actual,
                                     const std::vector<std::uint32_t>& expected,
                                     int actualWidth = frameWidth);

// Checks each label box: it holds some non-white pixels, and every one is grey or black.
std::string LabelBoxProblems(const std::vector<std::uint32_t>& pixels, int width = frameWidth);

#endif
