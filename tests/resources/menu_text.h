// The text of a menu item by position, as a string, for comparing with the resource script.
#ifndef TESSIVANE_TESTS_MENU_TEXT_H
#define TESSIVANE_TESTS_MENU_TEXT_H

#include <windows.h>

#include <string>

inline std::string MenuItemText(HMENU menu, int position) {
    char buffer[64] = {};
    GetMenuStringA(menu, static_cast<UINT>(position), buffer, sizeof buffer, MF_BYPOSITION);
    return buffer;
}

#endif
