#include "common/lack_of_memory.h"
#include "user/native_window_mirror.h"
#include "user/window_table.h"

#include <cstring>

namespace win32::internal {
namespace {

template <typename Value>
bool ReadExtraBytes(const WindowRecord& record, int index, Value& value) {
    if (static_cast<std::size_t>(index) + sizeof(Value) > record.extraBytes.size()) {
        return false;
    }
    std::memcpy(&value, record.extraBytes.data() + index, sizeof(Value));
    return true;
}

template <typename Value>
bool WriteExtraBytes(WindowRecord& record, int index, Value value) {
    if (static_cast<std::size_t>(index) + sizeof(Value) > record.extraBytes.size()) {
        return false;
    }
    std::memcpy(record.extraBytes.data() + index, &value, sizeof(Value));
    return true;
}

void ChangeStyle(WindowRecord& record, DWORD style) {
    const bool wasVisible = (record.style & WS_VISIBLE) != 0;
    record.style = style;
    const bool visible = (style & WS_VISIBLE) != 0;
    if (visible != wasVisible) {
        MirrorVisibilityChanged(record);
    }
}

// The pointer-sized value at `index`; false for an index the window does not have.
bool ReadWindowValue(const WindowRecord& record, int index, LONG_PTR& value) {
    switch (index) {
    case GWLP_WNDPROC:
        value = reinterpret_cast<LONG_PTR>(record.procedure);
        return true;
    case GWLP_HINSTANCE:
        value = reinterpret_cast<LONG_PTR>(record.instance);
        return true;
    case GWLP_HWNDPARENT:
        value = reinterpret_cast<LONG_PTR>(record.IsTopLevel() ? record.owner : record.parent);
        return true;
    case GWLP_ID:
        value = record.IsTopLevel() ? reinterpret_cast<LONG_PTR>(record.menu) : record.childId;
        return true;
    case GWL_STYLE:
        value = static_cast<LONG_PTR>(static_cast<LONG>(record.style));
        return true;
    case GWL_EXSTYLE:
        value = static_cast<LONG_PTR>(static_cast<LONG>(record.exStyle));
        return true;
    case GWLP_USERDATA:
        value = record.userData;
        return true;
    default:
        return index >= 0 && ReadExtraBytes(record, index, value);
    }
}

bool WriteWindowValue(WindowRecord& record, int index, LONG_PTR value) {
    switch (index) {
    case GWLP_WNDPROC:
        if (value == 0) {
            return false;
        }
        record.procedure = reinterpret_cast<WNDPROC>(value);
        return true;
    case GWLP_HINSTANCE:
        record.instance = reinterpret_cast<HINSTANCE>(value);
        return true;
    case GWLP_HWNDPARENT:
        if (record.IsTopLevel()) {
            const HWND owner = reinterpret_cast<HWND>(value);
            if (owner != nullptr && !LookUpWindow(owner)) {
                return false;
            }
            record.owner = owner;
        }
        return true;
    case GWLP_ID:
        if (record.IsTopLevel()) {
            return false;
        }
        record.childId = value;
        return true;
    case GWL_STYLE:
        ChangeStyle(record, static_cast<DWORD>(value));
        return true;
    case GWL_EXSTYLE:
        record.exStyle = static_cast<DWORD>(value);
        return true;
    case GWLP_USERDATA:
        record.userData = value;
        return true;
    default:
        return index >= 0 && WriteExtraBytes(record, index, value);
    }
}

// Indices whose values are pointers: a 32-bit LONG cannot hold them on this build.
bool HoldsPointer(int index) {
    return index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT;
}

} // namespace
} // namespace win32::internal

using namespace win32::internal;

LONG_PTR WINAPI GetWindowLongPtrA(HWND window, int index) {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return 0;
    }
    LONG_PTR value = 0;
    if (!ReadWindowValue(*record, index, value)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    return value;
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND window, int index, LONG_PTR value) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return 0;
    }
    LONG_PTR previous = 0;
    if (!ReadWindowValue(*record, index, previous)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    if (!WriteWindowValue(*record, index, value)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return previous;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

LONG WINAPI GetWindowLongA(HWND window, int index) {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return 0;
    }
    LONG value = 0;
    if (index >= 0) {
        if (!ReadExtraBytes(*record, index, value)) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        return value;
    }
    LONG_PTR wide = 0;
    if (HoldsPointer(index) || !ReadWindowValue(*record, index, wide)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    // The low 32 bits, as Win32 gives them.
    return static_cast<LONG>(wide);
}

LONG WINAPI SetWindowLongA(HWND window, int index, LONG value) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return 0;
    }
    if (index >= 0) {
        LONG previous = 0;
        if (!ReadExtraBytes(*record, index, previous)) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        WriteExtraBytes(*record, index, value);
        return previous;
    }
    LONG_PTR previous = 0;
    if (HoldsPointer(index) || !ReadWindowValue(*record, index, previous)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    if (!WriteWindowValue(*record, index, static_cast<LONG_PTR>(value))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return static_cast<LONG>(previous);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)
