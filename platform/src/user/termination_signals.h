// SIGINT and SIGTERM end a program the way the desktop's close button does: the pump turns the
// first one into a close request for every top-level window of the thread, so the program
// leaves through its own WM_CLOSE path; a second signal ends the process at once. A signal that
// the program handles or ignores when its first window is made is left alone.
#ifndef TESSIVANE_PLATFORM_TERMINATION_SIGNALS_H
#define TESSIVANE_PLATFORM_TERMINATION_SIGNALS_H

namespace win32::internal {

// Installs the handlers, once per process, over the signals that still have their default
// action; called when a top-level window is created.
void HandleTerminationSignals();
// Posts WM_SYSCOMMAND/SC_CLOSE to each top-level window of the calling thread if a signal
// arrived since the last call.
void DeliverTerminationRequests();
void ResetTerminationSignals();

} // namespace win32::internal

#endif
