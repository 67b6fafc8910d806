// Our own Win32 subset for Linux: the types, constants and functions of the ANSI Win32 API that
// the layer offers, written from the documented API, for C and C++. One header a family of
// calls, all pulled in here; WIN32_LEAN_AND_MEAN leaves out the multimedia, shell and common
// dialog parts, as on Win32.
#ifndef TESSIVANE_WINDOWS_H
#define TESSIVANE_WINDOWS_H

#include "sal.h"
#include "win32/base.h"
#include "winerror.h"
#include "win32/kernel32.h"
#include "win32/user32.h"
#include "win32/gdi32.h"
#include "winver.h"

#ifndef WIN32_LEAN_AND_MEAN
#include "mmsystem.h"
#include "commdlg.h"
#include "shellapi.h"
#endif

#endif
