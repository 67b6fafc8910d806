#include "display/gtk/gtk_driver.h"

#include "common/wakeup.h"
#include "display/driver_factories.h"
#include "display/gtk/gtk_message_box.h"
#include "display/gtk/x11_connection_watch.h"
#include "gdi/font_matcher.h"
#include "user/native_events.h"

#include <glib-unix.h>

#include <errno.h>

namespace win32::display::gtk {
namespace {

// Bounds one non-waiting pump, so a source that is always ready cannot hold the program in it.
constexpr int maxDispatchesPerPump = 64;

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

GtkDriver::GtkDriver(GdkDisplay* display) : metrics(display) {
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

GtkWindow* GtkDriver::OwnerWindow(HWND owner) const {
    for (HWND candidate = owner; candidate != nullptr; candidate = GetParent(candidate)) {
        if (const TopLevelWindow* shown = Find(candidate)) {
            return shown->Native();
        }
    }
    return nullptr;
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

void GtkDriver::SetMenu(HWND window, HMENU menu) {
    if (TopLevelWindow* shown = Find(window)) {
        shown->SetMenu(menu);
    }
}

void GtkDriver::Present(HWND window, const internal::Surface& client, const RECT& area) {
    if (TopLevelWindow* shown = Find(window)) {
        shown->Present(client, area);
    }
}

void GtkDriver::PumpEvents(bool wait) {
    if (wait) {
        g_main_context_iteration(nullptr, TRUE);
    }
    for (int dispatched = 0;
         dispatched < maxDispatchesPerPump && g_main_context_iteration(nullptr, FALSE);
         ++dispatched) {
    }
}

std::unique_ptr<ModalMessageBox> GtkDriver::OpenMessageBox(HWND owner, const std::string& text,
                                                           const std::string& caption, UINT type) {
    return std::make_unique<GtkMessageBox>(OwnerWindow(owner), text, caption, type);
}

} // namespace win32::display::gtk

namespace win32::display {

std::unique_ptr<DisplayDriver> CreateGtkDriver() {
    if (g_get_prgname() == nullptr) {
        // Names the program to the window manager (WM_CLASS) and in GTK's own messages.
        g_set_prgname(program_invocation_short_name);
    }
    if (!gtk_init_check(nullptr, nullptr)) {
        return nullptr;
    }
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr) {
        return nullptr;
    }
    // GTK and the layer's text read one font configuration, loaded once.
    gdi::ShareCurrentFontConfiguration();
    return std::make_unique<gtk::GtkDriver>(display);
}

} // namespace win32::display
