#include "display/gtk/menu_bar_builder.h"

#include "display/gtk/ansi_text.h"
#include "display/gtk/mnemonic_label.h"
#include "user/native_events.h"

#include <algorithm>
#include <string>
#include <vector>

namespace win32::display::gtk {
namespace {

// What GetMenuState answers for a position that holds no item.
constexpr UINT noSuchItem = static_cast<UINT>(-1);

struct MenuCommand {
    HWND window;
    WORD command;
};

void OnItemActivated(GtkMenuItem*, gpointer data) {
    const auto* chosen = static_cast<const MenuCommand*>(data);
    internal::NativeMenuCommand(chosen->window, chosen->command);
}

void FreeMenuCommand(gpointer data, GClosure*) {
    delete static_cast<MenuCommand*>(data);
}

std::string ItemText(HMENU menu, int position) {
    const UINT item = static_cast<UINT>(position);
    const int length = GetMenuStringA(menu, item, nullptr, 0, MF_BYPOSITION);
    if (length <= 0) {
        return {};
    }
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied =
        GetMenuStringA(menu, item, text.data(), static_cast<int>(text.size()), MF_BYPOSITION);
    return std::string(text.data(), copied > 0 ? static_cast<std::size_t>(copied) : 0);
}

// `path` holds the menus between the bar and `menu`, so a menu that holds itself is not
// followed forever.
void AddItems(GtkMenuShell* shell, HMENU menu, HWND window, std::vector<HMENU>& path) {
    path.push_back(menu);
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
        if (state == noSuchItem) {
            continue;
        }
        if ((state & MF_SEPARATOR) != 0) {
            gtk_menu_shell_append(shell, gtk_separator_menu_item_new());
            continue;
        }
        GtkWidget* item = gtk_menu_item_new_with_mnemonic(
            MnemonicLabel(Utf8FromAnsi(ItemText(menu, position))).c_str());
        if ((state & (MF_GRAYED | MF_DISABLED)) != 0) {
            gtk_widget_set_sensitive(item, FALSE);
        }
        if (HMENU popup = GetSubMenu(menu, position); popup != nullptr) {
            GtkWidget* submenu = gtk_menu_new();
            if (std::find(path.begin(), path.end(), popup) == path.end()) {
                AddItems(GTK_MENU_SHELL(submenu), popup, window, path);
            }
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), submenu);
        } else {
            const UINT id = GetMenuItemID(menu, position);
            g_signal_connect_data(item, "activate", G_CALLBACK(OnItemActivated),
                                  new MenuCommand{window, LOWORD(id)}, FreeMenuCommand,
                                  GConnectFlags(0));
        }
        gtk_menu_shell_append(shell, item);
    }
    path.pop_back();
}

} // namespace

GtkWidget* BuildMenuBar(HMENU menu, HWND window) {
    if (menu == nullptr || GetMenuItemCount(menu) <= 0) {
        return nullptr;
    }
    GtkWidget* bar = gtk_menu_bar_new();
    std::vector<HMENU> path;
    AddItems(GTK_MENU_SHELL(bar), menu, window, path);
    return bar;
}

} // namespace win32::display::gtk
