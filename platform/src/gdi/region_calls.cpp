// Region objects: making them from rectangles, ellipses and polygons, combining and asking them,
// and painting them into a context.
#include "common/lack_of_memory.h"
#include "gdi/brush_paint.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/region_object.h"
#include "gdi/scan_conversion.h"

#include <vector>

using namespace win32::gdi;
using win32::gdi::raster::Extent;

namespace win32::gdi {

int ComplexityOf(const Region& region) {
    return region.IsEmpty() ? NULLREGION : (region.IsRectangle() ? SIMPLEREGION : COMPLEXREGION);
}

} // namespace win32::gdi

namespace {

// A region of more rows than this is far beyond any screen and refused for lack of memory:
// every row of a curved or slanted outline is a band of its own.
constexpr std::int64_t largestRegionHeight = std::int64_t{1} << 18;

HRGN Insert(Region region) {
    return static_cast<HRGN>(Objects().Insert(std::make_unique<RegionObject>(std::move(region))));
}

bool TooTall(std::int64_t top, std::int64_t bottom) {
    if (bottom - top > largestRegionHeight) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return true;
    }
    return false;
}

HRGN FromRows(const std::vector<RowSpans>& rows) {
    return Insert(Region::FromRows(rows));
}

RowWindow AllRows(const Extent& box) {
    return RowWindow{box.top, box.bottom};
}

// The region drawn in the context's pixels: its logical coordinates mapped, and only the part on
// the pixels and inside the clip, so neither a region far larger than the target nor a clip of
// many boxes costs more than one pass over what is drawn.
Region InPixels(const DeviceContext& context, const Region& logical) {
    Region pixels = logical;
    pixels.Offset(context.PixelX(0), context.PixelY(0));
    pixels = Region::Combine(pixels, Region::FromRect(raster::Bounds(context.Pixels())),
                             Region::Operation::And);
    return context.clipped ? Region::Combine(pixels, context.clipPixels, Region::Operation::And)
                           : pixels;
}

const Extent everywhere{INT64_MIN / 4, INT64_MIN / 4, INT64_MAX / 4, INT64_MAX / 4};

void FillPixels(const DeviceContext& context, const Region& pixels, const Brush& brush) {
    if (brush.PaintsNothing()) {
        return;
    }
    const raster::PixelTarget target = context.Pixels();
    const raster::Paint paint = BrushPaint(context, brush, R2_COPYPEN);
    // Already met with the clip.
    for (const Extent& rect : pixels.Rectangles()) {
        raster::PaintRect(target, everywhere, rect, paint);
    }
}

} // namespace

HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom) try {
    return Insert(Region::FromRect(Extent{left, top, right, bottom}.Normalized()));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HRGN WINAPI CreateRectRgnIndirect(const RECT* rect) try {
    if (rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

BOOL WINAPI SetRectRgn(HRGN region, int left, int top, int right, int bottom) try {
    RegionObject* object = Resolve<RegionObject>(region);
    if (object == nullptr) {
        return FALSE;
    }
    object->region = Region::FromRect(Extent{left, top, right, bottom}.Normalized());
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

HRGN WINAPI CreateEllipticRgn(int left, int top, int right, int bottom) try {
    const Extent box = Region::Clamp(Extent{left, top, right, bottom}.Normalized());
    if (TooTall(box.top, box.bottom)) {
        return nullptr;
    }
    return FromRows(EllipseRows(box, AllRows(box)));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HRGN WINAPI CreateEllipticRgnIndirect(const RECT* rect) try {
    if (rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HRGN WINAPI CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth,
                               int cornerHeight) try {
    const Extent box = Region::Clamp(Extent{left, top, right, bottom}.Normalized());
    if (TooTall(box.top, box.bottom)) {
        return nullptr;
    }
    return FromRows(RoundRectRows(box, cornerWidth < 0 ? -std::int64_t{cornerWidth} : cornerWidth,
                                  cornerHeight < 0 ? -std::int64_t{cornerHeight} : cornerHeight,
                                  AllRows(box)));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HRGN WINAPI CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons,
                                 int fillMode) try {
    if (points == nullptr || counts == nullptr || polygons <= 0 ||
        (fillMode != ALTERNATE && fillMode != WINDING)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<std::vector<Vertex>> outlines;
    std::int64_t top = INT64_MAX;
    std::int64_t bottom = INT64_MIN;
    const POINT* next = points;
    for (int polygon = 0; polygon < polygons; ++polygon) {
        // Win32 takes outlines of two points and more; a count below that names no outline.
        if (counts[polygon] < 2) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        std::vector<Vertex>& outline = outlines.emplace_back();
        for (int i = 0; i < counts[polygon]; ++i, ++next) {
            const Vertex vertex{Region::Clamp(next->x), Region::Clamp(next->y)};
            outline.push_back(vertex);
            top = std::min(top, vertex.y);
            bottom = std::max(bottom, vertex.y);
        }
    }
    if (TooTall(top, bottom)) {
        return nullptr;
    }
    return FromRows(PolygonRows(outlines,
                                fillMode == WINDING ? FillRule::Winding : FillRule::Alternate,
                                RowWindow{top, bottom}));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HRGN WINAPI CreatePolygonRgn(const POINT* points, int count, int fillMode) try {
    return CreatePolyPolygonRgn(points, &count, 1, fillMode);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

int WINAPI CombineRgn(HRGN destination, HRGN first, HRGN second, int mode) try {
    RegionObject* target = Resolve<RegionObject>(destination);
    if (target == nullptr) {
        return ERROR;
    }
    if (mode < RGN_MIN || mode > RGN_MAX) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    const RegionObject* a = Resolve<RegionObject>(first);
    if (a == nullptr) {
        return ERROR;
    }
    if (mode == RGN_COPY) {
        target->region = a->region;
        return ComplexityOf(target->region);
    }
    const RegionObject* b = Resolve<RegionObject>(second);
    if (b == nullptr) {
        return ERROR;
    }
    static constexpr Region::Operation operations[] = {
        Region::Operation::And, Region::Operation::Or, Region::Operation::Xor,
        Region::Operation::Diff};
    // Worked on copies, so the destination may also be a source.
    target->region = Region::Combine(a->region, b->region, operations[mode - RGN_AND]);
    return ComplexityOf(target->region);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(ERROR)

int WINAPI OffsetRgn(HRGN region, int dx, int dy) {
    RegionObject* object = Resolve<RegionObject>(region);
    if (object == nullptr) {
        return ERROR;
    }
    if (!object->region.FitsAfterOffset(dx, dy)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    object->region.Offset(dx, dy);
    return ComplexityOf(object->region);
}

BOOL WINAPI EqualRgn(HRGN first, HRGN second) {
    const RegionObject* a = Resolve<RegionObject>(first);
    const RegionObject* b = a != nullptr ? Resolve<RegionObject>(second) : nullptr;
    return a != nullptr && b != nullptr && a->region == b->region ? TRUE : FALSE;
}

BOOL WINAPI PtInRegion(HRGN region, int x, int y) {
    const RegionObject* object = Resolve<RegionObject>(region);
    return object != nullptr && object->region.Contains(x, y) ? TRUE : FALSE;
}

BOOL WINAPI RectInRegion(HRGN region, const RECT* rect) {
    const RegionObject* object = Resolve<RegionObject>(region);
    if (object == nullptr) {
        return FALSE;
    }
    if (rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The rectangle's corners may come in either order.
    const Extent area = Extent{rect->left, rect->top, rect->right, rect->bottom}.Normalized();
    return object->region.Overlaps(area) ? TRUE : FALSE;
}

int WINAPI GetRgnBox(HRGN region, LPRECT box) {
    const RegionObject* object = Resolve<RegionObject>(region);
    if (object == nullptr) {
        return ERROR;
    }
    if (box == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    const Extent bounds = object->region.Bounds();
    *box = RECT{static_cast<LONG>(bounds.left), static_cast<LONG>(bounds.top),
                static_cast<LONG>(bounds.right), static_cast<LONG>(bounds.bottom)};
    return ComplexityOf(object->region);
}

BOOL WINAPI FillRgn(HDC dc, HRGN region, HBRUSH brush) try {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    const RegionObject* object = context != nullptr ? Resolve<RegionObject>(region) : nullptr;
    const Brush* fill = object != nullptr ? Resolve<Brush>(brush) : nullptr;
    if (fill == nullptr) {
        return FALSE;
    }
    FillPixels(*context, InPixels(*context, object->region), *fill);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI PaintRgn(HDC dc, HRGN region) try {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    const RegionObject* object = context != nullptr ? Resolve<RegionObject>(region) : nullptr;
    if (object == nullptr) {
        return FALSE;
    }
    FillPixels(*context, InPixels(*context, object->region), *context->brush.object);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height) try {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    const RegionObject* object = context != nullptr ? Resolve<RegionObject>(region) : nullptr;
    const Brush* fill = object != nullptr ? Resolve<Brush>(brush) : nullptr;
    if (fill == nullptr) {
        return FALSE;
    }
    if (width < 0 || height < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The frame is what is left of the region once it is worn away by `width` pixels at its left
    // and right edges and `height` at its top and bottom edges.
    const Region& whole = object->region;
    Region inner = whole;
    for (const auto& [dx, dy] :
         {std::pair<int, int>{width, 0}, {-width, 0}, {0, height}, {0, -height}}) {
        Region shifted = whole;
        shifted.Offset(dx, dy);
        inner = Region::Combine(inner, shifted, Region::Operation::And);
    }
    const Region frame = Region::Combine(whole, inner, Region::Operation::Diff);
    FillPixels(*context, InPixels(*context, frame), *fill);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI InvertRgn(HDC dc, HRGN region) try {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    const RegionObject* object = context != nullptr ? Resolve<RegionObject>(region) : nullptr;
    if (object == nullptr) {
        return FALSE;
    }
    const raster::PixelTarget target = context->Pixels();
    for (const Extent& rect : InPixels(*context, object->region).Rectangles()) {
        raster::InvertRect(target, everywhere, rect);
    }
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
