#include "user/window_z_order.h"

#include "user/window_table.h"

#include <algorithm>
#include <cstdint>

namespace win32::internal {
namespace {

// Keys only grow, so a window placed on top is above every key handed out before.
std::uint64_t NextStackKey() {
    static std::uint64_t lastKey = 0;
    return ++lastKey;
}

bool IsTopmost(const WindowRecord& record) {
    return record.IsTopLevel() && (record.exStyle & WS_EX_TOPMOST) != 0;
}

void SetTopmost(WindowRecord& record, bool topmost) {
    if (!record.IsTopLevel()) {
        return;
    }
    if (topmost) {
        record.exStyle |= WS_EX_TOPMOST;
    } else {
        record.exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
    }
}

// Hands out fresh keys from the bottom of `topFirst` up, so the order becomes that list's.
void Restack(const std::vector<HWND>& topFirst) {
    for (auto each = topFirst.rbegin(); each != topFirst.rend(); ++each) {
        if (const auto record = LookUpWindow(*each)) {
            record->stackKey = NextStackKey();
        }
    }
}

// Moves `window` to just below `above` (null: to the very bottom) among its siblings.
void MoveBelow(const WindowRecord& record, HWND above) {
    std::vector<HWND> order = SiblingsTopFirst(record.parent);
    std::erase(order, record.handle);
    auto place = order.end();
    if (above != nullptr) {
        place = std::find(order.begin(), order.end(), above);
        if (place != order.end()) {
            ++place;
        }
    }
    order.insert(place, record.handle);
    Restack(order);
}

} // namespace

std::vector<HWND> SiblingsTopFirst(HWND parent) {
    std::vector<std::shared_ptr<WindowRecord>> siblings;
    if (parent != nullptr) {
        if (const auto parentRecord = LookUpWindow(parent)) {
            for (HWND child : parentRecord->children) {
                if (auto record = LookUpWindow(child)) {
                    siblings.push_back(std::move(record));
                }
            }
        }
    } else {
        for (HWND window : AllWindows()) {
            if (auto record = LookUpWindow(window); record && record->IsTopLevel()) {
                siblings.push_back(std::move(record));
            }
        }
    }
    std::stable_sort(siblings.begin(), siblings.end(), [](const auto& first, const auto& second) {
        if (IsTopmost(*first) != IsTopmost(*second)) {
            return IsTopmost(*first);
        }
        return first->stackKey > second->stackKey;
    });
    std::vector<HWND> order;
    order.reserve(siblings.size());
    for (const auto& record : siblings) {
        order.push_back(record->handle);
    }
    return order;
}

void PlaceOnTop(WindowRecord& record) {
    record.stackKey = NextStackKey();
}

bool CanInsertAfter(const WindowRecord& record, HWND insertAfter) {
    if (insertAfter == HWND_TOP || insertAfter == HWND_BOTTOM || insertAfter == HWND_TOPMOST ||
        insertAfter == HWND_NOTOPMOST || insertAfter == record.handle) {
        return true;
    }
    const auto above = LookUpWindow(insertAfter);
    if (!above) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (above->parent != record.parent) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

bool PlaceAfter(WindowRecord& record, HWND insertAfter) {
    const std::vector<HWND> before = SiblingsTopFirst(record.parent);
    const bool wasTopmost = IsTopmost(record);
    if (insertAfter == HWND_TOP) {
        PlaceOnTop(record);
    } else if (insertAfter == HWND_BOTTOM) {
        // A topmost window sent to the bottom is topmost no more.
        SetTopmost(record, false);
        MoveBelow(record, nullptr);
    } else if (insertAfter == HWND_TOPMOST) {
        SetTopmost(record, true);
        PlaceOnTop(record);
    } else if (insertAfter == HWND_NOTOPMOST) {
        if (IsTopmost(record)) {
            SetTopmost(record, false);
            PlaceOnTop(record);
        }
    } else if (insertAfter != record.handle) {
        // Below a topmost window a window is topmost too; below another it is not.
        if (const auto above = LookUpWindow(insertAfter)) {
            SetTopmost(record, IsTopmost(*above));
        }
        MoveBelow(record, insertAfter);
    }
    return wasTopmost != IsTopmost(record) || before != SiblingsTopFirst(record.parent);
}

} // namespace win32::internal
