#include "wakeup.h"

#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace win32::internal {
namespace {

std::atomic<int> readEnd{-1};
std::atomic<int> writeEnd{-1};
std::once_flag pipeOnce;

void MakePipe() {
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) {
        return;
    }
    readEnd = ends[0];
    writeEnd = ends[1];
}

} // namespace

int WakeupReadFd() {
    std::call_once(pipeOnce, MakePipe);
    return readEnd;
}

void Wake() {
    const int fd = writeEnd.load();
    if (fd >= 0) {
        const char byte = 1;
        // A full pipe already wakes the reader; the lost byte does not matter.
        [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
    }
}

void DrainWakeups() {
    const int fd = readEnd.load();
    if (fd < 0) {
        return;
    }
    char buffer[64];
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
}

} // namespace win32::internal
