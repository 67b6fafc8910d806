// The yardstick for the demo's start-up and memory on a desktop: a bare GTK 3 window of the
// demo's size, with a menu bar of the same two menus above a 785 by 400 drawing area, which
// shows white with the one-pixel black frame that the demo's first panel has at stretch 0.
//   tessivane-bare-gtk-window
#include <gtk/gtk.h>

namespace {

constexpr int clientWidth = 785;
constexpr int clientHeight = 400;
// The first panel's frame at stretch 0: columns 63 to 153, rows 8 to 98.
constexpr double frameLeft = 63;
constexpr double frameTop = 8;
constexpr double frameSide = 91;

gboolean Draw(GtkWidget*, cairo_t* cr, gpointer) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    // Lines through pixel centres, so each covers exactly one column or row.
    cairo_rectangle(cr, frameLeft + 0.5, frameTop + 0.5, frameSide - 1, frameSide - 1);
    cairo_stroke(cr);
    return TRUE;
}

GtkWidget* MenuWithItem(const char* title, const char* item) {
    GtkWidget* menu = gtk_menu_new();
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_menu_item_new_with_mnemonic(item));
    GtkWidget* entry = gtk_menu_item_new_with_mnemonic(title);
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(entry), menu);
    return entry;
}

} // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Bare GTK window");
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    GtkWidget* layout = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    GtkWidget* menuBar = gtk_menu_bar_new();
    gtk_menu_shell_append(GTK_MENU_SHELL(menuBar), MenuWithItem("_File", "E_xit"));
    gtk_menu_shell_append(GTK_MENU_SHELL(menuBar), MenuWithItem("_Help", "_About ..."));
    gtk_box_pack_start(GTK_BOX(layout), menuBar, FALSE, FALSE, 0);

    GtkWidget* client = gtk_drawing_area_new();
    gtk_widget_set_size_request(client, clientWidth, clientHeight);
    g_signal_connect(client, "draw", G_CALLBACK(Draw), nullptr);
    gtk_box_pack_end(GTK_BOX(layout), client, FALSE, FALSE, 0);

    gtk_container_add(GTK_CONTAINER(window), layout);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
