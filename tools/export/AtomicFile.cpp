#include "AtomicFile.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessivane_export {

namespace {

// Temporary files still open, for the signal handler to remove. The tool writes one file at a
// time; a few slots leave room for a caller that writes more.
std::array<std::atomic<const char*>, 4> openTemporaryFiles{};

void RemoveTemporaryFilesAndDie(int signalNumber) {
    for (std::atomic<const char*>& slot : openTemporaryFiles) {
        if (const char* path = slot.load()) {
            unlink(path);
        }
    }
    // Die of the signal as if it had not been caught, so the parent sees the usual status.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void InstallSignalCleanup() {
    static const bool installed = [] {
        for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction current {};
            sigaction(signalNumber, nullptr, &current);
            // A signal ignored on purpose (nohup) stays ignored.
            if (current.sa_handler == SIG_IGN) {
                continue;
            }
            struct sigaction cleanup {};
            cleanup.sa_handler = &RemoveTemporaryFilesAndDie;
            sigemptyset(&cleanup.sa_mask);
            sigaction(signalNumber, &cleanup, nullptr);
        }
        return true;
    }();
    (void)installed;
}

// Blocks the cleanup signals for its lifetime, so that a temporary file never exists without
// being known to the handler.
class CleanupSignalsBlocked {
public:
    CleanupSignalsBlocked() {
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGINT);
        sigaddset(&blocked, SIGTERM);
        sigaddset(&blocked, SIGHUP);
        sigprocmask(SIG_BLOCK, &blocked, &previous_);
    }
    ~CleanupSignalsBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    CleanupSignalsBlocked(const CleanupSignalsBlocked&) = delete;
    CleanupSignalsBlocked& operator=(const CleanupSignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

void Remember(const char* path) {
    for (std::atomic<const char*>& slot : openTemporaryFiles) {
        const char* empty = nullptr;
        if (slot.compare_exchange_strong(empty, path)) {
            return;
        }
    }
}

void Forget(const char* path) {
    for (std::atomic<const char*>& slot : openTemporaryFiles) {
        const char* expected = path;
        slot.compare_exchange_strong(expected, nullptr);
    }
}

mode_t CreationMode() {
    // Read the umask by setting it and putting it back: a new file gets 0666 less the umask, as
    // it would from open().
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

} // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {
    if (path_.empty()) {
        throw OutputError("cannot write a file without a name");
    }
    const std::size_t slash = path_.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    struct stat existing {};
    if (name.empty() || name == "." || name == ".." ||
        (stat(path_.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode))) {
        throw OutputError("cannot write '" + path_ + "': it is a folder");
    }

    temporaryPath_ = (slash == std::string::npos ? "./" : folder) + "." + name + ".XXXXXX";
    InstallSignalCleanup();
    {
        const CleanupSignalsBlocked blocked;
        descriptor_ = mkostemp(temporaryPath_.data(), O_CLOEXEC);
        if (descriptor_ >= 0) {
            Remember(temporaryPath_.c_str());
        }
    }
    if (descriptor_ < 0) {
        const int error = errno;
        temporaryPath_.clear();
        throw OutputError("cannot write '" + path_ + "': " + std::strerror(error));
    }
    if (fchmod(descriptor_, CreationMode()) != 0) {
        Fail("cannot write", errno);
    }
}

AtomicFile::~AtomicFile() {
    Discard();
}

void AtomicFile::Write(const std::vector<std::uint8_t>& bytes) {
    if (descriptor_ < 0) {
        throw std::logic_error("writing a file that is closed");
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = write(descriptor_, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("cannot write", errno);
        }
        written += static_cast<std::size_t>(result);
    }
}

void AtomicFile::Commit() {
    if (descriptor_ < 0) {
        throw std::logic_error("committing a file that is closed");
    }
    // Without the flush a crash right after the rename could leave an empty target.
    if (fsync(descriptor_) != 0) {
        Fail("cannot write", errno);
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (close(descriptor) != 0) {
        Fail("cannot write", errno);
    }
    if (rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
        Fail("cannot replace", errno);
    }
    const CleanupSignalsBlocked blocked;
    Forget(temporaryPath_.c_str());
    temporaryPath_.clear();
}

void AtomicFile::Fail(const std::string& what, int error) {
    Discard();
    throw OutputError(what + " '" + path_ + "': " + std::strerror(error));
}

void AtomicFile::Discard() {
    if (descriptor_ >= 0) {
        close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporaryPath_.empty()) {
        const CleanupSignalsBlocked blocked;
        unlink(temporaryPath_.c_str());
        Forget(temporaryPath_.c_str());
        temporaryPath_.clear();
    }
}

} // namespace tessivane_export
