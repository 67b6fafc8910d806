// Ends the process cleanly when the X server goes away, instead of GDK's own exit.
#ifndef TESSIVANE_PLATFORM_GTK_X11_CONNECTION_WATCH_H
#define TESSIVANE_PLATFORM_GTK_X11_CONNECTION_WATCH_H

#include <gdk/gdk.h>

namespace win32::display::gtk {

using ConnectionLostHandler = void (*)(const char* reason);

// On an X11 display, a lost connection calls `onLost` with a one-line reason naming the
// display; `onLost` must not return. Other displays are left to GDK.
void WatchX11Connection(GdkDisplay* display, ConnectionLostHandler onLost);

// True once the connection was lost: nothing may talk to the display any more.
bool X11ConnectionLost();

} // namespace win32::display::gtk

#endif
