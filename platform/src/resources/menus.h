// The menus' handle table, as far as other parts of the layer look into it.
#ifndef TESSIVANE_PLATFORM_MENUS_H
#define TESSIVANE_PLATFORM_MENUS_H

namespace win32::internal {

// Menus created and not yet destroyed, submenus included.
int LiveMenuCount();

} // namespace win32::internal

#endif
