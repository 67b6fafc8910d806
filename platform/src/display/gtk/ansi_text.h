// The layer's 8-bit text (the Windows-1252 code page of the "A" calls, as GDI reads it) as the
// UTF-8 that GTK expects.
#ifndef TESSIVANE_PLATFORM_GTK_ANSI_TEXT_H
#define TESSIVANE_PLATFORM_GTK_ANSI_TEXT_H

#include <string>
#include <string_view>

namespace win32::display::gtk {

// Every byte stands for one character: ASCII as itself, 0x80-0x9F as Windows-1252 names them
// (the five it leaves unnamed as the control characters of the same value, as Win32 converts
// them) and 0xA0-0xFF as Latin-1. The result is always valid UTF-8.
std::string Utf8FromAnsi(std::string_view text);

} // namespace win32::display::gtk

#endif
