// Which window is active, which has the keyboard focus and which has captured the mouse.
#ifndef TESSIVANE_PLATFORM_INPUT_STATE_H
#define TESSIVANE_PLATFORM_INPUT_STATE_H

#include <windows.h>

namespace win32::internal {

// Makes `window` (a top-level window, or null) the active window with the messages Win32
// sends; returns the window that was active.
HWND ActivateWindow(HWND window);
// A window that is hidden or going away passes activation on (to its owner when that can take
// it), and gives up the focus and the capture of itself and its children.
void GiveUpInputState(HWND window);
void ClearInputState();

HWND TopLevelAncestor(HWND window);
// Whether the window may take mouse and keyboard input: it lives, is not going away and is not
// disabled (a modal box disables its owner).
bool TakesInput(HWND window);
bool IsSelfOrDescendant(HWND window, HWND ancestor);

} // namespace win32::internal

#endif
