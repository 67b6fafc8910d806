#include "display/gtk/x11_connection_watch.h"

#include <gdk/gdkx.h>

#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace win32::display::gtk {
namespace {

ConnectionLostHandler lostHandler = nullptr;
std::atomic<bool> connectionLost{false};
char lostReason[160] = "the X server closed the connection";

int OnFatalIoError(Display*) {
    connectionLost = true;
    if (lostHandler != nullptr) {
        lostHandler(lostReason);
    }
    // Xlib ends the process itself if the handler returns; end it the same way, without
    // running exit handlers that would talk to the dead display.
    _exit(1);
}

} // namespace

void WatchX11Connection(GdkDisplay* display, ConnectionLostHandler onLost) {
    if (!GDK_IS_X11_DISPLAY(display)) {
        return;
    }
    std::snprintf(lostReason, sizeof lostReason, "the X server %s closed the connection",
                  gdk_display_get_name(display));
    lostHandler = onLost;
    XSetIOErrorHandler(OnFatalIoError);
}

bool X11ConnectionLost() {
    return connectionLost;
}

} // namespace win32::display::gtk
