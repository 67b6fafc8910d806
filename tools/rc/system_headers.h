// What a script receives from #include <windows.h> (or one of its siblings): the window, dialog
// and control styles, the dialog box command identifiers, the virtual-key codes, the version
// resource's flags and the language identifiers.
#ifndef TESSIVANE_RC_SYSTEM_HEADERS_H
#define TESSIVANE_RC_SYSTEM_HEADERS_H

#include <cstdint>
#include <string_view>
#include <vector>

namespace rc {

struct SystemSymbol {
    const char* name;
    std::uint32_t value;
};

// True for the system headers a script may include with <...>.
bool IsSystemHeader(std::string_view name);
// Values are 32 bits; the preprocessor reads those with the top bit set as negative (IDC_STATIC).
std::vector<SystemSymbol> SystemHeaderSymbols();

} // namespace rc

#endif
