#include "common/lack_of_memory.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The program's own path, as the kernel names the running executable.
std::string ExecutablePath() {
    std::vector<char> path(256);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < path.size()) {
            return std::string(path.data(), static_cast<std::size_t>(length));
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size) try {
    if (module != nullptr && module != GetModuleHandleA(nullptr)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (fileName == nullptr && size != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string path = ExecutablePath();
    if (path.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    if (path.size() >= size) {
        // Truncated to the buffer, still terminated, and the whole buffer reported as used.
        if (size != 0) {
            std::memcpy(fileName, path.data(), size - 1);
            fileName[size - 1] = '\0';
        }
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(fileName, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)
