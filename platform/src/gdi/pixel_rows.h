// The two row loops that every frame runs over its whole canvas: the fill of a 24-bit row with
// one colour and the widening of 24-bit pixels to 32-bit ones (every paint's copy onto the
// window). Each has a portable form and a form with instructions beyond the baseline x86-64
// set, chosen at run time when the processor has them. Both give the same bytes.
#ifndef TESSIVANE_GDI_PIXEL_ROWS_H
#define TESSIVANE_GDI_PIXEL_ROWS_H

#include <cstddef>
#include <cstdint>

namespace win32::gdi::raster {

// Writes `count` pixels of blue, green, red bytes from the start of each of `rows` rows, the
// first at `firstRow` and each next one `stride` bytes on (negative for a bottom-up bitmap).
// Rows may have any alignment.
void FillBgr24Rows(std::uint8_t* firstRow, std::ptrdiff_t stride, int rows, int count,
                   std::uint32_t rgb);

// Turns `count` blue, green, red pixels into native 0x00RRGGBB values.
void WidenBgr24Row(std::uint32_t* out, const std::uint8_t* in, int count);

namespace detail {

// The forms FillBgr24Rows chooses between, for tests that compare them.
void FillBgr24RowsPortable(std::uint8_t* firstRow, std::ptrdiff_t stride, int rows, int count,
                           std::uint32_t rgb);
// Null when the processor (or the build's processor family) lacks the instructions.
using FillRows = void (*)(std::uint8_t* firstRow, std::ptrdiff_t stride, int rows, int count,
                          std::uint32_t rgb);
FillRows FillBgr24RowsWide();

// The forms WidenBgr24Row chooses between, for tests that compare them.
void WidenBgr24RowPortable(std::uint32_t* out, const std::uint8_t* in, int count);
// Null when the processor (or the build's processor family) lacks the instructions.
using WidenRow = void (*)(std::uint32_t* out, const std::uint8_t* in, int count);
WidenRow WidenBgr24RowShuffle();

} // namespace detail

} // namespace win32::gdi::raster

#endif
