// Accelerator tables: loaded from the program's resources into a handle table, and matched
// against keyboard messages by TranslateAcceleratorA.
#include "common/lack_of_memory.h"
#include "common/reset.h"
#include "common/handle_table.h"
#include "resources/module_resources.h"

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

namespace win32::internal {
namespace {

// Bit 29 of a keyboard message's lParam: Alt was down.
constexpr LPARAM kAltDownBit = LPARAM{1} << 29;
constexpr WORD kFromAccelerator = 1;

struct AcceleratorTable {
    std::vector<ACCEL> entries;
    int loads = 1; // each load of the same resource needs its own DestroyAcceleratorTable
};

using AcceleratorTables =
    HandleTable<std::uintptr_t, std::unique_ptr<AcceleratorTable>, HandleKind::AcceleratorTable>;

AcceleratorTables& Tables() {
    static AcceleratorTables tables;
    return tables;
}

// A resource loaded twice gives the same table, as on Win32.
std::map<const win32res::AcceleratorResource*, std::uintptr_t>& LoadedTables() {
    static std::map<const win32res::AcceleratorResource*, std::uintptr_t> loaded;
    return loaded;
}

bool IsKeyDown(UINT message) {
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

bool IsCharacter(UINT message) {
    return message == WM_CHAR || message == WM_SYSCHAR;
}

// Virtual-key entries match key-down messages and every modifier they name; character entries
// match the character messages, and Alt when they name it. Shift and Control are never seen
// down: no key state reaches this layer beyond the Alt bit of the message.
bool Matches(const ACCEL& entry, const MSG& message) {
    const bool altDown = (message.lParam & kAltDownBit) != 0;
    const bool wantsAlt = (entry.fVirt & FALT) != 0;
    if (message.wParam != entry.key || altDown != wantsAlt) {
        return false;
    }
    if ((entry.fVirt & FVIRTKEY) != 0) {
        return IsKeyDown(message.message) && (entry.fVirt & (FSHIFT | FCONTROL)) == 0;
    }
    return IsCharacter(message.message);
}

void ResetAccelerators() {
    Tables().Clear();
    LoadedTables().clear();
}

const ResetHook resetAccelerators{ResetStage::Menus, &ResetAccelerators};

} // namespace
} // namespace win32::internal

using namespace win32::internal;

HACCEL WINAPI LoadAcceleratorsA(HINSTANCE instance, LPCSTR tableName) try {
    const win32res::AcceleratorResource* resource = FindAcceleratorResource(instance, tableName);
    if (resource == nullptr) {
        return nullptr;
    }
    auto loaded = LoadedTables().find(resource);
    if (loaded != LoadedTables().end()) {
        if (AcceleratorTable* shared = Tables().Find(loaded->second)) {
            ++shared->loads;
            return reinterpret_cast<HACCEL>(loaded->second);
        }
    }
    auto table = std::make_unique<AcceleratorTable>();
    table->entries.assign(resource->entries, resource->entries + resource->entryCount);
    const std::uintptr_t handle = Tables().Add(std::move(table));
    if (handle == 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    LoadedTables()[resource] = handle;
    return reinterpret_cast<HACCEL>(handle);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

int WINAPI TranslateAcceleratorA(HWND window, HACCEL table, LPMSG message) try {
    const AcceleratorTable* found = Tables().Find(reinterpret_cast<std::uintptr_t>(table));
    if (found == nullptr) {
        SetLastError(ERROR_INVALID_ACCEL_HANDLE);
        return 0;
    }
    if (message == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!IsKeyDown(message->message) && !IsCharacter(message->message)) {
        return 0;
    }
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    for (const ACCEL& entry : found->entries) {
        if (Matches(entry, *message)) {
            SendMessageA(window, WM_COMMAND, MAKEWPARAM(entry.cmd, kFromAccelerator), 0);
            return 1;
        }
    }
    return 0;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

// A table loaded n times is freed by the n-th call, which alone reports success, as on Win32.
BOOL WINAPI DestroyAcceleratorTable(HACCEL table) try {
    const auto handle = reinterpret_cast<std::uintptr_t>(table);
    AcceleratorTable* found = Tables().Find(handle);
    if (found == nullptr) {
        SetLastError(ERROR_INVALID_ACCEL_HANDLE);
        return FALSE;
    }
    if (--found->loads > 0) {
        return FALSE;
    }
    Tables().Remove(handle);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
