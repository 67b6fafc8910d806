// Everything the window manager knows about one window.
#ifndef TESSIVANE_PLATFORM_WINDOW_RECORD_H
#define TESSIVANE_PLATFORM_WINDOW_RECORD_H

#include "common/surface.h"
#include "gdi/region.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace win32::internal {

struct WindowClass;
class MessageQueue;

// A value SetPropA attached to a window, named by a string or by an atom.
struct WindowProperty {
    std::string name; // empty for an atom
    ATOM atom = 0;
    HANDLE value = nullptr;
};

struct WindowRecord {
    HWND handle = nullptr;
    std::shared_ptr<const WindowClass> windowClass;
    WNDPROC procedure = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;

    // A child's parent; null for a top-level window, which may have an owner instead.
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children; // in creation order; their stacking is kept by stackKey
    // The place among its siblings: a larger key is higher in the z-order.
    std::uint64_t stackKey = 0;

    std::string title;
    // Both rectangles in the parent's client coordinates (screen coordinates at the top level).
    RECT windowRect{};
    RECT clientRect{};

    HMENU menu = nullptr;  // top-level windows: the menu bar
    LONG_PTR childId = 0;  // child windows: the identifier passed in place of a menu
    LONG_PTR userData = 0; // GWLP_USERDATA
    std::vector<unsigned char> extraBytes;
    std::vector<WindowProperty> properties;

    // ShowWindow's minimised and maximised states, and where the window goes back to.
    bool minimized = false;
    bool maximized = false;
    RECT restoredRect{};

    // The update region, in client coordinates, and whether painting it starts with an erase.
    gdi::Region updateRegion;
    bool erasePending = false;
    // RedrawWindow's RDW_INTERNALPAINT: one WM_PAINT even with nothing to update.
    bool internalPaintPending = false;
    // While BeginPaint erases: the area that WM_ERASEBKGND's default fills.
    RECT eraseArea{};
    bool erasing = false;

    std::shared_ptr<Surface> clientSurface; // allocated on first use
    // A top-level window once a child painted: its client area as shown, the children
    // composed into it.
    std::shared_ptr<Surface> picture;
    std::shared_ptr<MessageQueue> queue; // the queue of the thread that created the window

    bool nativeWindowOpen = false; // kept by the native window mirror alone
    bool destroying = false;

    bool IsTopLevel() const { return parent == nullptr; }
};

} // namespace win32::internal

#endif
