// What a script receives from #include <windows.h> (or one of its siblings): the window, dialog
// and control styles, the dialog box command identifiers and the virtual-key codes.
#ifndef TESSIVANE_RC_SYSTEM_HEADERS_H
#define TESSIVANE_RC_SYSTEM_HEADERS_H

#include <cstdint>
#include <span>
#include <string_view>

namespace rc {

struct SystemSymbol {
    const char* name;
    std::uint32_t value;
};

// True for the system headers a script may include with <...>.
bool IsSystemHeader(std::string_view name);
std::span<const SystemSymbol> SystemHeaderSymbols();

} // namespace rc

#endif
