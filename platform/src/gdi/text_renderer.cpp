#include "gdi/text_renderer.h"

#include <algorithm>
#include <cmath>

namespace win32::gdi {

using raster::Extent;
using raster::RgbFromColorRef;

namespace {

// Fills the part of the text's frame from `along0` to `along1` and from `down0` to `down1`: a
// rectangle when upright, otherwise every pixel whose centre lies inside the turned rectangle.
void FillAlong(const raster::PixelTarget& pixels, const Extent& clip, const Baseline& direction,
               PixelPoint origin, std::int64_t along0, std::int64_t along1, std::int64_t down0,
               std::int64_t down1, raster::Rgb colour) {
    if (!direction.Rotated()) {
        raster::FillRect(
            pixels, clip,
            Extent{origin.x + along0, origin.y + down0, origin.x + along1, origin.y + down1},
            colour);
        return;
    }
    if (along1 <= along0 || down1 <= down0) {
        return;
    }
    Extent bounds{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (const std::int64_t along : {along0, along1}) {
        for (const std::int64_t down : {down0, down1}) {
            const PixelPoint corner = Along(direction, origin, along, down);
            bounds =
                Extent{std::min(bounds.left, corner.x - 1), std::min(bounds.top, corner.y - 1),
                       std::max(bounds.right, corner.x + 1), std::max(bounds.bottom, corner.y + 1)};
        }
    }
    bounds = bounds.Intersect(clip);
    for (std::int64_t y = bounds.top; y < bounds.bottom; ++y) {
        const double dy = static_cast<double>(y - origin.y) + 0.5;
        std::int64_t runStart = 0;
        bool inRun = false;
        for (std::int64_t x = bounds.left; x <= bounds.right; ++x) {
            bool inside = false;
            if (x < bounds.right) {
                const double dx = static_cast<double>(x - origin.x) + 0.5;
                const double along = dx * direction.cosine - dy * direction.sine;
                const double down = dx * direction.sine + dy * direction.cosine;
                inside = along >= static_cast<double>(along0) &&
                         along < static_cast<double>(along1) &&
                         down >= static_cast<double>(down0) && down < static_cast<double>(down1);
            }
            if (inside && !inRun) {
                runStart = x;
            } else if (!inside && inRun) {
                raster::FillRect(pixels, clip, Extent{runStart, y, x, y + 1}, colour);
            }
            inRun = inside;
        }
    }
}

} // namespace

FontFace* CurrentFace(DeviceContext& context) {
    return context.font.object->Realize();
}

std::int64_t TextWidth(FontFace& face, std::string_view text, const Spacing& spacing) {
    std::int64_t width = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        width += spacing.Advance(face, text, index);
    }
    return width;
}

PixelPoint Along(const Baseline& direction, PixelPoint origin, std::int64_t along,
                 std::int64_t down) {
    if (!direction.Rotated()) {
        return PixelPoint{origin.x + along, origin.y + down};
    }
    const auto alongValue = static_cast<double>(along);
    const auto downValue = static_cast<double>(down);
    return PixelPoint{
        origin.x + std::llround(alongValue * direction.cosine + downValue * direction.sine),
        origin.y + std::llround(downValue * direction.cosine - alongValue * direction.sine)};
}

void DrawTextLine(const DeviceContext& context, FontFace& face, const raster::PixelTarget& pixels,
                  std::string_view text, const TextPlacement& placement) {
    const Extent clip = raster::Clip(pixels, placement.clip);
    if (clip.IsEmpty()) {
        return;
    }
    const Baseline& direction = face.Direction();
    const PixelPoint origin{placement.left, placement.top};
    const FaceMetrics& metrics = face.Metrics();
    const raster::Rgb background = RgbFromColorRef(context.backgroundColour);
    // The pixels that hold the background colour and nothing else before the glyphs are drawn.
    Extent filled = placement.filledByCaller;
    if (context.backgroundMode == OPAQUE && placement.fillBackground) {
        const std::int64_t width = TextWidth(face, text, placement.spacing);
        FillAlong(pixels, clip, direction, origin, 0, width, 0, face.Height(), background);
        filled = Extent{origin.x, origin.y, origin.x + width, origin.y + face.Height()};
    }
    const raster::Rgb colour = RgbFromColorRef(context.textColour);
    // Upright glyphs are cut to the cell, as Windows cuts them: whatever reaches above the
    // ascent or below the descent is not drawn, so the text metrics hold every glyph.
    const Extent glyphClip = direction.Rotated()
                                 ? clip
                                 : clip.Intersect(Extent{INT64_MIN, placement.top, INT64_MAX,
                                                         placement.top + face.Height()});
    // An upright glyph wholly inside the filled cell, clear of the glyphs before it, lies on
    // nothing but the background: its pixels come from the mixes over that background. (The
    // cell's rows are those the glyphs are cut to.)
    const bool overBackground = !filled.IsEmpty() && !direction.Rotated() &&
                                filled.top == placement.top &&
                                filled.bottom == placement.top + face.Height();
    const raster::CoverageMixes* mixes =
        overBackground ? &raster::MixesOver(colour, background) : nullptr;
    std::int64_t drawnRight = INT64_MIN;
    std::int64_t pen = 0;
    std::int64_t underlinedLeft = 0;
    std::int64_t underlinedRight = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const Glyph& glyph = face.GlyphFor(static_cast<unsigned char>(text[index]));
        if (!glyph.coverage.empty()) {
            const PixelPoint at = Along(direction, origin, pen, metrics.ascent);
            const std::int64_t left = at.x + glyph.left;
            const std::int64_t right = left + glyph.width;
            const raster::Coverage coverage{glyph.coverage.data(), glyph.width, glyph.height,
                                            glyph.width};
            const std::int64_t top = at.y - glyph.top;
            if (overBackground && left >= drawnRight && left >= filled.left &&
                right <= filled.right) {
                raster::PaintCoverage(pixels, glyphClip, left, top, coverage, *mixes);
            } else {
                raster::BlendCoverage(pixels, glyphClip, left, top, coverage, colour);
            }
            drawnRight = std::max(drawnRight, right);
        }
        const std::int64_t advance = placement.spacing.Advance(face, text, index);
        if (static_cast<std::ptrdiff_t>(index) == placement.underlined) {
            underlinedLeft = pen;
            underlinedRight = pen + advance;
        }
        pen += advance;
    }
    const auto drawBar = [&](std::int64_t left, std::int64_t right, int offset, int thickness) {
        FillAlong(pixels, clip, direction, origin, std::min(left, right), std::max(left, right),
                  metrics.ascent + offset, metrics.ascent + offset + thickness, colour);
    };
    const LOGFONTA& font = context.font.object->logFont;
    if (font.lfUnderline != 0) {
        drawBar(0, pen, metrics.underlineOffset, metrics.underlineThickness);
    } else if (placement.underlined >= 0) {
        drawBar(underlinedLeft, underlinedRight, metrics.underlineOffset,
                metrics.underlineThickness);
    }
    if (font.lfStrikeOut != 0) {
        drawBar(0, pen, metrics.strikeoutOffset, metrics.strikeoutThickness);
    }
}

} // namespace win32::gdi
