// The sizes and a few offsets of the layer's types, as the 64-bit Win32 ABI has them. The probes
// compile this as C and as C++, so both languages are held to the same figures.
#ifndef TESSIVANE_TESTS_STRUCT_LAYOUT_H
#define TESSIVANE_TESTS_STRUCT_LAYOUT_H

#include <commctrl.h>
#include <mmsystem.h>
#include <stddef.h>
#include <windows.h>

#if defined(__cplusplus)
#define LAYOUT_ASSERT(condition, name) static_assert(condition, #name)
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define LAYOUT_ASSERT(condition, name) _Static_assert(condition, #name)
#else
// C99 has no static assertion: an array of negative size stops the compiler instead.
#define LAYOUT_ASSERT(condition, name) typedef char layout_check_##name[(condition) ? 1 : -1]
#endif

#define SIZE_IS(type, size) LAYOUT_ASSERT(sizeof(type) == (size), size_of_##type)
#define OFFSET_IS(type, field, offset)                                                             \
    LAYOUT_ASSERT(offsetof(type, field) == (offset), offset_of_##type##_##field)

SIZE_IS(BOOL, 4);
SIZE_IS(BYTE, 1);
SIZE_IS(WORD, 2);
SIZE_IS(DWORD, 4);
SIZE_IS(LONG, 4);
SIZE_IS(UINT, 4);
SIZE_IS(LONGLONG, 8);
SIZE_IS(TCHAR, 1);
SIZE_IS(ATOM, 2);
SIZE_IS(COLORREF, 4);
SIZE_IS(WPARAM, 8);
SIZE_IS(LPARAM, 8);
SIZE_IS(LRESULT, 8);
SIZE_IS(ULONG_PTR, 8);
SIZE_IS(HANDLE, 8);
SIZE_IS(HWND, 8);
SIZE_IS(HDC, 8);
SIZE_IS(HRESULT, 4);

SIZE_IS(POINT, 8);
SIZE_IS(SIZE, 8);
SIZE_IS(RECT, 16);
SIZE_IS(LARGE_INTEGER, 8);
SIZE_IS(MSG, 48);
OFFSET_IS(MSG, wParam, 16);
OFFSET_IS(MSG, time, 32);
OFFSET_IS(MSG, pt, 36);
SIZE_IS(WNDCLASSA, 72);
OFFSET_IS(WNDCLASSA, lpszClassName, 64);
SIZE_IS(WNDCLASSEXA, 80);
OFFSET_IS(WNDCLASSEXA, lpfnWndProc, 8);
OFFSET_IS(WNDCLASSEXA, hIconSm, 72);
SIZE_IS(CREATESTRUCTA, 80);
OFFSET_IS(CREATESTRUCTA, style, 48);
OFFSET_IS(CREATESTRUCTA, dwExStyle, 72);
SIZE_IS(PAINTSTRUCT, 72);
OFFSET_IS(PAINTSTRUCT, rcPaint, 12);
SIZE_IS(MINMAXINFO, 40);
SIZE_IS(WINDOWPOS, 40);
SIZE_IS(NCCALCSIZE_PARAMS, 56);
SIZE_IS(ACCEL, 6);
SIZE_IS(VS_FIXEDFILEINFO, 52);
OFFSET_IS(VS_FIXEDFILEINFO, dwFileVersionLS, 12);
SIZE_IS(RGBQUAD, 4);
SIZE_IS(BITMAPINFOHEADER, 40);
SIZE_IS(BITMAPINFO, 44);
SIZE_IS(BITMAP, 32);
OFFSET_IS(BITMAP, bmBits, 24);
SIZE_IS(LOGFONTA, 60);
SIZE_IS(TEXTMETRICA, 56);
SIZE_IS(LOGPEN, 16);
SIZE_IS(LOGBRUSH, 16);
SIZE_IS(INITCOMMONCONTROLSEX, 8);
SIZE_IS(TIMECAPS, 8);
SIZE_IS(SECURITY_ATTRIBUTES, 24);
SIZE_IS(CRITICAL_SECTION, 40);
OFFSET_IS(CRITICAL_SECTION, RecursionCount, 12);
OFFSET_IS(CRITICAL_SECTION, OwningThread, 16);
OFFSET_IS(CRITICAL_SECTION, SpinCount, 32);

#endif
