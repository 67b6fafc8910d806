// The common part of every object in the GDI handle table: what kind it is and how many device
// contexts have it selected, since a selected object must not be deleted.
#ifndef TESSIVANE_GDI_GDI_OBJECT_H
#define TESSIVANE_GDI_GDI_OBJECT_H

#include <cstdint>

namespace win32::gdi {

enum class ObjectKind : std::uint8_t { Pen, Brush, Font, Bitmap, Region, DeviceContext };

class GdiObject {
public:
    explicit GdiObject(ObjectKind objectKind) : kind(objectKind) {}
    virtual ~GdiObject() = default;
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    const ObjectKind kind;
    // Device contexts that hold this object as one of their current objects.
    int selectionCount = 0;
};

} // namespace win32::gdi

#endif
