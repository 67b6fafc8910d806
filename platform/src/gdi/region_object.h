// A region in the GDI handle table: the pixels, in the logical units it was made with.
#ifndef TESSIVANE_GDI_REGION_OBJECT_H
#define TESSIVANE_GDI_REGION_OBJECT_H

#include "gdi/gdi_object.h"
#include "gdi/region.h"

#include <windows.h>

namespace win32::gdi {

class RegionObject : public GdiObject {
public:
    static constexpr ObjectKind objectKind = ObjectKind::Region;
    explicit RegionObject(Region pixels) : GdiObject(objectKind), region(std::move(pixels)) {}

    Region region;
};

// NULLREGION, SIMPLEREGION or COMPLEXREGION, as the region calls answer.
int ComplexityOf(const Region& region);

class DeviceContext;
// Makes a copy of the region, in device coordinates, the context's clip region.
int SelectClipRegion(DeviceContext& context, const Region& region);

} // namespace win32::gdi

#endif
