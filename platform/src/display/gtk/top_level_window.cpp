#include "display/gtk/top_level_window.h"

#include "display/gtk/ansi_text.h"
#include "display/gtk/cursor_shapes.h"
#include "display/gtk/key_translation.h"
#include "display/gtk/menu_bar_builder.h"
#include "display/gtk/pointer_events.h"
#include "display/gtk/textless_menus.h"
#include "display/gtk/x11_frame_extents.h"
#include "user/native_events.h"

#include <gdk/gdkx.h>

#include <algorithm>
#include <optional>

namespace win32::display::gtk {

TopLevelWindow::TopLevelWindow(const NativeWindowSpec& spec)
    : window(spec.window), hints(FrameHintsFor(spec.style)),
      frame(gtk_window_new(GTK_WINDOW_TOPLEVEL)), layout(gtk_box_new(GTK_ORIENTATION_VERTICAL, 0)),
      clientArea(gtk_drawing_area_new()), shownSurface(spec.clientSize) {
    GtkWindow* native = GTK_WINDOW(frame);
    gtk_window_set_title(native, Utf8FromAnsi(spec.title).c_str());
    gtk_window_set_resizable(native, hints.resizable);
    gtk_window_set_deletable(native, hints.closable);
    gtk_window_set_decorated(native, hints.decorated);

    // The client area keeps exactly the client size: never stretched by a wider menu bar or a
    // larger frame, so every pixel lands where the program drew it.
    gtk_widget_set_size_request(clientArea, shownSurface.Width(), shownSurface.Height());
    gtk_widget_set_halign(clientArea, GTK_ALIGN_START);
    gtk_widget_set_valign(clientArea, GTK_ALIGN_START);
    gtk_box_pack_end(GTK_BOX(layout), clientArea, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(frame), layout);
    SetMenu(spec.menu);

    g_signal_connect(frame, "delete-event", G_CALLBACK(OnDeleteEvent), this);
    g_signal_connect(frame, "key-press-event", G_CALLBACK(OnKeyEvent), this);
    g_signal_connect(frame, "key-release-event", G_CALLBACK(OnKeyEvent), this);
    g_signal_connect(frame, "focus-in-event", G_CALLBACK(OnFocusIn), this);
    g_signal_connect(frame, "configure-event", G_CALLBACK(OnConfigureEvent), this);
    gtk_widget_add_events(frame, GDK_PROPERTY_CHANGE_MASK);
    g_signal_connect(frame, "property-notify-event", G_CALLBACK(OnPropertyEvent), this);
    g_signal_connect(frame, "window-state-event", G_CALLBACK(OnWindowStateEvent), this);
    g_signal_connect_after(frame, "realize", G_CALLBACK(OnRealize), this);
    g_signal_connect(clientArea, "draw", G_CALLBACK(OnDraw), this);
    ConnectPointerEvents(clientArea, window);

    Move(spec.windowRect, spec.clientSize);
}

TopLevelWindow::~TopLevelWindow() {
    if (frame != nullptr) {
        ReleaseFirstDraw();
        g_signal_handlers_disconnect_by_data(frame, this);
        g_signal_handlers_disconnect_by_data(clientArea, this);
        g_signal_handlers_disconnect_by_data(clientArea, window);
        gtk_widget_destroy(frame);
    }
}

void TopLevelWindow::Abandon() {
    frame = nullptr;
}

void TopLevelWindow::ShowCursorShape(WORD standardCursor) {
    ShowCursorOver(clientArea, standardCursor);
}

GdkWindow* TopLevelWindow::ClientWindow() const {
    return gtk_widget_get_window(clientArea);
}

void TopLevelWindow::Show(bool visible) {
    deferredMap.Cancel();
    ReleaseFirstDraw();
    if (!visible) {
        gtk_widget_hide(frame);
    } else if (shownSurface.HasSurface()) {
        Map();
    } else {
        deferredMap.Defer();
    }
}

void TopLevelWindow::PumpStarts(bool waiting) {
    if (firstDrawHold.PumpStarts(waiting)) {
        ReleaseFirstDraw();
    }
    if (deferredMap.PumpStarts(waiting)) {
        Map();
    }
}

void TopLevelWindow::PumpEnded() {
    if (deferredMap.PumpEnded()) {
        Map();
        // Mapped after a present rather than after polls without one.
        if (shownSurface.HasSurface()) {
            HoldFirstDraw();
        }
    }
}

void TopLevelWindow::HoldFirstDraw() {
    GdkWindow* native = gtk_widget_get_window(frame);
    if (native != nullptr && GDK_IS_X11_WINDOW(native)) {
        gdk_window_freeze_updates(native);
        firstDrawHold.Hold();
    }
}

void TopLevelWindow::ReleaseFirstDraw() {
    if (firstDrawHold.Release()) {
        gdk_window_thaw_updates(gtk_widget_get_window(frame));
    }
}

void TopLevelWindow::Map() {
    gtk_widget_show_all(frame);
    // The map request goes out now, not at the next pump.
    gdk_display_flush(gtk_widget_get_display(frame));
}

void TopLevelWindow::SetState(WindowState state) {
    shownState = state;
    GtkWindow* native = Native();
    switch (state) {
    case WindowState::Minimized:
        gtk_window_iconify(native);
        break;
    case WindowState::Maximized:
        gtk_window_deiconify(native);
        gtk_window_maximize(native);
        break;
    case WindowState::Normal:
        gtk_window_deiconify(native);
        gtk_window_unmaximize(native);
        break;
    }
}

void TopLevelWindow::Move(const RECT& windowRect, SIZE clientSize) {
    if (clientSize.cx != shownSurface.Width() || clientSize.cy != shownSurface.Height()) {
        shownSurface.Resize(clientSize);
        gtk_widget_set_size_request(clientArea, shownSurface.Width(), shownSurface.Height());
        if (hints.resizable) {
            int menuHeight = 0;
            if (menuBar != nullptr) {
                gtk_widget_get_preferred_height(menuBar, nullptr, &menuHeight);
            }
            gtk_window_resize(Native(), std::max(shownSurface.Width(), 1),
                              std::max(shownSurface.Height() + menuHeight, 1));
        }
        gtk_widget_queue_draw(clientArea);
    }
    if (const std::optional<POINT> origin = placement.Requested(windowRect)) {
        // Only X11 lets a program place its windows; elsewhere this changes nothing.
        gtk_window_move(Native(), origin->x, origin->y);
    }
}

void TopLevelWindow::SetTitle(const std::string& title) {
    gtk_window_set_title(Native(), Utf8FromAnsi(title).c_str());
}

void TopLevelWindow::SetMenu(const MenuDescription& menu) {
    if (menuBar != nullptr) {
        gtk_widget_destroy(menuBar);
        menuBar = nullptr;
    }
    menuBar = BuildMenuBar(menu, window);
    LeaveOutTextWithoutFonts(menuBar);
    if (menuBar != nullptr) {
        gtk_box_pack_start(GTK_BOX(layout), menuBar, FALSE, FALSE, 0);
        if (gtk_widget_get_visible(frame)) {
            gtk_widget_show_all(menuBar);
        }
    }
}

void TopLevelWindow::Present(const internal::Surface& client, const RECT& area) {
    const RECT changed = shownSurface.Present(client, area);
    if (deferredMap.Deferred()) {
        // Mapping draws the whole client area.
        deferredMap.Presented();
        return;
    }
    if (firstDrawHold.Held()) {
        ReleaseFirstDraw();
        // GTK paces its next frame from the one it ran while the draw was held: the first frame
        // goes on screen now instead, and GTK's own first draw shows the same pixels.
        if (DrawAtOnce(RECT{0, 0, shownSurface.Width(), shownSurface.Height()})) {
            firstDraws = FirstDraws::Done;
        }
        return;
    }
    if (changed.right <= changed.left || changed.bottom <= changed.top) {
        return;
    }
    if (firstDraws == FirstDraws::FirstDrawn) {
        firstDraws = FirstDraws::Done;
        if (DrawAtOnce(changed)) {
            return;
        }
    }
    gtk_widget_queue_draw_area(clientArea, changed.left, changed.top, changed.right - changed.left,
                               changed.bottom - changed.top);
}

bool TopLevelWindow::DrawAtOnce(const RECT& area) {
    GdkWindow* native = gtk_widget_get_window(frame);
    int left = 0;
    int top = 0;
    // On X11 alone: elsewhere the compositor decides when a frame is shown.
    if (native == nullptr || !GDK_IS_X11_WINDOW(native) || !gtk_widget_get_mapped(clientArea) ||
        !gtk_widget_translate_coordinates(clientArea, frame, 0, 0, &left, &top)) {
        return false;
    }
    const cairo_rectangle_int_t drawn{left + area.left, top + area.top, area.right - area.left,
                                      area.bottom - area.top};
    cairo_region_t* region = cairo_region_create_rectangle(&drawn);
    GdkDrawingContext* context = gdk_window_begin_draw_frame(native, region);
    cairo_t* cr = gdk_drawing_context_get_cairo_context(context);
    cairo_translate(cr, left, top);
    shownSurface.Paint(cr);
    gdk_window_end_draw_frame(native, context);
    cairo_region_destroy(region);
    gdk_display_flush(gdk_window_get_display(native));
    return true;
}

void TopLevelWindow::PlaceOnAnnouncedFrame() {
    GdkWindow* native = gtk_widget_get_window(frame);
    if (placement.FrameKnown() || native == nullptr) {
        return;
    }
    if (!announcedFrame) {
        announcedFrame = AnnouncedFrameExtents(native);
    }
    if (!announcedFrame) {
        return;
    }
    const SIZE outer{gdk_window_get_width(native) + announcedFrame->left + announcedFrame->right,
                     gdk_window_get_height(native) + announcedFrame->top + announcedFrame->bottom};
    if (const std::optional<POINT> origin = placement.FrameAnnounced(outer)) {
        gtk_window_move(Native(), origin->x, origin->y);
    }
}

void TopLevelWindow::TakeAnnouncedFrame() {
    announcedFrame = AnnouncedFrameExtents(gtk_widget_get_window(frame));
    if (!placement.FrameKnown()) {
        PlaceOnAnnouncedFrame();
    } else {
        // A frame that changed later (new decorations) moves the outer frame's corner while
        // the client window may stay where it was, with no configure event to tell of it.
        ReportPosition();
    }
}

void TopLevelWindow::ReportPosition() {
    GdkWindow* native = gtk_widget_get_window(frame);
    if (native == nullptr || !gtk_widget_get_mapped(frame)) {
        return;
    }
    PlaceOnAnnouncedFrame();
    POINT outer{};
    if (announcedFrame && clientOrigin) {
        outer =
            POINT{clientOrigin->x - announcedFrame->left, clientOrigin->y - announcedFrame->top};
    } else {
        GdkRectangle frameRect{};
        gdk_window_get_frame_extents(native, &frameRect);
        outer = POINT{frameRect.x, frameRect.y};
    }
    if (placement.Reported(outer)) {
        internal::NativeMoved(window, outer.x, outer.y);
    }
}

gboolean TopLevelWindow::OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer self) {
    // The program decides whether the window closes.
    internal::NativeCloseRequested(static_cast<TopLevelWindow*>(self)->window);
    return TRUE;
}

gboolean TopLevelWindow::OnKeyEvent(GtkWidget*, GdkEventKey* event, gpointer self) {
    if (const std::optional<UINT> key = VirtualKeyFor(event->keyval)) {
        internal::KeyStroke stroke;
        stroke.virtualKey = *key;
        stroke.down = event->type == GDK_KEY_PRESS;
        stroke.altDown = IsAltKeyEvent(event->keyval, event->state);
        stroke.rightSide = IsRightSideKey(event->keyval);
        stroke.scanCode = ScanCodeFor(event->hardware_keycode);
        stroke.extended = IsExtendedKey(event->keyval);
        internal::NativeKey(static_cast<TopLevelWindow*>(self)->window, stroke);
    }
    // GTK goes on with the key, so menu mnemonics still open the menus.
    return FALSE;
}

gboolean TopLevelWindow::OnFocusIn(GtkWidget* widget, GdkEventFocus*, gpointer) {
    // The lock keys may have changed while another program had the keyboard.
    GdkKeymap* keymap = gdk_keymap_get_for_display(gtk_widget_get_display(widget));
    internal::NativeLockKeys(gdk_keymap_get_caps_lock_state(keymap) != FALSE,
                             gdk_keymap_get_num_lock_state(keymap) != FALSE,
                             gdk_keymap_get_scroll_lock_state(keymap) != FALSE);
    return FALSE;
}

gboolean TopLevelWindow::OnConfigureEvent(GtkWidget*, GdkEventConfigure* event, gpointer self) {
    auto* shown = static_cast<TopLevelWindow*>(self);
    // GDK gives a top-level window's configure events in screen coordinates.
    shown->clientOrigin = POINT{event->x, event->y};
    shown->ReportPosition();
    return FALSE;
}

gboolean TopLevelWindow::OnPropertyEvent(GtkWidget*, GdkEventProperty* event, gpointer self) {
    if (AnnouncesFrameExtents(*event)) {
        static_cast<TopLevelWindow*>(self)->TakeAnnouncedFrame();
    }
    return FALSE;
}

// The user minimised, maximised or restored the window through the desktop: the program hears
// of it as Win32 programs do, through WM_SYSCOMMAND.
gboolean TopLevelWindow::OnWindowStateEvent(GtkWidget*, GdkEventWindowState* event, gpointer self) {
    constexpr auto watched =
        static_cast<GdkWindowState>(GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_MAXIMIZED);
    if ((event->changed_mask & watched) == 0) {
        return FALSE;
    }
    WindowState state = WindowState::Normal;
    UINT command = SC_RESTORE;
    if ((event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0) {
        state = WindowState::Minimized;
        command = SC_MINIMIZE;
    } else if ((event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0) {
        state = WindowState::Maximized;
        command = SC_MAXIMIZE;
    }
    auto* shown = static_cast<TopLevelWindow*>(self);
    if (state != shown->shownState) {
        shown->shownState = state;
        internal::NativeSystemCommand(shown->window, command);
    }
    return FALSE;
}

gboolean TopLevelWindow::OnDraw(GtkWidget*, cairo_t* cr, gpointer self) {
    auto* shown = static_cast<TopLevelWindow*>(self);
    if (shown->firstDraws == FirstDraws::Awaited) {
        shown->firstDraws = FirstDraws::FirstDrawn;
    }
    shown->shownSurface.Paint(cr);
    return TRUE;
}

void TopLevelWindow::OnRealize(GtkWidget* widget, gpointer self) {
    // After GTK's own realize, which sets hints of its own; the window manager reads these
    // when the window is mapped.
    const FrameHints& hints = static_cast<TopLevelWindow*>(self)->hints;
    GdkWindow* native = gtk_widget_get_window(widget);
    gdk_window_set_functions(native, hints.functions);
    gdk_window_set_decorations(native, hints.decorations);
}

} // namespace win32::display::gtk
