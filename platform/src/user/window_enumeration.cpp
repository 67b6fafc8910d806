// EnumWindows, EnumChildWindows, FindWindowA and FindWindowExA.
#include "common/case_insensitive.h"
#include "common/lack_of_memory.h"
#include "user/window_class.h"
#include "user/window_table.h"
#include "user/window_z_order.h"

#include <algorithm>

namespace win32::internal {
namespace {

// Every descendant of `parent`, each window followed by its own, siblings top first.
void CollectDescendants(HWND parent, std::vector<HWND>& found) {
    for (HWND child : SiblingsTopFirst(parent)) {
        found.push_back(child);
        CollectDescendants(child, found);
    }
}

// Calls `callback` for each window of `windows` still alive when its turn comes: windows
// destroyed meanwhile are skipped, windows created meanwhile are not visited. FALSE when the
// callback stopped the walk.
BOOL VisitWindows(const std::vector<HWND>& windows, WNDENUMPROC callback, LPARAM parameter) {
    for (HWND window : windows) {
        if (IsWindow(window) && callback(window, parameter) == FALSE) {
            return FALSE;
        }
    }
    return TRUE;
}

} // namespace
} // namespace win32::internal

using namespace win32::internal;

BOOL WINAPI EnumWindows(WNDENUMPROC callback, LPARAM parameter) try {
    if (callback == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return VisitWindows(SiblingsTopFirst(nullptr), callback, parameter);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM parameter) try {
    if (parent == nullptr) {
        return EnumWindows(callback, parameter);
    }
    if (ValidWindow(parent) == nullptr) {
        return FALSE;
    }
    if (callback == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<HWND> descendants;
    CollectDescendants(parent, descendants);
    return VisitWindows(descendants, callback, parameter);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

// The search covers the children of `parent` (null: the top-level windows) below `childAfter`
// in z-order (null: from the top). A class that is not registered matches no window.
HWND WINAPI FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName) try {
    if (parent == HWND_MESSAGE) {
        // No message-only windows exist here.
        return nullptr;
    }
    if (parent != nullptr && ValidWindow(parent) == nullptr) {
        return nullptr;
    }
    std::shared_ptr<const WindowClass> wantedClass;
    if (className != nullptr) {
        wantedClass = FindWindowClass(className);
        if (!wantedClass) {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
    }
    const std::vector<HWND> siblings = SiblingsTopFirst(parent);
    auto from = siblings.begin();
    if (childAfter != nullptr) {
        from = std::find(siblings.begin(), siblings.end(), childAfter);
        if (from == siblings.end()) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        ++from;
    }
    for (auto each = from; each != siblings.end(); ++each) {
        const auto record = LookUpWindow(*each);
        if ((!wantedClass || record->windowClass == wantedClass) &&
            (windowName == nullptr || EqualIgnoringCase(record->title, windowName))) {
            return *each;
        }
    }
    return nullptr;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HWND WINAPI FindWindowA(LPCSTR className, LPCSTR windowName) try {
    return FindWindowExA(nullptr, nullptr, className, windowName);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)
