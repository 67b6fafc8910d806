// The window manager's part of the test interface's reset.
#ifndef TESSIVANE_PLATFORM_WINDOW_MANAGER_STATE_H
#define TESSIVANE_PLATFORM_WINDOW_MANAGER_STATE_H

namespace win32::internal {

// Drops every window and class without a message, empties the calling thread's queue and
// forgets the input state, pending native events, signals and recorded message boxes.
void ResetWindowManager();

} // namespace win32::internal

#endif
