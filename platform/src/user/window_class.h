// Registered window classes: what RegisterClassExA stored, found by name or atom.
#ifndef TESSIVANE_PLATFORM_WINDOW_CLASS_H
#define TESSIVANE_PLATFORM_WINDOW_CLASS_H

#include <windows.h>

#include <memory>
#include <string>

namespace win32::internal {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    int classExtraBytes = 0;
    int windowExtraBytes = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HCURSOR cursor = nullptr;
    // A brush handle, or (HBRUSH)(COLOR_xxx + 1) for a system colour; null: no erasing.
    HBRUSH background = nullptr;
    // The class menu: a resource name, or the number of an integer resource name.
    std::string menuName;
    WORD menuId = 0;
};

// The class named by `name` (a string, compared without case, or an atom); null when none.
std::shared_ptr<const WindowClass> FindWindowClass(LPCSTR name);
void ClearWindowClasses();

} // namespace win32::internal

#endif
