// What the window manager needs of a display: native windows that mirror ours, their menus and
// titles, showing painted pixels, native events and modal message boxes. The driver is chosen
// once per process (TESSIVANE_DRIVER: "headless" or "gtk"; unset: gtk when a display opens).
// Every window change reaches it through user/native_window_mirror.h; it learns about windows
// only from what it is handed, never by calling the window manager back.
#ifndef TESSIVANE_PLATFORM_DISPLAY_DRIVER_H
#define TESSIVANE_PLATFORM_DISPLAY_DRIVER_H

#include "common/surface.h"
#include "display/menu_description.h"

#include <windows.h>

#include <memory>
#include <string>

namespace win32::display {

// Everything GetSystemMetrics and SPI_GETWORKAREA report.
struct ScreenMetrics {
    int screenWidth = 1280;
    int screenHeight = 1024;
    RECT workArea{0, 0, 1280, 994};
    int captionHeight = 19; // SM_CYCAPTION
    int menuHeight = 19;    // SM_CYMENU
    int dialogFrameX = 3;   // SM_CXDLGFRAME
    int dialogFrameY = 3;   // SM_CYDLGFRAME
    int sizingFrameX = 4;   // SM_CXFRAME
    int sizingFrameY = 4;   // SM_CYFRAME
    int borderX = 1;        // SM_CXBORDER
    int borderY = 1;        // SM_CYBORDER
};

// A top-level window as the driver sees it.
struct NativeWindowSpec {
    HWND window = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string title;
    RECT windowRect{};
    SIZE clientSize{};
    MenuDescription menu;
};

// What ShowWindow left a top-level window as.
enum class WindowState { Normal, Minimized, Maximized };

// A message box on screen; the window manager's modal loop polls it until it is answered.
// Destroying it takes the box off the screen (the loop also ends unanswered on WM_QUIT).
class ModalMessageBox {
public:
    virtual ~ModalMessageBox() = default;
    virtual bool IsAnswered() const = 0;
    virtual int Result() const = 0;
};

class DisplayDriver {
public:
    virtual ~DisplayDriver() = default;

    virtual const char* Name() const = 0;
    virtual ScreenMetrics Metrics() const = 0;

    virtual void OpenWindow(const NativeWindowSpec& spec) = 0;
    virtual void CloseWindow(HWND window) = 0;
    virtual void ShowWindow(HWND window, bool visible) = 0;
    virtual void MoveWindow(HWND window, const RECT& windowRect, SIZE clientSize) = 0;
    // Iconifies, maximises or restores the native window.
    virtual void SetWindowState(HWND window, WindowState state) = 0;
    virtual void SetTitle(HWND window, const std::string& title) = 0;
    // Rebuilds the native menu bar from the menu's items (none: no menu bar).
    virtual void SetMenu(HWND window, const MenuDescription& menu) = 0;
    // Shows the painted part `area` of the window's client surface. Must not call back into
    // window procedures. The surface lives, and changes only on this thread, until the native
    // window closes, so a driver may draw from it later instead of copying it; a later Present
    // may hand another surface (the picture with the children composed in) for the window.
    virtual void Present(HWND window, const internal::Surface& client, const RECT& area) = 0;

    // Turns pending native events into the window manager's native-event calls (native_events.h).
    // With a wait (milliseconds, or waitForEvents for no limit) it first blocks until an event
    // arrives, the wake-up pipe (common/wakeup.h) is written or the time is up.
    static constexpr int noWait = 0;
    static constexpr int waitForEvents = -1;
    virtual void PumpEvents(int waitMilliseconds) = 0;

    // `owner` is a window this driver shows, or null.
    virtual std::unique_ptr<ModalMessageBox>
    OpenMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) = 0;

    // Shows a standard cursor (an IDC_ number; 0: none) over the window's client area.
    virtual void ShowCursorShape(HWND window, WORD standardCursor) = 0;
    // While a window has captured the mouse (null: none has), pointer events keep coming to its
    // top-level window from anywhere on the screen.
    virtual void GrabPointer(HWND topLevelWindow) = 0;
    // Puts the pointer at a place on the screen; false where the desktop does not allow it.
    virtual bool MovePointer(POINT screen) = 0;
};

// Opens the display on first use. False (after one line on stderr naming TESSIVANE_DRIVER) when
// no driver could be opened; every later call gives the same answer.
bool OpenDisplay();
// The open driver; opens it first. The headless driver serves when no display could be opened,
// so callers never see null.
DisplayDriver& Driver();

} // namespace win32::display

#endif
