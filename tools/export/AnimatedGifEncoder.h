// Encodes pictures as a looping animated GIF file's bytes, with giflib. The palette holds the 256
// greys, which keeps black, white and the greys of smoothed text exactly; other colours become
// their luminance. After the first frame each frame stores only the rectangle that changed.
#ifndef TESSIVANE_EXPORT_ANIMATED_GIF_ENCODER_H
#define TESSIVANE_EXPORT_ANIMATED_GIF_ENCODER_H

#include "Image.h"

#include <cstdint>
#include <vector>

struct GifFileType;

namespace tessivane_export {

class AnimatedGifEncoder {
public:
    // Throws std::runtime_error when giflib cannot start or the size does not fit a GIF.
    AnimatedGifEncoder(int width, int height);
    ~AnimatedGifEncoder();
    AnimatedGifEncoder(const AnimatedGifEncoder&) = delete;
    AnimatedGifEncoder& operator=(const AnimatedGifEncoder&) = delete;

    // `frame` must have the encoder's size. Throws std::runtime_error.
    void AddFrame(const Image& frame, std::uint16_t delayCentiseconds);
    // Ends the file and hands its bytes over; no frame can be added afterwards.
    std::vector<std::uint8_t> Finish();

private:
    static int Collect(GifFileType* gif, const std::uint8_t* data, int length);
    void Check(int result) const;

    GifFileType* gif_ = nullptr;
    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::uint8_t> previous_; // palette indices of the last frame, empty before it
};

} // namespace tessivane_export

#endif
