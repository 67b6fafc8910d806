// SetPropA, GetPropA, RemovePropA and EnumPropsA. A property is named by a string (compared
// without case, as atom names are) or by an atom; it lives in the window's record, so it goes
// with the window.
#include "common/case_insensitive.h"
#include "common/lack_of_memory.h"
#include "user/window_table.h"

#include <algorithm>
#include <cstdint>

namespace win32::internal {
namespace {

bool NamedBy(const WindowProperty& property, LPCSTR name) {
    if (IS_INTRESOURCE(name)) {
        return property.name.empty() &&
               property.atom == static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
    }
    return !property.name.empty() && EqualIgnoringCase(property.name, name);
}

auto FindProperty(WindowRecord& record, LPCSTR name) {
    return std::find_if(record.properties.begin(), record.properties.end(),
                        [name](const WindowProperty& property) { return NamedBy(property, name); });
}

} // namespace
} // namespace win32::internal

using namespace win32::internal;

BOOL WINAPI SetPropA(HWND window, LPCSTR name, HANDLE value) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    if (name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // A null name is also the atom 0, which names nothing.
    if (const auto existing = FindProperty(*record, name); existing != record->properties.end()) {
        existing->value = value;
        return TRUE;
    }
    WindowProperty property;
    if (IS_INTRESOURCE(name)) {
        property.atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
    } else if (*name == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    } else {
        property.name = name;
    }
    property.value = value;
    record->properties.push_back(std::move(property));
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

HANDLE WINAPI GetPropA(HWND window, LPCSTR name) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr || name == nullptr) {
        return nullptr;
    }
    const auto found = FindProperty(*record, name);
    return found != record->properties.end() ? found->value : nullptr;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HANDLE WINAPI RemovePropA(HWND window, LPCSTR name) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr || name == nullptr) {
        return nullptr;
    }
    const auto found = FindProperty(*record, name);
    if (found == record->properties.end()) {
        return nullptr;
    }
    const HANDLE value = found->value;
    record->properties.erase(found);
    return value;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

// The callback sees the properties as they were when the walk began; -1 when there were none,
// otherwise what the last call returned.
int WINAPI EnumPropsA(HWND window, PROPENUMPROCA callback) try {
    const auto record = LookUpWindow(window);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    if (callback == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    const std::vector<WindowProperty> properties = record->properties;
    int result = -1;
    for (const WindowProperty& property : properties) {
        const LPCSTR name =
            property.name.empty() ? MAKEINTATOM(property.atom) : property.name.c_str();
        result = callback(window, name, property.value);
        if (result == FALSE) {
            break;
        }
    }
    return result;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(-1)
