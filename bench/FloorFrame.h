// The demo's frame with no GDI at all: the white background, the four panel frames and the
// crosses of every point written into the canvas memory with plain stores. It is what the
// memory writes of one frame cost, and the yardstick the other benchmarks are read against.
// The labels are left out: text is the one thing only the platform can draw.
#ifndef TESSIVANE_BENCH_FLOOR_FRAME_H
#define TESSIVANE_BENCH_FLOOR_FRAME_H

#include "Point2.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace floor_frame {

// The canvas: 785 by 400 pixels, 24 bits each, rows bottom-up and padded to 4 bytes.
inline constexpr int canvasWidth = 785;
inline constexpr int canvasHeight = 400;
inline constexpr std::size_t canvasStride = (canvasWidth * 3 + 3) / 4 * 4;
inline constexpr std::size_t canvasBytes = canvasStride * canvasHeight;

// The four sets in panel order, top to bottom: Hammersley, stratified, random, ordered.
using PanelSets = std::array<const PointSet*, 4>;

// Draws the frame at `stretch` into `canvas` (canvasBytes long). Every point must lie in the
// unit square, as the demo's sets do: nothing is clipped.
void DrawFloorFrame(std::span<std::uint8_t> canvas, const PanelSets& sets, float stretch);

} // namespace floor_frame

#endif
