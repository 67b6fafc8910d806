// A GTK menu bar that mirrors a Win32 menu.
#ifndef TESSIVANE_PLATFORM_GTK_MENU_BAR_BUILDER_H
#define TESSIVANE_PLATFORM_GTK_MENU_BAR_BUILDER_H

#include "display/menu_description.h"

#include <windows.h>

#include <gtk/gtk.h>

namespace win32::display::gtk {

// A new, floating GtkMenuBar holding `menu`'s items and their pop-ups; choosing an item hands
// its command to `window` as a native menu command. Null when `menu` holds nothing. A later
// change of the menu shows only after the bar is built again.
GtkWidget* BuildMenuBar(const MenuDescription& menu, HWND window);

} // namespace win32::display::gtk

#endif
