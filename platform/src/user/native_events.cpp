#include "user/native_events.h"

#include "display/display_driver.h"
#include "user/input_state.h"
#include "user/termination_signals.h"
#include "user/window_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <errno.h>
#include <unistd.h>
#include <vector>

namespace win32::internal {
namespace {

struct NativeMove {
    HWND window;
    int x;
    int y;
};

std::vector<NativeMove>& PendingMoves() {
    static std::vector<NativeMove> moves;
    return moves;
}

// Window moves the desktop reported, applied once the driver has returned, where sending
// messages to window procedures is allowed again.
void ApplyNativeMoves() {
    auto& moves = PendingMoves();
    if (moves.empty()) {
        return;
    }
    const std::vector<NativeMove> applying = std::move(moves);
    moves.clear();
    for (const NativeMove& move : applying) {
        if (IsWindow(move.window)) {
            SetWindowPos(move.window, nullptr, move.x, move.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

} // namespace

void NativeCloseRequested(HWND window) {
    if (TakesInput(window)) {
        PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void NativeSystemCommand(HWND window, UINT command) {
    if (TakesInput(window)) {
        PostMessageA(window, WM_SYSCOMMAND, command, 0);
    }
}

void NativeMenuCommand(HWND window, WORD command) {
    if (TakesInput(window)) {
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    }
}

void NativeMoved(HWND window, int x, int y) {
    if (!LookUpWindow(window)) {
        return;
    }
    // Only where the window stands now counts. Applied after it, an earlier place would tell
    // the program of a place the window has left and, passed on to the driver as every change
    // of a window's rectangle is, move the native window back there.
    auto& moves = PendingMoves();
    const auto pending = std::find_if(moves.begin(), moves.end(), [window](const NativeMove& move) {
        return move.window == window;
    });
    if (pending != moves.end()) {
        pending->x = x;
        pending->y = y;
    } else {
        moves.push_back(NativeMove{window, x, y});
    }
}

void NativeDisplayLost(const char* reason) {
    std::fprintf(stderr, "%s: lost the display: %s\n", program_invocation_short_name,
                 reason != nullptr ? reason : "the connection closed");
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

bool IsDisplayThread() {
    static const pid_t process = getpid();
    thread_local const bool mainThread = gettid() == process;
    return mainThread;
}

void PumpNativeEvents(int waitMilliseconds) {
    if (!IsDisplayThread()) {
        return;
    }
    DeliverTerminationRequests();
    display::Driver().PumpEvents(waitMilliseconds);
    DeliverTerminationRequests();
    ApplyNativeMoves();
}

void ForgetNativeMoves() {
    PendingMoves().clear();
}

} // namespace win32::internal
