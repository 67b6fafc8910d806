// A GTK menu bar that mirrors a Win32 menu.
#ifndef TESSIVANE_PLATFORM_GTK_MENU_BAR_BUILDER_H
#define TESSIVANE_PLATFORM_GTK_MENU_BAR_BUILDER_H

#include <windows.h>

#include <gtk/gtk.h>

namespace win32::display::gtk {

// A new, floating GtkMenuBar holding `menu`'s items and their pop-ups; choosing an item hands
// its command to `window` as a native menu command. Null when `menu` is null or holds nothing.
// The menu is read once: a later change shows only after the bar is built again.
GtkWidget* BuildMenuBar(HMENU menu, HWND window);

} // namespace win32::display::gtk

#endif
