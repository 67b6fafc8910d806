// The width of a panel's plot for a stretch amount: the plot height at stretch 0, growing with
// the stretch until it nearly fills the panel's width budget at 100.
#ifndef TESSIVANE_PLOT_WIDTH_H
#define TESSIVANE_PLOT_WIDTH_H

#include <cstdint>

// The columns of a panel that are not plot: the label box and the frame's margins.
inline constexpr std::int32_t panelNonPlotWidth = 65;

// height - trunc((maxWidth - height - 65) * stretch * -0.01f), in double precision. The factor
// is the float nearest to -0.01, a little smaller in magnitude, so with a budget of 775 and a
// height of 87 the widest plot (stretch 100) is 709 pixels, not 710.
std::int32_t PlotWidth(std::int32_t maxWidth, std::int32_t height, float stretch);

#endif
