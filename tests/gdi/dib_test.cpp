// Device-independent bits: GetDIBits and SetDIBits at every depth, colour tables, scan ranges,
// the header-only query, CreateDIBitmap, and the device-dependent bitmaps of CreateBitmap.
#include "gdi_test_support.h"

#include <cstring>
#include <vector>

using namespace gdi_test;

namespace {

class DibTest : public GdiTest {};

// A BITMAPINFO with room for a full colour table or three masks.
struct InfoWithTable {
    BITMAPINFOHEADER header;
    std::uint32_t table[256];

    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

InfoWithTable InfoFor(LONG width, LONG height, WORD bitCount, DWORD compression = BI_RGB) {
    InfoWithTable info{};
    info.header = DibInfo(width, height, bitCount).bmiHeader;
    info.header.biCompression = compression;
    if (compression == BI_BITFIELDS) {
        info.table[0] = bitCount == 16 ? 0xF800 : 0xFF0000;
        info.table[1] = bitCount == 16 ? 0x07E0 : 0x00FF00;
        info.table[2] = bitCount == 16 ? 0x001F : 0x0000FF;
    }
    return info;
}

constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t lime = 0x00FF00;
constexpr std::uint32_t blue = 0x0000FF;
constexpr std::uint32_t yellow = 0xFFFF00;

struct DepthCase {
    WORD bitCount;
    DWORD compression;
    // The first bytes of the scan line of the top row: red, lime (white, black, white at 1 bit).
    std::vector<std::uint8_t> topRowStart;
};

const DepthCase depthCases[] = {
    {1, BI_RGB, {0xA8}},
    {4, BI_RGB, {0x9A}},
    {8, BI_RGB, {9}},
    {16, BI_RGB, {0x00, 0x7C}},
    {16, BI_BITFIELDS, {0x00, 0xF8}},
    {24, BI_RGB, {0x00, 0x00, 0xFF}},
    {32, BI_RGB, {0x00, 0x00, 0xFF, 0x00}},
};

TEST_F(DibTest, EveryDepthRoundTripsAndStoresPixelsWhereTheLayoutSays) {
    constexpr int width = 5;
    constexpr int height = 3;
    for (const DepthCase& depth : depthCases) {
        for (const bool topDown : {false, true}) {
            SCOPED_TRACE(testing::Message() << depth.bitCount << " bits, compression "
                                            << depth.compression << (topDown ? ", top-down" : ""));
            Canvas drawn(width, height);
            const std::uint32_t colours[] = {red, lime, blue, yellow, black};
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const std::uint32_t colour = depth.bitCount == 1
                                                     ? ((x + y) % 2 == 0 ? white : black)
                                                     : colours[(x + y) % 5];
                    drawn.bits[y * width + x] = colour;
                }
            }
            InfoWithTable info =
                InfoFor(width, topDown ? -height : height, depth.bitCount, depth.compression);
            const std::size_t stride = (width * depth.bitCount + 31) / 32 * 4;
            std::vector<std::uint8_t> bits(stride * height, 0xEE);
            ASSERT_EQ(GetDIBits(drawn.dc, drawn.bitmap, 0, height, bits.data(), info.Info(),
                                DIB_RGB_COLORS),
                      height);
            EXPECT_EQ(info.header.biSizeImage, stride * height);
            const std::size_t topScan = topDown ? 0 : height - 1;
            EXPECT_EQ(std::vector<std::uint8_t>(
                          bits.begin() + static_cast<std::ptrdiff_t>(topScan * stride),
                          bits.begin() + static_cast<std::ptrdiff_t>(topScan * stride +
                                                                     depth.topRowStart.size())),
                      depth.topRowStart);

            Canvas copy(width, height, 0x123456);
            ASSERT_EQ(SetDIBits(copy.dc, copy.bitmap, 0, height, bits.data(), info.Info(),
                                DIB_RGB_COLORS),
                      height);
            for (int i = 0; i < width * height; ++i) {
                ASSERT_EQ(copy.bits[i], drawn.bits[i]) << "pixel " << i;
            }
        }
    }
}

TEST_F(DibTest, ColourTablesAreWrittenAndRead) {
    Canvas canvas(4, 1);
    // Two colours by index: 0 yellow, 1 blue; the row is 0, 1, 1, 0.
    InfoWithTable info = InfoFor(4, 1, 8);
    info.header.biClrUsed = 2;
    info.table[0] = yellow;
    info.table[1] = blue;
    const std::uint8_t row[4] = {0, 1, 1, 0};
    ASSERT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 1, row, info.Info(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(canvas.At(0, 0), yellow);
    EXPECT_EQ(canvas.At(1, 0), blue);
    EXPECT_EQ(canvas.At(3, 0), yellow);

    // Reading at 4 bits gives the sixteen-colour table and each pixel's index in it.
    InfoWithTable read = InfoFor(4, 1, 4);
    std::uint8_t bits[4] = {};
    ASSERT_EQ(GetDIBits(canvas.dc, canvas.bitmap, 0, 1, bits, read.Info(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(read.table[11], yellow);
    EXPECT_EQ(read.table[12], blue);
    EXPECT_EQ(bits[0], 0xBC);
    EXPECT_EQ(bits[1], 0xCB);

    // An index past a short table reads as black.
    const std::uint8_t outside[4] = {5, 5, 5, 5};
    ASSERT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 1, outside, info.Info(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(canvas.At(2, 0), black);
}

TEST_F(DibTest, ScanRangesCountInTheOrderOfTheMemory) {
    Canvas canvas(1, 4);
    const std::uint32_t scans[2] = {red, blue};
    InfoWithTable bottomUp = InfoFor(1, 4, 32);
    // Scans 1 and 2 of a bottom-up DIB are rows 2 and 1 from the top.
    EXPECT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 1, 2, scans, bottomUp.Info(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(canvas.At(0, 0), white);
    EXPECT_EQ(canvas.At(0, 1), blue);
    EXPECT_EQ(canvas.At(0, 2), red);
    EXPECT_EQ(canvas.At(0, 3), white);
    // Only the scans that exist are set; none past the end.
    EXPECT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 3, 5, scans, bottomUp.Info(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(canvas.At(0, 0), red);
    EXPECT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 4, 1, scans, bottomUp.Info(), DIB_RGB_COLORS), 0);

    InfoWithTable topDown = InfoFor(1, -4, 32);
    std::uint32_t read[2] = {};
    EXPECT_EQ(GetDIBits(canvas.dc, canvas.bitmap, 1, 2, read, topDown.Info(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(read[0], blue);
    EXPECT_EQ(read[1], red);
}

TEST_F(DibTest, TheHeaderOnlyQuery) {
    Canvas canvas(5, 3);
    // Bit count 0: the bitmap's own format, without touching any colour table.
    InfoWithTable info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.table[0] = 0xCAFE;
    EXPECT_NE(GetDIBits(canvas.dc, canvas.bitmap, 0, 0, nullptr, info.Info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(info.header.biWidth, 5);
    EXPECT_EQ(info.header.biHeight, 3);
    EXPECT_EQ(info.header.biBitCount, 32);
    EXPECT_EQ(info.header.biPlanes, 1);
    EXPECT_EQ(info.header.biSizeImage, 5u * 3 * 4);
    EXPECT_EQ(info.table[0], 0xCAFEu);

    // A bit count asked for: the size such bits take, and the table for it.
    info.header.biBitCount = 24;
    EXPECT_NE(GetDIBits(canvas.dc, canvas.bitmap, 0, 0, nullptr, info.Info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(info.header.biSizeImage, 16u * 3);
    info.header.biBitCount = 1;
    EXPECT_NE(GetDIBits(canvas.dc, canvas.bitmap, 0, 0, nullptr, info.Info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(info.header.biSizeImage, 4u * 3);
    EXPECT_EQ(info.table[0], black);
    EXPECT_EQ(info.table[1], white);
}

TEST_F(DibTest, BadInfoIsRefusedWithItsError) {
    Canvas canvas(2, 2);
    const std::uint32_t bits[64] = {};
    struct Case {
        const char* what;
        void (*spoil)(BITMAPINFOHEADER&);
        DWORD error;
    };
    const Case cases[] = {
        {"short header", [](BITMAPINFOHEADER& h) { h.biSize = 12; }, ERROR_INVALID_PARAMETER},
        {"two planes", [](BITMAPINFOHEADER& h) { h.biPlanes = 2; }, ERROR_INVALID_PARAMETER},
        {"7 bits", [](BITMAPINFOHEADER& h) { h.biBitCount = 7; }, ERROR_INVALID_PARAMETER},
        {"unknown compression", [](BITMAPINFOHEADER& h) { h.biCompression = 9; },
         ERROR_INVALID_PARAMETER},
        {"RLE", [](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8, h.biBitCount = 8; },
         ERROR_NOT_SUPPORTED},
        {"bit fields at 24 bits",
         [](BITMAPINFOHEADER& h) { h.biCompression = BI_BITFIELDS, h.biBitCount = 24; },
         ERROR_INVALID_PARAMETER},
        {"zero width", [](BITMAPINFOHEADER& h) { h.biWidth = 0; }, ERROR_INVALID_PARAMETER},
        {"negative width", [](BITMAPINFOHEADER& h) { h.biWidth = -2; }, ERROR_INVALID_PARAMETER},
        {"zero height", [](BITMAPINFOHEADER& h) { h.biHeight = 0; }, ERROR_INVALID_PARAMETER},
        {"overflowing size", [](BITMAPINFOHEADER& h) { h.biWidth = h.biHeight = 0x7FFFFFFF; },
         ERROR_NOT_ENOUGH_MEMORY},
        {"table past the depth", [](BITMAPINFOHEADER& h) { h.biBitCount = 1, h.biClrUsed = 3; },
         ERROR_INVALID_PARAMETER},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        InfoWithTable info = InfoFor(2, 2, 32);
        test.spoil(info.header);
        EXPECT_EQ(ErrorOf([&] {
                      EXPECT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 2, bits, info.Info(),
                                          DIB_RGB_COLORS),
                                0);
                  }),
                  test.error);
        EXPECT_EQ(ErrorOf([&] {
                      EXPECT_EQ(SetDIBitsToDevice(canvas.dc, 0, 0, 2, 2, 0, 0, 0, 2, bits,
                                                  info.Info(), DIB_RGB_COLORS),
                                0);
                  }),
                  test.error);
    }
    InfoWithTable good = InfoFor(2, 2, 32);
    EXPECT_EQ(ErrorOf([&] {
                  SetDIBits(canvas.dc, canvas.bitmap, 0, 2, nullptr, good.Info(), DIB_RGB_COLORS);
              }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(
        ErrorOf([&] { SetDIBits(canvas.dc, canvas.bitmap, 0, 2, bits, nullptr, DIB_RGB_COLORS); }),
        static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // Handles of the wrong kind.
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_EQ(GetDIBits(canvas.dc, reinterpret_cast<HBITMAP>(canvas.dc), 0, 2,
                                      nullptr, good.Info(), DIB_RGB_COLORS),
                            0);
              }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_EQ(GetDIBits(reinterpret_cast<HDC>(canvas.bitmap), canvas.bitmap, 0, 2,
                                      nullptr, good.Info(), DIB_RGB_COLORS),
                            0);
              }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(DibTest, CreateBitmapTakesRowsOfWholeWords) {
    // Ten monochrome pixels take two bytes a row: 1 white, 0 black, the first in the top bit.
    const std::uint8_t rows[] = {0xC0, 0x40, 0x00, 0x00};
    HBITMAP mono = CreateBitmap(10, 2, 1, 1, rows);
    ASSERT_NE(mono, nullptr);
    BITMAP description{};
    ASSERT_EQ(GetObjectA(mono, sizeof(description), &description),
              static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(description.bmWidthBytes, 2);
    EXPECT_EQ(description.bmBitsPixel, 1);
    std::uint8_t read[4] = {};
    EXPECT_EQ(GetBitmapBits(mono, sizeof(read), read), 4);
    EXPECT_EQ(std::memcmp(read, rows, sizeof(rows)), 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, mono);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 9, 0), RGB(255, 255, 255));
    SelectObject(dc, previous);

    // Three 24-bit pixels are nine bytes, padded to ten.
    const std::uint8_t colour[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    HBITMAP wide = CreateBitmap(3, 1, 1, 24, colour);
    ASSERT_EQ(GetObjectA(wide, sizeof(description), &description),
              static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(description.bmWidthBytes, 10);
    std::uint8_t back[10] = {};
    EXPECT_EQ(GetBitmapBits(wide, sizeof(back), back), 10);
    EXPECT_EQ(std::memcmp(back, colour, sizeof(colour)), 0);
    // A short buffer gets what fits.
    const std::uint8_t first[2] = {0xAA, 0xBB};
    EXPECT_EQ(SetBitmapBits(wide, 2, first), 2);
    EXPECT_EQ(GetBitmapBits(wide, 3, back), 3);
    EXPECT_EQ(back[0], 0xAA);
    EXPECT_EQ(back[2], 3);

    const BITMAP indirect{0, 4, 4, 16, 1, 32, nullptr};
    HBITMAP fromDescription = CreateBitmapIndirect(&indirect);
    ASSERT_NE(fromDescription, nullptr);
    SIZE dimension{1, 1};
    EXPECT_TRUE(SetBitmapDimensionEx(fromDescription, 30, 40, &dimension));
    EXPECT_EQ(dimension.cx, 0);
    EXPECT_TRUE(GetBitmapDimensionEx(fromDescription, &dimension));
    EXPECT_EQ(dimension.cx, 30);
    EXPECT_EQ(dimension.cy, 40);

    DeleteDC(dc);
    DeleteObject(mono);
    DeleteObject(wide);
    DeleteObject(fromDescription);
}

TEST_F(DibTest, CreateBitmapRefusesWhatItCannotMake) {
    struct Case {
        int width;
        int height;
        UINT planes;
        UINT bits;
        DWORD error;
    };
    const Case cases[] = {
        {-1, 4, 1, 32, ERROR_INVALID_PARAMETER},
        {4, -1, 1, 32, ERROR_INVALID_PARAMETER},
        {4, 4, 2, 1, ERROR_INVALID_PARAMETER},
        {4, 4, 1, 33, ERROR_INVALID_PARAMETER},
        {4, 4, 1, 8, ERROR_NOT_SUPPORTED},
        {0x7FFFFFFF, 0x7FFFFFFF, 1, 32, ERROR_NOT_ENOUGH_MEMORY},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.width << "x" << test.height << " " << test.bits);
        EXPECT_EQ(ErrorOf([&] {
                      EXPECT_EQ(
                          CreateBitmap(test.width, test.height, test.planes, test.bits, nullptr),
                          nullptr);
                  }),
                  test.error);
    }
    // An empty size is the stock one-pixel monochrome bitmap.
    HBITMAP empty = CreateBitmap(0, 5, 1, 32, nullptr);
    BITMAP description{};
    ASSERT_NE(GetObjectA(empty, sizeof(description), &description), 0);
    EXPECT_EQ(description.bmWidth, 1);
    EXPECT_EQ(description.bmBitsPixel, 1);
    EXPECT_EQ(ErrorOf([] { EXPECT_EQ(CreateBitmapIndirect(nullptr), nullptr); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([] { EXPECT_EQ(GetBitmapBits(nullptr, 4, nullptr), 0); }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(DibTest, CompatibleBitmapsFollowTheContextsBitmap) {
    HDC memory = CreateCompatibleDC(nullptr);
    BITMAP description{};
    HBITMAP mono = CreateCompatibleBitmap(memory, 4, 4);
    GetObjectA(mono, sizeof(description), &description);
    EXPECT_EQ(description.bmBitsPixel, 1);
    Canvas canvas(2, 2);
    HBITMAP colour = CreateCompatibleBitmap(canvas.dc, 4, 4);
    GetObjectA(colour, sizeof(description), &description);
    EXPECT_EQ(description.bmBitsPixel, 32);
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_BITMAP), canvas.bitmap);

    // CreateDIBitmap with CBM_INIT: a compatible bitmap holding the bits.
    const std::uint32_t pixels[2] = {red, blue};
    InfoWithTable info = InfoFor(2, 1, 32);
    HBITMAP initialised =
        CreateDIBitmap(canvas.dc, &info.header, CBM_INIT, pixels, info.Info(), DIB_RGB_COLORS);
    ASSERT_NE(initialised, nullptr);
    std::uint32_t read[2] = {};
    EXPECT_EQ(GetDIBits(canvas.dc, initialised, 0, 1, read, info.Info(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(read[0], red);
    EXPECT_EQ(read[1], blue);
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_EQ(CreateDIBitmap(canvas.dc, nullptr, 0, nullptr, nullptr, 0), nullptr);
              }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    DeleteObject(initialised);
    DeleteObject(colour);
    DeleteObject(mono);
    DeleteDC(memory);
}

TEST_F(DibTest, GetObjectFillsADibSectionWhenThereIsRoom) {
    const BITMAPINFO info = DibInfo(3, -2, 24);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    DIBSECTION description{};
    EXPECT_EQ(GetObjectA(section, sizeof(description), &description),
              static_cast<int>(sizeof(DIBSECTION)));
    EXPECT_EQ(description.dsBm.bmBits, bits);
    EXPECT_EQ(description.dsBm.bmWidthBytes, 12);
    EXPECT_EQ(description.dsBmih.biSize, sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(description.dsBmih.biWidth, 3);
    EXPECT_EQ(description.dsBmih.biHeight, -2);
    EXPECT_EQ(description.dsBmih.biBitCount, 24);
    EXPECT_EQ(description.dsBmih.biSizeImage, 24u);
    // A BITMAP's room gets a BITMAP.
    EXPECT_EQ(GetObjectA(section, sizeof(BITMAP), &description), static_cast<int>(sizeof(BITMAP)));
    DeleteObject(section);
}

} // namespace
