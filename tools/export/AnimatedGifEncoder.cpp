#include "AnimatedGifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace tessivane_export {

namespace {

constexpr int paletteSize = 256;
constexpr int bitsPerColour = 8;
constexpr int largestGifSide = 65535;
constexpr int backgroundIndex = 0;

// The NETSCAPE2.0 application extension: sub-block 1 holds the loop count, 0 for ever.
constexpr std::array<GifByteType, 11> loopApplication{'N', 'E', 'T', 'S', 'C', 'A',
                                                      'P', 'E', '2', '.', '0'};
constexpr std::array<GifByteType, 3> loopForever{1, 0, 0};

std::uint8_t GreyIndex(std::uint32_t pixel) {
    const std::uint32_t red = (pixel >> 16) & 0xFFu;
    const std::uint32_t green = (pixel >> 8) & 0xFFu;
    const std::uint32_t blue = pixel & 0xFFu;
    if (red == green && green == blue) {
        return static_cast<std::uint8_t>(red);
    }
    return static_cast<std::uint8_t>((299u * red + 587u * green + 114u * blue + 500u) / 1000u);
}

struct ChangedArea {
    int left;
    int top;
    int right; // exclusive
    int bottom;
};

// The smallest rectangle holding every index that differs from `previous`; a single pixel when
// nothing changed, since a GIF frame cannot be empty.
ChangedArea FindChangedArea(const std::vector<std::uint8_t>& previous,
                            const std::vector<std::uint8_t>& current, int width, int height) {
    ChangedArea area{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            if (previous[row + static_cast<std::size_t>(x)] !=
                current[row + static_cast<std::size_t>(x)]) {
                area.left = std::min(area.left, x);
                area.right = std::max(area.right, x + 1);
                area.top = std::min(area.top, y);
                area.bottom = std::max(area.bottom, y + 1);
            }
        }
    }
    if (area.left >= area.right) {
        return ChangedArea{0, 0, 1, 1};
    }
    return area;
}

} // namespace

AnimatedGifEncoder::AnimatedGifEncoder(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0 || width > largestGifSide || height > largestGifSide) {
        throw std::runtime_error("cannot encode a GIF of " + std::to_string(width) + " by " +
                                 std::to_string(height) + " pixels");
    }
    int error = 0;
    gif_ = EGifOpen(this, &AnimatedGifEncoder::Collect, &error);
    if (gif_ == nullptr) {
        throw std::runtime_error(std::string("cannot start the GIF encoder: ") +
                                 GifErrorString(error));
    }
    // Delays and the loop extension need the 1989 version of the format.
    EGifSetGifVersion(gif_, true);

    std::array<GifColorType, paletteSize> greys{};
    for (int i = 0; i < paletteSize; ++i) {
        const auto level = static_cast<GifByteType>(i);
        greys[static_cast<std::size_t>(i)] = GifColorType{level, level, level};
    }
    ColorMapObject* palette = GifMakeMapObject(paletteSize, greys.data());
    if (palette == nullptr) {
        EGifCloseFile(gif_, &error);
        throw std::runtime_error("cannot make the GIF palette");
    }
    // The screen descriptor keeps a copy of the palette.
    const int described =
        EGifPutScreenDesc(gif_, width, height, bitsPerColour, backgroundIndex, palette);
    GifFreeMapObject(palette);
    try {
        Check(described);
        Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
        Check(EGifPutExtensionBlock(gif_, static_cast<int>(loopApplication.size()),
                                    loopApplication.data()));
        Check(
            EGifPutExtensionBlock(gif_, static_cast<int>(loopForever.size()), loopForever.data()));
        Check(EGifPutExtensionTrailer(gif_));
    } catch (...) {
        EGifCloseFile(gif_, &error);
        gif_ = nullptr;
        throw;
    }
}

AnimatedGifEncoder::~AnimatedGifEncoder() {
    if (gif_ != nullptr) {
        int error = 0;
        EGifCloseFile(gif_, &error);
    }
}

void AnimatedGifEncoder::AddFrame(const Image& frame, std::uint16_t delayCentiseconds) {
    if (gif_ == nullptr) {
        throw std::logic_error("the GIF is already finished");
    }
    if (frame.width != width_ || frame.height != height_ ||
        frame.pixels.size() !=
            static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        throw std::runtime_error("a GIF frame differs in size from the first");
    }
    std::vector<std::uint8_t> indices(frame.pixels.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        indices[i] = GreyIndex(frame.pixels[i]);
    }
    const ChangedArea area = previous_.empty()
                                 ? ChangedArea{0, 0, width_, height_}
                                 : FindChangedArea(previous_, indices, width_, height_);

    // Each frame stays on screen under the next one, which only overwrites what changed.
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delayCentiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> controlBytes{};
    EGifGCBToExtension(&control, controlBytes.data());
    Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(controlBytes.size()),
                           controlBytes.data()));

    const int areaWidth = area.right - area.left;
    Check(EGifPutImageDesc(gif_, area.left, area.top, areaWidth, area.bottom - area.top, false,
                           nullptr));
    for (int y = area.top; y < area.bottom; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                  static_cast<std::size_t>(area.left);
        Check(EGifPutLine(gif_, indices.data() + start, areaWidth));
    }
    previous_ = std::move(indices);
}

std::vector<std::uint8_t> AnimatedGifEncoder::Finish() {
    if (gif_ == nullptr) {
        throw std::logic_error("the GIF is already finished");
    }
    int error = 0;
    // Closing writes the trailer and frees the encoder, whether or not it succeeds.
    const int closed = EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    if (closed != GIF_OK) {
        throw std::runtime_error(std::string("cannot finish the GIF: ") + GifErrorString(error));
    }
    return std::move(bytes_);
}

int AnimatedGifEncoder::Collect(GifFileType* gif, const std::uint8_t* data, int length) {
    auto* encoder = static_cast<AnimatedGifEncoder*>(gif->UserData);
    encoder->bytes_.insert(encoder->bytes_.end(), data, data + length);
    return length;
}

void AnimatedGifEncoder::Check(int result) const {
    if (result != GIF_OK) {
        throw std::runtime_error(std::string("cannot encode the GIF: ") +
                                 GifErrorString(gif_->Error));
    }
}

} // namespace tessivane_export
