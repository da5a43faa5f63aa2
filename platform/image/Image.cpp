/*
 * Picks a decoder by the data's leading bytes and turns the result into the pixel layouts callers
 * need. A file is read whole into memory, then takes the same path as in-memory data. The size
 * check here is shared by the decoders, which call it before allocating pixels.
 */
#include "platform/image/Image.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include "platform/core/Error.h"
#include "platform/image/Decoders.h"

namespace platform {

namespace {

bool startsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> sig) {
    if (bytes.size() < sig.size()) return false;
    return std::equal(sig.begin(), sig.end(), bytes.begin());
}

}  // namespace

namespace image_detail {

// Sides are tested first, so the product is formed only from positive values within int limits and
// cannot overflow. With the defaults 8192x8192 passes both side checks but fails on its 67,108,864
// pixels against 16,777,216.
void checkImageSize(long long w, long long h, const ImageLimits& limits) {
    if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight ||
        static_cast<unsigned long long>(w) * static_cast<unsigned long long>(h) > limits.maxPixels)
        throw FormatError("image: " + std::to_string(w) + "x" + std::to_string(h) + " exceeds the allowed size");
}

}  // namespace image_detail

// Reorders the stored R, G, B, A bytes: 0x11, 0x22, 0x33, 0xFF gives 0xFF112233. Coordinates are
// not checked.
std::uint32_t Image::pixel(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{rgba[i + 3]} << 24) | (std::uint32_t{rgba[i]} << 16) | (std::uint32_t{rgba[i + 1]} << 8) |
           std::uint32_t{rgba[i + 2]};
}

ImageFormat sniffImageFormat(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return ImageFormat::Png;
    if (startsWith(bytes, {0xFF, 0xD8, 0xFF})) return ImageFormat::Jpeg;
    if (startsWith(bytes, {'G', 'I', 'F', '8', '7', 'a'}) || startsWith(bytes, {'G', 'I', 'F', '8', '9', 'a'}))
        return ImageFormat::Gif;
    return ImageFormat::Unknown;
}

// Only the signature decides; a file name or extension plays no part.
Image decodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    switch (sniffImageFormat(bytes)) {
    case ImageFormat::Png: return image_detail::decodePng(bytes, limits);
    case ImageFormat::Jpeg: return image_detail::decodeJpeg(bytes, limits);
    case ImageFormat::Gif: return image_detail::decodeGif(bytes, limits);
    case ImageFormat::Unknown: break;
    }
    throw FormatError("image: not a PNG, JPEG or GIF file");
}

Image loadImageFile(const std::string& path, const ImageLimits& limits) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IoError("image: cannot open " + path);
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw IoError("image: cannot read " + path);
    return decodeImage(data, limits);
}

// Rows are placed by strideBytes, so padding bytes at the end of a destination row stay untouched.
void copyToPremultipliedArgb32(const Image& image, std::uint8_t* dst, int strideBytes) {
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* src =
            image.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 4;
        auto* row = dst + static_cast<std::ptrdiff_t>(y) * strideBytes;
        for (int x = 0; x < image.width; ++x, src += 4) {
            const std::uint32_t a = src[3];
            // Rounded a * c / 255.
            auto mul = [a](std::uint32_t c) {
                // Divides by 255 without a division: a = 128, c = 255 gives t = 32768, then (32768
                // + 128) >> 8 = 128. Full alpha returns c unchanged.
                const std::uint32_t t = a * c + 128;
                return (t + (t >> 8)) >> 8;
            };
            const std::uint32_t word = (a << 24) | (mul(src[0]) << 16) | (mul(src[1]) << 8) | mul(src[2]);
            // Copying the word keeps native byte order and needs no alignment of dst.
            std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &word, 4);
        }
    }
}

}  // namespace platform
