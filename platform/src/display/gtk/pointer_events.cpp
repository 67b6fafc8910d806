#include "display/gtk/pointer_events.h"

#include "user/native_events.h"

#include <cmath>

namespace win32::display::gtk {
namespace {

constexpr int firstButton = 1; // GDK's primary button
constexpr int middleButton = 2;
constexpr int secondButton = 3;

HWND WindowOf(gpointer data) {
    return static_cast<HWND>(data);
}

internal::PointerEvent EventAt(HWND window, double x, double y, unsigned int state, guint32 time) {
    return internal::PointerEvent{
        window, POINT{static_cast<LONG>(std::floor(x)), static_cast<LONG>(std::floor(y))},
        ModifierFlagsOf(state), time};
}

gboolean OnMotion(GtkWidget*, GdkEventMotion* event, gpointer data) {
    internal::NativePointerMoved(
        EventAt(WindowOf(data), event->x, event->y, event->state, event->time));
    return TRUE;
}

gboolean OnButton(GtkWidget*, GdkEventButton* event, gpointer data) {
    // GTK adds its own double and triple press events after the second press; Win32 tells
    // double clicks apart itself.
    if (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE) {
        return TRUE;
    }
    internal::PointerButton button = internal::PointerButton::Left;
    switch (event->button) {
    case firstButton:
        break;
    case middleButton:
        button = internal::PointerButton::Middle;
        break;
    case secondButton:
        button = internal::PointerButton::Right;
        break;
    default:
        return FALSE;
    }
    internal::NativePointerButton(
        EventAt(WindowOf(data), event->x, event->y, event->state, event->time), button,
        event->type == GDK_BUTTON_PRESS);
    return TRUE;
}

gboolean OnScroll(GtkWidget*, GdkEventScroll* event, gpointer data) {
    const WheelMovement movement =
        WheelMovementOf(event->direction, event->delta_x, event->delta_y);
    if (movement.delta != 0) {
        internal::NativePointerWheel(
            EventAt(WindowOf(data), event->x, event->y, event->state, event->time), movement.delta,
            movement.horizontal);
    }
    return TRUE;
}

gboolean OnLeave(GtkWidget*, GdkEventCrossing* event, gpointer data) {
    // A grab moving the pointer's events elsewhere is not the pointer leaving.
    if (event->mode == GDK_CROSSING_NORMAL) {
        internal::NativePointerLeft(WindowOf(data));
    }
    return FALSE;
}

} // namespace

void ConnectPointerEvents(GtkWidget* clientArea, HWND window) {
    gtk_widget_add_events(clientArea, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK |
                                          GDK_BUTTON_RELEASE_MASK | GDK_SCROLL_MASK |
                                          GDK_SMOOTH_SCROLL_MASK | GDK_LEAVE_NOTIFY_MASK);
    g_signal_connect(clientArea, "motion-notify-event", G_CALLBACK(OnMotion), window);
    g_signal_connect(clientArea, "button-press-event", G_CALLBACK(OnButton), window);
    g_signal_connect(clientArea, "button-release-event", G_CALLBACK(OnButton), window);
    g_signal_connect(clientArea, "scroll-event", G_CALLBACK(OnScroll), window);
    g_signal_connect(clientArea, "leave-notify-event", G_CALLBACK(OnLeave), window);
}

UINT ModifierFlagsOf(unsigned int modifierState) {
    UINT flags = 0;
    if ((modifierState & GDK_SHIFT_MASK) != 0) {
        flags |= MK_SHIFT;
    }
    if ((modifierState & GDK_CONTROL_MASK) != 0) {
        flags |= MK_CONTROL;
    }
    return flags;
}

WheelMovement WheelMovementOf(GdkScrollDirection direction, double deltaX, double deltaY) {
    switch (direction) {
    case GDK_SCROLL_UP:
        return {WHEEL_DELTA, false};
    case GDK_SCROLL_DOWN:
        return {-WHEEL_DELTA, false};
    case GDK_SCROLL_RIGHT:
        return {WHEEL_DELTA, true};
    case GDK_SCROLL_LEFT:
        return {-WHEEL_DELTA, true};
    case GDK_SCROLL_SMOOTH:
        // Smooth deltas count notches downwards and to the right.
        if (deltaY != 0) {
            return {static_cast<int>(std::lround(-deltaY * WHEEL_DELTA)), false};
        }
        return {static_cast<int>(std::lround(deltaX * WHEEL_DELTA)), true};
    }
    return {};
}

} // namespace win32::display::gtk
