#include "display/gtk/window_placement.h"

namespace win32::display::gtk {
namespace {

bool SamePoint(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

bool SameSize(const RECT& a, const RECT& b) {
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

} // namespace

std::optional<POINT> WindowPlacement::Requested(const RECT& windowRect) {
    const POINT origin{windowRect.left, windowRect.top};
    if (position && SamePoint(*position, origin)) {
        // The layer passes a rectangle on only when it changed, so the place the window stands
        // at with the size it has is a report of the desktop's applied; a new size there is the
        // program's own.
        if (!SameSize(windowRect, placed)) {
            placed = windowRect;
        }
        return std::nullopt;
    }
    placed = windowRect;
    position = origin;
    return origin;
}

bool WindowPlacement::Reported(POINT outer) {
    if (position && SamePoint(*position, outer)) {
        return false;
    }
    position = outer;
    return true;
}

std::optional<POINT> WindowPlacement::FrameAnnounced(SIZE outer) {
    if (frameKnown) {
        return std::nullopt;
    }
    frameKnown = true;
    const LONG placedWidth = placed.right - placed.left;
    const LONG placedHeight = placed.bottom - placed.top;
    if (outer.cx == placedWidth && outer.cy == placedHeight) {
        return std::nullopt;
    }
    // The move comes back as a report of its own, which tells the program where the window went.
    return POINT{placed.left + (placedWidth - outer.cx) / 2,
                 placed.top + (placedHeight - outer.cy) / 2};
}

} // namespace win32::display::gtk
