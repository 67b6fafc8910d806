// A logical font: the LOGFONTA it was made from, and the face that realises it, opened the first
// time the font is measured or drawn with.
#ifndef TESSIVANE_GDI_FONT_H
#define TESSIVANE_GDI_FONT_H

#include "gdi/font_face.h"
#include "gdi/gdi_object.h"

#include <windows.h>

#include <memory>

namespace win32::gdi {

class Font : public GdiObject {
public:
    static constexpr ObjectKind objectKind = ObjectKind::Font;
    explicit Font(const LOGFONTA& description) : GdiObject(objectKind), logFont(description) {}

    // The realising face; null with ERROR_FILE_NOT_FOUND when no installed font can serve.
    FontFace* Realize();
    // Lets go of the face, so the next use matches the font again.
    void Unrealize() { face.reset(); }

    const LOGFONTA logFont;

private:
    std::shared_ptr<FontFace> face;
};

} // namespace win32::gdi

#endif
