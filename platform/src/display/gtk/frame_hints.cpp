#include "display/gtk/frame_hints.h"

namespace win32::display::gtk {

FrameHints FrameHintsFor(DWORD style) {
    FrameHints hints;
    const bool popup = (style & WS_POPUP) != 0;
    hints.decorated = !popup || (style & WS_CAPTION) == WS_CAPTION;
    hints.resizable = (style & WS_THICKFRAME) != 0;
    hints.closable = (style & WS_SYSMENU) != 0;

    unsigned functions = GDK_FUNC_MOVE;
    unsigned decorations = 0;
    if (hints.decorated) {
        decorations |= GDK_DECOR_BORDER | GDK_DECOR_TITLE;
    } else if ((style & WS_BORDER) != 0) {
        decorations |= GDK_DECOR_BORDER;
    }
    if (hints.closable) {
        functions |= GDK_FUNC_CLOSE;
        decorations |= GDK_DECOR_MENU;
    }
    if (hints.resizable) {
        functions |= GDK_FUNC_RESIZE;
        decorations |= GDK_DECOR_RESIZEH;
    }
    // Win32 shows the minimise and maximise boxes only beside the system menu.
    if (hints.closable && (style & WS_MINIMIZEBOX) != 0) {
        functions |= GDK_FUNC_MINIMIZE;
        decorations |= GDK_DECOR_MINIMIZE;
    }
    if (hints.closable && (style & WS_MAXIMIZEBOX) != 0) {
        functions |= GDK_FUNC_MAXIMIZE;
        decorations |= GDK_DECOR_MAXIMIZE;
    }
    hints.functions = GdkWMFunction(functions);
    hints.decorations = GdkWMDecoration(decorations);
    return hints;
}

} // namespace win32::display::gtk
