// GDK key values as Win32 virtual keys.
#ifndef TESSIVANE_PLATFORM_GTK_KEY_TRANSLATION_H
#define TESSIVANE_PLATFORM_GTK_KEY_TRANSLATION_H

#include <windows.h>

#include <optional>

namespace win32::display::gtk {

// The virtual key of a GDK key value, as a US keyboard names it; letters are the same key with
// or without Shift. Empty for keys that have no virtual key here.
std::optional<UINT> VirtualKeyFor(unsigned int keyval);

// Whether a key event counts as an Alt combination (Win32's WM_SYSKEY* messages): Alt is held,
// or the key is Alt itself.
bool IsAltKeyEvent(unsigned int keyval, unsigned int modifierState);

// The right-hand Shift, Control or Alt (Win32's VK_RSHIFT, VK_RCONTROL, VK_RMENU).
bool IsRightSideKey(unsigned int keyval);
// A key of the extended block, bit 24 of a key message's lParam.
bool IsExtendedKey(unsigned int keyval);
// The scan code of an X key code, where the two agree (the main block); 0 elsewhere.
BYTE ScanCodeFor(unsigned int hardwareKeycode);

} // namespace win32::display::gtk

#endif
