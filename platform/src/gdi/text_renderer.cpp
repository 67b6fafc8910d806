#include "gdi/text_renderer.h"

namespace win32::gdi {

using raster::Extent;
using raster::RgbFromColorRef;

FontFace* CurrentFace(DeviceContext& context) {
    return context.font.object->Realize();
}

std::int64_t TextWidth(FontFace& face, std::string_view text) {
    std::int64_t width = 0;
    for (const char character : text) {
        width += face.Advance(static_cast<unsigned char>(character));
    }
    return width;
}

void DrawTextLine(const DeviceContext& context, FontFace& face, const raster::PixelTarget& pixels,
                  std::string_view text, const TextPlacement& placement) {
    const std::int64_t width = TextWidth(face, text);
    const std::int64_t height = face.Height();
    const Extent clip = raster::Clip(pixels, placement.clip);
    if (clip.IsEmpty()) {
        return;
    }
    if (context.backgroundMode == OPAQUE && placement.fillBackground) {
        raster::FillRect(
            pixels, clip,
            Extent{placement.left, placement.top, placement.left + width, placement.top + height},
            RgbFromColorRef(context.backgroundColour));
    }
    const raster::Rgb colour = RgbFromColorRef(context.textColour);
    const FaceMetrics& metrics = face.Metrics();
    const std::int64_t baseline = placement.top + metrics.ascent;
    std::int64_t pen = placement.left;
    std::int64_t underlinedLeft = 0;
    std::int64_t underlinedRight = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const Glyph& glyph = face.GlyphFor(static_cast<unsigned char>(text[index]));
        if (!glyph.coverage.empty()) {
            raster::BlendCoverage(
                pixels, clip, pen + glyph.left, baseline - glyph.top,
                raster::Coverage{glyph.coverage.data(), glyph.width, glyph.height, glyph.width},
                colour);
        }
        if (static_cast<std::ptrdiff_t>(index) == placement.underlined) {
            underlinedLeft = pen;
            underlinedRight = pen + glyph.advance;
        }
        pen += glyph.advance;
    }
    const auto drawBar = [&](std::int64_t left, std::int64_t right, int offset, int thickness) {
        raster::FillRect(pixels, clip,
                         Extent{left, baseline + offset, right, baseline + offset + thickness},
                         colour);
    };
    const LOGFONTA& font = context.font.object->logFont;
    if (font.lfUnderline != 0) {
        drawBar(placement.left, pen, metrics.underlineOffset, metrics.underlineThickness);
    } else if (placement.underlined >= 0) {
        drawBar(underlinedLeft, underlinedRight, metrics.underlineOffset,
                metrics.underlineThickness);
    }
    if (font.lfStrikeOut != 0) {
        drawBar(placement.left, pen, metrics.strikeoutOffset, metrics.strikeoutThickness);
    }
}

} // namespace win32::gdi
