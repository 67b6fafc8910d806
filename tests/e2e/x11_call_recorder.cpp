// Preloaded into a program (LD_PRELOAD) to tell whether it calls X11 at all: the entry points
// through which the GTK driver and Xlib reach an X server append their names, one a line, to
// the file named by TESSIVANE_X11_CALLS, and then do what they always do.
#include <gdk/gdkx.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

void Record(const char* name) {
    if (const char* path = std::getenv("TESSIVANE_X11_CALLS")) {
        if (std::FILE* file = std::fopen(path, "a")) {
            std::fprintf(file, "%s\n", name);
            std::fclose(file);
        }
    }
}

template <typename Function>
Function Original(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

Display* XOpenDisplay(const char* name) {
    Record("XOpenDisplay");
    return Original<Display* (*)(const char*)>("XOpenDisplay")(name);
}

XIOErrorHandler XSetIOErrorHandler(XIOErrorHandler handler) {
    Record("XSetIOErrorHandler");
    return Original<XIOErrorHandler (*)(XIOErrorHandler)>("XSetIOErrorHandler")(handler);
}

int XGetWindowProperty(Display* display, Window window, Atom property, long offset, long length,
                       Bool remove, Atom type, Atom* actualType, int* actualFormat,
                       unsigned long* count, unsigned long* remaining, unsigned char** data) {
    Record("XGetWindowProperty");
    return Original<int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                            unsigned long*, unsigned long*, unsigned char**)>("XGetWindowProperty")(
        display, window, property, offset, length, remove, type, actualType, actualFormat, count,
        remaining, data);
}

Display* gdk_x11_display_get_xdisplay(GdkDisplay* display) {
    Record("gdk_x11_display_get_xdisplay");
    return Original<Display* (*)(GdkDisplay*)>("gdk_x11_display_get_xdisplay")(display);
}

Window gdk_x11_window_get_xid(GdkWindow* window) {
    Record("gdk_x11_window_get_xid");
    return Original<Window (*)(GdkWindow*)>("gdk_x11_window_get_xid")(window);
}

Atom gdk_x11_get_xatom_by_name_for_display(GdkDisplay* display, const gchar* name) {
    Record("gdk_x11_get_xatom_by_name_for_display");
    return Original<Atom (*)(GdkDisplay*, const gchar*)>("gdk_x11_get_xatom_by_name_for_display")(
        display, name);
}
}
