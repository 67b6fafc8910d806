#include "AtomicFile.h"

#include "PrintableText.h"
#include "TemporaryFileCleanup.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessivane_tools {

namespace {

constexpr std::string_view temporaryPrefix = ".";
constexpr std::string_view temporarySuffix = ".XXXXXX";

std::string ErrorText(const std::string& what, const std::string& path, int error) {
    return what + " '" + Printable(path) + "': " + std::strerror(error);
}

mode_t CreationMode() {
    // Read the umask by setting it and putting it back: a new file gets 0666 less the umask, as
    // it would from open().
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// The path with every symbolic link resolved, or the path itself when it names nothing yet.
std::string ResolvedPath(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                               &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

// ".name.XXXXXX" beside the target, the name shortened so that the whole fits in a folder entry.
std::string TemporaryPathFor(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "./" : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::size_t room = NAME_MAX - temporaryPrefix.size() - temporarySuffix.size();
    if (name.size() > room) {
        name.resize(room);
    }
    return folder + std::string(temporaryPrefix) + name + std::string(temporarySuffix);
}

} // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {
    if (path_.empty()) {
        throw OutputError("cannot write a file without a name");
    }
    const std::size_t slash = path_.rfind('/');
    const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    struct stat existing {};
    const bool exists = stat(path_.c_str(), &existing) == 0;
    if (name.empty() || name == "." || name == ".." || (exists && S_ISDIR(existing.st_mode))) {
        throw OutputError("cannot write '" + Printable(path_) + "': it is a folder");
    }
    HandleSignalsForTemporaryFiles();
    if (exists && !S_ISREG(existing.st_mode)) {
        OpenDirectly();
    } else {
        CreateTemporaryFile(ResolvedPath(path_), exists ? &existing : nullptr);
    }
}

AtomicFile::~AtomicFile() {
    Discard();
}

void AtomicFile::OpenDirectly() {
    descriptor_ = open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (descriptor_ < 0) {
        throw OutputError(ErrorText("cannot write", path_, errno));
    }
}

void AtomicFile::CreateTemporaryFile(const std::string& target, const struct stat* existing) {
    target_ = target;
    temporaryPath_ = TemporaryPathFor(target_);
    {
        const TemporaryFileSignalsBlocked blocked;
        descriptor_ = mkostemp(temporaryPath_.data(), O_CLOEXEC);
        if (descriptor_ >= 0) {
            RememberTemporaryFile(temporaryPath_.c_str());
        }
    }
    if (descriptor_ < 0) {
        const int error = errno;
        temporaryPath_.clear();
        throw OutputError(ErrorText("cannot write", path_, error));
    }
    mode_t mode = existing ? existing->st_mode & 07777 : CreationMode();
    if (existing && (existing->st_uid != geteuid() || existing->st_gid != getegid()) &&
        fchown(descriptor_, existing->st_uid, existing->st_gid) != 0) {
        // Another user's file becomes the writer's own; it must not keep set-id bits then.
        mode &= 0777;
    }
    if (fchmod(descriptor_, mode) != 0) {
        Fail("cannot write", errno);
    }
}

void AtomicFile::Write(std::string_view bytes) {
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

void AtomicFile::Write(const std::vector<std::uint8_t>& bytes) {
    Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void AtomicFile::Commit() {
    if (descriptor_ < 0) {
        throw std::logic_error("committing a file that is closed");
    }
    // Without the flush a crash right after the rename could leave an empty target. A device or
    // a FIFO written directly has nothing to flush.
    if (!temporaryPath_.empty() && fsync(descriptor_) != 0) {
        Fail("cannot write", errno);
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (close(descriptor) != 0) {
        Fail("cannot write", errno);
    }
    if (temporaryPath_.empty()) {
        return;
    }
    if (rename(temporaryPath_.c_str(), target_.c_str()) != 0) {
        Fail("cannot replace", errno);
    }
    const TemporaryFileSignalsBlocked blocked;
    ForgetTemporaryFile(temporaryPath_.c_str());
    temporaryPath_.clear();
}

void AtomicFile::Fail(const std::string& what, int error) {
    Discard();
    throw OutputError(ErrorText(what, path_, error));
}

void AtomicFile::Discard() {
    if (descriptor_ >= 0) {
        close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporaryPath_.empty()) {
        const TemporaryFileSignalsBlocked blocked;
        unlink(temporaryPath_.c_str());
        ForgetTemporaryFile(temporaryPath_.c_str());
        temporaryPath_.clear();
    }
}

} // namespace tessivane_tools
