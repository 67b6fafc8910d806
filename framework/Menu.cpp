#include "Menu.h"

#include "ErrorReport.h"

Menu::Menu(int resourceId)
    : handle(LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId))) {
    if (handle == nullptr) {
        ReportWin32Error(frameworkSourceName, menuLoadCheckLine);
    }
}

Menu::~Menu() {
    if (handle != nullptr) {
        DestroyMenu(handle);
    }
}

HMENU Menu::GetHandle() const {
    return handle;
}
