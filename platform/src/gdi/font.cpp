#include "gdi/font.h"

#include "gdi/font_matcher.h"

namespace win32::gdi {

FontFace* Font::Realize() {
    if (face == nullptr) {
        if (const std::optional<FontMatch> match = MatchFont(logFont)) {
            face =
                FontFace::Open(*match, FontFace::Request{logFont.lfHeight, logFont.lfWidth,
                                                         logFont.lfQuality, logFont.lfEscapement});
        }
        if (face == nullptr) {
            SetLastError(ERROR_FILE_NOT_FOUND);
        }
    }
    return face.get();
}

} // namespace win32::gdi
