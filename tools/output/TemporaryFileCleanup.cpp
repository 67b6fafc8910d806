#include "TemporaryFileCleanup.h"

#include <array>
#include <atomic>

#include <unistd.h>

namespace tessivane_tools {

namespace {

// Every signal whose default action ends the process and that a handler may catch.
constexpr std::array terminatingSignals{
    SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,
    SIGFPE,  SIGSEGV,   SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM,   SIGTERM,
    SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS,  SIGPOLL, SIGSTKFLT, SIGPWR,
};

// A tool writes one file at a time; a few slots leave room for one that writes more.
std::array<std::atomic<const char*>, 4> temporaryFiles{};

static_assert(std::atomic<const char*>::is_always_lock_free,
              "the signal handler may only touch lock-free atomics");

void RemoveTemporaryFilesAndDie(int signalNumber) {
    for (std::atomic<const char*>& slot : temporaryFiles) {
        if (const char* path = slot.load()) {
            unlink(path);
        }
    }
    // The handler was reset to the default on entry and the signal is not blocked: raising it
    // again ends the process with the status the parent expects of it.
    raise(signalNumber);
}

sigset_t HandledSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signalNumber : terminatingSignals) {
        sigaddset(&signals, signalNumber);
    }
    return signals;
}

} // namespace

void HandleSignalsForTemporaryFiles() {
    static const bool installed = [] {
        for (int signalNumber : terminatingSignals) {
            struct sigaction current {};
            if (sigaction(signalNumber, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
                (current.sa_flags & SA_SIGINFO) != 0) {
                continue;
            }
            struct sigaction cleanup {};
            cleanup.sa_handler = &RemoveTemporaryFilesAndDie;
            sigemptyset(&cleanup.sa_mask);
            cleanup.sa_flags = SA_RESETHAND | SA_NODEFER;
            sigaction(signalNumber, &cleanup, nullptr);
        }
        struct sigaction fileSizeLimit {};
        if (sigaction(SIGXFSZ, nullptr, &fileSizeLimit) == 0 &&
            fileSizeLimit.sa_handler == SIG_DFL && (fileSizeLimit.sa_flags & SA_SIGINFO) == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
        }
        return true;
    }();
    (void)installed;
}

TemporaryFileSignalsBlocked::TemporaryFileSignalsBlocked() {
    const sigset_t blocked = HandledSignals();
    sigprocmask(SIG_BLOCK, &blocked, &previous_);
}

TemporaryFileSignalsBlocked::~TemporaryFileSignalsBlocked() {
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

void RememberTemporaryFile(const char* path) {
    for (std::atomic<const char*>& slot : temporaryFiles) {
        const char* empty = nullptr;
        if (slot.compare_exchange_strong(empty, path)) {
            return;
        }
    }
}

void ForgetTemporaryFile(const char* path) {
    for (std::atomic<const char*>& slot : temporaryFiles) {
        const char* expected = path;
        slot.compare_exchange_strong(expected, nullptr);
    }
}

} // namespace tessivane_tools
