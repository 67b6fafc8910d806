// A FreeType face opened at one size, with the metrics GDI reports for it and a cache of its
// rendered glyphs. Fonts that come to the same file and size share one face; it is closed when
// the last of them goes.
#ifndef TESSIVANE_GDI_FONT_FACE_H
#define TESSIVANE_GDI_FONT_FACE_H

#include "gdi/font_matcher.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace win32::gdi {

// A rendered character: grey-scale coverage, placed relative to the pen position on the
// baseline (`left` to the right, `top` upwards).
struct Glyph {
    std::vector<std::uint8_t> coverage;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

// How a character measures without being rendered: the distance to the next character along
// the baseline, and the horizontal extent of its ink (its black box) when upright.
struct GlyphMeasure {
    int advance = 0;
    int blackLeft = 0;
    int blackWidth = 0;
};

// Pixel metrics; positions of lines are measured from the baseline, downwards positive.
struct FaceMetrics {
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int averageWidth = 0;
    int maximumWidth = 0;
    int underlineOffset = 0;
    int underlineThickness = 1;
    int strikeoutOffset = 0;
    int strikeoutThickness = 1;
    bool fixedPitch = false;
    bool scalable = true;
    // The design of a scalable face, in font units.
    int unitsPerEm = 0;
    int designCellHeight = 0;
    int designAverageWidth = 0;
};

// The direction of a face's baseline: `escapement` tenths of a degree counter-clockwise from the
// x axis, as a unit vector on screen (y downwards).
struct Baseline {
    explicit Baseline(long escapement = 0);
    bool Rotated() const { return cosine != 1.0; }
    double cosine = 1.0;
    double sine = 0.0;
};

class FontFace {
public:
    // How a logical font asks for its size and rendering.
    struct Request {
        LONG height = 0;
        LONG width = 0;
        BYTE quality = DEFAULT_QUALITY;
        LONG escapement = 0;
    };

    // The shared face for the match at the requested size; null when FreeType cannot open it.
    static std::shared_ptr<FontFace> Open(const FontMatch& match, const Request& request);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FaceMetrics& Metrics() const { return metrics; }
    const std::string& Family() const { return family; }
    int Height() const { return metrics.ascent + metrics.descent; }
    const Baseline& Direction() const { return direction; }

    // The glyph of an ANSI (Windows-1252) character, rendered on first use.
    const Glyph& GlyphFor(unsigned char character);
    // The measure of a character, taken from its outline on first use.
    const GlyphMeasure& MeasureOf(unsigned char character) {
        if (!measured[character]) {
            Measure(character, measures[character]);
            measured[character] = true;
        }
        return measures[character];
    }
    int Advance(unsigned char character) { return MeasureOf(character).advance; }

    struct Handle;

private:
    FontFace(std::unique_ptr<Handle> opened, const FontMatch& match, std::string cacheKey);
    // Loads the character into the face's glyph slot, hinted and with any synthesised weight
    // or slant; false when not even the face's missing-character glyph loads.
    bool Load(unsigned char character);
    void Measure(unsigned char character, GlyphMeasure& measure);
    void Render(unsigned char character, Glyph& glyph);

    std::unique_ptr<Handle> face;
    std::string key;
    std::string family;
    FaceMetrics metrics;
    Baseline direction;
    bool antialias = true;
    bool embolden = false;
    bool oblique = false;
    std::int32_t loadFlags = 0;
    std::array<std::unique_ptr<Glyph>, 256> glyphs;
    std::array<GlyphMeasure, 256> measures{};
    std::array<bool, 256> measured{};
};

// Glyphs rendered since the layer was reset, for tests of the cache.
int RenderedGlyphCount();

// Windows-1252, the ANSI code page of the 8-bit text calls.
char32_t UnicodeFromAnsi(unsigned char character);

} // namespace win32::gdi

#endif
