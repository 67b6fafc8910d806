// A Win32 message box shown as a GTK dialog; the window manager's modal loop polls it.
#ifndef TESSIVANE_PLATFORM_GTK_MESSAGE_BOX_H
#define TESSIVANE_PLATFORM_GTK_MESSAGE_BOX_H

#include "display/display_driver.h"

#include <gtk/gtk.h>

namespace win32::display::gtk {

class GtkMessageBox final : public ModalMessageBox {
public:
    // Shown at once, modal and transient for `owner` when there is one.
    GtkMessageBox(GtkWindow* owner, const std::string& text, const std::string& caption, UINT type);
    ~GtkMessageBox() override;
    GtkMessageBox(const GtkMessageBox&) = delete;
    GtkMessageBox& operator=(const GtkMessageBox&) = delete;

    bool IsAnswered() const override { return answered; }
    int Result() const override { return result; }

private:
    static void OnRealize(GtkWidget* widget, gpointer self);
    static void OnResponse(GtkDialog* dialog, gint response, gpointer self);
    static gboolean OnDeleteEvent(GtkWidget* widget, GdkEvent* event, gpointer self);
    static void OnDestroy(GtkWidget* widget, gpointer self);
    void Answer(int response);

    UINT type;
    GtkWidget* dialog;
    bool answered = false;
    int result = 0;
};

} // namespace win32::display::gtk

#endif
