// Which window lies under a point: the z-order walk behind WindowFromPoint, the
// ChildWindowFromPoint family and the routing of pointer events.
#ifndef TESSIVANE_PLATFORM_WINDOW_HIT_TESTING_H
#define TESSIVANE_PLATFORM_WINDOW_HIT_TESTING_H

#include <windows.h>

namespace win32::internal {

struct PointerTarget {
    HWND window = nullptr;   // null: nobody takes the event
    POINT clientPoint{0, 0}; // the point in the target's client coordinates
};

// The window a pointer event at `clientPoint` of `window`'s client area goes to: the deepest
// visible child under the point. A disabled child takes no input, so its parent gets the event;
// a hidden or disabled `window` gives it to nobody.
PointerTarget RoutePointerEvent(HWND window, POINT clientPoint);

} // namespace win32::internal

#endif
