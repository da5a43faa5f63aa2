#include "platform/image/Image.h"

#include <stb_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include "platform/core/Error.h"

namespace platform {

namespace {

struct StbFree {
    void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

bool startsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> sig) {
    if (bytes.size() < sig.size()) return false;
    return std::equal(sig.begin(), sig.end(), bytes.begin());
}

const char* formatName(ImageFormat f) {
    switch (f) {
        case ImageFormat::Png: return "PNG";
        case ImageFormat::Jpeg: return "JPEG";
        case ImageFormat::Gif: return "GIF";
        case ImageFormat::Unknown: break;
    }
    return "unknown";
}

}  // namespace

std::uint32_t Image::pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{rgba[i + 3]} << 24) | (std::uint32_t{rgba[i]} << 16) |
           (std::uint32_t{rgba[i + 1]} << 8) | std::uint32_t{rgba[i + 2]};
}

ImageFormat sniffImageFormat(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return ImageFormat::Png;
    if (startsWith(bytes, {0xFF, 0xD8, 0xFF})) return ImageFormat::Jpeg;
    if (startsWith(bytes, {'G', 'I', 'F', '8', '7', 'a'}) ||
        startsWith(bytes, {'G', 'I', 'F', '8', '9', 'a'}))
        return ImageFormat::Gif;
    return ImageFormat::Unknown;
}

Image decodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    const ImageFormat format = sniffImageFormat(bytes);
    if (format == ImageFormat::Unknown) throw FormatError("image: not a PNG, JPEG or GIF file");
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw FormatError("image: file too large");
    const int len = static_cast<int>(bytes.size());

    // Check the dimensions from the header before any pixel memory is spent.
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(bytes.data(), len, &w, &h, &comp))
        throw FormatError(std::string("image: malformed ") + formatName(format) + " header");
    if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight ||
        static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > limits.maxPixels)
        throw FormatError("image: " + std::to_string(w) + "x" + std::to_string(h) +
                          " exceeds the allowed size");

    std::unique_ptr<stbi_uc, StbFree> pixels(
        stbi_load_from_memory(bytes.data(), len, &w, &h, &comp, 4));
    if (!pixels) {
        const char* why = stbi_failure_reason();
        throw FormatError(std::string("image: cannot decode ") + formatName(format) + ": " +
                          (why ? why : "unknown reason"));
    }
    Image img;
    img.width = w;
    img.height = h;
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    img.rgba.assign(pixels.get(), pixels.get() + n);
    return img;
}

Image loadImageFile(const std::string& path, const ImageLimits& limits) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IoError("image: cannot open " + path);
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    if (in.bad()) throw IoError("image: cannot read " + path);
    return decodeImage(data, limits);
}

void copyToPremultipliedArgb32(const Image& image, std::uint8_t* dst, int strideBytes) {
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* src =
            image.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 4;
        auto* row = dst + static_cast<std::ptrdiff_t>(y) * strideBytes;
        for (int x = 0; x < image.width; ++x, src += 4) {
            const std::uint32_t a = src[3];
            // Rounded a * c / 255.
            auto mul = [a](std::uint32_t c) {
                const std::uint32_t t = a * c + 128;
                return (t + (t >> 8)) >> 8;
            };
            const std::uint32_t word = (a << 24) | (mul(src[0]) << 16) | (mul(src[1]) << 8) | mul(src[2]);
            std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &word, 4);
        }
    }
}

}  // namespace platform
