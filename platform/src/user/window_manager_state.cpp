// Putting the window manager back to the start between tests.
#include "user/window_manager_state.h"

#include "user/input_state.h"
#include "user/message_queue.h"
#include "user/native_events.h"
#include "user/termination_signals.h"
#include "user/window_class.h"
#include "user/window_destruction.h"
#include "user/window_table.h"

namespace win32::internal {

void ResetWindowManager() {
    DropAllWindows();
    ClearWindowClasses();
    ClearInputState();
    CurrentThreadQueue()->Clear();
    ForgetNativeMoves();
    ResetTerminationSignals();
}

} // namespace win32::internal
