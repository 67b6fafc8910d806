// RegisterWindowMessageA: one number a name for the life of the process, shared by every caller,
// the names compared without regard to case as Win32's atom table compares them.
#include "common/lack_of_memory.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {

constexpr UINT firstRegisteredMessage = 0xC000;
constexpr UINT lastRegisteredMessage = 0xFFFF;
// Atom names are at most 255 characters.
constexpr std::size_t longestName = 255;

struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(),
            [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
    }
};

std::mutex registryLock;
std::map<std::string, UINT, CaseInsensitiveLess> registeredMessages;

} // namespace

UINT WINAPI RegisterWindowMessageA(LPCSTR name) try {
    if (name == nullptr || name[0] == '\0' || std::strlen(name) > longestName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::lock_guard<std::mutex> guard(registryLock);
    if (const auto found = registeredMessages.find(name); found != registeredMessages.end()) {
        return found->second;
    }
    const UINT next = firstRegisteredMessage + static_cast<UINT>(registeredMessages.size());
    if (next > lastRegisteredMessage) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    try {
        registeredMessages.emplace(name, next);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    return next;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)
