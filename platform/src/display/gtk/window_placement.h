// Where a top-level window's outer frame goes on an X desktop. The program places the window
// with the default frame metrics; once the window manager tells the frame it really drew, the
// window moves once so that it keeps the centre the program gave it. The desktop's reports of
// where the window went come back through the layer as requests for that very place (it applies
// them as any other move), and those move nothing.
#ifndef TESSIVANE_PLATFORM_GTK_WINDOW_PLACEMENT_H
#define TESSIVANE_PLATFORM_GTK_WINDOW_PLACEMENT_H

#include <windows.h>

#include <optional>

namespace win32::display::gtk {

class WindowPlacement {
public:
    // The program gave the window rectangle, frame included. Returns where to move the outer
    // frame; nothing when it already stands there as far as the program and the desktop know.
    // A rectangle that only takes up the place the desktop reported is that report applied:
    // the centre kept for the announced frame stays that of the program's own rectangle.
    std::optional<POINT> Requested(const RECT& windowRect);
    // The desktop shows the outer frame at `outer`. True: the program has not heard of it.
    bool Reported(POINT outer);
    bool FrameKnown() const { return frameKnown; }
    // The window manager told the frame it drew: with it, the window is `outer` in size. Returns
    // the one move that keeps the centre of the program's rectangle; nothing when the frame was
    // told before, or takes up the size the program planned.
    std::optional<POINT> FrameAnnounced(SIZE outer);

private:
    // Where the outer frame stands, as the program last asked or the desktop last reported.
    std::optional<POINT> position;
    // The window rectangle the program last gave.
    RECT placed{};
    bool frameKnown = false;
};

} // namespace win32::display::gtk

#endif
