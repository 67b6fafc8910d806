// FillRect, Rectangle, the pixel calls, lines, PatBlt and BitBlt.
#include "common/lack_of_memory.h"
#include "gdi/brush_paint.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/pen_stroke.h"
#include "gdi/raster.h"
#include "gdi/stock_objects.h"

#include <algorithm>
#include <bit>
#include <cstring>

using namespace win32::gdi;
using win32::gdi::raster::Extent;
using win32::gdi::raster::RgbFromColorRef;

namespace {

// What SetPixelV needs of the last unclipped memory context it found, with the count of drawing
// state changes at the time: the selected bitmap's pixels and the offsets from logical
// coordinates to them. The context's handle is kept in one of two places, by whether its pixels
// are 24-bit ones (those the short path writes itself) or of another format. The count starts
// unmatched, so the first call always looks its handle up.
struct LastPixelContext {
    HDC bgr24Handle = nullptr;
    HDC otherFormatHandle = nullptr;
    std::uint64_t changes = ~std::uint64_t{0};
    // The offsets and sizes in 32 bits: a context is remembered only while all of them stay
    // within 2^30, so a coordinate plus its offset, wrapped to 32 bits, lands inside the pixels
    // only when the true sum does, and one unsigned comparison refuses negative sums.
    std::int32_t toPixelX = 0;
    std::int32_t toPixelY = 0;
    // The pixels of each row whose four bytes from the pixel on lie in that row (all but the
    // last one where rows have no padding): those the short path writes with one 32-bit store.
    std::uint32_t wordWidth = 0;
    std::uint32_t height = 0;
    raster::PixelTarget pixels;
};
thread_local LastPixelContext lastPixelContext;

constexpr std::int64_t rememberedLimit = std::int64_t{1} << 30;

bool WithinRememberedLimit(std::int64_t value) {
    return value >= -rememberedLimit && value <= rememberedLimit;
}

void RememberPixelContext(HDC dc, const DeviceContext& context, std::uint64_t changes) {
    const raster::PixelTarget& pixels = context.bitmapPixels;
    const std::int64_t toPixelX = context.PixelX(0);
    const std::int64_t toPixelY = context.PixelY(0);
    if (!WithinRememberedLimit(toPixelX) || !WithinRememberedLimit(toPixelY) ||
        pixels.width > rememberedLimit || pixels.height > rememberedLimit) {
        return;
    }
    const bool bgr24 = pixels.format == raster::PixelFormat::Bgr24;
    LastPixelContext& last = lastPixelContext;
    last.bgr24Handle = bgr24 ? dc : nullptr;
    last.otherFormatHandle = bgr24 ? nullptr : dc;
    last.changes = changes;
    last.toPixelX = static_cast<std::int32_t>(toPixelX);
    last.toPixelY = static_cast<std::int32_t>(toPixelY);
    const std::ptrdiff_t rowBytes = pixels.stride < 0 ? -pixels.stride : pixels.stride;
    const std::ptrdiff_t wordWidth = rowBytes < 4 ? 0 : (rowBytes - 4) / 3 + 1;
    last.wordWidth = static_cast<std::uint32_t>(std::min<std::ptrdiff_t>(wordWidth, pixels.width));
    last.height = static_cast<std::uint32_t>(pixels.height);
    last.pixels = pixels;
}

// The short path's pixels past its word width: the last pixel of each row without padding, and
// those outside the pixels, where nothing is drawn.
[[gnu::noinline]] BOOL SetPixelVNearRowEnd(std::uint32_t pixelX, std::uint32_t pixelY,
                                           COLORREF colour) {
    raster::PutPixel(lastPixelContext.pixels, pixelX, pixelY, RgbFromColorRef(colour));
    return TRUE;
}

// SetPixelV for a context other than the last 24-bit one, or one that clips: the last context
// when its pixels are of another format, else the handle looked up, the context remembered when
// it is an unclipped memory context with pixels.
[[gnu::noinline]] BOOL SetPixelVElsewhere(HDC dc, int x, int y, COLORREF colour) try {
    const std::uint64_t changes = drawingStateChanges.load(std::memory_order_relaxed);
    const LastPixelContext& last = lastPixelContext;
    if (dc == last.otherFormatHandle && changes == last.changes) {
        raster::PutPixel(last.pixels, std::int64_t{x} + last.toPixelX,
                         std::int64_t{y} + last.toPixelY, RgbFromColorRef(colour));
        return TRUE;
    }
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (context->target == DeviceContext::Target::Memory && !context->clipped &&
        context->bitmapPixels.topRow != nullptr) {
        RememberPixelContext(dc, *context, changes);
    }
    const std::int64_t pixelX = context->PixelX(x);
    const std::int64_t pixelY = context->PixelY(y);
    if (context->MayDraw(pixelX, pixelY)) {
        raster::PutPixel(context->Pixels(), pixelX, pixelY, RgbFromColorRef(colour));
    }
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

void DrawOutline(const raster::PixelTarget& pixels, const PenStroke& stroke, const Extent& box,
                 const Extent& clip) {
    if (!stroke.pattern.IsSolid()) {
        const std::int64_t right = box.right - 1;
        const std::int64_t bottom = box.bottom - 1;
        const auto line = [&](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
            raster::DrawLine(pixels, clip, x0, y0, x1, y1, stroke.colour, 1, stroke.pattern,
                             stroke.mix);
        };
        line(box.left, box.top, right, box.top);
        line(right, box.top, right, bottom);
        line(right, bottom, box.left, bottom);
        line(box.left, bottom, box.left, box.top);
        // The closing corner is the end point of the last line, which lines leave out.
        raster::PaintRect(pixels, clip, Extent{box.left, box.top, box.left + 1, box.top + 1},
                          stroke.Paint());
        return;
    }
    // A solid outline is four bands of the pen's width: centred on the edges, or inside them
    // for an inside-frame pen.
    const std::int64_t width = stroke.width;
    const std::int64_t before = stroke.insideFrame ? 0 : (width - 1) / 2;
    const std::int64_t after = stroke.insideFrame ? width - 1 : width / 2;
    const Extent outer{box.left - before, box.top - before, box.right + before,
                       box.bottom + before};
    const Extent inner{box.left + after + 1, box.top + after + 1, box.right - after - 1,
                       box.bottom - after - 1};
    const raster::Paint band = stroke.Paint();
    raster::PaintRect(pixels, clip, Extent{outer.left, outer.top, outer.right, inner.top}, band);
    raster::PaintRect(pixels, clip, Extent{outer.left, inner.bottom, outer.right, outer.bottom},
                      band);
    raster::PaintRect(pixels, clip, Extent{outer.left, inner.top, inner.left, inner.bottom}, band);
    raster::PaintRect(pixels, clip, Extent{inner.right, inner.top, outer.right, inner.bottom},
                      band);
}

} // namespace

int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return 0;
    }
    if (rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const Brush* fill = ResolveBrush(brush);
    if (fill == nullptr) {
        return 0;
    }
    if (!fill->PaintsNothing()) {
        const Extent area = context->PixelExtent(
            Extent{rect->left, rect->top, rect->right, rect->bottom}.Normalized());
        const raster::PixelTarget pixels = context->Pixels();
        const raster::Paint paint = BrushPaint(*context, *fill, R2_COPYPEN);
        ForEachClipBox(*context,
                       [&](const Extent& clip) { raster::PaintRect(pixels, clip, area, paint); });
    }
    return 1;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

BOOL WINAPI Rectangle(HDC dc, int left, int top, int right, int bottom) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    const Extent box = context->PixelExtent(Extent{left, top, right, bottom}.Normalized());
    const raster::PixelTarget pixels = context->Pixels();
    const PenStroke stroke = StrokeFor(*context, *context->pen.object);
    const Brush& brush = *context->brush.object;
    const raster::Paint paint = BrushPaint(*context, brush, context->modes.rop2);
    if (!stroke.draws) {
        // Without an outline the figure is one pixel smaller across and down.
        if (!brush.PaintsNothing()) {
            const Extent interior{box.left, box.top, box.right - 1, box.bottom - 1};
            ForEachClipBox(*context, [&](const Extent& clip) {
                raster::PaintRect(pixels, clip, interior, paint);
            });
        }
        return TRUE;
    }
    if (box.IsEmpty()) {
        return TRUE;
    }
    ForEachClipBox(*context, [&](const Extent& clip) {
        if (!brush.PaintsNothing()) {
            const Extent interior{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
            raster::PaintRect(pixels, clip, interior, paint);
        }
        DrawOutline(pixels, stroke, box, clip);
    });
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI SetPixelV(HDC dc, int x, int y, COLORREF colour) {
    // Thousands of calls a frame go to one memory context: while no drawing state has changed
    // since (no GDI object deleted, released or selected, no origin or clip changed), the last
    // one this thread drew into is known by its handle, and where its pixels are. The checks are
    // laid out so that this path runs straight through to its store.
    const LastPixelContext& last = lastPixelContext;
    const std::uint64_t changes = drawingStateChanges.load(std::memory_order_relaxed);
    if (__builtin_expect(dc != last.bgr24Handle, 0) ||
        __builtin_expect(changes != last.changes, 0)) {
        return SetPixelVElsewhere(dc, x, y, colour);
    }
    const std::uint32_t pixelX =
        static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(last.toPixelX);
    const std::uint32_t pixelY =
        static_cast<std::uint32_t>(y) + static_cast<std::uint32_t>(last.toPixelY);
    if (__builtin_expect(pixelX >= last.wordWidth, 0) ||
        __builtin_expect(pixelY >= last.height, 0)) {
        return SetPixelVNearRowEnd(pixelX, pixelY, colour);
    }
    if constexpr (std::endian::native == std::endian::little) {
        std::uint8_t* pixel = last.pixels.topRow +
                              static_cast<std::ptrdiff_t>(pixelY) * last.pixels.stride +
                              static_cast<std::ptrdiff_t>(pixelX) * 3;
        // One store instead of a 16-bit and a byte one, the byte after the pixel written back
        // as it was read: where the pixels are not in the first-level cache, as a frame's are
        // not, the load and the one store measured faster than the two stores.
        std::uint32_t word = 0;
        std::memcpy(&word, pixel, sizeof word);
        // The colour's bytes reversed, its unused top byte shifted out: blue, green, red.
        word = (word & 0xFF000000U) | (__builtin_bswap32(colour) >> 8);
        std::memcpy(pixel, &word, sizeof word);
    } else {
        raster::PutPixel(last.pixels, pixelX, pixelY, RgbFromColorRef(colour));
    }
    return TRUE;
}

COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF colour) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    const raster::PixelTarget pixels = context->Pixels();
    const std::int64_t pixelX = context->PixelX(x);
    const std::int64_t pixelY = context->PixelY(y);
    raster::Rgb stored = 0;
    // Outside the pixels or the clip nothing is set, and Win32 answers -1.
    if (!context->MayDraw(pixelX, pixelY) ||
        !raster::PutPixel(pixels, pixelX, pixelY, RgbFromColorRef(colour)) ||
        !raster::ReadPixel(pixels, pixelX, pixelY, stored)) {
        return CLR_INVALID;
    }
    return raster::ColorRefFromRgb(stored);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(CLR_INVALID)

COLORREF WINAPI GetPixel(HDC dc, int x, int y) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    raster::Rgb stored = 0;
    const std::int64_t pixelX = context->PixelX(x);
    const std::int64_t pixelY = context->PixelY(y);
    // A pixel outside the clip region reads as -1.
    if (!context->MayDraw(pixelX, pixelY) ||
        !raster::ReadPixel(context->Pixels(), pixelX, pixelY, stored)) {
        return CLR_INVALID;
    }
    return raster::ColorRefFromRgb(stored);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(CLR_INVALID)

BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT previous) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (previous != nullptr) {
        *previous = context->position;
    }
    context->position = POINT{x, y};
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI LineTo(HDC dc, int x, int y) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    StrokeLines(*context,
                {Vertex{context->PixelX(context->position.x), context->PixelY(context->position.y)},
                 Vertex{context->PixelX(x), context->PixelY(y)}},
                false, StrokeFor(*context, *context->pen.object));
    context->position = POINT{x, y};
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    const raster::RasterOperation operation{static_cast<std::uint8_t>(rop >> 16)};
    if (operation.UsesSource()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const Brush& brush = *context->brush.object;
    if (operation.UsesPattern() && brush.PaintsNothing()) {
        return TRUE;
    }
    const Extent area = context->PixelExtent(
        Extent{x, y, static_cast<std::int64_t>(x) + width, static_cast<std::int64_t>(y) + height}
            .Normalized());
    const raster::PixelTarget pixels = context->Pixels();
    raster::Paint paint = BrushPaint(*context, brush, R2_COPYPEN);
    if (!paint.IsSolid()) {
        // Without a source the operation is a mix of the pattern and the destination: its
        // result for pattern bit P and destination bit D is bit (P << 2 | D) of the code.
        const int code = operation.code;
        paint.mix = raster::Mix{1 + ((code & 0x03) | ((code >> 2) & 0x0C))};
        ForEachClipBox(*context,
                       [&](const Extent& clip) { raster::PaintRect(pixels, clip, area, paint); });
        return TRUE;
    }
    raster::BlockTransfer transfer;
    transfer.x = area.left;
    transfer.y = area.top;
    transfer.width = area.right - area.left;
    transfer.height = area.bottom - area.top;
    transfer.operation = operation;
    transfer.pattern = paint.colour;
    ForEachClipBox(*context,
                   [&](const Extent& clip) { raster::Transfer(pixels, clip, nullptr, transfer); });
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
                   int sourceY, DWORD rop) try {
    DeviceContext* target = Resolve<DeviceContext>(destination);
    if (target == nullptr) {
        return FALSE;
    }
    const raster::RasterOperation operation{static_cast<std::uint8_t>(rop >> 16)};
    const DeviceContext* from = nullptr;
    if (operation.UsesSource()) {
        from = Resolve<DeviceContext>(source);
        if (from == nullptr) {
            return FALSE;
        }
    }
    const Brush& brush = *target->brush.object;
    if (width <= 0 || height <= 0 || (operation.UsesPattern() && brush.PaintsNothing())) {
        return TRUE;
    }
    raster::BlockTransfer transfer;
    transfer.x = target->PixelX(x);
    transfer.y = target->PixelY(y);
    transfer.width = width;
    transfer.height = height;
    if (from != nullptr) {
        transfer.sourceX = from->PixelX(sourceX);
        transfer.sourceY = from->PixelY(sourceY);
    }
    transfer.operation = operation;
    transfer.pattern = BrushPaint(*target, brush, R2_COPYPEN).colour;
    transfer.mono.destinationText = RgbFromColorRef(target->textColour);
    transfer.mono.destinationBackground = RgbFromColorRef(target->backgroundColour);
    const raster::PixelTarget destinationPixels = target->Pixels();
    raster::PixelTarget sourcePixels;
    if (from != nullptr) {
        transfer.mono.sourceBackground = RgbFromColorRef(from->backgroundColour);
        sourcePixels = from->Pixels();
    }
    const raster::PixelTarget* reading = from != nullptr ? &sourcePixels : nullptr;
    if (target->clipped) {
        raster::TransferToBoxes(destinationPixels, target->clipBoxes, reading, transfer);
    } else {
        raster::Transfer(destinationPixels, raster::Bounds(destinationPixels), reading, transfer);
    }
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI GdiFlush(void) {
    // Drawing reaches the pixels before each call returns; nothing is batched.
    return TRUE;
}
