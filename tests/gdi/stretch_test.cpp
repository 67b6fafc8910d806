// StretchBlt, StretchDIBits and SetDIBitsToDevice: the pixels each stretching mode chooses,
// mirrored extents, scan-line bands and the clip.
#include "gdi_test_support.h"

#include <vector>

using namespace gdi_test;

namespace {

class StretchTest : public GdiTest {};

constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t lime = 0x00FF00;
constexpr std::uint32_t blue = 0x0000FF;

std::vector<std::uint32_t> Row(const Canvas& canvas, int y) {
    std::vector<std::uint32_t> row;
    for (int x = 0; x < canvas.width; ++x) {
        row.push_back(canvas.At(x, y));
    }
    return row;
}

void Paint(Canvas& canvas, std::initializer_list<std::uint32_t> pixels) {
    int i = 0;
    for (const std::uint32_t pixel : pixels) {
        canvas.bits[i++] = pixel;
    }
}

TEST_F(StretchTest, DoublingRepeatsEachPixelTwice) {
    Canvas source(3, 1);
    Paint(source, {red, lime, blue});
    Canvas target(6, 2, black);
    EXPECT_TRUE(StretchBlt(target.dc, 0, 0, 6, 2, source.dc, 0, 0, 3, 1, SRCCOPY));
    const std::vector<std::uint32_t> doubled{red, red, lime, lime, blue, blue};
    EXPECT_EQ(Row(target, 0), doubled);
    EXPECT_EQ(Row(target, 1), doubled);
}

TEST_F(StretchTest, ExtentsOfDifferentSignsMirror) {
    struct Case {
        int x, width, sourceX, sourceWidth;
        std::vector<std::uint32_t> row;
    };
    const Case cases[] = {
        {3, -3, 0, 3, {blue, lime, red}},
        {0, 3, 3, -3, {blue, lime, red}},
        {3, -3, 3, -3, {red, lime, blue}},
        {6, -6, 0, 3, {blue, blue, lime, lime, red, red}},
    };
    Canvas source(3, 1);
    Paint(source, {red, lime, blue});
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.x << ", " << test.width << " from " << test.sourceX
                                        << ", " << test.sourceWidth);
        Canvas target(static_cast<int>(test.row.size()), 1, black);
        EXPECT_TRUE(StretchBlt(target.dc, test.x, 0, test.width, 1, source.dc, test.sourceX, 0,
                               test.sourceWidth, 1, SRCCOPY));
        EXPECT_EQ(Row(target, 0), test.row);
    }
    // Vertically too: a negative height turns the image upside down.
    Canvas column(1, 2);
    Paint(column, {red, blue});
    Canvas flipped(1, 2, black);
    EXPECT_TRUE(StretchBlt(flipped.dc, 0, 2, 1, -2, column.dc, 0, 0, 1, 2, SRCCOPY));
    EXPECT_EQ(flipped.At(0, 0), blue);
    EXPECT_EQ(flipped.At(0, 1), red);
}

TEST_F(StretchTest, HalvingCombinesPixelsAsTheModeSays) {
    struct Case {
        int mode;
        std::vector<std::uint32_t> row;
    };
    const Case cases[] = {
        {BLACKONWHITE, {black, black}},
        {WHITEONBLACK, {white, white}},
        {COLORONCOLOR, {black, white}},
        {HALFTONE, {0x808080, 0x808080}},
    };
    Canvas source(4, 1);
    Paint(source, {black, white, white, black});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.mode);
        Canvas target(2, 1, lime);
        EXPECT_EQ(SetStretchBltMode(target.dc, test.mode), BLACKONWHITE);
        EXPECT_EQ(GetStretchBltMode(target.dc), test.mode);
        EXPECT_TRUE(StretchBlt(target.dc, 0, 0, 2, 1, source.dc, 0, 0, 4, 1, SRCCOPY));
        EXPECT_EQ(Row(target, 0), test.row);
    }
    // Bitwise, in colour too.
    Canvas colours(2, 1);
    Paint(colours, {0xF0F00F, 0x0FF0FF});
    Canvas target(1, 1);
    EXPECT_TRUE(StretchBlt(target.dc, 0, 0, 1, 1, colours.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(target.At(0, 0), 0x00F00Fu);
}

TEST_F(StretchTest, StretchingKeepsToTheClipAndTheOperation) {
    Canvas source(1, 1);
    Paint(source, {red});
    Canvas target(4, 4, blue);
    IntersectClipRect(target.dc, 1, 1, 3, 3);
    EXPECT_TRUE(StretchBlt(target.dc, -100, -100, 1000, 1000, source.dc, 0, 0, 1, 1, SRCPAINT));
    const RECT drawn = target.InkBounds(blue);
    EXPECT_TRUE(drawn.left == 1 && drawn.top == 1 && drawn.right == 3 && drawn.bottom == 3);
    EXPECT_EQ(target.At(1, 1), red | blue);
}

TEST_F(StretchTest, StretchBltRefusesWhatItCannotStretch) {
    Canvas canvas(2, 2);
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_FALSE(StretchBlt(canvas.dc, 0, 0, 2, 2, canvas.dc, 0, 0, 0, 2, SRCCOPY));
              }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_FALSE(StretchBlt(canvas.dc, 0, 0, 2, 2, nullptr, 0, 0, 2, 2, SRCCOPY));
              }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(SetStretchBltMode(canvas.dc, 5), 0); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([] { EXPECT_EQ(GetStretchBltMode(nullptr), 0); }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // The mode is part of the state SaveDC keeps.
    const int saved = SaveDC(canvas.dc);
    SetStretchBltMode(canvas.dc, HALFTONE);
    RestoreDC(canvas.dc, saved);
    EXPECT_EQ(GetStretchBltMode(canvas.dc), BLACKONWHITE);
    // Nothing to read: the destination is filled, not stretched.
    EXPECT_TRUE(StretchBlt(canvas.dc, 0, 0, 2, 1, nullptr, 0, 0, 0, 0, BLACKNESS));
    EXPECT_EQ(canvas.Picture(), Rows({"##", ".."}));
}

TEST_F(StretchTest, DibsAreDrawnFromTheirBottomRowUp) {
    // A bottom-up 2x2 DIB: scan 0 (the bottom row) red, blue; scan 1 lime, black.
    const std::uint32_t scans[4] = {red, blue, lime, black};
    const BITMAPINFO info = DibInfo(2, 2, 32);
    Canvas target(4, 4, white);
    EXPECT_EQ(
        StretchDIBits(target.dc, 0, 0, 4, 4, 0, 0, 2, 2, scans, &info, DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(Row(target, 0), (std::vector<std::uint32_t>{lime, lime, black, black}));
    EXPECT_EQ(Row(target, 3), (std::vector<std::uint32_t>{red, red, blue, blue}));

    // The source y counts from the bottom: row 0 of a 1-row source rectangle is scan 0.
    Canvas one(1, 1);
    EXPECT_EQ(StretchDIBits(one.dc, 0, 0, 1, 1, 1, 0, 1, 1, scans, &info, DIB_RGB_COLORS, SRCCOPY),
              1);
    EXPECT_EQ(one.At(0, 0), blue);

    // SetDIBitsToDevice with a band of one scan: only that scan's row is drawn.
    Canvas band(2, 2, white);
    EXPECT_EQ(SetDIBitsToDevice(band.dc, 0, 0, 2, 2, 0, 0, 1, 1, scans + 2, &info, DIB_RGB_COLORS),
              1);
    EXPECT_EQ(Row(band, 0), (std::vector<std::uint32_t>{lime, black}));
    EXPECT_EQ(Row(band, 1), (std::vector<std::uint32_t>{white, white}));

    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_EQ(StretchDIBits(one.dc, 0, 0, 0, 1, 0, 0, 1, 1, scans, &info,
                                          DIB_RGB_COLORS, SRCCOPY),
                            0);
              }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(StretchTest, MonochromeSourcesTakeTheDestinationColours) {
    HBITMAP mono = CreateBitmap(2, 1, 1, 1, "\x80\x00");
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(source, mono);
    Canvas target(4, 1);
    SetTextColor(target.dc, RGB(255, 0, 0));
    SetBkColor(target.dc, RGB(0, 0, 255));
    EXPECT_TRUE(StretchBlt(target.dc, 0, 0, 4, 1, source, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(Row(target, 0), (std::vector<std::uint32_t>{blue, blue, red, red}));
    SelectObject(source, previous);
    DeleteDC(source);
    DeleteObject(mono);
}

} // namespace
