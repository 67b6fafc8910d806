// GTK's pointer events on a window's client area, handed to the window manager as pointer
// events in client coordinates.
#ifndef TESSIVANE_PLATFORM_GTK_POINTER_EVENTS_H
#define TESSIVANE_PLATFORM_GTK_POINTER_EVENTS_H

#include <windows.h>

#include <gtk/gtk.h>

namespace win32::display::gtk {

// Asks the client area for motion, buttons, the wheel and leaving, and reports them for `window`.
void ConnectPointerEvents(GtkWidget* clientArea, HWND window);

// MK_SHIFT and MK_CONTROL of a GDK modifier state.
UINT ModifierFlagsOf(unsigned int modifierState);
// The wheel notches of a scroll event as Win32's delta (WHEEL_DELTA a notch, positive away from
// the user or to the right) and whether it is horizontal; zero delta for no movement.
struct WheelMovement {
    int delta = 0;
    bool horizontal = false;
};
WheelMovement WheelMovementOf(GdkScrollDirection direction, double deltaX, double deltaY);

} // namespace win32::display::gtk

#endif
