#include "user/window_class.h"

#include "common/case_insensitive.h"
#include "common/fault_injection.h"
#include "common/lack_of_memory.h"
#include "user/window_table.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace win32::internal {
namespace {

// Class atoms come from the range Win32 uses for them.
constexpr ATOM firstClassAtom = 0xC000;
// Extra bytes beyond this are refused rather than allocated for every window.
constexpr int maxExtraBytes = 65536;

struct Registry {
    std::vector<std::shared_ptr<WindowClass>> classes;
    ATOM nextAtom = firstClassAtom;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

auto FindEntry(LPCSTR name) {
    auto& classes = TheRegistry().classes;
    return std::find_if(classes.begin(), classes.end(), [name](const auto& entry) {
        if (IS_INTRESOURCE(name)) {
            return entry->atom == static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
        }
        return EqualIgnoringCase(entry->name, name);
    });
}

bool ClassHasWindows(const WindowClass& windowClass) {
    for (HWND window : AllWindows()) {
        auto record = LookUpWindow(window);
        if (record && record->windowClass.get() == &windowClass) {
            return true;
        }
    }
    return false;
}

} // namespace

std::shared_ptr<const WindowClass> FindWindowClass(LPCSTR name) {
    if (name == nullptr) {
        return nullptr;
    }
    auto entry = FindEntry(name);
    return entry == TheRegistry().classes.end() ? nullptr : *entry;
}

void ClearWindowClasses() {
    TheRegistry() = Registry{};
}

} // namespace win32::internal

using namespace win32::internal;

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* windowClass) try {
    DWORD injected = 0;
    if (ShouldFail(FaultPoint::RegisterClassExA, injected)) {
        SetLastError(injected);
        return 0;
    }
    if (windowClass == nullptr || windowClass->cbSize != sizeof(WNDCLASSEXA) ||
        windowClass->lpfnWndProc == nullptr || windowClass->lpszClassName == nullptr ||
        IS_INTRESOURCE(windowClass->lpszClassName) || windowClass->lpszClassName[0] == '\0' ||
        windowClass->cbClsExtra < 0 || windowClass->cbClsExtra > maxExtraBytes ||
        windowClass->cbWndExtra < 0 || windowClass->cbWndExtra > maxExtraBytes) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Registry& registry = TheRegistry();
    if (FindEntry(windowClass->lpszClassName) != registry.classes.end()) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    if (registry.nextAtom == 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    auto entry = std::make_shared<WindowClass>();
    entry->name = windowClass->lpszClassName;
    entry->atom = registry.nextAtom++;
    entry->style = windowClass->style;
    entry->procedure = windowClass->lpfnWndProc;
    entry->classExtraBytes = windowClass->cbClsExtra;
    entry->windowExtraBytes = windowClass->cbWndExtra;
    entry->instance = windowClass->hInstance;
    entry->icon = windowClass->hIcon;
    entry->smallIcon = windowClass->hIconSm;
    entry->cursor = windowClass->hCursor;
    entry->background = windowClass->hbrBackground;
    if (windowClass->lpszMenuName != nullptr) {
        if (IS_INTRESOURCE(windowClass->lpszMenuName)) {
            entry->menuId = LOWORD(windowClass->lpszMenuName);
        } else {
            entry->menuName = windowClass->lpszMenuName;
        }
    }
    registry.classes.push_back(entry);
    return entry->atom;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE) try {
    if (className == nullptr) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    auto& classes = TheRegistry().classes;
    auto entry = FindEntry(className);
    if (entry == classes.end()) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (ClassHasWindows(**entry)) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    classes.erase(entry);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI GetClassInfoExA(HINSTANCE, LPCSTR className, LPWNDCLASSEXA windowClass) try {
    if (windowClass == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto entry = FindWindowClass(className);
    if (!entry) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    windowClass->style = entry->style;
    windowClass->lpfnWndProc = entry->procedure;
    windowClass->cbClsExtra = entry->classExtraBytes;
    windowClass->cbWndExtra = entry->windowExtraBytes;
    windowClass->hInstance = entry->instance;
    windowClass->hIcon = entry->icon;
    windowClass->hCursor = entry->cursor;
    windowClass->hbrBackground = entry->background;
    windowClass->lpszMenuName = entry->menuId != 0
                                    ? MAKEINTRESOURCEA(entry->menuId)
                                    : (entry->menuName.empty() ? nullptr : entry->menuName.c_str());
    windowClass->lpszClassName = entry->name.c_str();
    windowClass->hIconSm = entry->smallIcon;
    // Win32 returns the class atom as the success value.
    return entry->atom;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

// The plain forms are the extended ones without a small icon.
ATOM WINAPI RegisterClassA(const WNDCLASSA* windowClass) {
    if (windowClass == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const WNDCLASSEXA extended{
        sizeof(WNDCLASSEXA),       windowClass->style,         windowClass->lpfnWndProc,
        windowClass->cbClsExtra,   windowClass->cbWndExtra,    windowClass->hInstance,
        windowClass->hIcon,        windowClass->hCursor,       windowClass->hbrBackground,
        windowClass->lpszMenuName, windowClass->lpszClassName, nullptr};
    return RegisterClassExA(&extended);
}

BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA windowClass) {
    if (windowClass == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    WNDCLASSEXA extended{};
    extended.cbSize = sizeof extended;
    const BOOL atom = GetClassInfoExA(instance, className, &extended);
    if (atom == FALSE) {
        return FALSE;
    }
    *windowClass = WNDCLASSA{extended.style,        extended.lpfnWndProc,   extended.cbClsExtra,
                             extended.cbWndExtra,   extended.hInstance,     extended.hIcon,
                             extended.hCursor,      extended.hbrBackground, extended.lpszMenuName,
                             extended.lpszClassName};
    return atom;
}
