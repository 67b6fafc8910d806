// The clip region of a device context: chosen from a region or from rectangles, combined,
// moved, and asked for. The region is kept in device coordinates, as Win32 keeps it; drawing
// meets it with the update region while a paint session lasts.
#include "common/lack_of_memory.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/region_object.h"

using namespace win32::gdi;
using win32::gdi::raster::Extent;

namespace {

// The device's own area, in device coordinates: what "no clip region" stands for when a
// region is combined with it.
Region DeviceArea(const DeviceContext& context) {
    const raster::PixelTarget pixels = context.Pixels();
    return Region::FromRect(Extent{context.pixelsOrigin.x, context.pixelsOrigin.y,
                                   context.pixelsOrigin.x + std::int64_t{pixels.width},
                                   context.pixelsOrigin.y + std::int64_t{pixels.height}});
}

Region CurrentClip(const DeviceContext& context) {
    return context.clipRegion ? *context.clipRegion : DeviceArea(context);
}

int SetClip(DeviceContext& context, std::optional<Region> clip) {
    context.clipRegion = std::move(clip);
    context.UpdateClip();
    return context.clipRegion ? ComplexityOf(*context.clipRegion) : SIMPLEREGION;
}

Extent DeviceRect(const DeviceContext& context, int left, int top, int right, int bottom) {
    return Extent{context.DeviceX(left), context.DeviceY(top), context.DeviceX(right),
                  context.DeviceY(bottom)}
        .Normalized();
}

Region::Operation OperationOf(int mode) {
    switch (mode) {
    case RGN_AND:
        return Region::Operation::And;
    case RGN_OR:
        return Region::Operation::Or;
    case RGN_XOR:
        return Region::Operation::Xor;
    default:
        return Region::Operation::Diff;
    }
}

} // namespace

namespace win32::gdi {

// SelectObject with a region is SelectClipRgn; its answer is the new clip's complexity.
int SelectClipRegion(DeviceContext& context, const Region& region) {
    return SetClip(context, region);
}

} // namespace win32::gdi

int WINAPI ExtSelectClipRgn(HDC dc, HRGN region, int mode) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return ERROR;
    }
    if (mode < RGN_MIN || mode > RGN_MAX) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    if (region == nullptr) {
        // Only a copy of no region is meaningful: it removes the clip.
        if (mode != RGN_COPY) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return ERROR;
        }
        return SetClip(*context, std::nullopt);
    }
    const RegionObject* object = Resolve<RegionObject>(region);
    if (object == nullptr) {
        return ERROR;
    }
    if (mode == RGN_COPY) {
        return SetClip(*context, object->region);
    }
    return SetClip(*context,
                   Region::Combine(CurrentClip(*context), object->region, OperationOf(mode)));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(ERROR)

int WINAPI SelectClipRgn(HDC dc, HRGN region) try { return ExtSelectClipRgn(dc, region, RGN_COPY); }
WIN32_FAIL_ON_LACK_OF_MEMORY(ERROR)

int WINAPI IntersectClipRect(HDC dc, int left, int top, int right, int bottom) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return ERROR;
    }
    const Region rect = Region::FromRect(DeviceRect(*context, left, top, right, bottom));
    return SetClip(*context, Region::Combine(CurrentClip(*context), rect, Region::Operation::And));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(ERROR)

int WINAPI ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return ERROR;
    }
    const Region rect = Region::FromRect(DeviceRect(*context, left, top, right, bottom));
    return SetClip(*context, Region::Combine(CurrentClip(*context), rect, Region::Operation::Diff));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(ERROR)

int WINAPI OffsetClipRgn(HDC dc, int dx, int dy) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return ERROR;
    }
    if (!context->clipRegion) {
        return SIMPLEREGION;
    }
    if (!context->clipRegion->FitsAfterOffset(dx, dy)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    context->clipRegion->Offset(dx, dy);
    context->UpdateClip();
    return ComplexityOf(*context->clipRegion);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(ERROR)

int WINAPI GetClipBox(HDC dc, LPRECT box) try {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return ERROR;
    }
    if (box == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    // What may be drawn: the device's area, the clip region and a paint's update region met.
    Region visible =
        Region::Combine(CurrentClip(*context), DeviceArea(*context), Region::Operation::And);
    if (context->paintRegion) {
        Region paint = *context->paintRegion;
        paint.Offset(context->pixelsOrigin.x, context->pixelsOrigin.y);
        visible = Region::Combine(visible, paint, Region::Operation::And);
    }
    // Answered in logical coordinates.
    const Extent bounds = visible.Bounds();
    const std::int64_t dx = context->DeviceX(0);
    const std::int64_t dy = context->DeviceY(0);
    *box = visible.IsEmpty()
               ? RECT{0, 0, 0, 0}
               : RECT{static_cast<LONG>(bounds.left - dx), static_cast<LONG>(bounds.top - dy),
                      static_cast<LONG>(bounds.right - dx), static_cast<LONG>(bounds.bottom - dy)};
    return ComplexityOf(visible);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(ERROR)

int WINAPI GetClipRgn(HDC dc, HRGN region) try {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    RegionObject* object = context != nullptr ? Resolve<RegionObject>(region) : nullptr;
    if (object == nullptr) {
        return -1;
    }
    if (!context->clipRegion) {
        return 0;
    }
    object->region = *context->clipRegion;
    return 1;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(-1)

BOOL WINAPI PtVisible(HDC dc, int x, int y) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return -1;
    }
    const std::int64_t pixelX = context->PixelX(x);
    const std::int64_t pixelY = context->PixelY(y);
    const raster::PixelTarget pixels = context->Pixels();
    return pixelX >= 0 && pixelY >= 0 && pixelX < pixels.width && pixelY < pixels.height &&
                   context->MayDraw(pixelX, pixelY)
               ? TRUE
               : FALSE;
}

BOOL WINAPI RectVisible(HDC dc, const RECT* rect) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const Extent area =
        context->PixelExtent(Extent{rect->left, rect->top, rect->right, rect->bottom}.Normalized());
    const Extent visibleArea = raster::Bounds(context->Pixels()).Intersect(area);
    if (visibleArea.IsEmpty()) {
        return FALSE;
    }
    bool visible = false;
    ForEachClipBox(*context, [&](const Extent& clip) {
        visible = visible || !clip.Intersect(visibleArea).IsEmpty();
    });
    return visible ? TRUE : FALSE;
}
