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

} // namespace win32::display::gtk

#endif
