#include "WindowClass.h"

#include "ErrorReport.h"
#include "Window.h"

#include <commctrl.h>

#include <cstdint>

// The binding is the address of the window's Window object, kept pointer-sized in GWL_USERDATA;
// 0 means unbound.
LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        // A WM_CREATE sent by hand without its CREATESTRUCT is no creation and binds nothing.
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        if (creation != nullptr) {
            ::SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                                reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
        }
    } else if (message == WM_DESTROY) {
        // Unbound before the object could see it: WM_DESTROY and everything after it go to the
        // default handler.
        ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    }

    const LONG_PTR binding = ::GetWindowLongPtrA(hwnd, GWLP_USERDATA);
    if (binding == 0) {
        return ::DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return reinterpret_cast<Window*>(binding)->HandleMessage(hwnd, message, wParam, lParam);
}

const char* RegisterWindowClass(const char* className, UINT style, const char* iconName,
                                const char* smallIconName, HBRUSH background) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(WNDCLASSEXA);
    windowClass.style = style;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    // A null icon name gives a class without that icon; the results are stored as they come.
    windowClass.hIcon = ::LoadIconA(windowClass.hInstance, iconName);
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground =
        background != nullptr
            ? background
            : reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_WINDOW + 1));
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = className;
    windowClass.hIconSm = ::LoadIconA(windowClass.hInstance, smallIconName);

    if (::RegisterClassExA(&windowClass) == 0) {
        ReportWin32Error(frameworkSourceName, classRegistrationCheckLine);
        return nullptr;
    }
    return className;
}

int InitFramework() {
    if (RegisterWindowClass(defaultWindowClassName, CS_HREDRAW | CS_VREDRAW, nullptr, nullptr,
                            nullptr) == nullptr) {
        return 0;
    }
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(INITCOMMONCONTROLSEX);
    controls.dwICC = ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_USEREX_CLASSES | ICC_COOL_CLASSES |
                     ICC_INTERNET_CLASSES | ICC_PAGESCROLLER_CLASS;
    return ::InitCommonControlsEx(&controls) != 0 ? 1 : 0;
}
