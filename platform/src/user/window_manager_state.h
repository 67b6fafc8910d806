// The window manager's part of the reset the testing library runs between test cases.
#ifndef TESSIVANE_PLATFORM_WINDOW_MANAGER_STATE_H
#define TESSIVANE_PLATFORM_WINDOW_MANAGER_STATE_H

namespace win32::internal {

// Drops every window and class without a message, empties the calling thread's queue and
// forgets the input state, pending native events and signals.
void ResetWindowManager();

} // namespace win32::internal

#endif
