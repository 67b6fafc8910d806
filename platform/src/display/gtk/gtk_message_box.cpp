#include "display/gtk/gtk_message_box.h"

#include "display/gtk/ansi_text.h"
#include "display/gtk/message_box_style.h"

namespace win32::display::gtk {

GtkMessageBox::GtkMessageBox(GtkWindow* owner, const std::string& text, const std::string& caption,
                             UINT boxType)
    : type(boxType) {
    const MessageBoxStyle style = MessageBoxStyleFor(type);
    dialog = gtk_message_dialog_new(
        owner, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), style.messageType,
        style.buttons, "%s", Utf8FromAnsi(text).c_str());
    const std::string title = Utf8FromAnsi(caption);
    gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
    // GTK names a message dialog after its type ("Information"); screen readers should read
    // the caption, as they do on Win32.
    atk_object_set_name(gtk_widget_get_accessible(dialog), title.c_str());
    gtk_window_set_position(GTK_WINDOW(dialog),
                            owner != nullptr ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), style.defaultResponse);
    if (style.iconName != nullptr) {
        // GTK stopped drawing icons in message dialogs, but a Win32 box shows the one its type
        // names, and the image is still honoured.
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gtk_message_dialog_set_image(
            GTK_MESSAGE_DIALOG(dialog),
            gtk_image_new_from_icon_name(style.iconName, GTK_ICON_SIZE_DIALOG));
        G_GNUC_END_IGNORE_DEPRECATIONS
    }
    g_signal_connect_after(dialog, "realize", G_CALLBACK(OnRealize), this);
    g_signal_connect(dialog, "response", G_CALLBACK(OnResponse), this);
    g_signal_connect(dialog, "destroy", G_CALLBACK(OnDestroy), this);
    if (!style.closable) {
        gtk_window_set_deletable(GTK_WINDOW(dialog), FALSE);
        g_signal_connect(dialog, "delete-event", G_CALLBACK(OnDeleteEvent), this);
    }
    gtk_widget_show_all(dialog);
}

GtkMessageBox::~GtkMessageBox() {
    if (dialog != nullptr) {
        g_signal_handlers_disconnect_by_data(dialog, this);
        gtk_widget_destroy(dialog);
    }
}

void GtkMessageBox::Answer(int response) {
    if (!answered) {
        answered = true;
        result = MessageBoxAnswerFor(type, response);
    }
}

void GtkMessageBox::OnResponse(GtkDialog* dialog, gint response, gpointer self) {
    auto* box = static_cast<GtkMessageBox*>(self);
    box->Answer(response);
    gtk_widget_hide(GTK_WIDGET(dialog));
}

void GtkMessageBox::OnRealize(GtkWidget* widget, gpointer self) {
    // A Win32 box can be moved and closed (unless it is a Yes/No box), nothing more.
    const bool closable = MessageBoxStyleFor(static_cast<GtkMessageBox*>(self)->type).closable;
    gdk_window_set_functions(gtk_widget_get_window(widget),
                             GdkWMFunction(GDK_FUNC_MOVE | (closable ? GDK_FUNC_CLOSE : 0)));
}

gboolean GtkMessageBox::OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer) {
    return TRUE;
}

void GtkMessageBox::OnDestroy(GtkWidget*, gpointer self) {
    // Destroyed with its owner: the box is gone, so it counts as dismissed.
    auto* box = static_cast<GtkMessageBox*>(self);
    box->dialog = nullptr;
    box->Answer(GTK_RESPONSE_NONE);
}

} // namespace win32::display::gtk
