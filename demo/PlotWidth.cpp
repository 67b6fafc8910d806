#include "PlotWidth.h"

namespace {

constexpr float stretchToWidthFactor = -0.01f;

} // namespace

std::int32_t PlotWidth(std::int32_t maxWidth, std::int32_t height, float stretch) {
    const double growth = static_cast<double>(maxWidth - height - panelNonPlotWidth) *
                          static_cast<double>(stretch) * static_cast<double>(stretchToWidthFactor);
    return height - static_cast<std::int32_t>(growth);
}
