#include "display/gtk/menu_bar_builder.h"

#include "display/gtk/ansi_text.h"
#include "display/gtk/mnemonic_label.h"
#include "user/native_events.h"

#include <vector>

namespace win32::display::gtk {
namespace {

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

void AddItems(GtkMenuShell* shell, const std::vector<MenuItemDescription>& items, HWND window) {
    for (const MenuItemDescription& described : items) {
        if (described.IsSeparator()) {
            gtk_menu_shell_append(shell, gtk_separator_menu_item_new());
            continue;
        }
        GtkWidget* item =
            gtk_menu_item_new_with_mnemonic(MnemonicLabel(Utf8FromAnsi(described.text)).c_str());
        if (described.IsDisabled()) {
            gtk_widget_set_sensitive(item, FALSE);
        }
        if (described.IsPopup()) {
            GtkWidget* submenu = gtk_menu_new();
            AddItems(GTK_MENU_SHELL(submenu), described.submenu, window);
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), submenu);
        } else {
            g_signal_connect_data(item, "activate", G_CALLBACK(OnItemActivated),
                                  new MenuCommand{window, LOWORD(described.id)}, FreeMenuCommand,
                                  GConnectFlags(0));
        }
        gtk_menu_shell_append(shell, item);
    }
}

} // namespace

GtkWidget* BuildMenuBar(const MenuDescription& menu, HWND window) {
    if (menu.items.empty()) {
        return nullptr;
    }
    GtkWidget* bar = gtk_menu_bar_new();
    AddItems(GTK_MENU_SHELL(bar), menu.items, window);
    return bar;
}

} // namespace win32::display::gtk
