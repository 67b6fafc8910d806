#include "user/termination_signals.h"

#include "common/wakeup.h"
#include "user/message_queue.h"
#include "user/window_table.h"

#include <atomic>
#include <csignal>

namespace win32::internal {
namespace {

std::atomic<bool> handlersInstalled{false};
// Signals received; only the first is turned into close requests.
std::atomic<int> signalsReceived{0};
std::atomic<bool> requestPending{false};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the signal handler may only touch lock-free atomics");

void OnTerminationSignal(int signal) {
    if (signalsReceived.fetch_add(1) > 0) {
        // The program did not leave after the first request: end it now, as the signal would.
        struct sigaction defaultAction {};
        defaultAction.sa_handler = SIG_DFL;
        sigemptyset(&defaultAction.sa_mask);
        sigaction(signal, &defaultAction, nullptr);
        raise(signal);
        return;
    }
    requestPending = true;
    Wake();
}

} // namespace

void HandleTerminationSignals() {
    if (handlersInstalled.exchange(true)) {
        return;
    }
    // The pipe must exist before a handler can write to it.
    WakeupReadFd();
    struct sigaction action {};
    action.sa_handler = &OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM}) {
        // A signal the program handles itself, or that it was started with ignored (a background
        // job), stays as it is.
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
            (current.sa_flags & SA_SIGINFO) == 0) {
            sigaction(signal, &action, nullptr);
        }
    }
}

void DeliverTerminationRequests() {
    if (!requestPending.load(std::memory_order_relaxed) || !requestPending.exchange(false)) {
        return;
    }
    const auto queue = CurrentThreadQueue();
    for (HWND window : AllWindows()) {
        const auto record = LookUpWindow(window);
        if (record && record->IsTopLevel() && !record->destroying && record->queue == queue) {
            queue->Post(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
    }
}

void ResetTerminationSignals() {
    signalsReceived = 0;
    requestPending = false;
}

} // namespace win32::internal
