#include "ExpectedFrame.h"

#include <cstddef>
#include <sstream>

namespace {

void Set(std::vector<std::uint32_t>& frame, int x, int y, std::uint32_t colour) {
    if (x >= 0 && x < frameWidth && y >= 0 && y < frameHeight) {
        frame[static_cast<std::size_t>(y) * frameWidth + x] = colour;
    }
}

} // namespace

std::vector<std::uint32_t> ExpectedFrame(const PanelSets& sets, int plotWidth) {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(frameWidth) * frameHeight, white);
    for (std::size_t panel = 0; panel < sets.size(); ++panel) {
        const int top = panelTops[panel];
        // The frame's lines: columns 63 and W + 66, rows top - 2 and top + H + 1.
        const int left = 63;
        const int right = plotWidth + 66;
        for (int x = left; x <= right; ++x) {
            Set(frame, x, top - 2, black);
            Set(frame, x, top + plotHeight + 1, black);
        }
        for (int y = top - 2; y <= top + plotHeight + 1; ++y) {
            Set(frame, left, y, black);
            Set(frame, right, y, black);
        }
        for (const Point2& p : *sets[panel]) {
            const int px = 65 + static_cast<int>(static_cast<double>(plotWidth) * p.x);
            const int py = top + static_cast<int>(static_cast<double>(plotHeight) * p.y);
            Set(frame, px, py, black);
            Set(frame, px - 1, py, black);
            Set(frame, px + 1, py, black);
            Set(frame, px, py - 1, black);
            Set(frame, px, py + 1, black);
        }
    }
    return frame;
}

bool InLabelBox(int x, int y) {
    if (x < 0 || x >= labelBoxWidth) {
        return false;
    }
    for (int top : panelTops) {
        if (y >= top && y < top + plotHeight) {
            return true;
        }
    }
    return false;
}

std::string DifferencesOutsideLabels(const std::vector<std::uint32_t>& actual,
                                     const std::vector<std::uint32_t>& expected, int actualWidth) {
    std::ostringstream out;
    int differences = 0;
    for (int y = 0; y < frameHeight; ++y) {
        for (int x = 0; x < frameWidth; ++x) {
            if (InLabelBox(x, y)) {
                continue;
            }
            const std::uint32_t got = actual[static_cast<std::size_t>(y) * actualWidth + x];
            const std::uint32_t want = expected[static_cast<std::size_t>(y) * frameWidth + x];
            if (got != want) {
                if (differences < 8) {
                    out << "(" << x << ", " << y << "): 0x" << std::hex << got << " instead of 0x"
                        << want << std::dec << "\n";
                }
                ++differences;
            }
        }
    }
    if (differences > 0) {
        out << differences << " pixels differ\n";
    }
    return out.str();
}

std::string LabelBoxProblems(const std::vector<std::uint32_t>& pixels, int width) {
    std::ostringstream out;
    for (int top : panelTops) {
        int inked = 0;
        for (int y = top; y < top + plotHeight; ++y) {
            for (int x = 0; x < labelBoxWidth; ++x) {
                const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width + x];
                const std::uint32_t red = (pixel >> 16) & 0xFF;
                const std::uint32_t green = (pixel >> 8) & 0xFF;
                const std::uint32_t blue = pixel & 0xFF;
                if (red != green || green != blue) {
                    out << "coloured pixel 0x" << std::hex << pixel << std::dec << " at (" << x
                        << ", " << y << ")\n";
                    return out.str();
                }
                if (pixel != white) {
                    ++inked;
                }
            }
        }
        if (inked == 0) {
            out << "no text in the label box of the panel at row " << top << "\n";
        }
    }
    return out.str();
}
