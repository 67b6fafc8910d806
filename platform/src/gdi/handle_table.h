// The table behind every GDI handle: pens, brushes, fonts, bitmaps and device contexts share one
// handle table, each object telling its kind. Stock objects occupy the first slots for the life
// of the process; they are never deleted and not counted as live.
#ifndef TESSIVANE_GDI_HANDLE_TABLE_H
#define TESSIVANE_GDI_HANDLE_TABLE_H

#include "common/handle_table.h"
#include "gdi/drawing_state_changes.h"
#include "gdi/gdi_object.h"

#include <windows.h>

#include <cstdint>
#include <memory>

namespace win32::gdi {

class ObjectTable {
public:
    // The new object's handle; null with ERROR_NO_SYSTEM_RESOURCES when no slot is left.
    HGDIOBJ Insert(std::unique_ptr<GdiObject> object);
    // Stock objects may only be added before the first ordinary object.
    HGDIOBJ InsertStock(std::unique_ptr<GdiObject> object);

    // The object a handle names, or null for a null, stale or foreign handle.
    GdiObject* Find(HGDIOBJ handle) const { return handles.Find(handle); }
    template <class T>
    T* Find(HGDIOBJ handle) const;
    bool IsStock(HGDIOBJ handle) const;

    // Destroys the object and makes its handle stale. Stock objects stay.
    void Erase(HGDIOBJ handle);
    // Destroys every ordinary object; their handles become stale.
    void EraseAll() {
        NoteDrawingStateChange();
        handles.Clear(stockCount);
    }

    int LiveCount() const { return handles.LiveCount() - static_cast<int>(stockCount); }

private:
    using Handles =
        internal::HandleTable<HGDIOBJ, std::unique_ptr<GdiObject>, internal::HandleKind::GdiObject>;

    Handles handles;
    std::size_t stockCount = 0;
};

// The process's one table, made with the stock objects in it on first use.
ObjectTable& CreateObjectTable();
inline ObjectTable& Objects() {
    static ObjectTable& table = CreateObjectTable();
    return table;
}

template <class T>
T* ObjectTable::Find(HGDIOBJ handle) const {
    GdiObject* object = Find(handle);
    return object != nullptr && object->kind == T::objectKind ? static_cast<T*>(object) : nullptr;
}

// Sets ERROR_INVALID_HANDLE; kept out of line so that lookups stay small enough to inline.
[[gnu::cold, gnu::noinline]] void RefuseHandle();

// Looks a handle up as an object of type T; sets ERROR_INVALID_HANDLE when it names none.
template <class T>
inline T* Resolve(HGDIOBJ handle) {
    T* object = Objects().Find<T>(handle);
    if (object == nullptr) [[unlikely]] {
        RefuseHandle();
    }
    return object;
}

} // namespace win32::gdi

#endif
