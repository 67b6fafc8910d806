// Our own Win32 subset for Linux: the types, constants and functions that Win32 programs of this
// project call, written from the documented API. One header an area, all pulled in here.
#ifndef TESSIVANE_WINDOWS_H
#define TESSIVANE_WINDOWS_H

#include "win32/base.h"
#include "win32/kernel32.h"
#include "win32/user32.h"
#include "win32/gdi32.h"

#endif
