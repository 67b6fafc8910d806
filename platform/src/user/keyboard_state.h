// Which keys and mouse buttons are down, twice over: as the devices last reported them (what
// GetAsyncKeyState answers) and as the thread has seen them in the input messages it took from
// its queue (what GetKeyState answers).
#ifndef TESSIVANE_PLATFORM_KEYBOARD_STATE_H
#define TESSIVANE_PLATFORM_KEYBOARD_STATE_H

#include <windows.h>

namespace win32::internal {

// Which of the two views a change or a question is about.
enum class KeyView { Device, Thread };

// A key or button went down or up. A sided key (VK_LSHIFT, VK_RCONTROL, ...) also moves its
// generic key (VK_SHIFT, VK_CONTROL, ...); a generic one counts as the left key. A press of a lock
// key turns its toggle over.
void ChangeKeyState(KeyView view, UINT virtualKey, bool down);
bool IsKeyDown(KeyView view, UINT virtualKey);
bool IsKeyToggled(KeyView view, UINT virtualKey);
// The desktop says how its lock keys stand (caps lock set before the program started, say).
void SetLockToggles(bool capsLock, bool numLock, bool scrollLock);
// MK_LBUTTON, MK_RBUTTON and MK_MBUTTON for the buttons down in `view`.
UINT ButtonFlags(KeyView view);

} // namespace win32::internal

#endif
