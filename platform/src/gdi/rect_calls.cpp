// The rectangle calls of user32 beyond FillRect: FrameRect, InvertRect and DrawFocusRect.
#include "common/lack_of_memory.h"
#include "gdi/brush_paint.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"

#include <vector>

using namespace win32::gdi;
using win32::gdi::raster::Extent;

namespace {

// The context a rectangle call draws in and the rectangle in its pixels: null with the last
// error set for a bad context or no rectangle. `box` stays empty for an empty or inverted
// rectangle, which these calls draw nothing for.
const DeviceContext* ContextAndBox(HDC dc, const RECT* rect, Extent& box) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return nullptr;
    }
    if (rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const Extent logical{rect->left, rect->top, rect->right, rect->bottom};
    box = logical.IsEmpty() ? Extent{} : context->PixelExtent(logical);
    return context;
}

// The four one-pixel sides of a box, each pixel in one of them only.
std::vector<Extent> Sides(const Extent& box) {
    std::vector<Extent> sides{Extent{box.left, box.top, box.right, box.top + 1}};
    if (box.bottom - box.top > 1) {
        sides.push_back(Extent{box.left, box.bottom - 1, box.right, box.bottom});
    }
    sides.push_back(Extent{box.left, box.top + 1, box.left + 1, box.bottom - 1});
    if (box.right - box.left > 1) {
        sides.push_back(Extent{box.right - 1, box.top + 1, box.right, box.bottom - 1});
    }
    return sides;
}

void PaintAll(const DeviceContext& context, const std::vector<Extent>& areas,
              const raster::Paint& paint) {
    const raster::PixelTarget pixels = context.Pixels();
    ForEachClipBox(context, [&](const Extent& clip) {
        for (const Extent& area : areas) {
            raster::PaintRect(pixels, clip, area, paint);
        }
    });
}

} // namespace

int WINAPI FrameRect(HDC dc, const RECT* rect, HBRUSH brush) try {
    Extent box;
    const DeviceContext* context = ContextAndBox(dc, rect, box);
    if (context == nullptr) {
        return 0;
    }
    const Brush* frame = ResolveBrush(brush);
    if (frame == nullptr) {
        return 0;
    }
    if (!box.IsEmpty() && !frame->PaintsNothing()) {
        PaintAll(*context, Sides(box), BrushPaint(*context, *frame, R2_COPYPEN));
    }
    return 1;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

BOOL WINAPI InvertRect(HDC dc, const RECT* rect) try {
    Extent box;
    const DeviceContext* context = ContextAndBox(dc, rect, box);
    if (context == nullptr) {
        return FALSE;
    }
    const raster::PixelTarget pixels = context->Pixels();
    ForEachClipBox(*context, [&](const Extent& clip) { raster::InvertRect(pixels, clip, box); });
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

// Every other pixel of the rectangle's sides, from its top-left corner, inverted: drawn twice it
// leaves the pixels as they were.
BOOL WINAPI DrawFocusRect(HDC dc, const RECT* rect) try {
    Extent box;
    const DeviceContext* context = ContextAndBox(dc, rect, box);
    if (context == nullptr) {
        return FALSE;
    }
    if (!box.IsEmpty()) {
        raster::Paint dots;
        dots.tileWidth = 2;
        dots.tileHeight = 2;
        dots.tile = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
        dots.tileDrawn = {1, 0, 0, 1};
        dots.originX = box.left;
        dots.originY = box.top;
        dots.mix = raster::Mix{R2_XORPEN};
        PaintAll(*context, Sides(box), dots);
    }
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
