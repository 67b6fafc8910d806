#include "gdi/device_context.h"

#include "gdi/handle_table.h"
#include "gdi/stock_objects.h"

namespace win32::gdi {

namespace {

template <class T>
HGDIOBJ Replace(DeviceContext::Selection<T>& current, HGDIOBJ handle, T* object) {
    const HGDIOBJ previous = current.handle;
    if (current.object != nullptr) {
        --current.object->selectionCount;
    }
    ++object->selectionCount;
    current = DeviceContext::Selection<T>{handle, object};
    return previous;
}

template <class T>
void Drop(DeviceContext::Selection<T>& current) {
    if (current.object != nullptr) {
        --current.object->selectionCount;
    }
    current = DeviceContext::Selection<T>{};
}

} // namespace

DeviceContext::DeviceContext(Target drawsInto) : GdiObject(objectKind), target(drawsInto) {
    Select(*this, StockObject(BLACK_PEN));
    Select(*this, StockObject(WHITE_BRUSH));
    Select(*this, StockObject(SYSTEM_FONT));
    if (target == Target::Memory) {
        Select(*this, DefaultBitmap());
    }
}

raster::PixelTarget DeviceContext::SurfacePixels() const {
    // The screen is not ours to draw on: its context takes drawing and keeps none.
    if (target != Target::Window || surface == nullptr || surface->width <= 0 ||
        surface->height <= 0 ||
        surface->pixels.size() !=
            static_cast<std::size_t>(surface->width) * static_cast<std::size_t>(surface->height)) {
        return raster::PixelTarget{};
    }
    // Read at every call: the window manager resizes the surface with the client area.
    return raster::PixelTarget{
        reinterpret_cast<std::uint8_t*>(surface->pixels.data()), surface->width, surface->height,
        static_cast<std::ptrdiff_t>(surface->width) * 4, raster::PixelFormat::Xrgb32};
}

HGDIOBJ Select(DeviceContext& context, HGDIOBJ handle) {
    GdiObject* object = Objects().Find(handle);
    if (object == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    switch (object->kind) {
    case ObjectKind::Pen:
        return Replace(context.pen, handle, static_cast<Pen*>(object));
    case ObjectKind::Brush:
        return Replace(context.brush, handle, static_cast<Brush*>(object));
    case ObjectKind::Font:
        return Replace(context.font, handle, static_cast<Font*>(object));
    case ObjectKind::Bitmap: {
        auto* bitmap = static_cast<Bitmap*>(object);
        // Only memory contexts hold bitmaps, and a bitmap is in one context at a time; the
        // stock bitmap of new memory contexts is in all of them.
        const bool exclusive = !Objects().IsStock(handle);
        if (context.target != DeviceContext::Target::Memory ||
            (exclusive && bitmap->selectedInto != nullptr && bitmap->selectedInto != &context)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        if (context.bitmap.object != nullptr) {
            context.bitmap.object->selectedInto = nullptr;
        }
        if (exclusive) {
            bitmap->selectedInto = &context;
        }
        context.bitmapPixels = bitmap->Target();
        return Replace(context.bitmap, handle, bitmap);
    }
    case ObjectKind::DeviceContext:
        break;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

void ReleaseSelections(DeviceContext& context) {
    if (context.bitmap.object != nullptr) {
        context.bitmap.object->selectedInto = nullptr;
    }
    Drop(context.pen);
    Drop(context.brush);
    Drop(context.font);
    Drop(context.bitmap);
    context.bitmapPixels = raster::PixelTarget{};
}

} // namespace win32::gdi
