// A menu as the driver sees it: a plain copy of its items, taken by the window manager, so a
// driver builds its menu bar without calling back into the menu calls.
#ifndef TESSIVANE_PLATFORM_MENU_DESCRIPTION_H
#define TESSIVANE_PLATFORM_MENU_DESCRIPTION_H

#include <windows.h>

#include <string>
#include <vector>

namespace win32::display {

struct MenuItemDescription {
    UINT flags = 0;   // the MF_ flags the item was appended with (MF_POPUP, MF_SEPARATOR, ...)
    UINT id = 0;      // the command of an item that is not a pop-up
    std::string text; // as given, '&' markers included
    std::vector<MenuItemDescription> submenu; // a pop-up's items

    bool IsPopup() const { return (flags & MF_POPUP) != 0; }
    bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool IsDisabled() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
};

// No items: no menu bar.
struct MenuDescription {
    std::vector<MenuItemDescription> items;
};

} // namespace win32::display

#endif
