// DrawEdge: which system colour each pixel of a border takes, the sides asked for, the middle,
// and the rectangle handed back with BF_ADJUST.
#include "gdi_test_support.h"

#include <map>
#include <string>

namespace {

using gdi_test::Canvas;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;
using gdi_test::Rows;

class EdgeTest : public GdiTest {};

// The canvas as one letter a pixel, by the system colour it shows: L 3-D light, D dark shadow,
// H highlight (and the window colour, the same white), S shadow, F face, K window frame, '.'
// what was there.
std::string Letters(const Canvas& canvas) {
    const std::map<int, char> letters{{COLOR_3DLIGHT, 'L'},   {COLOR_3DDKSHADOW, 'D'},
                                      {COLOR_3DHILIGHT, 'H'}, {COLOR_3DSHADOW, 'S'},
                                      {COLOR_3DFACE, 'F'},    {COLOR_WINDOWFRAME, 'K'}};
    std::string picture;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            char letter = '.';
            for (const auto& [index, name] : letters) {
                const COLORREF colour = GetSysColor(index);
                const std::uint32_t rgb = (std::uint32_t{GetRValue(colour)} << 16) |
                                          (std::uint32_t{GetGValue(colour)} << 8) |
                                          GetBValue(colour);
                if (canvas.At(x, y) == rgb) {
                    letter = name;
                }
            }
            picture += letter;
        }
        picture += '\n';
    }
    return picture;
}

TEST_F(EdgeTest, EdgesTakeTheirColoursSideBySide) {
    struct EdgeCase {
        const char* name;
        UINT edge;
        UINT flags;
        std::string expected;
    };
    const EdgeCase cases[] = {
        {"raised", EDGE_RAISED, BF_RECT, Rows({"LLLLLD", "LHHHSD", "LH..SD", "LSSSSD", "DDDDDD"})},
        {"sunken", EDGE_SUNKEN, BF_RECT, Rows({"SSSSSH", "SDDDLH", "SD..LH", "SLLLLH", "HHHHHH"})},
        {"etched", EDGE_ETCHED, BF_RECT, Rows({"SSSSSH", "SHHHSH", "SH..SH", "SSSSSH", "HHHHHH"})},
        {"bump", EDGE_BUMP, BF_RECT, Rows({"LLLLLD", "LDDDLD", "LD..LD", "LLLLLD", "DDDDDD"})},
        {"raised, top and left only", EDGE_RAISED, BF_TOPLEFT,
         Rows({"LLLLLL", "LHHHHH", "LH....", "LH....", "LH...."})},
        {"outer sunken border, bottom only", BDR_SUNKENOUTER, BF_BOTTOM,
         Rows({"......", "......", "......", "......", "HHHHHH"})},
        {"raised with the middle", EDGE_RAISED, BF_RECT | BF_MIDDLE,
         Rows({"LLLLLD", "LHHHSD", "LHFFSD", "LSSSSD", "DDDDDD"})},
        {"flat", EDGE_RAISED, BF_RECT | BF_FLAT | BF_MIDDLE,
         Rows({"SSSSSS", "SFFFFS", "SFFFFS", "SFFFFS", "SSSSSS"})},
        // The window colour is white, as the highlight is, and reads as H.
        {"mono", EDGE_SUNKEN, BF_RECT | BF_MONO | BF_MIDDLE,
         Rows({"KKKKKK", "KHHHHK", "KHHHHK", "KHHHHK", "KKKKKK"})},
    };
    for (const EdgeCase& edge : cases) {
        SCOPED_TRACE(edge.name);
        Canvas canvas(6, 5, 0x010203);
        RECT rect{0, 0, 6, 5};
        ASSERT_TRUE(DrawEdge(canvas.dc, &rect, edge.edge, edge.flags));
        EXPECT_EQ(Letters(canvas), edge.expected);
        EXPECT_EQ(rect.left, 0) << "the rectangle stays unless asked to adjust";
        EXPECT_EQ(rect.right, 6);
    }
}

TEST_F(EdgeTest, AdjustingLeavesTheRectangleInsideTheBorders) {
    struct AdjustCase {
        UINT edge;
        UINT flags;
        RECT expected;
    };
    const AdjustCase cases[] = {
        {EDGE_RAISED, BF_RECT | BF_ADJUST, RECT{3, 4, 18, 13}},
        {BDR_RAISEDINNER, BF_RECT | BF_ADJUST, RECT{2, 3, 19, 14}},
        {EDGE_SUNKEN, BF_LEFT | BF_BOTTOM | BF_ADJUST, RECT{3, 2, 20, 13}},
    };
    for (const AdjustCase& adjust : cases) {
        Canvas canvas(24, 18);
        RECT rect{1, 2, 20, 15};
        ASSERT_TRUE(DrawEdge(canvas.dc, &rect, adjust.edge, adjust.flags));
        EXPECT_EQ(rect.left, adjust.expected.left);
        EXPECT_EQ(rect.top, adjust.expected.top);
        EXPECT_EQ(rect.right, adjust.expected.right);
        EXPECT_EQ(rect.bottom, adjust.expected.bottom);
    }
}

TEST_F(EdgeTest, BadArgumentsAreRefusedAndEmptyRectanglesDrawNothing) {
    Canvas canvas(4, 4, 0x010203);
    RECT rect{0, 0, 4, 4};
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(DrawEdge(canvas.dc, nullptr, EDGE_RAISED, BF_RECT)); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(DrawEdge(canvas.dc, &rect, 0x10, BF_RECT)); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(DrawEdge(canvas.dc, &rect, EDGE_RAISED, 0x100)); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(DrawEdge(nullptr, &rect, EDGE_RAISED, BF_RECT)); }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
    RECT inverted{4, 4, 0, 0};
    EXPECT_TRUE(DrawEdge(canvas.dc, &inverted, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST));
    EXPECT_EQ(inverted.left, 4);
    EXPECT_EQ(Letters(canvas), Rows({"....", "....", "....", "...."}));
}

} // namespace
