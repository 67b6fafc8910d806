// How a Win32 message box type looks as a GTK dialog, and what its GTK answers mean.
#ifndef TESSIVANE_PLATFORM_GTK_MESSAGE_BOX_STYLE_H
#define TESSIVANE_PLATFORM_GTK_MESSAGE_BOX_STYLE_H

#include <windows.h>

#include <gtk/gtk.h>

namespace win32::display::gtk {

struct MessageBoxStyle {
    GtkMessageType messageType = GTK_MESSAGE_OTHER;
    // Empty when the box shows no icon.
    const char* iconName = nullptr;
    GtkButtonsType buttons = GTK_BUTTONS_OK;
    GtkResponseType defaultResponse = GTK_RESPONSE_OK;
    // A Yes/No box has no way out but its buttons; the others close like their Cancel or OK.
    bool closable = true;
};

MessageBoxStyle MessageBoxStyleFor(UINT type);

// The Win32 answer for a GTK response; a box closed without a button (or destroyed with its
// owner) answers as its Cancel, OK or No button would.
int MessageBoxAnswerFor(UINT type, int response);

} // namespace win32::display::gtk

#endif
