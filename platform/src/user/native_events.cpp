#include "user/native_events.h"

#include "display/display_driver.h"
#include "user/input_state.h"
#include "user/termination_signals.h"
#include "user/window_table.h"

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

// Input to a disabled window is dropped, as on Win32 (a modal box disables its owner).
const WindowRecord* WindowTakingInput(HWND window) {
    const auto record = LookUpWindow(window);
    if (!record || record->destroying || (record->style & WS_DISABLED) != 0) {
        return nullptr;
    }
    return record.get();
}

constexpr LPARAM keyAltDown = LPARAM{1} << 29;
constexpr LPARAM keyWasDown = LPARAM{1} << 30;
constexpr LPARAM keyReleased = LPARAM{1} << 31;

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
    if (WindowTakingInput(window) != nullptr) {
        PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void NativeSystemCommand(HWND window, UINT command) {
    if (WindowTakingInput(window) != nullptr) {
        PostMessageA(window, WM_SYSCOMMAND, command, 0);
    }
}

void NativeMenuCommand(HWND window, WORD command) {
    if (WindowTakingInput(window) != nullptr) {
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    }
}

void NativeKey(HWND window, UINT virtualKey, bool down, bool altDown) {
    if (WindowTakingInput(window) == nullptr) {
        return;
    }
    // Keys go to the window with the focus when it lies inside this one.
    HWND target = window;
    const HWND focus = GetFocus();
    if (focus != nullptr && IsSelfOrDescendant(focus, window)) {
        target = focus;
    }
    UINT message = 0;
    if (altDown) {
        message = down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    } else {
        message = down ? WM_KEYDOWN : WM_KEYUP;
    }
    LPARAM details = 1; // repeat count
    if (altDown) {
        details |= keyAltDown;
    }
    if (!down) {
        details |= keyWasDown | keyReleased;
    }
    PostMessageA(target, message, virtualKey, details);
}

void NativeMoved(HWND window, int x, int y) {
    if (LookUpWindow(window)) {
        PendingMoves().push_back(NativeMove{window, x, y});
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
