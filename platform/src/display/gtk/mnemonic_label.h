// Win32 menu texts as GTK mnemonic labels.
#ifndef TESSIVANE_PLATFORM_GTK_MNEMONIC_LABEL_H
#define TESSIVANE_PLATFORM_GTK_MNEMONIC_LABEL_H

#include <string>
#include <string_view>

namespace win32::display::gtk {

// "&" marks the mnemonic in Win32 and "_" in GTK: "E&xit" becomes "E_xit", "&&" a literal "&",
// a literal "_" is doubled so GTK shows it, and a trailing lone "&" marks nothing. The
// accelerator hint after a tab ("&Open\tCtrl+O") is left out: GTK shows only accelerators that
// it handles itself.
std::string MnemonicLabel(std::string_view menuText);

} // namespace win32::display::gtk

#endif
