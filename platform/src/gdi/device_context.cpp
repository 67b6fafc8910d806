#include "gdi/device_context.h"

#include "gdi/handle_table.h"
#include "gdi/region_object.h"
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

// A saved state keeps its objects counted as selected until it is restored or dropped.
template <class T>
DeviceContext::Selection<T> Hold(const DeviceContext::Selection<T>& current) {
    if (current.object != nullptr) {
        ++current.object->selectionCount;
    }
    return current;
}

void DropSavedState(DeviceContext::SavedState& state) {
    Drop(state.pen);
    Drop(state.brush);
    Drop(state.font);
    Drop(state.bitmap);
}

} // namespace

int SaveState(DeviceContext& context) {
    context.savedStates.push_back(DeviceContext::SavedState{
        Hold(context.pen), Hold(context.brush), Hold(context.font), Hold(context.bitmap),
        context.textColour, context.backgroundColour, context.backgroundMode, context.position,
        context.modes, context.textAlign, context.characterExtra, context.mapMode,
        context.windowOrigin, context.viewportOrigin, context.clipRegion, context.stretchMode});
    return static_cast<int>(context.savedStates.size());
}

void RestoreState(DeviceContext& context, int depth) {
    const DeviceContext::SavedState state =
        context.savedStates[static_cast<std::size_t>(depth - 1)];
    // The saved objects are selected again before the states holding them let go, so none of
    // them can vanish in between. A bitmap that another context has taken since stays there.
    const DWORD lastError = GetLastError();
    for (const HGDIOBJ handle :
         {state.pen.handle, state.brush.handle, state.font.handle, state.bitmap.handle}) {
        if (handle != nullptr) {
            Select(context, handle);
        }
    }
    SetLastError(lastError);
    context.textColour = state.textColour;
    context.backgroundColour = state.backgroundColour;
    context.backgroundMode = state.backgroundMode;
    context.position = state.position;
    context.modes = state.modes;
    context.textAlign = state.textAlign;
    context.characterExtra = state.characterExtra;
    context.mapMode = state.mapMode;
    context.windowOrigin = state.windowOrigin;
    context.viewportOrigin = state.viewportOrigin;
    context.stretchMode = state.stretchMode;
    context.clipRegion = state.clipRegion;
    context.UpdateClip();
    for (auto dropped = context.savedStates.begin() + (depth - 1);
         dropped != context.savedStates.end(); ++dropped) {
        DropSavedState(*dropped);
    }
    context.savedStates.resize(static_cast<std::size_t>(depth - 1));
}

DeviceContext::DeviceContext(Target drawsInto) : GdiObject(objectKind), target(drawsInto) {
    Select(*this, StockObject(BLACK_PEN));
    Select(*this, StockObject(WHITE_BRUSH));
    Select(*this, StockObject(SYSTEM_FONT));
    if (target == Target::Memory) {
        Select(*this, DefaultBitmap());
    }
}

void DeviceContext::UpdateClip() {
    NoteDrawingStateChange();
    clipped = clipRegion.has_value() || paintRegion.has_value();
    clipBoxes.clear();
    if (!clipped) {
        return;
    }
    std::optional<Region> visible;
    if (clipRegion) {
        visible = *clipRegion;
        visible->Offset(-pixelsOrigin.x, -pixelsOrigin.y);
    }
    if (paintRegion) {
        visible = visible ? Region::Combine(*visible, *paintRegion, Region::Operation::And)
                          : *paintRegion;
    }
    clipBoxes = visible->Rectangles();
    clipPixels = std::move(*visible);
}

bool DeviceContext::InClipBoxes(std::int64_t pixelX, std::int64_t pixelY) const {
    return clipPixels.Contains(pixelX, pixelY);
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
    NoteDrawingStateChange();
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
    case ObjectKind::Region:
        // Selecting a region chooses a copy of it as the clip; the answer is its complexity.
        return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(
            SelectClipRegion(context, static_cast<RegionObject*>(object)->region)));
    case ObjectKind::DeviceContext:
        break;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

void ReleaseSelections(DeviceContext& context) {
    for (DeviceContext::SavedState& state : context.savedStates) {
        DropSavedState(state);
    }
    context.savedStates.clear();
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
