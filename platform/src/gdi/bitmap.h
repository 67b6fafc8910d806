// A bitmap and the pixel memory it owns: DIB sections of 24 or 32 bits (bottom-up or top-down
// rows, each padded to 4 bytes, addressable by the program) and the device-dependent bitmaps
// that CreateCompatibleBitmap makes (32-bit colour, or monochrome).
#ifndef TESSIVANE_GDI_BITMAP_H
#define TESSIVANE_GDI_BITMAP_H

#include "gdi/gdi_object.h"
#include "gdi/raster.h"

#include <windows.h>

#include <cstdint>
#include <memory>

namespace win32::gdi {

class DeviceContext;

class Bitmap : public GdiObject {
public:
    static constexpr ObjectKind objectKind = ObjectKind::Bitmap;

    // The largest pixel memory a bitmap may have.
    static constexpr std::uint64_t maximumBytes = 256ull * 1024 * 1024;

    enum class Layout { BottomUp, TopDown };

    // Null with the last error set when the size is not positive, too large, or the memory
    // cannot be had. `bitsPerPixel` is 1, 24 or 32; only 24 and 32 are addressable DIBs.
    static std::unique_ptr<Bitmap> Create(int width, int height, int bitsPerPixel, Layout layout,
                                          bool isDibSection);

    raster::PixelTarget Target() const;
    BITMAP Description() const;
    // For a DIB section: its description with the header it was made from.
    DIBSECTION DibSectionDescription() const;
    void* Bits() const { return storage.get(); }
    bool IsDibSection() const { return dibSection; }
    int BitsPerPixel() const { return bitsPerPixel; }

    // The memory device context this bitmap is selected into, if any.
    const DeviceContext* selectedInto = nullptr;
    // The size in 0.1 mm units a program gave it with SetBitmapDimensionEx.
    SIZE dimension{0, 0};

private:
    Bitmap(int pixelWidth, int pixelHeight, int bits, Layout rowLayout, bool isDib,
           std::ptrdiff_t rowBytes, std::unique_ptr<std::uint32_t[]> pixels);

    int width;
    int height;
    int bitsPerPixel;
    Layout layout;
    bool dibSection;
    std::ptrdiff_t stride;
    std::unique_ptr<std::uint32_t[]> storage;
};

} // namespace win32::gdi

#endif
