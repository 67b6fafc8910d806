// The demo's menu resource and the commands of its entries.
#ifndef TESSIVANE_MENU_COMMANDS_H
#define TESSIVANE_MENU_COMMANDS_H

#include <windows.h>

inline constexpr WORD mainMenuResource = 109;
inline constexpr WORD aboutCommand = 104;
inline constexpr WORD exitCommand = 32771;

#endif
