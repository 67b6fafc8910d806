#include "display/gtk/cursor_shapes.h"

#include <utility>

namespace win32::display::gtk {
namespace {

// By IDC_ number: IDC_ARROW is MAKEINTRESOURCE(32512), and so on.
constexpr std::pair<WORD, const char*> cursorNames[] = {
    {32512, "default"},     // IDC_ARROW
    {32513, "text"},        // IDC_IBEAM
    {32514, "wait"},        // IDC_WAIT
    {32515, "crosshair"},   // IDC_CROSS
    {32516, "n-resize"},    // IDC_UPARROW
    {32642, "nwse-resize"}, // IDC_SIZENWSE
    {32643, "nesw-resize"}, // IDC_SIZENESW
    {32644, "ew-resize"},   // IDC_SIZEWE
    {32645, "ns-resize"},   // IDC_SIZENS
    {32646, "move"},        // IDC_SIZEALL
    {32648, "not-allowed"}, // IDC_NO
    {32649, "pointer"},     // IDC_HAND
    {32650, "progress"},    // IDC_APPSTARTING
    {32651, "help"},        // IDC_HELP
};

constexpr const char* fallbackName = "default";

} // namespace

const char* CursorNameFor(WORD standardCursor) {
    if (standardCursor == 0) {
        return "none";
    }
    for (const auto& [number, name] : cursorNames) {
        if (number == standardCursor) {
            return name;
        }
    }
    return fallbackName;
}

void ShowCursorOver(GtkWidget* widget, WORD standardCursor) {
    GdkWindow* native = gtk_widget_get_window(widget);
    if (native == nullptr) {
        return;
    }
    GdkDisplay* display = gdk_window_get_display(native);
    GdkCursor* cursor = gdk_cursor_new_from_name(display, CursorNameFor(standardCursor));
    if (cursor == nullptr) {
        // A theme without the shape still has an arrow.
        cursor = gdk_cursor_new_from_name(display, fallbackName);
    }
    gdk_window_set_cursor(native, cursor);
    if (cursor != nullptr) {
        g_object_unref(cursor);
    }
}

} // namespace win32::display::gtk
