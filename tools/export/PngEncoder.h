// Encodes a picture as an 8-bit RGB PNG file's bytes, with libpng.
#ifndef TESSIVANE_EXPORT_PNG_ENCODER_H
#define TESSIVANE_EXPORT_PNG_ENCODER_H

#include "Image.h"

#include <cstdint>
#include <vector>

namespace tessivane_export {

// Throws std::runtime_error with libpng's message when the picture cannot be encoded.
std::vector<std::uint8_t> EncodePng(const Image& image);

} // namespace tessivane_export

#endif
