// Menus on a desktop with no font at all. Pango cannot lay text out without a font and then
// reports sizes of any height for it, which would make a window with a menu bar thousands of
// pixels tall; so menu items are shown without their text there.
#ifndef TESSIVANE_PLATFORM_GTK_TEXTLESS_MENUS_H
#define TESSIVANE_PLATFORM_GTK_TEXTLESS_MENUS_H

#include <gtk/gtk.h>

namespace win32::display::gtk {

// Hides the labels of the items of `shell` and of their submenus, for good, where no font is
// installed, and says whether it did; does nothing otherwise.
bool LeaveOutTextWithoutFonts(GtkWidget* shell);

} // namespace win32::display::gtk

#endif
