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

#include <windows.h>

#include <memory>

namespace win32::gdi {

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
    POINT position{0, 0};

private:
    raster::PixelTarget SurfacePixels() const;
};

// Selects `handle` into the context: the previous object of its kind, or null with the last
// error set when the object cannot be selected there.
HGDIOBJ Select(DeviceContext& context, HGDIOBJ handle);
// Gives up every current object of a context that goes away.
void ReleaseSelections(DeviceContext& context);

} // namespace win32::gdi

#endif
