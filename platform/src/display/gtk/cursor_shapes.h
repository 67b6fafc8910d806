// The desktop's named cursors for Win32's standard cursors.
#ifndef TESSIVANE_PLATFORM_GTK_CURSOR_SHAPES_H
#define TESSIVANE_PLATFORM_GTK_CURSOR_SHAPES_H

#include <windows.h>

#include <gtk/gtk.h>

namespace win32::display::gtk {

// The CSS cursor name GDK knows for an IDC_ number ("none" for 0, "default" for unknown ones).
const char* CursorNameFor(WORD standardCursor);
// Shows the cursor over the widget's window, once it has one.
void ShowCursorOver(GtkWidget* widget, WORD standardCursor);

} // namespace win32::display::gtk

#endif
