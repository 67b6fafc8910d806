// Menus: the handle table of item lists behind CreateMenu, AppendMenuA and the menu queries.
#ifndef TESSIVANE_PLATFORM_RESOURCES_MENUS_H
#define TESSIVANE_PLATFORM_RESOURCES_MENUS_H

#include "display/menu_description.h"

#include <windows.h>

namespace win32::internal {

// A copy of the menu and its submenus for the display; empty for a null or destroyed menu. The
// last error is left alone, since nothing failed for the program.
display::MenuDescription DescribeMenu(HMENU menu);

// Menus created and not yet destroyed, submenus included.
int LiveMenuCount();

} // namespace win32::internal

#endif
