// LoadImageA and LoadBitmapA from .bmp files: the pixels loaded, the kinds of bitmap asked for,
// and every kind of damaged file refused with its error.
#include "gdi_test_support.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace gdi_test;

namespace {

class BitmapLoadingTest : public GdiTest {};

template <class T>
void Put(std::vector<std::uint8_t>& bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

// A 2x2 bottom-up 24-bit file: bottom row red, blue; top row lime, white.
std::vector<std::uint8_t> SmallFile() {
    std::vector<std::uint8_t> bytes(14 + 40 + 16);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put<std::uint32_t>(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    Put<std::uint32_t>(bytes, 10, 54);
    BITMAPINFOHEADER header = DibInfo(2, 2, 24).bmiHeader;
    std::memcpy(bytes.data() + 14, &header, sizeof(header));
    const std::uint8_t pixels[16] = {0, 0, 255, 255, 0, 0, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0};
    std::memcpy(bytes.data() + 54, pixels, sizeof(pixels));
    return bytes;
}

std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = testing::TempDir() + "tessivane_" + name + ".bmp";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

// The bitmap's pixels as 32-bit colours, top row first.
std::vector<std::uint32_t> PixelsOf(HBITMAP bitmap, int width, int height) {
    Canvas reference(1, 1);
    BITMAPINFO info = DibInfo(width, -height, 32);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    EXPECT_EQ(GetDIBits(reference.dc, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                        DIB_RGB_COLORS),
              height);
    return pixels;
}

TEST_F(BitmapLoadingTest, LoadsAFileAsTheKindOfBitmapAskedFor) {
    const std::string path = Write("small", SmallFile());
    HANDLE loaded = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    ASSERT_NE(loaded, nullptr);
    auto* bitmap = static_cast<HBITMAP>(loaded);
    EXPECT_EQ(PixelsOf(bitmap, 2, 2),
              (std::vector<std::uint32_t>{0x00FF00, 0xFFFFFF, 0xFF0000, 0x0000FF}));
    DIBSECTION description{};
    EXPECT_EQ(GetObjectA(bitmap, sizeof(description), &description),
              static_cast<int>(sizeof(BITMAP)));
    DeleteObject(bitmap);

    auto* section = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                                    LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    ASSERT_EQ(GetObjectA(section, sizeof(description), &description),
              static_cast<int>(sizeof(DIBSECTION)));
    EXPECT_EQ(description.dsBmih.biBitCount, 24);
    EXPECT_NE(description.dsBm.bmBits, nullptr);
    DeleteObject(section);

    // A size asked for stretches the image to it; LR_DEFAULTSIZE keeps a bitmap's own.
    auto* stretched = static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 4, 2, LR_LOADFROMFILE));
    EXPECT_EQ(PixelsOf(stretched, 4, 2),
              (std::vector<std::uint32_t>{0x00FF00, 0x00FF00, 0xFFFFFF, 0xFFFFFF, 0xFF0000,
                                          0xFF0000, 0x0000FF, 0x0000FF}));
    DeleteObject(stretched);
    auto* ownSize = static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
    BITMAP plain{};
    GetObjectA(ownSize, sizeof(plain), &plain);
    EXPECT_EQ(plain.bmWidth, 2);
    DeleteObject(ownSize);

    auto* mono = static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_MONOCHROME));
    GetObjectA(mono, sizeof(plain), &plain);
    EXPECT_EQ(plain.bmBitsPixel, 1);
    EXPECT_EQ(PixelsOf(mono, 2, 2),
              (std::vector<std::uint32_t>{0x000000, 0xFFFFFF, 0x000000, 0x000000}));
    DeleteObject(mono);
}

TEST_F(BitmapLoadingTest, DamagedFilesAreRefused) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
        DWORD error;
    };
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, ERROR_INVALID_DATA},
        {"short header", [](auto& b) { b.resize(30); }, ERROR_INVALID_DATA},
        {"not BM", [](auto& b) { b[0] = 'X'; }, ERROR_INVALID_DATA},
        {"truncated pixels", [](auto& b) { b.resize(b.size() - 1); }, ERROR_INVALID_DATA},
        {"offset past the end", [](auto& b) { Put<std::uint32_t>(b, 10, 1000); },
         ERROR_INVALID_DATA},
        {"offset inside the header", [](auto& b) { Put<std::uint32_t>(b, 10, 20); },
         ERROR_INVALID_DATA},
        {"header size past the file", [](auto& b) { Put<std::uint32_t>(b, 14, 0xFFFFFFF0); },
         ERROR_INVALID_DATA},
        {"header too short", [](auto& b) { Put<std::uint32_t>(b, 14, 12); }, ERROR_INVALID_DATA},
        {"overflowing size",
         [](auto& b) {
             Put<std::int32_t>(b, 18, 0x7FFFFFFF);
             Put<std::int32_t>(b, 22, 0x7FFFFFFF);
         },
         ERROR_INVALID_DATA},
        {"zero width", [](auto& b) { Put<std::int32_t>(b, 18, 0); }, ERROR_INVALID_DATA},
        {"bad bit count", [](auto& b) { Put<std::uint16_t>(b, 28, 3); }, ERROR_INVALID_DATA},
        {"unknown compression", [](auto& b) { Put<std::uint32_t>(b, 30, 77); }, ERROR_INVALID_DATA},
        {"RLE", [](auto& b) { Put<std::uint16_t>(b, 28, 8), Put<std::uint32_t>(b, 30, BI_RLE8); },
         ERROR_NOT_SUPPORTED},
        {"palette past the file",
         [](auto& b) {
             Put<std::uint16_t>(b, 28, 8);
             Put<std::uint32_t>(b, 46, 200);
         },
         ERROR_INVALID_DATA},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<std::uint8_t> bytes = SmallFile();
        test.spoil(bytes);
        const std::string path = Write("damaged", bytes);
        EXPECT_EQ(ErrorOf([&] {
                      EXPECT_EQ(
                          LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE),
                          nullptr);
                  }),
                  test.error);
    }
    EXPECT_EQ(ErrorOf([] {
                  EXPECT_EQ(LoadImageA(nullptr, "/nonexistent/tessivane.bmp", IMAGE_BITMAP, 0, 0,
                                       LR_LOADFROMFILE),
                            nullptr);
              }),
              static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(ErrorOf([] {
                  EXPECT_EQ(LoadImageA(nullptr, "x.bmp", IMAGE_BITMAP, -1, 0, LR_LOADFROMFILE),
                            nullptr);
              }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

} // namespace
