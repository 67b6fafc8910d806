#include "gdi/handle_table.h"

#include "common/reset.h"
#include "gdi/stock_objects.h"

namespace win32::gdi {

HGDIOBJ ObjectTable::InsertStock(std::unique_ptr<GdiObject> object) {
    const HGDIOBJ handle = handles.Add(std::move(object));
    if (handle != nullptr) {
        ++stockCount;
    }
    return handle;
}

HGDIOBJ ObjectTable::Insert(std::unique_ptr<GdiObject> object) {
    const HGDIOBJ handle = handles.Add(std::move(object));
    if (handle == nullptr) {
        SetLastError(ERROR_NO_SYSTEM_RESOURCES);
    }
    return handle;
}

bool ObjectTable::IsStock(HGDIOBJ handle) const {
    return handles.Find(handle) != nullptr && Handles::SlotIndex(handle) < stockCount;
}

void ObjectTable::Erase(HGDIOBJ handle) {
    NoteDrawingStateChange();
    // A handle that names no object is refused by Remove whatever slot it seems to name.
    if (Handles::SlotIndex(handle) >= stockCount) {
        handles.Remove(handle);
    }
}

void RefuseHandle() {
    SetLastError(ERROR_INVALID_HANDLE);
}

ObjectTable& CreateObjectTable() {
    // Never destroyed: fonts release FreeType faces when they go, and at exit the order of
    // static destructors would not promise that FreeType is still there.
    auto* created = new ObjectTable;
    AddStockObjects(*created);
    return *created;
}

namespace {

void ResetGdi() {
    Objects().EraseAll();
    ResetStockObjects();
}

const internal::ResetHook resetHook{internal::ResetStage::Gdi, &ResetGdi};

} // namespace

} // namespace win32::gdi
