// A device context: where drawing goes (the bitmap of a memory DC, a window's client surface, or
// the screen) and the drawing state that Win32 gives every new context.
#ifndef TESSIVANE_GDI_DEVICE_CONTEXT_H
#define TESSIVANE_GDI_DEVICE_CONTEXT_H

#include "common/surface.h"
#include "gdi/bitmap.h"
#include "gdi/font.h"
#include "gdi/gdi_object.h"
#include "gdi/pen_and_brush.h"
#include "gdi/raster.h"
#include "gdi/region.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

namespace win32::gdi {

// How shapes are drawn and filled, kept together so that SaveDC keeps them as one.
struct DrawingModes {
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int arcDirection = AD_COUNTERCLOCKWISE;
    POINT brushOrigin{0, 0}; // in device coordinates
    COLORREF dcBrushColour = RGB(255, 255, 255);
    COLORREF dcPenColour = RGB(0, 0, 0);
};

class DeviceContext : public GdiObject {
public:
    static constexpr ObjectKind objectKind = ObjectKind::DeviceContext;

    enum class Target { Memory, Window, Screen };

    // A context in the default state, with the stock pen, brush and font (and, for a memory
    // context, the stock 1x1 monochrome bitmap) selected.
    explicit DeviceContext(Target drawsInto);

    raster::PixelTarget Pixels() const {
        return target == Target::Memory ? bitmapPixels : SurfacePixels();
    }

    // The current objects, each with the handle it was selected by. The pointers stay valid
    // while selected: a selected object cannot be deleted.
    template <class T>
    struct Selection {
        HGDIOBJ handle = nullptr;
        T* object = nullptr;
    };

    const Target target;
    // For a window context: the window and its client pixels, shared so that a window destroyed
    // under a live context leaves it drawing into pixels nobody shows.
    HWND window = nullptr;
    std::shared_ptr<internal::Surface> surface;

    Selection<Pen> pen;
    Selection<Brush> brush;
    Selection<Font> font;
    Selection<Bitmap> bitmap;

    // The selected bitmap's pixels, kept at selection: a bitmap's memory never moves.
    raster::PixelTarget bitmapPixels;

    COLORREF textColour = RGB(0, 0, 0);
    COLORREF backgroundColour = RGB(255, 255, 255);
    int backgroundMode = OPAQUE;
    POINT position{0, 0}; // in logical coordinates
    DrawingModes modes;
    int stretchMode = BLACKONWHITE;
    UINT textAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    int characterExtra = 0;

    // MM_TEXT: logical and device units are the same size, so the mapping is the translation
    // from the window origin to the viewport origin.
    int mapMode = MM_TEXT;
    POINT windowOrigin{0, 0};
    POINT viewportOrigin{0, 0};
    // Where the pixels begin in device coordinates: the client area's place inside the window
    // for a context of the whole window, (0, 0) otherwise.
    POINT pixelsOrigin{0, 0};

    // The clip region the program chose, in device coordinates; none draws everywhere.
    std::optional<Region> clipRegion;
    // While a paint session lasts: the update region, in the pixels' coordinates.
    std::optional<Region> paintRegion;
    // Where drawing may go in the pixels' coordinates: both regions met, worked out again after
    // either changes. Empty while nothing clips.
    std::vector<raster::Extent> clipBoxes;
    // The same boxes as one region, for the calls that meet a whole region with the clip or ask
    // about one pixel.
    Region clipPixels;
    bool clipped = false;
    // Works the clip boxes out again; every change of either region calls it.
    void UpdateClip();
    // Whether a pixel may be drawn, for the calls that write single pixels. Inline for the
    // unclipped context, the common case of thousands of pixels a frame.
    bool MayDraw(std::int64_t pixelX, std::int64_t pixelY) const {
        return !clipped || InClipBoxes(pixelX, pixelY);
    }

    // The states SaveDC kept, the most recent last.
    struct SavedState;
    std::vector<SavedState> savedStates;

    std::int64_t DeviceX(std::int64_t logicalX) const {
        return logicalX - windowOrigin.x + viewportOrigin.x;
    }
    std::int64_t DeviceY(std::int64_t logicalY) const {
        return logicalY - windowOrigin.y + viewportOrigin.y;
    }
    // From logical coordinates to the pixels of Pixels().
    std::int64_t PixelX(std::int64_t logicalX) const { return DeviceX(logicalX) - pixelsOrigin.x; }
    std::int64_t PixelY(std::int64_t logicalY) const { return DeviceY(logicalY) - pixelsOrigin.y; }
    raster::Extent PixelExtent(const raster::Extent& logical) const {
        return raster::Extent{PixelX(logical.left), PixelY(logical.top), PixelX(logical.right),
                              PixelY(logical.bottom)};
    }

private:
    bool InClipBoxes(std::int64_t pixelX, std::int64_t pixelY) const;
    raster::PixelTarget SurfacePixels() const;
};

// Everything SaveDC keeps. The objects stay counted as selected while a saved state names them,
// so none of them can be deleted before the state is restored or dropped.
struct DeviceContext::SavedState {
    Selection<Pen> pen;
    Selection<Brush> brush;
    Selection<Font> font;
    Selection<Bitmap> bitmap;
    COLORREF textColour;
    COLORREF backgroundColour;
    int backgroundMode;
    POINT position;
    DrawingModes modes;
    UINT textAlign;
    int characterExtra;
    int mapMode;
    POINT windowOrigin;
    POINT viewportOrigin;
    std::optional<Region> clipRegion;
    int stretchMode;
};

// Draws once for each box of the context's clip, in the pixels' coordinates; once, with a box
// covering every pixel, when nothing clips. The boxes do not overlap, so no pixel is drawn twice.
template <class Draw>
void ForEachClipBox(const DeviceContext& context, Draw draw) {
    if (!context.clipped) {
        constexpr raster::Extent everywhere{INT64_MIN / 4, INT64_MIN / 4, INT64_MAX / 4,
                                            INT64_MAX / 4};
        draw(everywhere);
        return;
    }
    for (const raster::Extent& box : context.clipBoxes) {
        draw(box);
    }
}

// The depth of the stack after saving the context's state.
int SaveState(DeviceContext& context);
// Restores the state saved at `depth` (1 the oldest) and drops it and every later one.
void RestoreState(DeviceContext& context, int depth);

// Selects `handle` into the context: the previous object of its kind, or null with the last
// error set when the object cannot be selected there.
HGDIOBJ Select(DeviceContext& context, HGDIOBJ handle);
// Gives up every current object of a context that goes away.
void ReleaseSelections(DeviceContext& context);

} // namespace win32::gdi

#endif
