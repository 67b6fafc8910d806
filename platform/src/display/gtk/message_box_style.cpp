#include "display/gtk/message_box_style.h"

namespace win32::display::gtk {

MessageBoxStyle MessageBoxStyleFor(UINT type) {
    MessageBoxStyle style;
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        style.messageType = GTK_MESSAGE_ERROR;
        style.iconName = "dialog-error";
        break;
    case MB_ICONQUESTION:
        style.messageType = GTK_MESSAGE_QUESTION;
        style.iconName = "dialog-question";
        break;
    case MB_ICONWARNING:
        style.messageType = GTK_MESSAGE_WARNING;
        style.iconName = "dialog-warning";
        break;
    case MB_ICONINFORMATION:
        style.messageType = GTK_MESSAGE_INFO;
        style.iconName = "dialog-information";
        break;
    default:
        break;
    }
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        style.buttons = GTK_BUTTONS_OK_CANCEL;
        break;
    case MB_YESNO:
        style.buttons = GTK_BUTTONS_YES_NO;
        style.defaultResponse = GTK_RESPONSE_YES;
        style.closable = false;
        break;
    default:
        // Button sets this layer does not offer show the single OK button.
        break;
    }
    return style;
}

int MessageBoxAnswerFor(UINT type, int response) {
    switch (response) {
    case GTK_RESPONSE_OK:
        return IDOK;
    case GTK_RESPONSE_CANCEL:
        return IDCANCEL;
    case GTK_RESPONSE_YES:
        return IDYES;
    case GTK_RESPONSE_NO:
        return IDNO;
    default:
        break;
    }
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

} // namespace win32::display::gtk
