// TextOutA and ExtTextOutA, and the context's text settings they follow: the alignment of the
// text on its reference point, the current position and the extra space after each character.
#include "common/lack_of_memory.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/text_arguments.h"
#include "gdi/text_renderer.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <utility>

using namespace win32::gdi;

namespace {

// What SetTextCharacterExtra and GetTextCharacterExtra answer when they fail.
constexpr int characterExtraError = INT_MIN;

// Where the reference point lies in the text's own frame: along the baseline from the text's
// start, and down from the top of its cell.
PixelPoint ReferenceInText(UINT align, std::int64_t width, const FaceMetrics& metrics) {
    PixelPoint reference;
    if ((align & TA_CENTER) == TA_CENTER) {
        reference.x = width / 2;
    } else if ((align & TA_RIGHT) != 0) {
        reference.x = width;
    }
    if ((align & TA_BASELINE) == TA_BASELINE) {
        reference.y = metrics.ascent;
    } else if ((align & TA_BOTTOM) != 0) {
        reference.y = metrics.ascent + metrics.descent;
    }
    return reference;
}

// Draws the text with its reference point at (x, y), or at the current position, which it
// then moves past the text: to its end when left-aligned, to its start when right-aligned.
BOOL OutputText(DeviceContext& context, int x, int y, UINT options, const RECT* rect,
                std::string_view text, const INT* advances) {
    const raster::PixelTarget pixels = context.Pixels();
    raster::Extent clip = raster::Bounds(pixels);
    if (rect != nullptr) {
        const raster::Extent box =
            context.PixelExtent(raster::Extent{rect->left, rect->top, rect->right, rect->bottom});
        if ((options & ETO_OPAQUE) != 0) {
            ForEachClipBox(context, [&](const raster::Extent& clipBox) {
                raster::FillRect(pixels, clip.Intersect(clipBox), box,
                                 raster::RgbFromColorRef(context.backgroundColour));
            });
        }
        if ((options & ETO_CLIPPED) != 0) {
            clip = clip.Intersect(box);
        }
    }
    if (text.empty()) {
        return TRUE;
    }
    FontFace* face = CurrentFace(context);
    if (face == nullptr) {
        return FALSE;
    }
    TextPlacement placement;
    placement.spacing = Spacing{context.characterExtra, advances};
    const std::int64_t width = TextWidth(*face, text, placement.spacing);
    const bool fromCurrentPosition = (context.textAlign & TA_UPDATECP) != 0;
    const POINT reference = fromCurrentPosition ? context.position : POINT{x, y};
    const PixelPoint offset = ReferenceInText(context.textAlign, width, face->Metrics());
    const Baseline& direction = face->Direction();
    const PixelPoint start =
        Along(direction, PixelPoint{context.PixelX(reference.x), context.PixelY(reference.y)},
              -offset.x, -offset.y);
    placement.left = start.x;
    placement.top = start.y;
    ForEachClipBox(context, [&](const raster::Extent& clipBox) {
        placement.clip = clip.Intersect(clipBox);
        DrawTextLine(context, *face, pixels, text, placement);
    });
    if (fromCurrentPosition && (context.textAlign & TA_CENTER) != TA_CENTER) {
        const std::int64_t moved = (context.textAlign & TA_RIGHT) != 0 ? -width : width;
        const PixelPoint next = Along(direction, PixelPoint{reference.x, reference.y}, moved, 0);
        context.position = POINT{Saturated(next.x), Saturated(next.y)};
    }
    return TRUE;
}

} // namespace

BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int length) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    std::string_view view;
    if (!TextOf(text, length, view)) {
        return FALSE;
    }
    return OutputText(*context, x, y, 0, nullptr, view, nullptr);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text,
                        UINT length, const INT* advances) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    std::string_view view;
    if (length > INT_MAX || !TextOf(text, static_cast<int>(length), view)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return OutputText(*context, x, y, options, rect, view, advances);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

UINT WINAPI SetTextAlign(HDC dc, UINT align) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return GDI_ERROR;
    }
    return std::exchange(context->textAlign, align);
}

UINT WINAPI GetTextAlign(HDC dc) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    return context != nullptr ? context->textAlign : GDI_ERROR;
}

int WINAPI SetTextCharacterExtra(HDC dc, int extra) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return characterExtraError;
    }
    return std::exchange(context->characterExtra, extra);
}

int WINAPI GetTextCharacterExtra(HDC dc) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    return context != nullptr ? context->characterExtra : characterExtraError;
}
