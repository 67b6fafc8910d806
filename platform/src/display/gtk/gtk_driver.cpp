#include "display/gtk/gtk_driver.h"

#include "common/wakeup.h"
#include "display/gtk/gtk_message_box.h"
#include "display/gtk/x11_connection_watch.h"
#include "user/native_events.h"

#include <gdk/gdkx.h>
#include <glib-unix.h>

namespace win32::display::gtk {
namespace {

// Bounds one non-waiting pump, so a source that is always ready cannot hold the program in it.
constexpr int maxDispatchesPerPump = 64;

gboolean OnWaitTimeout(gpointer timedOut) {
    *static_cast<bool*>(timedOut) = true;
    return G_SOURCE_REMOVE;
}

gboolean OnWakeup(gint, GIOCondition, gpointer) {
    // Whoever wrote to the pipe left its reason elsewhere; the pump only had to return.
    internal::DrainWakeups();
    return G_SOURCE_CONTINUE;
}

void OnDisplayClosed(GdkDisplay*, gboolean isError, gpointer) {
    if (isError) {
        internal::NativeDisplayLost("the display closed the connection");
    }
}

} // namespace

GtkDriver::GtkDriver(GdkDisplay* display) : metrics(display), gdkDisplay(display) {
    WatchX11Connection(display, &internal::NativeDisplayLost);
    g_signal_connect(display, "closed", G_CALLBACK(OnDisplayClosed), nullptr);
    if (const int fd = internal::WakeupReadFd(); fd >= 0) {
        wakeupSource = g_unix_fd_add(fd, G_IO_IN, OnWakeup, nullptr);
    }
}

GtkDriver::~GtkDriver() {
    if (X11ConnectionLost()) {
        for (auto& [handle, shown] : windows) {
            shown->Abandon();
        }
    }
    windows.clear();
    if (wakeupSource != 0) {
        g_source_remove(wakeupSource);
    }
}

TopLevelWindow* GtkDriver::Find(HWND window) const {
    const auto found = windows.find(window);
    return found != windows.end() ? found->second.get() : nullptr;
}

void GtkDriver::OpenWindow(const NativeWindowSpec& spec) {
    windows[spec.window] = std::make_unique<TopLevelWindow>(spec);
}

void GtkDriver::CloseWindow(HWND window) {
    windows.erase(window);
}

void GtkDriver::ShowWindow(HWND window, bool visible) {
    if (TopLevelWindow* shown = Find(window)) {
        shown->Show(visible);
    }
}

void GtkDriver::SetWindowState(HWND window, WindowState state) {
    if (TopLevelWindow* shown = Find(window)) {
        shown->SetState(state);
    }
}

void GtkDriver::MoveWindow(HWND window, const RECT& windowRect, SIZE clientSize) {
    if (TopLevelWindow* shown = Find(window)) {
        shown->Move(windowRect, clientSize);
    }
}

void GtkDriver::SetTitle(HWND window, const std::string& title) {
    if (TopLevelWindow* shown = Find(window)) {
        shown->SetTitle(title);
    }
}

void GtkDriver::SetMenu(HWND window, const MenuDescription& menu) {
    if (TopLevelWindow* shown = Find(window)) {
        shown->SetMenu(menu);
    }
}

void GtkDriver::Present(HWND window, const internal::Surface& client, const RECT& area) {
    if (TopLevelWindow* shown = Find(window)) {
        shown->Present(client, area);
    }
}

void GtkDriver::PumpEvents(int waitMilliseconds) {
    for (auto& [handle, shown] : windows) {
        shown->PumpStarts(waitMilliseconds != noWait);
    }
    if (waitMilliseconds == waitForEvents) {
        g_main_context_iteration(nullptr, TRUE);
    } else if (waitMilliseconds != noWait) {
        // A timeout source ends the blocking iteration when nothing else does.
        bool timedOut = false;
        const guint timeout =
            g_timeout_add(static_cast<guint>(waitMilliseconds), &OnWaitTimeout, &timedOut);
        g_main_context_iteration(nullptr, TRUE);
        if (!timedOut) {
            g_source_remove(timeout);
        }
    }
    for (int dispatched = 0;
         dispatched < maxDispatchesPerPump && g_main_context_iteration(nullptr, FALSE);
         ++dispatched) {
    }
    // The events just dispatched may have told of a new work area or monitor.
    metrics.Forget();
    for (auto& [handle, shown] : windows) {
        shown->PumpEnded();
    }
}

std::unique_ptr<ModalMessageBox> GtkDriver::OpenMessageBox(HWND owner, const std::string& text,
                                                           const std::string& caption, UINT type) {
    const TopLevelWindow* shown = Find(owner);
    return std::make_unique<GtkMessageBox>(shown != nullptr ? shown->Native() : nullptr, text,
                                           caption, type);
}

void GtkDriver::ShowCursorShape(HWND window, WORD standardCursor) {
    if (TopLevelWindow* shown = Find(window)) {
        shown->ShowCursorShape(standardCursor);
    }
}

void GtkDriver::GrabPointer(HWND topLevelWindow) {
    GdkSeat* seat = gdk_display_get_default_seat(gdkDisplay);
    if (seat == nullptr) {
        return;
    }
    if (pointerGrabbed) {
        gdk_seat_ungrab(seat);
        pointerGrabbed = false;
    }
    const TopLevelWindow* shown = Find(topLevelWindow);
    GdkWindow* native = shown != nullptr ? shown->ClientWindow() : nullptr;
    if (native == nullptr || !gdk_window_is_viewable(native)) {
        return;
    }
    // Owner events: the program's other windows still get the pointer over them.
    pointerGrabbed = gdk_seat_grab(seat, native, GDK_SEAT_CAPABILITY_ALL_POINTING, TRUE, nullptr,
                                   nullptr, nullptr, nullptr) == GDK_GRAB_SUCCESS;
}

bool GtkDriver::MovePointer(POINT screen) {
    // Only X11 lets a program move the pointer.
    GdkSeat* seat = gdk_display_get_default_seat(gdkDisplay);
    if (!GDK_IS_X11_DISPLAY(gdkDisplay) || seat == nullptr) {
        return false;
    }
    GdkDevice* pointer = gdk_seat_get_pointer(seat);
    if (pointer == nullptr) {
        return false;
    }
    gdk_device_warp(pointer, gdk_display_get_default_screen(gdkDisplay), screen.x, screen.y);
    return true;
}

} // namespace win32::display::gtk
