// Measuring text: extents with fit counts and partial extents, character and ABC widths, and
// text metrics that agree with the glyphs drawn.
#include "gdi_test_support.h"

#include <array>
#include <climits>
#include <cstring>
#include <string>

namespace {

using gdi_test::Canvas;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;
using gdi_test::white;

class TextMeasuringTest : public GdiTest {
protected:
    void SetUp() override {
        GdiTest::SetUp();
        canvas = std::make_unique<Canvas>(400, 80);
        Use(-12, "DejaVu Sans");
    }
    void TearDown() override {
        Release();
        canvas.reset();
        GdiTest::TearDown();
    }
    void Use(int height, const char* face) {
        Release();
        font = CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
        previous = SelectObject(canvas->dc, font);
    }
    void Release() {
        if (font != nullptr) {
            SelectObject(canvas->dc, previous);
            DeleteObject(font);
            font = nullptr;
        }
    }
    LONG Width(const std::string& text) const {
        SIZE size{};
        EXPECT_TRUE(
            GetTextExtentPoint32A(canvas->dc, text.data(), static_cast<int>(text.size()), &size));
        return size.cx;
    }

    std::unique_ptr<Canvas> canvas;
    HFONT font = nullptr;
    HGDIOBJ previous = nullptr;
};

TEST_F(TextMeasuringTest, PartialExtentsAndTheFitCount) {
    const std::string text = "Hello, world";
    const int length = static_cast<int>(text.size());
    for (const int extra : {0, 3}) {
        SCOPED_TRACE(extra);
        SetTextCharacterExtra(canvas->dc, extra);
        std::array<INT, 16> extents{};
        extents.fill(-7);
        SIZE size{};
        INT fit = -1;
        ASSERT_TRUE(GetTextExtentExPointA(canvas->dc, text.data(), length, Width("Hello"), &fit,
                                          extents.data(), &size));
        EXPECT_EQ(fit, 5);
        EXPECT_EQ(size.cx, Width(text));
        for (int i = 0; i < length; ++i) {
            EXPECT_EQ(extents[static_cast<std::size_t>(i)], Width(text.substr(0, i + 1)))
                << "character " << i;
        }
        EXPECT_EQ(extents[static_cast<std::size_t>(length)], -7) << "nothing past the text";
        ASSERT_TRUE(GetTextExtentExPointA(canvas->dc, text.data(), length, Width("Hello") - 1, &fit,
                                          nullptr, &size));
        EXPECT_EQ(fit, 4);
        ASSERT_TRUE(
            GetTextExtentExPointA(canvas->dc, text.data(), length, INT_MAX, &fit, nullptr, &size));
        EXPECT_EQ(fit, length);
        ASSERT_TRUE(
            GetTextExtentExPointA(canvas->dc, text.data(), length, 0, &fit, nullptr, &size));
        EXPECT_EQ(fit, 0);
    }
    SIZE size{};
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_FALSE(
                      GetTextExtentExPointA(canvas->dc, "a", -1, 10, nullptr, nullptr, &size));
              }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_FALSE(
                      GetTextExtentExPointA(canvas->dc, "a", 1, 10, nullptr, nullptr, nullptr));
              }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_FALSE(GetTextExtentExPointA(nullptr, "a", 1, 10, nullptr, nullptr, &size));
              }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(TextMeasuringTest, CharacterWidthsAreTheAdvancesDrawn) {
    std::array<INT, 256> widths{};
    ASSERT_TRUE(GetCharWidth32A(canvas->dc, 0, 255, widths.data()));
    std::array<ABC, 256> abc{};
    ASSERT_TRUE(GetCharABCWidthsA(canvas->dc, 0, 255, abc.data()));
    SetBkMode(canvas->dc, TRANSPARENT);
    for (const unsigned char character : std::string("AWfgijy.,;@&%M\xE9\xC6")) {
        SCOPED_TRACE(static_cast<int>(character));
        const char text[2] = {static_cast<char>(character), 'H'};
        EXPECT_EQ(widths[character], Width(std::string(1, text[0])));
        const ABC& measured = abc[character];
        EXPECT_EQ(measured.abcA + static_cast<int>(measured.abcB) + measured.abcC,
                  widths[character]);
        // The ink of the character lies in its black box, and the next one starts one advance on.
        canvas->Fill(white);
        TextOutA(canvas->dc, 40, 10, text, 1);
        const RECT ink = canvas->InkBounds();
        EXPECT_GE(ink.left, 40 + measured.abcA);
        EXPECT_LE(ink.right, 40 + measured.abcA + static_cast<LONG>(measured.abcB));
        canvas->Fill(white);
        TextOutA(canvas->dc, 40, 10, text, 2);
        const std::string together = canvas->Picture();
        canvas->Fill(white);
        TextOutA(canvas->dc, 40, 10, text, 1);
        TextOutA(canvas->dc, 40 + widths[character], 10, text + 1, 1);
        EXPECT_EQ(canvas->Picture(), together);
    }
    INT one = 0;
    ASSERT_TRUE(GetCharWidth32A(canvas->dc, 'W', 'W', &one));
    EXPECT_EQ(one, widths['W']);
}

TEST_F(TextMeasuringTest, MeasuringRendersNoGlyph) {
    // Found by fuzzing: the widths of a whole code page in a huge font took seconds when every
    // glyph was rendered to be measured.
    Use(-2000, "DejaVu Serif");
    const int rendered = win32test::GlyphRenderCount();
    std::array<INT, 256> widths{};
    std::array<ABC, 256> abc{};
    SIZE size{};
    EXPECT_TRUE(GetCharWidth32A(canvas->dc, 0, 255, widths.data()));
    EXPECT_TRUE(GetCharABCWidthsA(canvas->dc, 0, 255, abc.data()));
    EXPECT_TRUE(GetTextExtentPoint32A(canvas->dc, "Sampling", 8, &size));
    EXPECT_EQ(win32test::GlyphRenderCount(), rendered);
    EXPECT_GT(widths['W'], 1000);
    EXPECT_EQ(abc['W'].abcA + static_cast<int>(abc['W'].abcB) + abc['W'].abcC, widths['W']);
}

TEST_F(TextMeasuringTest, CharacterRangesAreChecked) {
    std::array<INT, 4> widths{};
    std::array<ABC, 4> abc{};
    struct RangeCase {
        const char* name;
        HDC dc;
        UINT first;
        UINT last;
        bool buffer;
        DWORD error;
    };
    const RangeCase cases[] = {
        {"reversed", canvas->dc, 'b', 'a', true, ERROR_INVALID_PARAMETER},
        {"past the code page", canvas->dc, 254, 257, true, ERROR_INVALID_PARAMETER},
        {"no buffer", canvas->dc, 'a', 'b', false, ERROR_INVALID_PARAMETER},
        {"no context", nullptr, 'a', 'b', true, ERROR_INVALID_HANDLE},
    };
    for (const RangeCase& range : cases) {
        SCOPED_TRACE(range.name);
        EXPECT_EQ(ErrorOf([&] {
                      EXPECT_FALSE(GetCharWidth32A(range.dc, range.first, range.last,
                                                   range.buffer ? widths.data() : nullptr));
                  }),
                  range.error);
        EXPECT_EQ(ErrorOf([&] {
                      EXPECT_FALSE(GetCharABCWidthsA(range.dc, range.first, range.last,
                                                     range.buffer ? abc.data() : nullptr));
                  }),
                  range.error);
    }
}

TEST_F(TextMeasuringTest, MetricsHoldEveryGlyphDrawn) {
    std::string every;
    for (int character = 0x21; character <= 0xFF; ++character) {
        every += static_cast<char>(character);
    }
    struct FontCase {
        int height;
        const char* face;
    };
    const FontCase cases[] = {{-9, "DejaVu Sans"},
                              {-12, "DejaVu Serif"},
                              {-16, "DejaVu Sans Mono"},
                              {20, "DejaVu Sans"},
                              {-30, "DejaVu Serif"}};
    for (const FontCase& face : cases) {
        SCOPED_TRACE(face.face);
        SCOPED_TRACE(face.height);
        Use(face.height, face.face);
        TEXTMETRICA metrics{};
        ASSERT_TRUE(GetTextMetricsA(canvas->dc, &metrics));
        EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
        std::array<INT, 256> widths{};
        ASSERT_TRUE(GetCharWidth32A(canvas->dc, 0, 255, widths.data()));
        INT widest = 0;
        for (int character = 0x20; character <= 0xFF; ++character) {
            widest = std::max(widest, widths[static_cast<std::size_t>(character)]);
        }
        EXPECT_LE(widest, metrics.tmMaxCharWidth);
        EXPECT_GT(metrics.tmAveCharWidth, 0);
        EXPECT_LE(metrics.tmAveCharWidth, widest);
        // A handful at a time, each drawn on the baseline at 40: its ink stays in the cell.
        SetBkMode(canvas->dc, TRANSPARENT);
        SetTextAlign(canvas->dc, TA_BASELINE);
        for (std::size_t start = 0; start < every.size(); start += 8) {
            canvas->Fill(white);
            const std::string part = every.substr(start, 8);
            TextOutA(canvas->dc, 4, 40, part.data(), static_cast<int>(part.size()));
            const RECT ink = canvas->InkBounds();
            if (ink.right == 0) {
                continue;
            }
            EXPECT_GE(ink.top, 40 - metrics.tmAscent) << part;
            EXPECT_LE(ink.bottom, 40 + metrics.tmDescent) << part;
        }
    }
}

} // namespace
