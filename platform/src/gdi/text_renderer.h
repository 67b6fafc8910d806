// Measures and draws one line of 8-bit text in a context's font: the background cell in opaque
// mode, the glyphs blended in the text colour, and the font's underline and strike-out.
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

// The advance width of the text; tab characters are ordinary characters here.
std::int64_t TextWidth(FontFace& face, std::string_view text);

struct TextPlacement {
    std::int64_t left = 0;
    std::int64_t top = 0;
    raster::Extent clip;
    // The character drawn with a mnemonic underline, if any.
    std::ptrdiff_t underlined = -1;
    // In opaque mode the text's cell is first filled with the background colour, unless the
    // caller filled it already.
    bool fillBackground = true;
};

void DrawTextLine(const DeviceContext& context, FontFace& face, const raster::PixelTarget& pixels,
                  std::string_view text, const TextPlacement& placement);

} // namespace win32::gdi

#endif
