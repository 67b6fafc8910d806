// LoadIconA and LoadCursorA. Icons and cursors here are shared: the same name gives the same
// handle every time and nothing needs freeing, as with Win32's shared icons. A handle names a
// standard icon or cursor by its IDI_/IDC_ number, or an icon group of the program by its place
// in the resource table.
#include "common/handle_table.h"
#include "common/lack_of_memory.h"
#include "resources/cursor_handles.h"
#include "resources/module_resources.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace win32::internal {
namespace {

constexpr auto kIconKind = static_cast<std::uintptr_t>(HandleKind::SharedIcon);
constexpr auto kCursorKind = static_cast<std::uintptr_t>(HandleKind::SharedCursor);
// Above the kind tag, as in every handle of the layer, so that a handle fits in 31 bits.
constexpr int kValueShift = handleKindBits;
constexpr std::uintptr_t kKindMask = (std::uintptr_t{1} << kValueShift) - 1;
// A program's icon is numbered past every standard number, by its place in the resource table.
constexpr std::uintptr_t kModuleIcon = 0x10000;

constexpr std::array<WORD, 7> kStandardIcons{32512, 32513, 32514, 32515, 32516, 32517, 32518};
constexpr std::array<WORD, 16> kStandardCursors{32512, 32513, 32514, 32515, 32516, 32640,
                                                32641, 32642, 32643, 32644, 32645, 32646,
                                                32648, 32649, 32650, 32651};

template <std::size_t N>
bool IsStandard(const std::array<WORD, N>& known, LPCSTR name) {
    return IS_INTRESOURCE(name) &&
           std::find(known.begin(), known.end(), LOWORD(name)) != known.end();
}

HICON Handle(std::uintptr_t kind, std::uintptr_t value) {
    return reinterpret_cast<HICON>(value << kValueShift | kind);
}

} // namespace

WORD StandardCursorNumber(HCURSOR cursor) {
    const auto value = reinterpret_cast<std::uintptr_t>(cursor);
    const auto number = static_cast<WORD>(value >> kValueShift & 0xFFFF);
    const bool standard = (value & kKindMask) == kCursorKind &&
                          std::find(kStandardCursors.begin(), kStandardCursors.end(), number) !=
                              kStandardCursors.end() &&
                          Handle(kCursorKind, number) == cursor;
    return standard ? number : 0;
}

} // namespace win32::internal

using namespace win32::internal;

HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR iconName) try {
    if (instance == nullptr) {
        if (!IsStandard(kStandardIcons, iconName)) {
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            return nullptr;
        }
        return Handle(kIconKind, LOWORD(iconName));
    }
    const win32res::IconResource* icon = FindIconResource(instance, iconName);
    if (icon == nullptr) {
        return nullptr;
    }
    const win32res::ResourceTable* table = win32res::ModuleResources();
    return Handle(kIconKind, kModuleIcon | static_cast<std::uintptr_t>(icon - table->icons));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR cursorName) try {
    if (instance == nullptr) {
        if (!IsStandard(kStandardCursors, cursorName)) {
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            return nullptr;
        }
        return Handle(kCursorKind, LOWORD(cursorName));
    }
    ReportNoCursorResource(instance);
    return nullptr;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)
