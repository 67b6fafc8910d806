// Temporary files that no catchable signal leaves behind: while a path is registered, a signal
// that would end the process removes it first and then ends the process as the signal would.
#ifndef TESSIVANE_TOOLS_TEMPORARY_FILE_CLEANUP_H
#define TESSIVANE_TOOLS_TEMPORARY_FILE_CLEANUP_H

#include <csignal>

namespace tessivane_tools {

// Installs the handlers, once per process, over every terminating signal that still has its
// default action (one ignored or handled by the program is left alone), and ignores SIGXFSZ so
// that a file-size limit makes write() fail with EFBIG instead of killing the process.
void HandleSignalsForTemporaryFiles();

// Blocks the handled signals for its lifetime, so that a temporary file is never created or
// removed unknown to the handler.
class TemporaryFileSignalsBlocked {
public:
    TemporaryFileSignalsBlocked();
    ~TemporaryFileSignalsBlocked();
    TemporaryFileSignalsBlocked(const TemporaryFileSignalsBlocked&) = delete;
    TemporaryFileSignalsBlocked& operator=(const TemporaryFileSignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

// The path must stay valid until it is forgotten; call both with the signals blocked.
void RememberTemporaryFile(const char* path);
void ForgetTemporaryFile(const char* path);

} // namespace tessivane_tools

#endif
