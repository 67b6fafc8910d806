// Measures and draws one line of 8-bit text in a context's font, along the font's baseline: the
// background cell in opaque mode, the glyphs blended in the text colour, and the font's
// underline and strike-out.
#ifndef TESSIVANE_GDI_TEXT_RENDERER_H
#define TESSIVANE_GDI_TEXT_RENDERER_H

#include "gdi/device_context.h"
#include "gdi/font_face.h"
#include "gdi/raster.h"

#include <cstdint>
#include <string_view>

namespace win32::gdi {

// The context's font realised, or null with the last error set.
FontFace* CurrentFace(DeviceContext& context);

// How far the pen moves over each character: the font's advance and the context's extra space,
// or the caller's own distances (one a character) in their place.
struct Spacing {
    int extra = 0;
    const INT* advances = nullptr;

    std::int64_t Advance(FontFace& face, std::string_view text, std::size_t index) const {
        return advances != nullptr
                   ? advances[index]
                   : face.Advance(static_cast<unsigned char>(text[index])) + std::int64_t{extra};
    }
};

// The advance width of the text; tab characters are ordinary characters here.
std::int64_t TextWidth(FontFace& face, std::string_view text, const Spacing& spacing = {});

struct PixelPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// The pixel `along` the baseline and `down` across it from `origin`, in the text's own frame.
PixelPoint Along(const Baseline& direction, PixelPoint origin, std::int64_t along,
                 std::int64_t down);

struct TextPlacement {
    // The corner of the text's cell where the text begins: its top-left when upright.
    std::int64_t left = 0;
    std::int64_t top = 0;
    raster::Extent clip;
    // The character drawn with a mnemonic underline, if any.
    std::ptrdiff_t underlined = -1;
    // In opaque mode the text's cell is first filled with the background colour, unless the
    // caller filled it already.
    bool fillBackground = true;
    // Where the caller filled the background colour itself, if it did: pixels that hold nothing
    // else, so that upright glyphs wholly inside need not be blended.
    raster::Extent filledByCaller;
    Spacing spacing;
};

void DrawTextLine(const DeviceContext& context, FontFace& face, const raster::PixelTarget& pixels,
                  std::string_view text, const TextPlacement& placement);

} // namespace win32::gdi

#endif
