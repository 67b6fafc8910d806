#include "GifDecoding.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>

namespace export_test {

namespace {

struct Reader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t position = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* into, int length) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    const std::size_t left = reader->bytes->size() - reader->position;
    const std::size_t count = std::min(left, static_cast<std::size_t>(length));
    std::memcpy(into, reader->bytes->data() + reader->position, count);
    reader->position += count;
    return static_cast<int>(count);
}

std::optional<int> LoopCount(const SavedImage& image) {
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = image.ExtensionBlocks[i];
        const ExtensionBlock& next = image.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
            next.Bytes[0] == 1) {
            return next.Bytes[1] | (next.Bytes[2] << 8);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<DecodedGif> DecodeGif(const std::vector<std::uint8_t>& bytes) {
    Reader reader{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, &ReadBytes, &error);
    if (gif == nullptr) {
        ADD_FAILURE() << "giflib cannot open the GIF: " << GifErrorString(error);
        return std::nullopt;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        ADD_FAILURE() << "giflib cannot read the GIF: " << GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        return std::nullopt;
    }

    DecodedGif decoded;
    decoded.width = gif->SWidth;
    decoded.height = gif->SHeight;
    tessivane_export::Image screen{
        decoded.width, decoded.height,
        std::vector<std::uint32_t>(static_cast<std::size_t>(decoded.width * decoded.height), 0)};
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        if (i == 0) {
            decoded.loopCount = LoopCount(image);
        }
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        decoded.delaysCentiseconds.push_back(control.DelayTime);

        const GifImageDesc& area = image.ImageDesc;
        decoded.areas.push_back({area.Left, area.Top, area.Width, area.Height});
        if (area.Left < 0 || area.Top < 0 || area.Width <= 0 || area.Height <= 0 ||
            area.Left + area.Width > decoded.width || area.Top + area.Height > decoded.height) {
            ADD_FAILURE() << "frame " << i << " lies outside the screen";
            DGifCloseFile(gif, &error);
            return std::nullopt;
        }
        const ColorMapObject* palette = area.ColorMap != nullptr ? area.ColorMap : gif->SColorMap;
        for (int y = 0; y < area.Height; ++y) {
            for (int x = 0; x < area.Width; ++x) {
                const GifColorType colour = palette->Colors[image.RasterBits[y * area.Width + x]];
                screen.pixels[static_cast<std::size_t>((area.Top + y) * decoded.width + area.Left +
                                                       x)] =
                    static_cast<std::uint32_t>(colour.Red << 16 | colour.Green << 8 | colour.Blue);
            }
        }
        decoded.frames.push_back(screen);
    }
    DGifCloseFile(gif, &error);
    return decoded;
}

} // namespace export_test
