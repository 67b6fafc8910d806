// The GTK window that shows one top-level Win32 window: its frame, menu bar and client pixels.
#ifndef TESSIVANE_PLATFORM_GTK_TOP_LEVEL_WINDOW_H
#define TESSIVANE_PLATFORM_GTK_TOP_LEVEL_WINDOW_H

#include "display/display_driver.h"
#include "display/gtk/first_draw_hold.h"
#include "display/gtk/frame_hints.h"
#include "display/gtk/map_deferral.h"
#include "display/gtk/shown_surface.h"
#include "display/gtk/window_placement.h"
#include "display/gtk/x11_frame_extents.h"

#include <gtk/gtk.h>

#include <optional>

namespace win32::display::gtk {

class TopLevelWindow {
public:
    explicit TopLevelWindow(const NativeWindowSpec& spec);
    ~TopLevelWindow();
    TopLevelWindow(const TopLevelWindow&) = delete;
    TopLevelWindow& operator=(const TopLevelWindow&) = delete;

    GtkWindow* Native() const { return GTK_WINDOW(frame); }

    // A window shown before it ever presented is mapped later (map_deferral.h).
    void Show(bool visible);
    // Around each pump of the display's events; `waiting`: the program has nothing else to do.
    void PumpStarts(bool waiting);
    void PumpEnded();
    // Places the outer frame at the rectangle's top-left and gives the client area exactly
    // `clientSize`; the rest of the rectangle is the window manager's frame and the menu bar.
    void Move(const RECT& windowRect, SIZE clientSize);
    void SetState(WindowState state);
    void SetTitle(const std::string& title);
    void SetMenu(const MenuDescription& menu);
    // Asks GTK to draw the painted area at its next frame, straight from `client`, which the
    // client area shows from now on; copies nothing and never waits for the display.
    void Present(const internal::Surface& client, const RECT& area);
    // The display is gone: forget the widgets without touching them.
    void Abandon();
    // Shows a standard cursor (an IDC_ number; 0: none) over the client area.
    void ShowCursorShape(WORD standardCursor);
    // The client area's own GDK window, where pointer grabs go; null before it is realized.
    GdkWindow* ClientWindow() const;

private:
    static gboolean OnDeleteEvent(GtkWidget* widget, GdkEvent* event, gpointer self);
    static gboolean OnKeyEvent(GtkWidget* widget, GdkEventKey* event, gpointer self);
    static gboolean OnFocusIn(GtkWidget* widget, GdkEventFocus* event, gpointer self);
    static gboolean OnConfigureEvent(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
    static gboolean OnPropertyEvent(GtkWidget* widget, GdkEventProperty* event, gpointer self);
    static gboolean OnWindowStateEvent(GtkWidget* widget, GdkEventWindowState* event,
                                       gpointer self);
    static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self);
    static void OnRealize(GtkWidget* widget, gpointer self);

    // Tells the program where the outer frame went, if it has not heard of that place.
    void ReportPosition();
    // The window manager announced a frame: kept, and the window placed on it.
    void TakeAnnouncedFrame();
    void Map();
    // Holds GTK's drawing of the window just mapped (first_draw_hold.h), on X11 alone: on
    // Wayland the window appears with GTK's first frame, which nothing can draw ahead of.
    void HoldFirstDraw();
    void ReleaseFirstDraw();
    // Draws the area straight onto the window, outside GTK's frames; false where it cannot.
    bool DrawAtOnce(const RECT& area);
    // The window was placed with the default frame metrics; once the window manager tells the
    // frame it really drew, moves the window once so that it keeps the centre it was given.
    void PlaceOnAnnouncedFrame();

    HWND window;
    FrameHints hints;
    GtkWidget* frame;
    GtkWidget* layout;
    GtkWidget* menuBar = nullptr;
    GtkWidget* clientArea;
    ShownSurface shownSurface;
    WindowPlacement placement;
    // The frame the window manager last announced, and the client window's place on the screen
    // as the last configure event told it: together they give the outer frame's place without a
    // round trip to the server, which at start-up is busy with the window manager's work.
    std::optional<FrameExtents> announcedFrame;
    std::optional<POINT> clientOrigin;
    // The state the program last asked for or was told of: the desktop's own changes differ.
    WindowState shownState = WindowState::Normal;
    MapDeferral deferredMap;
    FirstDrawHold firstDrawHold;
    // GTK paces its frames a refresh period apart, counting from the first draw after mapping,
    // which mostly shows what the program presented before its first frame was ready (the demo's
    // blank canvas): the first present after that draw is drawn at once instead.
    enum class FirstDraws { Awaited, FirstDrawn, Done };
    FirstDraws firstDraws = FirstDraws::Awaited;
};

} // namespace win32::display::gtk

#endif
