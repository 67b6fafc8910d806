// LoadMenuA: builds a live menu from a menu resource of the program's module.
#include "common/fault_injection.h"
#include "common/lack_of_memory.h"
#include "resources/module_resources.h"

#include <windows.h>

namespace win32::internal {
namespace {

// Null when a menu cannot be made; whatever was built is destroyed again.
HMENU BuildMenu(const win32res::MenuItem* items, std::size_t count, bool popup) {
    HMENU menu = popup ? CreatePopupMenu() : CreateMenu();
    if (menu == nullptr) {
        return nullptr;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const win32res::MenuItem& item = items[i];
        UINT_PTR idOrSubmenu = item.id;
        if ((item.flags & MF_POPUP) != 0) {
            HMENU submenu = BuildMenu(item.children, item.childCount, true);
            if (submenu == nullptr) {
                DestroyMenu(menu);
                return nullptr;
            }
            idOrSubmenu = reinterpret_cast<UINT_PTR>(submenu);
        }
        if (!AppendMenuA(menu, item.flags, idOrSubmenu, item.text)) {
            const DWORD error = GetLastError();
            if ((item.flags & MF_POPUP) != 0) {
                DestroyMenu(reinterpret_cast<HMENU>(idOrSubmenu));
            }
            DestroyMenu(menu);
            SetLastError(error);
            return nullptr;
        }
    }
    return menu;
}

} // namespace
} // namespace win32::internal

HMENU WINAPI LoadMenuA(HINSTANCE instance, LPCSTR menuName) try {
    DWORD injected = 0;
    if (win32::internal::ShouldFail(win32::internal::FaultPoint::LoadMenuA, injected)) {
        SetLastError(injected);
        return nullptr;
    }
    const win32res::MenuResource* resource = win32::internal::FindMenuResource(instance, menuName);
    if (resource == nullptr) {
        return nullptr;
    }
    return win32::internal::BuildMenu(resource->items, resource->itemCount, false);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)
