// EnumFontFamiliesExA over the installed DejaVu faces: families, styles, the filter, the
// callback's answer and the descriptions it is given.
#include "gdi_test_support.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using gdi_test::ErrorOf;
using gdi_test::GdiTest;

struct Seen {
    std::string face;
    std::string style;
    std::string fullName;
    LOGFONTA logFont;
    NEWTEXTMETRICA metrics;
    DWORD type;
};

struct Listener {
    std::vector<Seen> seen;
    int stopAfter = -1; // answers 0 at this call
    int answer = 1;
};

int CALLBACK Record(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type, LPARAM data) {
    auto& listener = *reinterpret_cast<Listener*>(data);
    const auto* full = reinterpret_cast<const ENUMLOGFONTEXA*>(font);
    const auto* extended = reinterpret_cast<const NEWTEXTMETRICEXA*>(metrics);
    listener.seen.push_back(Seen{font->lfFaceName, reinterpret_cast<const char*>(full->elfStyle),
                                 reinterpret_cast<const char*>(full->elfFullName), *font,
                                 extended->ntmTm, type});
    return static_cast<int>(listener.seen.size()) == listener.stopAfter ? 0 : listener.answer;
}

class FontEnumerationTest : public GdiTest {
protected:
    void SetUp() override {
        GdiTest::SetUp();
        dc = CreateCompatibleDC(nullptr);
    }
    void TearDown() override {
        DeleteDC(dc);
        GdiTest::TearDown();
    }
    int Enumerate(const char* face, BYTE charSet, Listener& listener) {
        LOGFONTA filter{};
        filter.lfCharSet = charSet;
        std::strncpy(filter.lfFaceName, face, LF_FACESIZE - 1);
        return EnumFontFamiliesExA(dc, &filter, &Record, reinterpret_cast<LPARAM>(&listener), 0);
    }

    HDC dc = nullptr;
};

TEST_F(FontEnumerationTest, AnEmptyNameListsEachFamilyOnce) {
    Listener listener;
    EXPECT_EQ(Enumerate("", DEFAULT_CHARSET, listener), 1);
    std::set<std::string> families;
    for (const Seen& seen : listener.seen) {
        EXPECT_TRUE(families.insert(seen.face).second) << seen.face << " twice";
        EXPECT_EQ(seen.type, static_cast<DWORD>(TRUETYPE_FONTTYPE));
        EXPECT_EQ(seen.logFont.lfCharSet, ANSI_CHARSET);
        EXPECT_FALSE(seen.fullName.empty());
        EXPECT_EQ(seen.metrics.tmHeight, seen.logFont.lfHeight);
        EXPECT_EQ(seen.metrics.tmAscent + seen.metrics.tmDescent, seen.metrics.tmHeight);
        EXPECT_GT(seen.metrics.ntmSizeEM, 0u);
    }
    for (const char* family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"}) {
        EXPECT_EQ(families.count(family), 1u) << family;
    }
    // A family is told by its regular face.
    for (const Seen& seen : listener.seen) {
        if (seen.face == "DejaVu Sans") {
            EXPECT_EQ(seen.logFont.lfWeight, FW_NORMAL);
            EXPECT_EQ(seen.logFont.lfItalic, 0);
            EXPECT_EQ(seen.metrics.ntmFlags, static_cast<DWORD>(NTM_REGULAR));
        }
        if (seen.face == "DejaVu Sans Mono") {
            EXPECT_EQ(seen.logFont.lfPitchAndFamily & 0x03, FIXED_PITCH);
        }
    }
}

TEST_F(FontEnumerationTest, ANameListsThatFamilysStyles) {
    Listener listener;
    EXPECT_EQ(Enumerate("dejavu sans mono", ANSI_CHARSET, listener), 1);
    ASSERT_GE(listener.seen.size(), 2u);
    std::set<std::string> styles;
    bool sawBold = false;
    for (const Seen& seen : listener.seen) {
        EXPECT_EQ(seen.face, "DejaVu Sans Mono");
        EXPECT_TRUE(styles.insert(seen.style).second) << seen.style << " twice";
        if (seen.logFont.lfWeight == FW_BOLD) {
            sawBold = true;
            EXPECT_NE(seen.metrics.ntmFlags & NTM_BOLD, 0u);
        }
    }
    EXPECT_TRUE(sawBold);
    // Each description makes a font that draws in that family.
    HFONT made = CreateFontIndirectA(&listener.seen.front().logFont);
    HGDIOBJ old = SelectObject(dc, made);
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc, sizeof face, face);
    EXPECT_STREQ(face, "DejaVu Sans Mono");
    SelectObject(dc, old);
    DeleteObject(made);
}

TEST_F(FontEnumerationTest, TheCallbackDecidesTheEndAndTheAnswer) {
    struct AnswerCase {
        const char* name;
        const char* face;
        BYTE charSet;
        int stopAfter;
        int answer;
        int expected;
        std::size_t calls; // 0 for "all there are"
    };
    const AnswerCase cases[] = {
        {"stopped at once", "", DEFAULT_CHARSET, 1, 1, 0, 1},
        {"stopped at the second", "DejaVu Sans", DEFAULT_CHARSET, 2, 1, 0, 2},
        {"the last answer", "DejaVu Serif", DEFAULT_CHARSET, -1, 7, 7, 0},
        {"no such face", "No Such Face", DEFAULT_CHARSET, -1, 7, 1, 0},
        {"another character set", "DejaVu Sans", SYMBOL_CHARSET, -1, 7, 1, 0},
    };
    for (const AnswerCase& answer : cases) {
        SCOPED_TRACE(answer.name);
        Listener listener;
        listener.stopAfter = answer.stopAfter;
        listener.answer = answer.answer;
        EXPECT_EQ(Enumerate(answer.face, answer.charSet, listener), answer.expected);
        if (answer.calls != 0) {
            EXPECT_EQ(listener.seen.size(), answer.calls);
        } else if (answer.expected == 1) {
            EXPECT_TRUE(listener.seen.empty());
        } else {
            EXPECT_FALSE(listener.seen.empty());
        }
    }
}

TEST_F(FontEnumerationTest, MissingArgumentsFail) {
    LOGFONTA filter{};
    filter.lfCharSet = DEFAULT_CHARSET;
    Listener listener;
    const auto data = reinterpret_cast<LPARAM>(&listener);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(EnumFontFamiliesExA(dc, nullptr, &Record, data, 0), 0); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(EnumFontFamiliesExA(dc, &filter, nullptr, data, 0), 0); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(
        ErrorOf([&] { EXPECT_EQ(EnumFontFamiliesExA(nullptr, &filter, &Record, data, 0), 0); }),
        static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_TRUE(listener.seen.empty());
}

} // namespace
