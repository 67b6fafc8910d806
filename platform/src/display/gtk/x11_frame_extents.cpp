#include "display/gtk/x11_frame_extents.h"

#include <gdk/gdkx.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace win32::display::gtk {
namespace {

constexpr const char* extentsName = "_NET_FRAME_EXTENTS";
constexpr int extentsCount = 4;

} // namespace

std::optional<FrameExtents> AnnouncedFrameExtents(GdkWindow* window) {
    if (window == nullptr || !GDK_IS_X11_WINDOW(window)) {
        return std::nullopt;
    }
    Display* x = GDK_WINDOW_XDISPLAY(window);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(
        x, GDK_WINDOW_XID(window),
        gdk_x11_get_xatom_by_name_for_display(gdk_window_get_display(window), extentsName), 0,
        extentsCount, False, XA_CARDINAL, &type, &format, &count, &remaining, &data);
    std::optional<FrameExtents> extents;
    if (status == Success && type == XA_CARDINAL && format == 32 && count == extentsCount) {
        // Xlib hands 32-bit items back as longs, in device pixels.
        const long* values = reinterpret_cast<const long*>(data);
        const long scale = std::max(gdk_window_get_scale_factor(window), 1);
        extents =
            FrameExtents{static_cast<int>(values[0] / scale), static_cast<int>(values[1] / scale),
                         static_cast<int>(values[2] / scale), static_cast<int>(values[3] / scale)};
    }
    if (data != nullptr) {
        XFree(data);
    }
    return extents;
}

bool AnnouncesFrameExtents(const GdkEventProperty& event) {
    return event.atom == gdk_atom_intern_static_string(extentsName);
}

} // namespace win32::display::gtk
