#include "user/window_table.h"

#include "common/handle_table.h"
#include "common/reset.h"
#include "user/window_manager_state.h"

#include <mutex>
#include <vector>

namespace win32::internal {
namespace {

// As many windows as a Win32 process may hold by default.
constexpr std::size_t maxWindows = 10000;

// Windows are looked up from every thread that posts or sends to them; the lock guards the
// table and the order, never a record's contents. Recursive, so that a walk's test may look
// windows up (a window's parents) on the walking thread.
struct Table {
    std::recursive_mutex lock;
    HandleTable<HWND, std::shared_ptr<WindowRecord>, HandleKind::Window> windows{maxWindows};
    std::vector<HWND> creationOrder;
};

Table& TheTable() {
    static Table table;
    return table;
}

// Registered here, in the file every use of windows links, so a test's reset always reaches
// the window manager.
const ResetHook windowManagerReset{ResetStage::Windows, &ResetWindowManager};

} // namespace

std::shared_ptr<WindowRecord> LookUpWindow(HWND window) {
    const std::lock_guard guard(TheTable().lock);
    return TheTable().windows.Share(window);
}

WindowRecord* ValidWindow(HWND window) {
    const std::lock_guard guard(TheTable().lock);
    WindowRecord* record = TheTable().windows.Find(window);
    if (record == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return record;
}

HWND AddWindow(std::shared_ptr<WindowRecord> record) {
    Table& table = TheTable();
    const std::lock_guard guard(TheTable().lock);
    WindowRecord& added = *record;
    const HWND handle = table.windows.Add(std::move(record));
    if (handle == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    added.handle = handle;
    table.creationOrder.push_back(handle);
    return handle;
}

void RemoveWindow(HWND window) {
    Table& table = TheTable();
    // Held until the window has left the creation order too, so that it is gone from both
    // before the record may be destroyed.
    std::shared_ptr<WindowRecord> removed;
    {
        const std::lock_guard guard(table.lock);
        removed = table.windows.Remove(window);
        // By the window's own handle: the caller's may differ from it in the bits a lookup ignores.
        if (removed != nullptr) {
            std::erase(table.creationOrder, removed->handle);
        }
    }
}

std::vector<HWND> AllWindows() {
    const std::lock_guard guard(TheTable().lock);
    return TheTable().creationOrder;
}

HWND FirstWindowWhere(const std::function<bool(const WindowRecord&)>& test) {
    Table& table = TheTable();
    const std::lock_guard guard(table.lock);
    for (HWND window : table.creationOrder) {
        const WindowRecord* record = table.windows.Find(window);
        if (record != nullptr && test(*record)) {
            return window;
        }
    }
    return nullptr;
}

int CountWindows() {
    const std::lock_guard guard(TheTable().lock);
    return static_cast<int>(TheTable().creationOrder.size());
}

void ClearWindowTable() {
    Table& table = TheTable();
    const std::lock_guard guard(TheTable().lock);
    // Generations keep counting, so handles from before the reset stay invalid.
    table.windows.Clear();
    table.creationOrder.clear();
}

} // namespace win32::internal
