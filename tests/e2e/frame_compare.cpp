// Compares a screenshot of a client area with the frame the program composes, pixel by pixel.
// With --labels the four label boxes of the demo are left out (their text is the font
// renderer's, whose exact pixels are not fixed) and each must hold dark ink instead. With
// --scale N the screenshot comes from a display that shows each pixel as an N by N block, and
// every pixel of each block must be the frame's pixel (crisp, not blurred). With --find the
// screenshot is of a whole screen, on which the frame may stand anywhere: the client area is
// the first place (row by row) that matches, and its position is printed as "found X,Y".
//
//   tessivane-e2e-frame-compare SCREENSHOT.ppm EXPECTED.ppm [--labels] [--scale N] [--find]
//                               [--ignore LEFT,TOP,RIGHT,BOTTOM]...
//
// Ignored rectangles (right and bottom exclusive, in the frame's pixels) are parts covered by
// other windows.
// Exit code 0: the frames match; 1: they differ (the first differences are listed); 2: bad use.
#include "portable_pixmap.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Box {
    int left;
    int top;
    int right;
    int bottom;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The label boxes of the four panels: 63 pixels wide and 87 high, left of each plot.
constexpr std::array<Box, 4> labelBoxes{
    {{0, 10, 63, 97}, {0, 107, 63, 194}, {0, 204, 63, 291}, {0, 301, 63, 388}}};

// Dark enough to be text on white: every channel below half.
constexpr std::uint32_t inkThreshold = 0x80;

bool IsInk(std::uint32_t rgb) {
    return ((rgb >> 16) & 0xFF) < inkThreshold && ((rgb >> 8) & 0xFF) < inkThreshold &&
           (rgb & 0xFF) < inkThreshold;
}

bool ParseBox(const std::string& text, Box& box) {
    return std::sscanf(text.c_str(), "%d,%d,%d,%d", &box.left, &box.top, &box.right, &box.bottom) ==
           4;
}

bool Ignored(const std::vector<Box>& boxes, int x, int y) {
    for (const Box& box : boxes) {
        if (box.Contains(x, y)) {
            return true;
        }
    }
    return false;
}

int CountDifferences(const e2e::Pixmap& shot, const e2e::Pixmap& expected, int scale,
                     const std::vector<Box>& ignored) {
    constexpr int listed = 5;
    int differences = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const int frameX = x / scale;
            const int frameY = y / scale;
            if (Ignored(ignored, frameX, frameY) || shot.At(x, y) == expected.At(frameX, frameY)) {
                continue;
            }
            if (differences < listed) {
                std::printf("differs at %d,%d: shown #%06X, expected #%06X\n", x, y,
                            static_cast<unsigned>(shot.At(x, y)),
                            static_cast<unsigned>(expected.At(frameX, frameY)));
            }
            ++differences;
        }
    }
    return differences;
}

bool MatchesAt(const e2e::Pixmap& shot, const e2e::Pixmap& expected, int left, int top,
               const std::vector<Box>& ignored) {
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            if (shot.At(left + x, top + y) != expected.At(x, y) && !Ignored(ignored, x, y)) {
                return false;
            }
        }
    }
    return true;
}

// The part of `shot` at (`left`, `top`) that matches the frame, if any.
std::optional<e2e::Pixmap> FindFrame(const e2e::Pixmap& shot, const e2e::Pixmap& expected,
                                     const std::vector<Box>& ignored) {
    for (int top = 0; top + expected.height <= shot.height; ++top) {
        for (int left = 0; left + expected.width <= shot.width; ++left) {
            if (!MatchesAt(shot, expected, left, top, ignored)) {
                continue;
            }
            std::printf("found %d,%d\n", left, top);
            e2e::Pixmap part{expected.width, expected.height, {}};
            for (int y = 0; y < expected.height; ++y) {
                for (int x = 0; x < expected.width; ++x) {
                    part.pixels.push_back(shot.At(left + x, top + y));
                }
            }
            return part;
        }
    }
    return std::nullopt;
}

// Label boxes that are not covered and hold no ink.
int CountBlankLabels(const e2e::Pixmap& shot, int scale, const std::vector<Box>& covered) {
    int blank = 0;
    for (const Box& label : labelBoxes) {
        bool visible = false;
        bool inked = false;
        for (int y = label.top; y < label.bottom; ++y) {
            for (int x = label.left; x < label.right; ++x) {
                if (!Ignored(covered, x, y)) {
                    visible = true;
                    inked = inked || IsInk(shot.At(x * scale, y * scale));
                }
            }
        }
        if (visible && !inked) {
            std::printf("label box at %d,%d holds no dark ink\n", label.left, label.top);
            ++blank;
        }
    }
    return blank;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s SCREENSHOT.ppm EXPECTED.ppm [--labels] [--scale N] [--find] "
                     "[--ignore LEFT,TOP,RIGHT,BOTTOM]...\n",
                     argv[0]);
        return 2;
    }
    bool labels = false;
    bool find = false;
    int scale = 1;
    std::vector<Box> covered;
    for (int i = 3; i < argc; ++i) {
        Box box{};
        if (std::string(argv[i]) == "--labels") {
            labels = true;
        } else if (std::string(argv[i]) == "--find") {
            find = true;
        } else if (std::string(argv[i]) == "--scale" && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%d", &scale) == 1 && scale >= 1) {
            ++i;
        } else if (std::string(argv[i]) == "--ignore" && i + 1 < argc &&
                   ParseBox(argv[i + 1], box)) {
            covered.push_back(box);
            ++i;
        } else {
            std::fprintf(stderr, "%s: unknown argument %s\n", argv[0], argv[i]);
            return 2;
        }
    }
    if (find && scale != 1) {
        std::fprintf(stderr, "%s: --find compares unscaled frames only\n", argv[0]);
        return 2;
    }
    std::vector<Box> ignored = covered;
    if (labels) {
        ignored.insert(ignored.end(), labelBoxes.begin(), labelBoxes.end());
    }
    auto shot = e2e::ReadPixmap(argv[1]);
    const auto expected = e2e::ReadPixmap(argv[2]);
    if (!shot || !expected) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], !shot ? argv[1] : argv[2]);
        return 2;
    }
    if (find) {
        shot = FindFrame(*shot, *expected, ignored);
        if (!shot) {
            std::printf("the frame is nowhere on the screen\n");
            return 1;
        }
    }
    if (shot->width != expected->width * scale || shot->height != expected->height * scale) {
        std::printf("screenshot is %dx%d, expected frame %dx%d at scale %d\n", shot->width,
                    shot->height, expected->width, expected->height, scale);
        return 1;
    }
    const int differences = CountDifferences(*shot, *expected, scale, ignored);
    if (differences > 0) {
        std::printf("%d pixels differ outside the label boxes\n", differences);
    }
    const int blankLabels = labels ? CountBlankLabels(*shot, scale, covered) : 0;
    return differences == 0 && blankLabels == 0 ? 0 : 1;
}
