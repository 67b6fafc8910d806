#include <windows.h>

namespace {

// The program is the one module there is; its handle only has to be stable and non-null.
HINSTANCE__ programModule{};

} // namespace

HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName) {
    if (moduleName == nullptr) {
        return &programModule;
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}
