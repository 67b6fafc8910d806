// The Windows versions a program may target, and the one it targets: Windows 10 unless it sets
// _WIN32_WINNT or WINVER first. Visual Studio's targetver.h includes this before <windows.h>.
#ifndef TESSIVANE_SDKDDKVER_H
#define TESSIVANE_SDKDDKVER_H

#define _WIN32_WINNT_NT4 0x0400
#define _WIN32_WINNT_WIN2K 0x0500
#define _WIN32_WINNT_WINXP 0x0501
#define _WIN32_WINNT_WS03 0x0502
#define _WIN32_WINNT_VISTA 0x0600
#define _WIN32_WINNT_WIN7 0x0601
#define _WIN32_WINNT_WIN8 0x0602
#define _WIN32_WINNT_WINBLUE 0x0603
#define _WIN32_WINNT_WIN10 0x0A00
#ifndef _WIN32_WINNT
#ifdef WINVER
#define _WIN32_WINNT WINVER
#else
#define _WIN32_WINNT _WIN32_WINNT_WIN10
#endif
#endif
#ifndef WINVER
#define WINVER _WIN32_WINNT
#endif

#endif
