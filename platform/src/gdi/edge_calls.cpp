// DrawEdge: the three-dimensional borders of buttons and frames, one pixel an edge part, in the
// system's 3-D colours.
#include "common/lack_of_memory.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/stock_objects.h"

#include <vector>

using namespace win32::gdi;
using win32::gdi::raster::Extent;

namespace {

constexpr UINT knownEdges = BDR_OUTER | BDR_INNER;
constexpr UINT knownFlags = BF_RECT | BF_MIDDLE | BF_SOFT | BF_ADJUST | BF_FLAT | BF_MONO;

// The colours of one border: its top and left sides, then its bottom and right ones.
struct BorderColours {
    int topLeft;
    int bottomRight;
};

raster::Rgb SystemRgb(int index) {
    COLORREF colour = 0;
    SystemColour(index, colour);
    return raster::RgbFromColorRef(colour);
}

// One border drawn on the sides `flags` asks for, within `box`, which shrinks past it.
void DrawBorder(const DeviceContext& context, Extent& box, const BorderColours& colours,
                UINT flags) {
    struct Side {
        UINT flag;
        Extent area;
        int colour;
    };
    // The bottom and right sides come last, so they take the corners they share with the top
    // and left ones.
    const Side sides[] = {
        {BF_TOP, Extent{box.left, box.top, box.right, box.top + 1}, colours.topLeft},
        {BF_LEFT, Extent{box.left, box.top, box.left + 1, box.bottom}, colours.topLeft},
        {BF_BOTTOM, Extent{box.left, box.bottom - 1, box.right, box.bottom}, colours.bottomRight},
        {BF_RIGHT, Extent{box.right - 1, box.top, box.right, box.bottom}, colours.bottomRight},
    };
    const raster::PixelTarget pixels = context.Pixels();
    for (const Side& side : sides) {
        if ((flags & side.flag) == 0) {
            continue;
        }
        const Extent area = context.PixelExtent(side.area);
        const raster::Rgb colour = SystemRgb(side.colour);
        ForEachClipBox(context,
                       [&](const Extent& clip) { raster::FillRect(pixels, clip, area, colour); });
    }
    box.left += (flags & BF_LEFT) != 0 ? 1 : 0;
    box.top += (flags & BF_TOP) != 0 ? 1 : 0;
    box.right -= (flags & BF_RIGHT) != 0 ? 1 : 0;
    box.bottom -= (flags & BF_BOTTOM) != 0 ? 1 : 0;
}

// The outer border's colours, then the inner one's, for the parts `edge` asks for.
BorderColours OuterColours(UINT edge, UINT flags) {
    if ((flags & BF_MONO) != 0) {
        return {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
    }
    if ((flags & BF_FLAT) != 0) {
        return {COLOR_3DSHADOW, COLOR_3DSHADOW};
    }
    return (edge & BDR_RAISEDOUTER) != 0 ? BorderColours{COLOR_3DLIGHT, COLOR_3DDKSHADOW}
                                         : BorderColours{COLOR_3DSHADOW, COLOR_3DHILIGHT};
}

BorderColours InnerColours(UINT edge, UINT flags) {
    if ((flags & BF_MONO) != 0) {
        return {COLOR_WINDOW, COLOR_WINDOW};
    }
    if ((flags & BF_FLAT) != 0) {
        return {COLOR_3DFACE, COLOR_3DFACE};
    }
    return (edge & BDR_RAISEDINNER) != 0 ? BorderColours{COLOR_3DHILIGHT, COLOR_3DSHADOW}
                                         : BorderColours{COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

} // namespace

// Diagonal edges (BF_DIAGONAL) are not drawn by this layer and are refused.
BOOL WINAPI DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags) try {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (rect == nullptr || (edge & ~knownEdges) != 0 || (flags & ~knownFlags) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Extent box{rect->left, rect->top, rect->right, rect->bottom};
    if (box.IsEmpty()) {
        return TRUE;
    }
    if ((edge & BDR_OUTER) != 0) {
        DrawBorder(*context, box, OuterColours(edge, flags), flags);
    }
    if ((edge & BDR_INNER) != 0 && !box.IsEmpty()) {
        DrawBorder(*context, box, InnerColours(edge, flags), flags);
    }
    if ((flags & BF_MIDDLE) != 0 && !box.IsEmpty()) {
        const Extent middle = context->PixelExtent(box);
        const raster::Rgb colour = SystemRgb((flags & BF_MONO) != 0 ? COLOR_WINDOW : COLOR_3DFACE);
        const raster::PixelTarget pixels = context->Pixels();
        ForEachClipBox(*context,
                       [&](const Extent& clip) { raster::FillRect(pixels, clip, middle, colour); });
    }
    if ((flags & BF_ADJUST) != 0) {
        *rect = RECT{static_cast<LONG>(box.left), static_cast<LONG>(box.top),
                     static_cast<LONG>(box.right), static_cast<LONG>(box.bottom)};
    }
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
