// DeleteObject, GetObjectA, GetObjectType and the creation of pens and brushes.
#include "common/fault_injection.h"
#include "common/lack_of_memory.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"

#include <cstring>

using namespace win32::gdi;

namespace {

template <class T>
int CopyOut(const T& description, int size, LPVOID buffer) {
    if (buffer == nullptr) {
        return static_cast<int>(sizeof(T));
    }
    if (size < static_cast<int>(sizeof(T))) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(buffer, &description, sizeof(T));
    return static_cast<int>(sizeof(T));
}

} // namespace

BOOL WINAPI DeleteObject(HGDIOBJ object) try {
    GdiObject* found = Objects().Find(object);
    if (found == nullptr || found->kind == ObjectKind::DeviceContext) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (Objects().IsStock(object)) {
        return TRUE;
    }
    if (found->selectionCount > 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    Objects().Erase(object);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

int WINAPI GetObjectA(HGDIOBJ object, int size, LPVOID buffer) try {
    DWORD injected = 0;
    if (win32::internal::ShouldFail(win32::internal::FaultPoint::GetObjectA, injected)) {
        SetLastError(injected);
        return 0;
    }
    GdiObject* found = Objects().Find(object);
    if (found == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (found->kind) {
    case ObjectKind::Bitmap: {
        const auto* bitmap = static_cast<Bitmap*>(found);
        // A DIB section fills a DIBSECTION when the buffer has room for one.
        if (bitmap->IsDibSection() && buffer != nullptr &&
            size >= static_cast<int>(sizeof(DIBSECTION))) {
            return CopyOut(bitmap->DibSectionDescription(), size, buffer);
        }
        return CopyOut(bitmap->Description(), size, buffer);
    }
    case ObjectKind::Pen:
        return CopyOut(static_cast<Pen*>(found)->logPen, size, buffer);
    case ObjectKind::Brush:
        return CopyOut(static_cast<Brush*>(found)->logBrush, size, buffer);
    case ObjectKind::Font:
        return CopyOut(static_cast<Font*>(found)->logFont, size, buffer);
    case ObjectKind::Region:
    case ObjectKind::DeviceContext:
        break;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

DWORD WINAPI GetObjectType(HGDIOBJ object) {
    GdiObject* found = Objects().Find(object);
    if (found == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (found->kind) {
    case ObjectKind::Pen:
        return OBJ_PEN;
    case ObjectKind::Brush:
        return OBJ_BRUSH;
    case ObjectKind::Font:
        return OBJ_FONT;
    case ObjectKind::Bitmap:
        return OBJ_BITMAP;
    case ObjectKind::Region:
        return OBJ_REGION;
    case ObjectKind::DeviceContext:
        return static_cast<DeviceContext*>(found)->target == DeviceContext::Target::Memory
                   ? OBJ_MEMDC
                   : OBJ_DC;
    }
    return 0;
}

HPEN WINAPI CreatePen(int style, int width, COLORREF colour) try {
    UINT penStyle = static_cast<UINT>(style);
    if (penStyle > PS_INSIDEFRAME) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const LONG penWidth = width > 0 ? width : 0;
    // Patterned lines are one pixel wide; a wider pen of those styles draws solid.
    if (penWidth > 1 && penStyle >= PS_DASH && penStyle <= PS_DASHDOTDOT) {
        penStyle = PS_SOLID;
    }
    return static_cast<HPEN>(
        Objects().Insert(std::make_unique<Pen>(LOGPEN{penStyle, POINT{penWidth, 0}, colour})));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HBRUSH WINAPI CreateSolidBrush(COLORREF colour) try {
    return static_cast<HBRUSH>(
        Objects().Insert(std::make_unique<Brush>(LOGBRUSH{BS_SOLID, colour, 0})));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)
