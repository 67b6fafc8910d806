// What a test puts behind the headless display. The testing library attaches one; without it the
// display reports the default screen, keeps nothing of what is presented, has no native events
// and answers each message box at once.
#ifndef TESSIVANE_PLATFORM_HEADLESS_SCRIPT_H
#define TESSIVANE_PLATFORM_HEADLESS_SCRIPT_H

#include "common/surface.h"
#include "display/display_driver.h"

#include <windows.h>

#include <string>

namespace win32::display::headless {

class Script {
public:
    virtual ScreenMetrics Metrics() = 0;
    virtual void Presented(HWND window, const internal::Surface& client, const RECT& area) = 0;
    virtual void WindowClosed(HWND window) = 0;
    // The display shows a standard cursor (an IDC_ number; 0: none) over the window.
    virtual void CursorShown(HWND window, WORD standardCursor) = 0;
    // Runs at every pump, before the pump looks at the queue, and delivers the native events the
    // test injected. True when something happened or still may (a message box waiting for its
    // answer), so that a waiting pump asks again instead of waiting.
    virtual bool Pump(bool messageBoxOpen) = 0;
    // Asked while a box is open, inside its modal loop; the box is answered once this is true.
    virtual bool MessageBoxAnswered(HWND owner, const std::string& text, const std::string& caption,
                                    UINT type) = 0;

protected:
    ~Script() = default;
};

// Null takes the script away.
void AttachScript(Script* script);
Script* AttachedScript();

} // namespace win32::display::headless

#endif
