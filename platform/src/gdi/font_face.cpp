#include "gdi/font_face.h"

#include "common/reset.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>

namespace win32::gdi {

struct FontFace::Handle {
    FT_Face ft = nullptr;
    ~Handle() {
        if (ft != nullptr) {
            FT_Done_Face(ft);
        }
    }
};

namespace {

// The cell height of a font that asks for no particular height.
constexpr LONG defaultCellHeight = 16;
// Larger requests are drawn at this em size: a glyph of it is already megabytes.
constexpr double maximumEmPixels = 2048.0;
constexpr long fullTurn = 3600;
constexpr long quarterTurn = 900;

int renderedGlyphs = 0;

FT_Library Library() {
    // Opened once and kept for the life of the process, like the faces' shared table.
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        return FT_Init_FreeType(&opened) == 0 ? opened : nullptr;
    }();
    return library;
}

std::map<std::string, std::weak_ptr<FontFace>>& SharedFaces() {
    static auto* faces = new std::map<std::string, std::weak_ptr<FontFace>>;
    return *faces;
}

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

bool WantsAntialias(const FontMatch& match, BYTE quality) {
    if (quality == NONANTIALIASED_QUALITY) {
        return false;
    }
    if (quality == ANTIALIASED_QUALITY || quality == CLEARTYPE_QUALITY) {
        return true;
    }
    return match.antialias;
}

std::int32_t LoadFlagsFor(const FontMatch& match, bool antialias) {
    std::int32_t flags = FT_LOAD_DEFAULT;
    if (!antialias) {
        flags |= FT_LOAD_TARGET_MONO;
    } else if (!match.hinting) {
        flags |= FT_LOAD_NO_HINTING;
    } else if (match.lightHinting) {
        flags |= FT_LOAD_TARGET_LIGHT;
    } else {
        flags |= FT_LOAD_TARGET_NORMAL;
    }
    if (match.autohint) {
        flags |= FT_LOAD_FORCE_AUTOHINT;
    }
    return flags;
}

void CopyBitmap(const FT_Bitmap& bitmap, Glyph& glyph) {
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
    for (int row = 0; row < glyph.height; ++row) {
        const unsigned char* source =
            bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::uint8_t* destination =
            glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width;
        for (int column = 0; column < glyph.width; ++column) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                destination[column] = ((source[column / 8] >> (7 - column % 8)) & 1) != 0 ? 255 : 0;
            } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                const unsigned levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
                destination[column] = static_cast<std::uint8_t>(source[column] * 255u / levels);
            }
        }
    }
}

// Opens the face at the size the request means: a negative height is the em size, a positive
// one the cell height (ascent plus descent, as Windows measures them), 0 a default cell.
bool SetSize(FT_Face face, const FontFace::Request& request, FaceMetrics& metrics) {
    if (!FT_IS_SCALABLE(face)) {
        if (face->num_fixed_sizes <= 0) {
            return false;
        }
        const long wanted = std::labs(request.height != 0 ? request.height : defaultCellHeight);
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i) {
            if (std::labs(face->available_sizes[i].height - wanted) <
                std::labs(face->available_sizes[best].height - wanted)) {
                best = i;
            }
        }
        if (FT_Select_Size(face, best) != 0) {
            return false;
        }
        metrics.ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
        metrics.descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
        metrics.averageWidth = static_cast<int>((face->size->metrics.max_advance + 32) >> 6);
        metrics.maximumWidth = metrics.averageWidth;
        metrics.underlineOffset = 1;
        metrics.strikeoutOffset = -metrics.ascent / 3;
        metrics.scalable = false;
        return true;
    }

    const double unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const bool hasWinMetrics =
        os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0;
    const double designAscent = hasWinMetrics ? os2->usWinAscent : face->ascender;
    const double designDescent = hasWinMetrics ? os2->usWinDescent : -face->descender;
    const double designCell = std::max(designAscent + designDescent, 1.0);

    const double height = static_cast<double>(request.height);
    double emPixels =
        height < 0 ? -height : (height > 0 ? height : defaultCellHeight) * unitsPerEm / designCell;
    emPixels = std::clamp(emPixels, 1.0, maximumEmPixels);
    double emPixelsX = emPixels;
    const double designAverage = os2 != nullptr && os2->version != 0xFFFF ? os2->xAvgCharWidth : 0;
    if (request.width != 0 && designAverage > 0) {
        emPixelsX =
            std::clamp(std::abs(static_cast<double>(request.width)) * unitsPerEm / designAverage,
                       1.0, maximumEmPixels);
    }
    if (FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(emPixelsX * 64)),
                         static_cast<FT_F26Dot6>(std::lround(emPixels * 64)), 72, 72) != 0) {
        return false;
    }

    const double scale = emPixels / unitsPerEm;
    const double scaleX = emPixelsX / unitsPerEm;
    metrics.ascent = Round(designAscent * scale);
    metrics.descent = height > 0 ? static_cast<int>(request.height) - metrics.ascent
                                 : Round(designDescent * scale);
    metrics.internalLeading = std::max(0, metrics.ascent + metrics.descent - Round(emPixels));
    metrics.externalLeading = std::max(0, Round((face->height - designCell) * scale));
    metrics.averageWidth = designAverage > 0 ? Round(designAverage * scaleX) : 0;
    metrics.maximumWidth = Round(face->max_advance_width * scaleX);
    metrics.unitsPerEm = static_cast<int>(unitsPerEm);
    metrics.designCellHeight = static_cast<int>(designCell);
    metrics.designAverageWidth = static_cast<int>(designAverage);
    metrics.underlineThickness = std::max(1, Round(face->underline_thickness * scale));
    metrics.underlineOffset =
        std::max(1, Round(-face->underline_position * scale) - metrics.underlineThickness / 2);
    if (os2 != nullptr && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
        metrics.strikeoutThickness = std::max(1, Round(os2->yStrikeoutSize * scale));
        metrics.strikeoutOffset = -Round(os2->yStrikeoutPosition * scale);
    } else {
        metrics.strikeoutThickness = metrics.underlineThickness;
        metrics.strikeoutOffset = -metrics.ascent / 3;
    }
    return true;
}

long NormalAngle(long escapement) {
    return ((escapement % fullTurn) + fullTurn) % fullTurn;
}

std::string CacheKey(const FontMatch& match, const FontFace::Request& request, bool antialias) {
    return match.file + '\n' + std::to_string(match.faceIndex) + '\n' +
           std::to_string(request.height) + '\n' + std::to_string(request.width) + '\n' +
           std::to_string(NormalAngle(request.escapement)) + '\n' + (antialias ? 'a' : 'm') +
           (match.embolden ? 'b' : '-') + (match.oblique ? 'i' : '-') +
           (match.hinting ? (match.lightHinting ? 'l' : 'h') : 'n') + (match.autohint ? 'x' : '-');
}

void ResetGlyphCount() {
    renderedGlyphs = 0;
}

const internal::ResetHook resetHook{internal::ResetStage::Gdi, &ResetGlyphCount};

} // namespace

Baseline::Baseline(long escapement) {
    const long angle = NormalAngle(escapement);
    // Right angles exactly, so that text at 90 degrees stays on whole pixels.
    if (angle % quarterTurn == 0) {
        static constexpr double cosines[4] = {1.0, 0.0, -1.0, 0.0};
        static constexpr double sines[4] = {0.0, 1.0, 0.0, -1.0};
        cosine = cosines[angle / quarterTurn];
        sine = sines[angle / quarterTurn];
        return;
    }
    const double radians = static_cast<double>(angle) * std::numbers::pi / (fullTurn / 2);
    cosine = std::cos(radians);
    sine = std::sin(radians);
}

std::shared_ptr<FontFace> FontFace::Open(const FontMatch& match, const Request& request) {
    const bool antialias = WantsAntialias(match, request.quality);
    std::string key = CacheKey(match, request, antialias);
    auto& shared = SharedFaces();
    if (auto known = shared.find(key); known != shared.end()) {
        if (std::shared_ptr<FontFace> face = known->second.lock()) {
            return face;
        }
    }
    FT_Library library = Library();
    if (library == nullptr) {
        return nullptr;
    }
    auto handle = std::make_unique<Handle>();
    if (FT_New_Face(library, match.file.c_str(), match.faceIndex, &handle->ft) != 0) {
        handle->ft = nullptr;
        return nullptr;
    }
    FaceMetrics metrics;
    if (!SetSize(handle->ft, request, metrics)) {
        return nullptr;
    }
    std::shared_ptr<FontFace> face(new FontFace(std::move(handle), match, key));
    face->metrics = metrics;
    face->antialias = antialias;
    face->direction = Baseline(request.escapement);
    face->loadFlags = LoadFlagsFor(match, antialias);
    face->metrics.fixedPitch = FT_IS_FIXED_WIDTH(face->face->ft);
    if (face->metrics.averageWidth == 0) {
        face->metrics.averageWidth = face->Advance('x');
    }
    shared[key] = face;
    return face;
}

FontFace::FontFace(std::unique_ptr<Handle> opened, const FontMatch& match, std::string cacheKey)
    : face(std::move(opened)), key(std::move(cacheKey)), family(match.family),
      embolden(match.embolden), oblique(match.oblique) {}

FontFace::~FontFace() {
    auto& shared = SharedFaces();
    if (auto entry = shared.find(key); entry != shared.end() && entry->second.expired()) {
        shared.erase(entry);
    }
}

const Glyph& FontFace::GlyphFor(unsigned char character) {
    std::unique_ptr<Glyph>& cached = glyphs[character];
    if (cached == nullptr) {
        cached = std::make_unique<Glyph>();
        Render(character, *cached);
    }
    return *cached;
}

bool FontFace::Load(unsigned char character) {
    FT_Face ft = face->ft;
    const FT_UInt index = FT_Get_Char_Index(ft, UnicodeFromAnsi(character));
    if (FT_Load_Glyph(ft, index, loadFlags) != 0 && FT_Load_Glyph(ft, 0, loadFlags) != 0) {
        return false;
    }
    if (embolden) {
        FT_GlyphSlot_Embolden(ft->glyph);
    }
    if (oblique) {
        FT_GlyphSlot_Oblique(ft->glyph);
    }
    return true;
}

void FontFace::Measure(unsigned char character, GlyphMeasure& measure) {
    if (!Load(character)) {
        return;
    }
    const FT_GlyphSlot slot = face->ft->glyph;
    measure.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The pixels an outline touches, as the renderer covers them.
        if (slot->outline.n_points > 0) {
            FT_BBox box{};
            FT_Outline_Get_CBox(&slot->outline, &box);
            measure.blackLeft = static_cast<int>(box.xMin >> 6);
            measure.blackWidth = static_cast<int>((box.xMax + 63) >> 6) - measure.blackLeft;
        }
    } else {
        measure.blackLeft = slot->bitmap_left;
        measure.blackWidth = static_cast<int>(slot->bitmap.width);
    }
}

void FontFace::Render(unsigned char character, Glyph& glyph) {
    ++renderedGlyphs;
    if (!Load(character)) {
        return;
    }
    const FT_GlyphSlot slot = face->ft->glyph;
    // A rotated face turns each outline about its pen position once it has been hinted and
    // synthesised as if upright; bitmap strikes cannot turn and stay upright.
    if (direction.Rotated() && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        constexpr double oneInFixed = 65536.0;
        const FT_Matrix rotation{static_cast<FT_Fixed>(std::lround(direction.cosine * oneInFixed)),
                                 static_cast<FT_Fixed>(std::lround(-direction.sine * oneInFixed)),
                                 static_cast<FT_Fixed>(std::lround(direction.sine * oneInFixed)),
                                 static_cast<FT_Fixed>(std::lround(direction.cosine * oneInFixed))};
        FT_Outline_Transform(&slot->outline, &rotation);
    }
    if (FT_Render_Glyph(slot, antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) == 0) {
        CopyBitmap(slot->bitmap, glyph);
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
    }
}

int RenderedGlyphCount() {
    return renderedGlyphs;
}

char32_t UnicodeFromAnsi(unsigned char character) {
    // 0x80 to 0x9F differ from Latin-1; the five unassigned codes map to themselves.
    static constexpr char32_t windows1252[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (character >= 0x80 && character <= 0x9F) {
        return windows1252[character - 0x80];
    }
    return character;
}

} // namespace win32::gdi
