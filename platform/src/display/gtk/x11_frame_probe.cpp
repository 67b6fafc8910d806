#include "display/gtk/x11_frame_probe.h"

#include <gdk/gdkx.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <poll.h>

namespace win32::display::gtk {
namespace {

// A window manager that offers the request answers within milliseconds; this only bounds the
// wait for one that offers it and then ignores it.
constexpr std::chrono::milliseconds answerTimeout{200};

// The _MOTIF_WM_HINTS property: flags, functions, decorations, input mode, status.
constexpr long motifFunctionsFlag = 1;
constexpr long motifDecorationsFlag = 2;
constexpr int motifHintsLength = 5;

constexpr int probeSize = 100;

class ProbeConnection {
public:
    explicit ProbeConnection(const char* displayName) : display(XOpenDisplay(displayName)) {}
    ~ProbeConnection() {
        if (display != nullptr) {
            XCloseDisplay(display);
        }
    }
    ProbeConnection(const ProbeConnection&) = delete;
    ProbeConnection& operator=(const ProbeConnection&) = delete;

    Display* display;
};

void DescribeWindow(Display* x, ::Window window, GdkWMFunction functions,
                    GdkWMDecoration decorations, bool resizable) {
    if (!resizable) {
        XSizeHints* size = XAllocSizeHints();
        size->flags = PMinSize | PMaxSize;
        size->min_width = size->max_width = probeSize;
        size->min_height = size->max_height = probeSize;
        XSetWMNormalHints(x, window, size);
        XFree(size);
    }
    const long motif[motifHintsLength] = {motifFunctionsFlag | motifDecorationsFlag,
                                          static_cast<long>(functions),
                                          static_cast<long>(decorations), 0, 0};
    const Atom motifAtom = XInternAtom(x, "_MOTIF_WM_HINTS", False);
    XChangeProperty(x, window, motifAtom, motifAtom, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(motif), motifHintsLength);
    Atom normalType = XInternAtom(x, "_NET_WM_WINDOW_TYPE_NORMAL", False);
    XChangeProperty(x, window, XInternAtom(x, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&normalType), 1);
}

void RequestExtents(Display* x, ::Window root, ::Window window) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(x, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(x, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(x);
}

std::optional<FrameExtents> ReadExtents(Display* x, ::Window window, Atom extentsAtom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(x, window, extentsAtom, 0, 4, False, XA_CARDINAL, &type,
                                          &format, &count, &remaining, &data);
    std::optional<FrameExtents> extents;
    if (status == Success && type == XA_CARDINAL && format == 32 && count == 4) {
        // Xlib hands 32-bit items back as longs.
        const long* values = reinterpret_cast<const long*>(data);
        extents = FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]),
                               static_cast<int>(values[2]), static_cast<int>(values[3])};
    }
    if (data != nullptr) {
        XFree(data);
    }
    return extents;
}

std::optional<FrameExtents> AwaitExtents(Display* x, ::Window window, Atom extentsAtom) {
    const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
    for (;;) {
        while (XPending(x) > 0) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type == PropertyNotify && event.xproperty.window == window &&
                event.xproperty.atom == extentsAtom) {
                return ReadExtents(x, window, extentsAtom);
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd connection{ConnectionNumber(x), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

} // namespace

std::optional<FrameExtents> ProbeFrameExtents(GdkDisplay* display, GdkWMFunction functions,
                                              GdkWMDecoration decorations, bool resizable) {
    if (!GDK_IS_X11_DISPLAY(display)) {
        return std::nullopt;
    }
    GdkScreen* screen = gdk_display_get_default_screen(display);
    if (!gdk_x11_screen_supports_net_wm_hint(
            screen, gdk_atom_intern_static_string("_NET_REQUEST_FRAME_EXTENTS"))) {
        return std::nullopt;
    }
    // A connection of its own, so GDK never sees the probe window or its events.
    ProbeConnection probe(DisplayString(gdk_x11_display_get_xdisplay(display)));
    Display* x = probe.display;
    if (x == nullptr) {
        return std::nullopt;
    }
    const ::Window root = DefaultRootWindow(x);
    const ::Window window = XCreateSimpleWindow(x, root, 0, 0, probeSize, probeSize, 0, 0, 0);
    XSelectInput(x, window, PropertyChangeMask);
    DescribeWindow(x, window, functions, decorations, resizable);
    const Atom extentsAtom = XInternAtom(x, "_NET_FRAME_EXTENTS", False);
    RequestExtents(x, root, window);
    std::optional<FrameExtents> extents = AwaitExtents(x, window, extentsAtom);
    XDestroyWindow(x, window);
    return extents;
}

} // namespace win32::display::gtk
