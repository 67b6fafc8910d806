#include "GdiObject.h"

GdiObject::GdiObject() : handle(nullptr) {}

GdiObject::~GdiObject() {
    if (handle != nullptr) {
        DeleteObject(handle);
    }
}

void GdiObject::Set(HGDIOBJ object) {
    if (handle != nullptr) {
        DeleteObject(handle);
    }
    handle = object;
}

HGDIOBJ GdiObject::GetHandle() const {
    return handle;
}
