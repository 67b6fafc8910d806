#include "display/gtk/textless_menus.h"

#include "gdi/font_matcher.h"

namespace win32::display::gtk {
namespace {

void HideLabels(GtkWidget* shell) {
    GList* items = gtk_container_get_children(GTK_CONTAINER(shell));
    for (GList* entry = items; entry != nullptr; entry = entry->next) {
        GtkWidget* item = GTK_WIDGET(entry->data);
        if (!GTK_IS_MENU_ITEM(item)) {
            continue;
        }
        if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(item)); label != nullptr) {
            // Showing the window shows every child unless told not to.
            gtk_widget_set_no_show_all(label, TRUE);
            gtk_widget_hide(label);
        }
        if (GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(item))) {
            HideLabels(submenu);
        }
    }
    g_list_free(items);
}

} // namespace

bool LeaveOutTextWithoutFonts(GtkWidget* shell) {
    if (shell == nullptr || gdi::FontsInstalled()) {
        return false;
    }
    HideLabels(shell);
    return true;
}

} // namespace win32::display::gtk
