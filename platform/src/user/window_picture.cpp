#include "user/window_picture.h"

#include "user/update_region.h"
#include "user/window_geometry.h"
#include "user/window_surface.h"
#include "user/window_table.h"
#include "user/window_z_order.h"
#include "user/wrapping_arithmetic.h"

#include <algorithm>
#include <vector>

namespace win32::internal {
namespace {

using Area = std::vector<RECT>;

// The client area's (0, 0) in the top-level window's client coordinates.
POINT ClientOriginInTopLevel(const WindowRecord& record) {
    POINT origin{0, 0};
    for (const WindowRecord* each = &record; !each->IsTopLevel();) {
        origin.x = WrapAdd(origin.x, each->clientRect.left);
        origin.y = WrapAdd(origin.y, each->clientRect.top);
        const auto parent = LookUpWindow(each->parent);
        if (!parent) {
            break;
        }
        each = parent.get();
    }
    return origin;
}

RECT Shifted(RECT rect, POINT by) {
    OffsetRect(&rect, by.x, by.y);
    return rect;
}

RECT ClientAreaInTopLevel(const WindowRecord& record) {
    const SIZE size = ClientSizeOf(record);
    return Shifted(RECT{0, 0, size.cx, size.cy}, ClientOriginInTopLevel(record));
}

void Intersect(Area& area, const RECT& with) {
    Area kept;
    for (const RECT& part : area) {
        RECT common{};
        if (IntersectRect(&common, &part, &with)) {
            kept.push_back(common);
        }
    }
    area = std::move(kept);
}

// Cuts `hole` out of every rectangle: what is left of each is up to four bands.
void Subtract(Area& area, const RECT& hole) {
    Area kept;
    for (const RECT& part : area) {
        RECT common{};
        if (!IntersectRect(&common, &part, &hole)) {
            kept.push_back(part);
            continue;
        }
        const RECT bands[] = {
            {part.left, part.top, part.right, common.top},
            {part.left, common.bottom, part.right, part.bottom},
            {part.left, common.top, common.left, common.bottom},
            {common.right, common.top, part.right, common.bottom},
        };
        for (const RECT& band : bands) {
            if (!IsRectEmpty(&band)) {
                kept.push_back(band);
            }
        }
    }
    area = std::move(kept);
}

bool IsVisible(const WindowRecord& record) {
    return (record.style & WS_VISIBLE) != 0;
}

// The window rectangle of a visible window in the top-level window's client coordinates.
RECT WindowRectInTopLevel(const WindowRecord& record) {
    const auto parent = LookUpWindow(record.parent);
    return parent ? Shifted(record.windowRect, ClientOriginInTopLevel(*parent)) : RECT{};
}

// Where the painting of `area` (client coordinates) of a window shows.
Area VisiblePart(const WindowRecord& record, const RECT& area) {
    Area visible{Shifted(area, ClientOriginInTopLevel(record))};
    Intersect(visible, ClientAreaInTopLevel(record));
    if ((record.style & WS_CLIPCHILDREN) != 0) {
        for (HWND child : record.children) {
            if (const auto childRecord = LookUpWindow(child);
                childRecord && IsVisible(*childRecord)) {
                Subtract(visible, WindowRectInTopLevel(*childRecord));
            }
        }
    }
    for (const WindowRecord* level = &record; !level->IsTopLevel();) {
        const auto parent = LookUpWindow(level->parent);
        if (!parent) {
            break;
        }
        Intersect(visible, ClientAreaInTopLevel(*parent));
        if ((level->style & WS_CLIPSIBLINGS) != 0) {
            for (HWND sibling : SiblingsTopFirst(level->parent)) {
                if (sibling == level->handle) {
                    break;
                }
                if (const auto above = LookUpWindow(sibling); above && IsVisible(*above)) {
                    Subtract(visible, WindowRectInTopLevel(*above));
                }
            }
        }
        level = parent.get();
    }
    return visible;
}

Surface& PictureOf(WindowRecord& topLevel) {
    const auto client = WindowClientSurface(topLevel.handle);
    if (!topLevel.picture) {
        topLevel.picture = std::make_shared<Surface>(*client);
    }
    ResizeSurfaceKeepingPixels(*topLevel.picture, client->width, client->height);
    return *topLevel.picture;
}

// Copies `part` (picture coordinates) from a client surface whose (0, 0) lies at `origin`.
RECT CopyInto(Surface& picture, const Surface& source, POINT origin, const RECT& part) {
    RECT bounds{0, 0, picture.width, picture.height};
    const RECT sourceBounds = Shifted(RECT{0, 0, source.width, source.height}, origin);
    RECT copied{};
    if (!IntersectRect(&copied, &part, &bounds) ||
        !IntersectRect(&copied, &copied, &sourceBounds)) {
        return RECT{};
    }
    const auto width = static_cast<std::size_t>(copied.right - copied.left);
    for (LONG row = copied.top; row < copied.bottom; ++row) {
        const auto from = static_cast<std::size_t>(WrapSubtract(row, origin.y)) *
                              static_cast<std::size_t>(source.width) +
                          static_cast<std::size_t>(WrapSubtract(copied.left, origin.x));
        const auto to = static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width) +
                        static_cast<std::size_t>(copied.left);
        std::copy_n(source.pixels.begin() + static_cast<std::ptrdiff_t>(from), width,
                    picture.pixels.begin() + static_cast<std::ptrdiff_t>(to));
    }
    return copied;
}

} // namespace

RECT PaintIntoPicture(const WindowRecord& record, WindowRecord& topLevel, const RECT& area) {
    if (!IsShownOnScreen(record)) {
        return RECT{};
    }
    Surface& picture = PictureOf(topLevel);
    const auto source = WindowClientSurface(record.handle);
    const POINT origin = ClientOriginInTopLevel(record);
    RECT changed{};
    for (const RECT& part : VisiblePart(record, area)) {
        const RECT copied = CopyInto(picture, *source, origin, part);
        UnionRect(&changed, &changed, &copied);
    }
    return changed;
}

} // namespace win32::internal
