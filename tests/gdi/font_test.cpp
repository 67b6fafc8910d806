// Fonts: matching through fontconfig, the meaning of the height, metrics, shared faces and the
// glyph cache.
#include "gdi_test_support.h"

#include <cstring>
#include <string>

namespace {

using gdi_test::Canvas;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;

class FontTest : public GdiTest {};

HFONT MakeFont(int height, const char* face, int weight = FW_NORMAL, DWORD italic = 0,
               int width = 0, DWORD quality = DEFAULT_QUALITY) {
    return CreateFontA(height, width, 0, 0, weight, italic, 0, 0, ANSI_CHARSET, 0, 0, quality, 0,
                       face);
}

// Selects a font into a canvas for the lifetime of the object.
class Selected {
public:
    Selected(HDC context, HFONT selectedFont) : dc(context), font(selectedFont) {
        previous = SelectObject(dc, font);
    }
    ~Selected() {
        SelectObject(dc, previous);
        DeleteObject(font);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

    TEXTMETRICA Metrics() const {
        TEXTMETRICA metrics{};
        EXPECT_TRUE(GetTextMetricsA(dc, &metrics));
        return metrics;
    }
    SIZE Extent(const char* text) const {
        SIZE size{};
        EXPECT_TRUE(GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size));
        return size;
    }
    std::string Face() const {
        char name[LF_FACESIZE] = {};
        EXPECT_GT(GetTextFaceA(dc, sizeof(name), name), 0);
        return name;
    }

private:
    HDC dc;
    HFONT font;
    HGDIOBJ previous;
};

TEST_F(FontTest, TahomaFallsBackToAnInstalledFace) {
    Canvas canvas(60, 20);
    const Selected tahoma(canvas.dc, MakeFont(-9, "Tahoma"));
    const std::string face = tahoma.Face();
    EXPECT_FALSE(face.empty());
    EXPECT_GT(tahoma.Extent("Random").cx, 0);
    RECT box{0, 0, 60, 20};
    EXPECT_GT(DrawTextA(canvas.dc, "Random", -1, &box, DT_SINGLELINE), 0);
    EXPECT_NE(canvas.InkBounds().right, 0) << "drawn in " << face;
}

TEST_F(FontTest, FaceNamesMatchAsTheDesktopMatchesThem) {
    Canvas canvas(10, 10);
    EXPECT_EQ(Selected(canvas.dc, MakeFont(-12, "DejaVu Sans")).Face(), "DejaVu Sans");
    EXPECT_EQ(Selected(canvas.dc, MakeFont(-12, "dejavu sans mono")).Face(), "DejaVu Sans Mono");
    // An unknown face with a fixed pitch asks for a monospaced stand-in.
    const HFONT fixed = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                                    FIXED_PITCH | FF_MODERN, "No Such Face");
    const Selected monospaced(canvas.dc, fixed);
    EXPECT_EQ(monospaced.Extent("iiii").cx, monospaced.Extent("WWWW").cx);
    EXPECT_EQ(monospaced.Metrics().tmPitchAndFamily & TMPF_FIXED_PITCH, 0)
        << "the bit is clear for fixed-pitch fonts";
}

TEST_F(FontTest, NegativeHeightIsTheCharacterHeightPositiveTheCellHeight) {
    Canvas canvas(10, 10);
    for (const int height : {9, 12, 20, 33}) {
        SCOPED_TRACE(height);
        const TEXTMETRICA character =
            Selected(canvas.dc, MakeFont(-height, "DejaVu Sans")).Metrics();
        EXPECT_EQ(character.tmHeight - character.tmInternalLeading, height);
        EXPECT_EQ(character.tmAscent + character.tmDescent, character.tmHeight);
        const TEXTMETRICA cell = Selected(canvas.dc, MakeFont(height, "DejaVu Sans")).Metrics();
        EXPECT_EQ(cell.tmHeight, height);
        EXPECT_LT(cell.tmHeight - cell.tmInternalLeading, height);
    }
    const TEXTMETRICA fallback = Selected(canvas.dc, MakeFont(0, "DejaVu Sans")).Metrics();
    EXPECT_GT(fallback.tmHeight, 0) << "a height of 0 picks a default";
}

TEST_F(FontTest, WidthWeightAndSlantShapeTheText) {
    Canvas canvas(10, 10);
    const int regular = Selected(canvas.dc, MakeFont(-14, "DejaVu Sans")).Extent("Sampling").cx;
    const Selected bold(canvas.dc, MakeFont(-14, "DejaVu Sans", FW_BOLD));
    EXPECT_GT(bold.Extent("Sampling").cx, regular);
    EXPECT_EQ(bold.Metrics().tmWeight, FW_BOLD);
    const Selected italic(canvas.dc, MakeFont(-14, "DejaVu Sans", FW_NORMAL, 1));
    EXPECT_EQ(italic.Metrics().tmItalic, 1);
    const Selected wide(canvas.dc, MakeFont(-14, "DejaVu Sans", FW_NORMAL, 0, 20));
    EXPECT_NEAR(wide.Metrics().tmAveCharWidth, 20, 1);
    EXPECT_GT(wide.Extent("Sampling").cx, regular);
}

TEST_F(FontTest, GetObjectReturnsTheLogicalFont) {
    HFONT font = CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 1, 0, ANSI_CHARSET, 0, 0, 0, 0, "Tahoma");
    LOGFONTA description{};
    ASSERT_EQ(GetObjectA(font, sizeof(description), &description),
              static_cast<int>(sizeof(LOGFONTA)));
    EXPECT_EQ(description.lfHeight, -9);
    EXPECT_EQ(description.lfWeight, FW_NORMAL);
    EXPECT_EQ(description.lfUnderline, 1);
    EXPECT_STREQ(description.lfFaceName, "Tahoma");
    DeleteObject(font);

    // A face name longer than a LOGFONTA holds is cut, and an unterminated one is ended.
    LOGFONTA unterminated{};
    unterminated.lfHeight = -9;
    std::memset(unterminated.lfFaceName, 'x', LF_FACESIZE);
    font = CreateFontIndirectA(&unterminated);
    ASSERT_EQ(GetObjectA(font, sizeof(description), &description),
              static_cast<int>(sizeof(LOGFONTA)));
    EXPECT_EQ(std::string(description.lfFaceName), std::string(LF_FACESIZE - 1, 'x'));
    DeleteObject(font);
    EXPECT_EQ(ErrorOf([] { EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(FontTest, InjectedCreationFailure) {
    win32test::InjectFailure(win32test::Fault::CreateFontA, ERROR_NOT_ENOUGH_MEMORY, 0, 2);
    EXPECT_EQ(ErrorOf([] { EXPECT_EQ(MakeFont(-9, "Tahoma"), nullptr); }),
              static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    LOGFONTA font{};
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(CreateFontIndirectA(&font), nullptr); }),
              static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
    HFONT made = MakeFont(-9, "Tahoma");
    EXPECT_NE(made, nullptr);
    DeleteObject(made);
}

TEST_F(FontTest, GlyphsAreRenderedOncePerFace) {
    Canvas canvas(80, 20);
    RECT box{0, 0, 80, 20};
    {
        const Selected first(canvas.dc, MakeFont(-9, "Tahoma"));
        DrawTextA(canvas.dc, "Ordered", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        const int rendered = win32test::GlyphRenderCount();
        EXPECT_EQ(rendered, 4) << "one glyph for each distinct character";
        DrawTextA(canvas.dc, "Ordered", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EXPECT_EQ(win32test::GlyphRenderCount(), rendered)
            << "the second label comes from the cache";
        // A second font of the same file and size shares the face and its glyphs.
        HFONT twin = MakeFont(-9, "Tahoma");
        HGDIOBJ old = SelectObject(canvas.dc, twin);
        DrawTextA(canvas.dc, "Order", -1, &box, DT_SINGLELINE);
        EXPECT_EQ(win32test::GlyphRenderCount(), rendered);
        SelectObject(canvas.dc, old);
        DeleteObject(twin);
    }
    // With every font of that face deleted, the face and its cache are gone.
    const Selected again(canvas.dc, MakeFont(-9, "Tahoma"));
    const int before = win32test::GlyphRenderCount();
    DrawTextA(canvas.dc, "O", -1, &box, DT_SINGLELINE);
    EXPECT_EQ(win32test::GlyphRenderCount(), before + 1);
}

TEST_F(FontTest, StockFontsDrawText) {
    Canvas canvas(100, 30);
    for (const int stock : {SYSTEM_FONT, DEFAULT_GUI_FONT, ANSI_VAR_FONT, ANSI_FIXED_FONT,
                            OEM_FIXED_FONT, SYSTEM_FIXED_FONT, DEVICE_DEFAULT_FONT}) {
        SCOPED_TRACE(stock);
        canvas.Fill(gdi_test::white);
        HGDIOBJ old = SelectObject(canvas.dc, GetStockObject(stock));
        EXPECT_TRUE(TextOutA(canvas.dc, 0, 0, "Text", 4));
        TEXTMETRICA metrics{};
        EXPECT_TRUE(GetTextMetricsA(canvas.dc, &metrics));
        EXPECT_GT(metrics.tmHeight, 0);
        SelectObject(canvas.dc, old);
        EXPECT_NE(canvas.InkBounds().right, 0);
    }
}

} // namespace
