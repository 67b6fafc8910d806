#include "common/lack_of_memory.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace {

// Blocks handed out and not yet freed, so that freeing a foreign or already freed pointer fails
// the way Win32 reports it instead of corrupting the heap.
struct LiveBlocks {
    std::mutex lock;
    std::unordered_set<void*> blocks;
};

LiveBlocks& Live() {
    static LiveBlocks live;
    return live;
}

constexpr UINT supportedFlags = LMEM_FIXED | LMEM_ZEROINIT;

} // namespace

HLOCAL WINAPI LocalAlloc(UINT flags, SIZE_T bytes) try {
    // Movable blocks would need handles distinct from their addresses; nothing here uses them.
    if ((flags & ~supportedFlags) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A fixed block of 0 bytes is still a distinct, freeable block.
    const SIZE_T size = bytes > 0 ? bytes : 1;
    // Held until it is recorded, so that a record that cannot be made does not leak the block.
    std::unique_ptr<void, decltype(&std::free)> block(
        (flags & LMEM_ZEROINIT) != 0 ? std::calloc(size, 1) : std::malloc(size), &std::free);
    if (block == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    LiveBlocks& live = Live();
    const std::lock_guard guard(live.lock);
    live.blocks.insert(block.get());
    return block.release();
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HLOCAL WINAPI LocalFree(HLOCAL memory) {
    if (memory == nullptr) {
        return nullptr;
    }
    LiveBlocks& live = Live();
    {
        const std::lock_guard guard(live.lock);
        if (live.blocks.erase(memory) == 0) {
            SetLastError(ERROR_INVALID_HANDLE);
            return memory;
        }
    }
    std::free(memory);
    return nullptr;
}
