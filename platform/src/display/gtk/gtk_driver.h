// The display driver for a GTK 3 desktop (X11 or Wayland).
#ifndef TESSIVANE_PLATFORM_GTK_DRIVER_H
#define TESSIVANE_PLATFORM_GTK_DRIVER_H

#include "display/display_driver.h"
#include "display/gtk/desktop_metrics.h"
#include "display/gtk/top_level_window.h"

#include <gtk/gtk.h>

#include <memory>
#include <unordered_map>

namespace win32::display::gtk {

class GtkDriver final : public DisplayDriver {
public:
    // `display` is GDK's default display, already open.
    explicit GtkDriver(GdkDisplay* display);
    ~GtkDriver() override;
    GtkDriver(const GtkDriver&) = delete;
    GtkDriver& operator=(const GtkDriver&) = delete;

    const char* Name() const override { return "gtk"; }
    ScreenMetrics Metrics() const override { return metrics.Current(); }

    void OpenWindow(const NativeWindowSpec& spec) override;
    void CloseWindow(HWND window) override;
    void ShowWindow(HWND window, bool visible) override;
    void SetWindowState(HWND window, WindowState state) override;
    void MoveWindow(HWND window, const RECT& windowRect, SIZE clientSize) override;
    void SetTitle(HWND window, const std::string& title) override;
    void SetMenu(HWND window, const MenuDescription& menu) override;
    void Present(HWND window, const internal::Surface& client, const RECT& area) override;
    void PumpEvents(int waitMilliseconds) override;
    std::unique_ptr<ModalMessageBox> OpenMessageBox(HWND owner, const std::string& text,
                                                    const std::string& caption, UINT type) override;
    void ShowCursorShape(HWND window, WORD standardCursor) override;
    void GrabPointer(HWND topLevelWindow) override;
    bool MovePointer(POINT screen) override;

private:
    TopLevelWindow* Find(HWND window) const;

    DesktopMetrics metrics;
    guint wakeupSource = 0;
    GdkDisplay* gdkDisplay;
    bool pointerGrabbed = false;
    std::unordered_map<HWND, std::unique_ptr<TopLevelWindow>> windows;
};

} // namespace win32::display::gtk

#endif
