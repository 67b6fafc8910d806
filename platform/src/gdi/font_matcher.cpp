#include "gdi/font_matcher.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <errno.h>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>

namespace win32::gdi {

namespace {

constexpr BYTE pitchMask = 0x03;
constexpr BYTE familyMask = 0xF0;
constexpr BYTE scriptFamily = 0x40;
constexpr BYTE decorativeFamily = 0x50;

// The generic family that stands in when the named face is missing.
const char* GenericFamily(BYTE pitchAndFamily) {
    if ((pitchAndFamily & pitchMask) == FIXED_PITCH) {
        return "monospace";
    }
    switch (pitchAndFamily & familyMask) {
    case FF_ROMAN:
        return "serif";
    case FF_SWISS:
        return "sans-serif";
    case FF_MODERN:
        return "monospace";
    case scriptFamily:
        return "cursive";
    case decorativeFamily:
        return "fantasy";
    default:
        return nullptr;
    }
}

std::string FaceName(const LOGFONTA& font) {
    const std::string_view name(font.lfFaceName, LF_FACESIZE);
    return std::string(name.substr(0, name.find('\0')));
}

FcConfig* loadedConfiguration = nullptr;
bool shareCurrentConfiguration = false;

void DestroyConfiguration() {
    FcConfigDestroy(loadedConfiguration);
    loadedConfiguration = nullptr;
}

bool HoldsFonts(FcConfig* configuration) {
    const FcFontSet* fonts =
        configuration != nullptr ? FcConfigGetFonts(configuration, FcSetSystem) : nullptr;
    return fonts != nullptr && fonts->nfont > 0;
}

// The layer's own reference to a font configuration, given back at exit: the one that a
// toolkit in the process uses as well, or else a copy of the system's of its own, so that what
// it loads is freed at exit without touching a copy that a toolkit may load later. Says once
// when there is no font at all, since every text is then left out.
FcConfig* Configuration() {
    static const bool loaded = [] {
        loadedConfiguration =
            shareCurrentConfiguration ? FcConfigReference(nullptr) : FcInitLoadConfigAndFonts();
        if (loadedConfiguration != nullptr) {
            std::atexit(&DestroyConfiguration);
        }
        if (!HoldsFonts(loadedConfiguration)) {
            std::fprintf(stderr, "%s: no font was found: text is left out\n",
                         program_invocation_short_name);
        }
        return loadedConfiguration != nullptr;
    }();
    return loaded ? loadedConfiguration : nullptr;
}

bool BoolOf(FcPattern* pattern, const char* object, bool fallback) {
    FcBool value = FcFalse;
    return FcPatternGetBool(pattern, object, 0, &value) == FcResultMatch ? value != FcFalse
                                                                         : fallback;
}

using PatternOwner = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

std::optional<FontMatch> Lookup(const LOGFONTA& font) {
    FcConfig* configuration = Configuration();
    if (configuration == nullptr) {
        return std::nullopt;
    }
    // Owned, so that a failed allocation on the way frees the patterns too.
    const PatternOwner request(FcPatternCreate(), &FcPatternDestroy);
    FcPattern* pattern = request.get();
    if (pattern == nullptr) {
        return std::nullopt;
    }
    const std::string face = FaceName(font);
    if (!face.empty()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    }
    if (const char* generic = GenericFamily(font.lfPitchAndFamily)) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(generic));
    }
    const int weight = font.lfWeight > 0 ? static_cast<int>(font.lfWeight) : FW_NORMAL;
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight > 1000 ? 1000 : weight));
    FcPatternAddInteger(pattern, FC_SLANT, font.lfItalic != 0 ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if ((font.lfPitchAndFamily & pitchMask) == FIXED_PITCH) {
        FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
    }
    if (font.lfHeight != 0) {
        FcPatternAddDouble(pattern, FC_PIXEL_SIZE, std::abs(static_cast<double>(font.lfHeight)));
    }
    FcConfigSubstitute(configuration, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    const PatternOwner answer(FcFontMatch(configuration, pattern, &result), &FcPatternDestroy);
    FcPattern* matched = answer.get();
    if (matched == nullptr) {
        return std::nullopt;
    }

    std::optional<FontMatch> found;
    FcChar8* file = nullptr;
    if (FcPatternGetString(matched, FC_FILE, 0, &file) == FcResultMatch) {
        FontMatch match;
        match.file = reinterpret_cast<const char*>(file);
        int index = 0;
        if (FcPatternGetInteger(matched, FC_INDEX, 0, &index) == FcResultMatch) {
            match.faceIndex = index;
        }
        FcChar8* family = nullptr;
        if (FcPatternGetString(matched, FC_FAMILY, 0, &family) == FcResultMatch) {
            match.family = reinterpret_cast<const char*>(family);
        }
        match.embolden = BoolOf(matched, FC_EMBOLDEN, false);
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(matched, FC_SLANT, 0, &slant);
        match.oblique = font.lfItalic != 0 && slant == FC_SLANT_ROMAN;
        match.antialias = BoolOf(matched, FC_ANTIALIAS, true);
        match.hinting = BoolOf(matched, FC_HINTING, true);
        int hintStyle = FC_HINT_FULL;
        if (FcPatternGetInteger(matched, FC_HINT_STYLE, 0, &hintStyle) == FcResultMatch) {
            match.hinting = match.hinting && hintStyle != FC_HINT_NONE;
            match.lightHinting = hintStyle == FC_HINT_SLIGHT;
        }
        match.autohint = BoolOf(matched, FC_AUTOHINT, false);
        found = std::move(match);
    }
    return found;
}

std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch
               ? std::string(reinterpret_cast<const char*>(value))
               : std::string();
}

int IntegerOf(FcPattern* pattern, const char* object, int fallback) {
    int value = fallback;
    FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}

InstalledFace FaceOf(FcPattern* pattern) {
    InstalledFace face;
    face.match.file = StringOf(pattern, FC_FILE);
    face.match.faceIndex = IntegerOf(pattern, FC_INDEX, 0);
    face.match.family = StringOf(pattern, FC_FAMILY);
    face.style = StringOf(pattern, FC_STYLE);
    face.fullName = StringOf(pattern, FC_FULLNAME);
    if (face.fullName.empty()) {
        face.fullName = face.match.family + ' ' + face.style;
    }
    face.weight = FcWeightToOpenType(IntegerOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR));
    face.italic = IntegerOf(pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    face.fixedPitch = IntegerOf(pattern, FC_SPACING, FC_PROPORTIONAL) == FC_MONO;
    face.outline = BoolOf(pattern, FC_OUTLINE, true);
    return face;
}

} // namespace

void ShareCurrentFontConfiguration() {
    shareCurrentConfiguration = true;
}

bool FontsInstalled() {
    return HoldsFonts(Configuration());
}

std::vector<InstalledFace> ListFaces(std::string_view family) {
    std::vector<InstalledFace> faces;
    FcConfig* configuration = Configuration();
    // Owned, so that a failed allocation on the way frees what fontconfig made.
    const PatternOwner pattern(FcPatternCreate(), &FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, FC_FULLNAME, FC_WEIGHT, FC_SLANT,
                         FC_SPACING, FC_OUTLINE, static_cast<char*>(nullptr)),
        &FcObjectSetDestroy);
    if (configuration == nullptr || pattern == nullptr || objects == nullptr) {
        return faces;
    }
    const std::string name(family);
    if (!name.empty()) {
        FcPatternAddString(pattern.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(name.c_str()));
    }
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> set(
        FcFontList(configuration, pattern.get(), objects.get()), &FcFontSetDestroy);
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
        InstalledFace face = FaceOf(set->fonts[i]);
        if (!face.match.file.empty() && !face.match.family.empty()) {
            faces.push_back(std::move(face));
        }
    }
    // The regular face of a family first, then the others by how far they are from it.
    const auto order = [](const InstalledFace& face) {
        return std::make_tuple(std::cref(face.match.family), std::abs(face.weight - FW_NORMAL),
                               face.weight, face.italic, std::cref(face.style),
                               std::cref(face.match.file));
    };
    std::sort(faces.begin(), faces.end(),
              [&](const InstalledFace& a, const InstalledFace& b) { return order(a) < order(b); });
    return faces;
}

std::optional<FontMatch> MatchFont(const LOGFONTA& font) {
    // Matching reads the whole font configuration; the answers do not change while we run.
    using Request = std::tuple<std::string, LONG, LONG, BYTE, BYTE>;
    static std::map<Request, std::optional<FontMatch>> answers;
    Request request{FaceName(font), font.lfHeight, font.lfWeight, font.lfItalic,
                    font.lfPitchAndFamily};
    auto known = answers.find(request);
    if (known == answers.end()) {
        known = answers.emplace(std::move(request), Lookup(font)).first;
    }
    return known->second;
}

} // namespace win32::gdi
