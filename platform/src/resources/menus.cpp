// Menus: a handle table of item lists. A popup item holds its submenu's handle and owns it, so
// destroying a menu destroys its submenus. Texts are kept as given, '&' markers included, since
// the display driver turns them into mnemonics.
#include "resources/menus.h"

#include "common/lack_of_memory.h"
#include "common/reset.h"
#include "common/handle_table.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace win32::internal {
namespace {

// What AppendMenuA accepts; bitmap and owner-drawn items have nothing to show them here.
constexpr UINT kSupportedFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR |
                                 MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP;
constexpr UINT kNotFound = static_cast<UINT>(-1);
constexpr int kPopupCountShift = 8;
constexpr UINT kPopupFlagsMask = 0xFF;

struct MenuItem {
    UINT flags = 0;
    UINT_PTR idOrSubmenu = 0;
    std::string text;

    bool IsPopup() const { return (flags & MF_POPUP) != 0; }
};

struct Menu {
    std::vector<MenuItem> items;
};

using MenuTable = HandleTable<std::uintptr_t, std::unique_ptr<Menu>, HandleKind::Menu>;

MenuTable& Menus() {
    static MenuTable menus;
    return menus;
}

std::uintptr_t ValueOf(HMENU menu) {
    return reinterpret_cast<std::uintptr_t>(menu);
}

Menu* FindMenu(HMENU menu) {
    Menu* found = Menus().Find(ValueOf(menu));
    if (found == nullptr) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
    }
    return found;
}

// True when `target` is `from` or one of its submenus, at any depth.
bool Reaches(std::uintptr_t from, std::uintptr_t target) {
    std::vector<std::uintptr_t> pending{from};
    while (!pending.empty()) {
        const std::uintptr_t menu = pending.back();
        pending.pop_back();
        if (menu == target) {
            return true;
        }
        if (const Menu* found = Menus().Find(menu)) {
            for (const MenuItem& item : found->items) {
                if (item.IsPopup()) {
                    pending.push_back(item.idOrSubmenu);
                }
            }
        }
    }
    return false;
}

// By position in `menu`, or by command anywhere below it, depth first in item order.
const MenuItem* FindItem(const Menu& menu, UINT item, UINT flags) {
    if ((flags & MF_BYPOSITION) != 0) {
        return item < menu.items.size() ? &menu.items[item] : nullptr;
    }
    std::vector<std::pair<const Menu*, std::size_t>> pending{{&menu, 0}};
    while (!pending.empty()) {
        auto& [current, next] = pending.back();
        if (next == current->items.size()) {
            pending.pop_back();
            continue;
        }
        const MenuItem& candidate = current->items[next++];
        if (candidate.IsPopup()) {
            if (const Menu* submenu = Menus().Find(candidate.idOrSubmenu)) {
                pending.emplace_back(submenu, 0);
            }
        } else if (candidate.idOrSubmenu == item) {
            return &candidate;
        }
    }
    return nullptr;
}

HMENU NewMenu() {
    const std::uintptr_t handle = Menus().Add(std::make_unique<Menu>());
    if (handle == 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
    return reinterpret_cast<HMENU>(handle);
}

void ResetMenus() {
    Menus().Clear();
}

const ResetHook resetMenus{ResetStage::Menus, &ResetMenus};

std::vector<display::MenuItemDescription> DescribeItems(const Menu& menu) {
    std::vector<display::MenuItemDescription> described;
    described.reserve(menu.items.size());
    for (const MenuItem& item : menu.items) {
        display::MenuItemDescription& copy = described.emplace_back();
        copy.flags = item.flags;
        copy.text = item.text;
        if (!item.IsPopup()) {
            copy.id = static_cast<UINT>(item.idOrSubmenu);
        } else if (const Menu* submenu = Menus().Find(item.idOrSubmenu)) {
            // AppendMenuA refuses a menu inside itself, so this ends.
            copy.submenu = DescribeItems(*submenu);
        }
    }
    return described;
}

} // namespace

display::MenuDescription DescribeMenu(HMENU menu) {
    display::MenuDescription description;
    if (const Menu* found = Menus().Find(ValueOf(menu))) {
        description.items = DescribeItems(*found);
    }
    return description;
}
} // namespace win32::internal

using namespace win32::internal;

HMENU WINAPI CreateMenu(void) try { return NewMenu(); }
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HMENU WINAPI CreatePopupMenu(void) try { return NewMenu(); }
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, LPCSTR text) try {
    flags &= ~static_cast<UINT>(MF_BYPOSITION);
    if ((flags & ~kSupportedFlags) != 0 ||
        ((flags & MF_POPUP) != 0 && (flags & MF_SEPARATOR) != 0)) {
        SetLastError(ERROR_INVALID_FLAGS);
        return FALSE;
    }
    if (FindMenu(menu) == nullptr) {
        return FALSE;
    }
    if ((flags & MF_POPUP) != 0) {
        if (Menus().Find(idOrSubmenu) == nullptr) {
            SetLastError(ERROR_INVALID_MENU_HANDLE);
            return FALSE;
        }
        // A menu inside itself would never end for whoever walks the tree.
        if (Reaches(idOrSubmenu, ValueOf(menu))) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }
    MenuItem item;
    item.flags = flags;
    item.idOrSubmenu = idOrSubmenu;
    if ((flags & MF_SEPARATOR) == 0 && text != nullptr) {
        item.text = text;
    }
    Menus().Find(ValueOf(menu))->items.push_back(std::move(item));
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI DestroyMenu(HMENU menu) try {
    if (FindMenu(menu) == nullptr) {
        return FALSE;
    }
    std::vector<std::uintptr_t> pending{ValueOf(menu)};
    while (!pending.empty()) {
        const std::uintptr_t next = pending.back();
        pending.pop_back();
        // A submenu destroyed on its own before is skipped.
        if (const std::unique_ptr<Menu> removed = Menus().Remove(next)) {
            for (const MenuItem& item : removed->items) {
                if (item.IsPopup()) {
                    pending.push_back(item.idOrSubmenu);
                }
            }
        }
    }
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI IsMenu(HMENU menu) {
    return Menus().Find(ValueOf(menu)) != nullptr ? TRUE : FALSE;
}

int WINAPI GetMenuItemCount(HMENU menu) {
    const Menu* found = FindMenu(menu);
    if (found == nullptr) {
        return -1;
    }
    return static_cast<int>(std::min<std::size_t>(found->items.size(), INT_MAX));
}

HMENU WINAPI GetSubMenu(HMENU menu, int position) {
    const Menu* found = FindMenu(menu);
    if (found == nullptr || position < 0 ||
        static_cast<std::size_t>(position) >= found->items.size()) {
        return nullptr;
    }
    const MenuItem& item = found->items[static_cast<std::size_t>(position)];
    if (!item.IsPopup() || Menus().Find(item.idOrSubmenu) == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<HMENU>(item.idOrSubmenu);
}

UINT WINAPI GetMenuItemID(HMENU menu, int position) {
    const Menu* found = FindMenu(menu);
    if (found == nullptr || position < 0 ||
        static_cast<std::size_t>(position) >= found->items.size()) {
        return kNotFound;
    }
    const MenuItem& item = found->items[static_cast<std::size_t>(position)];
    return item.IsPopup() ? kNotFound : static_cast<UINT>(item.idOrSubmenu);
}

int WINAPI GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int capacity, UINT flags) try {
    const Menu* found = FindMenu(menu);
    if (found == nullptr) {
        return 0;
    }
    const MenuItem* entry = FindItem(*found, item, flags);
    if (entry == nullptr) {
        return 0;
    }
    const std::size_t length = std::min<std::size_t>(entry->text.size(), INT_MAX);
    if (buffer == nullptr || capacity <= 0) {
        return static_cast<int>(length);
    }
    const std::size_t copied = std::min(length, static_cast<std::size_t>(capacity) - 1);
    std::memcpy(buffer, entry->text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags) {
    const Menu* found = FindMenu(menu);
    if (found == nullptr) {
        return kNotFound;
    }
    const MenuItem* entry = FindItem(*found, item, flags);
    if (entry == nullptr) {
        return kNotFound;
    }
    if (!entry->IsPopup()) {
        return entry->flags;
    }
    // A popup reports its submenu's item count in the high byte, its own flags in the low one.
    const Menu* submenu = Menus().Find(entry->idOrSubmenu);
    const auto count = static_cast<UINT>(submenu != nullptr ? submenu->items.size() : 0);
    return count << kPopupCountShift | (entry->flags & kPopupFlagsMask);
}

int win32::internal::LiveMenuCount() {
    return Menus().LiveCount();
}
