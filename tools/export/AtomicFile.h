// A file that appears complete or not at all: the bytes go to a temporary file in the same folder,
// which is renamed over the target only when everything has been written. Until then, an error,
// an exception, SIGINT, SIGTERM or SIGHUP removes the temporary file and leaves the target as it
// was.
#ifndef TESSIVANE_EXPORT_ATOMIC_FILE_H
#define TESSIVANE_EXPORT_ATOMIC_FILE_H

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessivane_export {

// An output that cannot be written; the message names the path and the reason.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AtomicFile {
public:
    // Creates the temporary file at once, so that an unwritable path is found before any work is
    // done. Throws OutputError.
    explicit AtomicFile(std::string path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Throw OutputError.
    void Write(const std::vector<std::uint8_t>& bytes);
    // Flushes the bytes to the disk and renames the temporary file over the target.
    void Commit();

    const std::string& TemporaryPath() const { return temporaryPath_; }

private:
    [[noreturn]] void Fail(const std::string& what, int error);
    void Discard();

    std::string path_;
    std::string temporaryPath_;
    int descriptor_ = -1;
};

} // namespace tessivane_export

#endif
