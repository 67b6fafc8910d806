// A file that appears complete or not at all. A regular file (found through any symbolic links)
// is written to a temporary file beside it, which is renamed over it only when everything has
// been written, keeping the old file's mode and owner; until then an error, an exception or a
// catchable signal removes the temporary file and leaves the target as it was. Anything else
// that already exists (a device, a FIFO) is written directly, as it cannot be replaced.
#ifndef TESSIVANE_TOOLS_ATOMIC_FILE_H
#define TESSIVANE_TOOLS_ATOMIC_FILE_H

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace tessivane_tools {

// An output that cannot be written; the message names the path and the reason.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AtomicFile {
public:
    // Opens the output at once, so that an unwritable path is found before any work is done.
    // Throws OutputError.
    explicit AtomicFile(std::string path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Throw OutputError.
    void Write(std::string_view bytes);
    void Write(const std::vector<std::uint8_t>& bytes);
    // Flushes the bytes to the disk and renames the temporary file over the target.
    void Commit();

    // Empty when the output is written directly.
    const std::string& TemporaryPath() const { return temporaryPath_; }

private:
    void OpenDirectly();
    void CreateTemporaryFile(const std::string& target, const struct stat* existing);
    [[noreturn]] void Fail(const std::string& what, int error);
    void Discard();

    std::string path_;
    // The file renamed over: the path with its symbolic links resolved.
    std::string target_;
    std::string temporaryPath_;
    int descriptor_ = -1;
};

} // namespace tessivane_tools

#endif
