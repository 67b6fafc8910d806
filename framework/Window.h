// Window: a WindowBase that creates its platform window and receives that window's messages.
#ifndef VESKO_WINDOW_H
#define VESKO_WINDOW_H

#include "WindowBase.h"

#include <windows.h>

class Window : public WindowBase {
public:
    // Called for every message that reaches the bound window. `hwnd` is the window the message is
    // for; handlers use it rather than `handle`, which is still null while creation runs. The
    // default passes the message to DefWindowProcA; overrides pass on what they do not handle.
    virtual LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // Destroys a window the object still holds, then creates a new one at (0, 0) with size 100
    // by 100 and binds it to this object. A null class name means the framework's default
    // class; a null parent makes a top-level window. Returns 1 on success; on failure shows the
    // error box, leaves `handle` null and returns 0.
    virtual int Create(DWORD style, DWORD exStyle, const char* className, const char* title,
                       const WindowBase* parent, HMENU menu);
};

#endif
