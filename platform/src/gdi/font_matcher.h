// Finds the installed font file for a logical font the way the desktop does: fontconfig gets the
// face name, weight, slant and pitch, applies the system's substitutions (so "Tahoma" becomes
// the nearest installed face) and reports the rendering settings the desktop asks for.
#ifndef TESSIVANE_GDI_FONT_MATCHER_H
#define TESSIVANE_GDI_FONT_MATCHER_H

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win32::gdi {

struct FontMatch {
    std::string file;
    int faceIndex = 0;
    std::string family;
    // The face lacks the weight or slant asked for, so it is to be drawn bolder or slanted.
    bool embolden = false;
    bool oblique = false;
    bool antialias = true;
    bool hinting = true;
    bool lightHinting = false;
    bool autohint = false;
};

// A toolkit in this process uses fontconfig's current configuration: matching uses it too
// instead of loading a second copy. Takes effect only before the first match.
void ShareCurrentFontConfiguration();

// Whether the font configuration knows any font at all.
bool FontsInstalled();

// Empty when fontconfig knows no font at all.
std::optional<FontMatch> MatchFont(const LOGFONTA& font);

// One installed face as fontconfig lists it.
struct InstalledFace {
    FontMatch match;
    std::string style;
    std::string fullName;
    int weight = FW_NORMAL;
    bool italic = false;
    bool fixedPitch = false;
    bool outline = true;
};

// The installed faces of `family` (every family's when empty), sorted by family, each family's
// regular face first.
std::vector<InstalledFace> ListFaces(std::string_view family);

} // namespace win32::gdi

#endif
